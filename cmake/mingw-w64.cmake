# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the posix thread model
# (g++-mingw-w64-x86-64-posix, whose libstdc++ has std::thread). scripts/windows-check.sh uses it:
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake -DCABLE_BUILD_UI=OFF \
#         -DCABLE_MINGW_PREFIXES="<prefix>;<prefix>..."
# Each prefix holds a library built or copied for Windows (include/, lib/, its CMake package).
# Libraries and headers are looked for only there and in MinGW-w64's own tree: the host's
# /usr/include would hide MinGW-w64's C library headers behind glibc's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CABLE_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CABLE_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CABLE_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CABLE_MINGW_TRIPLET}-windres)

set(CABLE_MINGW_PREFIXES "" CACHE STRING "Prefixes of the libraries built for Windows")
# The toolchain file is read again for every try_compile: pass the prefixes on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CABLE_MINGW_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${CABLE_MINGW_TRIPLET} ${CABLE_MINGW_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Executables that run on their own: libstdc++, libgcc and winpthread linked in, no DLLs beside.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs built here run under Wine (add_test, custom commands); GoogleTest lists its tests when
# ctest runs them rather than at build time.
find_program(CABLE_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(CABLE_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CABLE_WINE})
endif()
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
