// SPDX-FileCopyrightText: 2026 The cable-selector authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/WholeFile.h"
#include "io/Utf8Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace cable::io {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string Contents(const std::string& path) {
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& text) {
    std::ofstream(PathFromUtf8(path), std::ios::binary) << text;
}

using TNames = std::vector<std::string>;

// A new empty folder for each test, removed after it.
class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("cable-io-") + test->test_suite_name() + "-" + test->name();
        std::replace(name.begin(), name.end(), '/', '-');
        Folder = fs::path(::testing::TempDir()) / name;
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // The path of a file in the folder, as UTF-8 text.
    std::string At(const std::string& name) const { return Utf8(Folder / PathFromUtf8(name)); }

    // The names in the folder (or one in it), sorted.
    TNames Entries(const std::string& sub = "") const {
        TNames names;
        for (const fs::directory_entry& entry : fs::directory_iterator(PathFromUtf8(At(sub)))) {
            names.push_back(Utf8(entry.path().filename()));
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path Folder;
};

// An existing file replaced, a new one made, by a UTF-8 name; a folder that does not exist named
// in the reason, and nothing left beside.
TEST_F(WholeFileTest, ReplacesAFileWholeAndLeavesNothingBeside) {
    const std::string note = At("записка.html");
    EXPECT_FALSE(WriteFileWhole(note, "old"));
    EXPECT_FALSE(WriteFileWhole(note, "<html>new</html>"));
    EXPECT_EQ(Contents(note), "<html>new</html>");
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> read(OpenUtf8Path(note, "rb"), &std::fclose);
    ASSERT_TRUE(read);
    char text[32] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text, read.get()), 16u);
    read.reset(); // Windows removes no open file
    EXPECT_EQ(Entries(), TNames{"записка.html"});

    EXPECT_EQ(WriteFileWhole(At("нет/записка.html"), "x"), std::errc::no_such_file_or_directory);
    EXPECT_EQ(Entries(), TNames{"записка.html"});
}

// Ended without Commit (the contents failed elsewhere): the new file goes, the old one stays.
TEST_F(WholeFileTest, LeavesTheOldFileWholeWhenNotCommitted) {
    const std::string note = At("r.html");
    Put(note, "old");
    {
        TWholeFile file(note);
        file.Write("new");
        EXPECT_FALSE(file.Error());
        EXPECT_EQ(Entries().size(), 2u); // the file and the new one beside it
    }
    EXPECT_EQ(Entries(), TNames{"r.html"});
    EXPECT_EQ(Contents(note), "old");
}

TEST_F(WholeFileTest, RefusesAFolder) {
    fs::create_directories(Folder / "note.html");
    const std::error_code error = WriteFileWhole(At("note.html"), "x");
    EXPECT_EQ(error, TWriteRefusal::NotRegularFile);
    EXPECT_EQ(error.message(), "not a regular file");
    EXPECT_TRUE(fs::is_directory(Folder / "note.html"));
    EXPECT_EQ(Entries(), TNames{"note.html"});
}

#ifndef _WIN32

// Runs body in a child process and returns its exit status, -1 when a signal ended it. When
// unprivileged and run as root, the child first becomes nobody (65534).
int InChild(const std::function<int()>& body, bool unprivileged = false) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return -2;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

mode_t Mode(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode : 0;
}

// A write that fails half way (a file-size limit of 4 KB, 10,000 bytes written) keeps the old
// file whole and leaves no new file.
TEST_F(WholeFileTest, LeavesTheOldFileWholeWhenAWriteFails) {
    const std::string note = At("r.html");
    Put(note, "old");
    EXPECT_EQ(InChild([&] {
                  ::signal(SIGXFSZ, SIG_IGN);
                  const rlimit limit{4096, 4096};
                  ::setrlimit(RLIMIT_FSIZE, &limit);
                  return WriteFileWhole(note, std::string(10000, 'x')) == std::errc::file_too_large
                             ? 0
                             : 1;
              }),
              0);
    EXPECT_EQ(Contents(note), "old");
    EXPECT_EQ(Entries(), TNames{"r.html"});
}

// Through a chain of links, relative to each link's folder, the file at its end is written and
// the links stay links; a link to nothing makes the file it names; a loop is refused.
TEST_F(WholeFileTest, WritesThroughSymbolicLinks) {
    fs::create_directories(Folder / "notes");
    fs::create_directories(Folder / "links");
    Put(At("notes/real.html"), "old");
    fs::create_symlink("../notes/real.html", Folder / "links" / "mid.html");
    fs::create_symlink("mid.html", Folder / "links" / "note.html");
    fs::create_symlink("../notes/new.html", Folder / "links" / "dangling.html");
    fs::create_symlink("loop-b", Folder / "links" / "loop-a");
    fs::create_symlink("loop-a", Folder / "links" / "loop-b");

    EXPECT_FALSE(WriteFileWhole(At("links/note.html"), "new"));
    EXPECT_FALSE(WriteFileWhole(At("links/dangling.html"), "made"));
    EXPECT_EQ(WriteFileWhole(At("links/loop-a"), "x"), std::errc::too_many_symbolic_link_levels);

    EXPECT_EQ(Contents(At("notes/real.html")), "new");
    EXPECT_EQ(Contents(At("notes/new.html")), "made");
    for (const char* link : {"note.html", "mid.html", "dangling.html", "loop-a", "loop-b"}) {
        EXPECT_TRUE(fs::is_symlink(Folder / "links" / link)) << link;
    }
    EXPECT_EQ(Entries("links"),
              (TNames{"dangling.html", "loop-a", "loop-b", "mid.html", "note.html"}));
    EXPECT_EQ(Entries("notes"), (TNames{"new.html", "real.html"}));
}

// What is neither absent nor a regular file is refused before anything is written: it keeps its
// kind, nothing is made beside it, and a FIFO without a reader blocks nothing.
struct TNotRegular {
    const char* Name;
    // Makes the thing in folder and returns its path; empty when the system does not let it.
    std::string (*Make)(const fs::path& folder);
};

void PrintTo(const TNotRegular& row, std::ostream* out) {
    *out << row.Name;
}

class WholeFileRefusal : public WholeFileTest, public ::testing::WithParamInterface<TNotRegular> {};

TEST_P(WholeFileRefusal, KeepsWhatIsNotARegularFile) {
    const std::string path = GetParam().Make(Folder);
    if (path.empty()) {
        GTEST_SKIP() << "cannot be made here";
    }
    const mode_t kind = Mode(path) & S_IFMT;
    const TNames before = Entries();
    const std::error_code error = WriteFileWhole(path, "x");
    EXPECT_EQ(error, TWriteRefusal::NotRegularFile);
    EXPECT_EQ(error.message(), "not a regular file");
    EXPECT_EQ(Mode(path) & S_IFMT, kind);
    EXPECT_EQ(Entries(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WholeFileRefusal,
    ::testing::Values(
        TNotRegular{"Fifo",
                    [](const fs::path& folder) {
                        const std::string path = (folder / "fifo").string();
                        return ::mkfifo(path.c_str(), 0644) == 0 ? path : "";
                    }},
        TNotRegular{"LinkToAFifo",
                    [](const fs::path& folder) {
                        const std::string path = (folder / "link").string();
                        return ::mkfifo((folder / "fifo").c_str(), 0644) == 0 &&
                                       ::symlink("fifo", path.c_str()) == 0
                                   ? path
                                   : "";
                    }},
        TNotRegular{"Socket",
                    [](const fs::path& folder) {
                        const std::string path = (folder / "socket").string();
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        if (path.size() >= sizeof address.sun_path) {
                            return std::string();
                        }
                        path.copy(address.sun_path, path.size());
                        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                        const bool bound =
                            ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
                        ::close(s);
                        return bound ? path : "";
                    }},
        // /dev/full's numbers, 1:7, made in the folder: as root the writer must not replace it.
        TNotRegular{"DeviceAsRoot",
                    [](const fs::path& folder) {
                        const std::string path = (folder / "full").string();
                        return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0 ? path
                                                                                         : "";
                    }}),
    [](const ::testing::TestParamInfo<TNotRegular>& info) { return info.param.Name; });

// /dev/full itself, written by a process that is not root (as root, a child become nobody).
TEST(WholeFile, RefusesADeviceAsAnotherUser) {
    EXPECT_EQ(InChild(
                  [] {
                      const std::error_code error = WriteFileWhole("/dev/full", "x");
                      return error == TWriteRefusal::NotRegularFile ? 0 : 1;
                  },
                  true),
              0);
    EXPECT_TRUE(S_ISCHR(Mode("/dev/full")));
}

// A file the process may not write is not replaced either, though its folder would let it.
TEST_F(WholeFileTest, RefusesAFileItMayNotWrite) {
    fs::permissions(Folder, fs::perms::all);
    const std::string note = At("r.html");
    Put(note, "old");
    fs::permissions(note, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(
        InChild([&] { return WriteFileWhole(note, "new") == std::errc::permission_denied ? 0 : 1; },
                true),
        0);
    EXPECT_EQ(Contents(note), "old");
    EXPECT_EQ(Entries(), TNames{"r.html"});
}

// The replacement keeps the file's mode (whatever the umask) and, as root, its owner and group.
class WholeFileMode : public WholeFileTest, public ::testing::WithParamInterface<mode_t> {};

TEST_P(WholeFileMode, IsKept) {
    const std::string note = At("r.html");
    Put(note, "old");
    ASSERT_EQ(::chmod(note.c_str(), GetParam()), 0);
    EXPECT_FALSE(WriteFileWhole(note, "new"));
    EXPECT_EQ(Mode(note) & 07777, GetParam());
    EXPECT_EQ(Contents(note), "new");
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeFileMode, ::testing::Values(0600, 0640, 0604, 0660, 0755),
                         [](const ::testing::TestParamInfo<mode_t>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Mode0%o", info.param);
                             return std::string(name);
                         });

TEST_F(WholeFileTest, KeepsOwnerAndGroupAsRoot) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const std::string note = At("r.html");
    Put(note, "old");
    ASSERT_EQ(::chown(note.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(WriteFileWhole(note, "new"));
    struct stat status {};
    ASSERT_EQ(::stat(note.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
}

// Names up to the system's 255 bytes: the new file's name "<name>.<8 hex>.part" keeps at most
// 255 - 14 = 241 bytes of the name, cut before a UTF-8 character, never inside one.
struct TLongName {
    const char* Name;
    std::string File;
    size_t Kept; // bytes of the file's name in the new file's name
};

void PrintTo(const TLongName& row, std::ostream* out) {
    *out << row.Name;
}

class WholeFileName : public WholeFileTest, public ::testing::WithParamInterface<TLongName> {};

TEST_P(WholeFileName, FitsItsNewFileBeside) {
    const std::string& name = GetParam().File;
    const std::string note = At(name);
    Put(note, "old");
    ASSERT_EQ(Contents(note), "old");
    TWholeFile file(note);
    file.Write("new");
    ASSERT_FALSE(file.Error()) << file.Error().message();
    TNames names = Entries();
    ASSERT_EQ(names.size(), 2u);
    names.erase(std::find(names.begin(), names.end(), name));
    const std::string& beside = names.front();
    EXPECT_EQ(beside.size(), GetParam().Kept + 14);
    EXPECT_EQ(beside.substr(0, GetParam().Kept), name.substr(0, GetParam().Kept));
    EXPECT_EQ(beside.substr(GetParam().Kept + 9), ".part");
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(Entries(), TNames{name});
    EXPECT_EQ(Contents(note), "new");
}

std::string Repeat(const std::string& text, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, WholeFileName,
    ::testing::Values(
        TLongName{"Ascii241Whole", std::string(241, 'a'), 241}, // 241 + 14 = 255
        TLongName{"Ascii242Cut", std::string(242, 'a'), 241},
        TLongName{"Ascii255Cut", std::string(255, 'a'), 241},
        // 127 two-byte letters, 254 bytes: 241 would split the 121st letter, 240 keeps 120.
        TLongName{"Cyrillic254", Repeat("я", 127), 240},
        // 'x' then 127 letters, 255 bytes: byte 241 starts the 121st letter, 241 kept.
        TLongName{"XCyrillic255", "x" + Repeat("я", 127), 241}),
    [](const ::testing::TestParamInfo<TLongName>& info) { return info.param.Name; });

// A child writes part of a new file, says so and waits; a signal from outside then ends it with
// that signal, and the new file is gone. With another thread that takes the signal while the
// writer's own thread blocks it, the same.
struct TSignalCase {
    const char* Name;
    int Signal;
    bool OtherThread;
};

void PrintTo(const TSignalCase& row, std::ostream* out) {
    *out << row.Name;
}

class WholeFileSignal : public WholeFileTest, public ::testing::WithParamInterface<TSignalCase> {};

TEST_P(WholeFileSignal, LeavesNoNewFile) {
    const std::string note = At("r.html");
    Put(note, "old");
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        char byte = 0;
        if (GetParam().OtherThread) {
            std::thread([&] { return ::read(release[0], &byte, 1); }).detach();
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, GetParam().Signal);
            ::pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        }
        TWholeFile file(note);
        file.Write("part");
        const bool told = !file.Error() && ::write(ready[1], "r", 1) == 1;
        ::_exit(told && ::read(release[0], &byte, 1) >= 0 ? 0 : 1); // reads until the signal
    }
    ASSERT_GT(child, 0);
    ::close(ready[1]);
    ::close(release[0]);
    char byte = 0;
    const bool writing = ::read(ready[0], &byte, 1) == 1;
    const size_t names = Entries().size();
    ::kill(child, GetParam().Signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    ::close(release[1]);
    ASSERT_TRUE(writing);
    EXPECT_EQ(names, 2u); // the file and the new one beside it
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == GetParam().Signal) << status;
    EXPECT_EQ(Entries(), TNames{"r.html"});
    EXPECT_EQ(Contents(note), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, WholeFileSignal,
                         ::testing::Values(TSignalCase{"Sighup", SIGHUP, false},
                                           TSignalCase{"Sigint", SIGINT, false},
                                           TSignalCase{"Sigterm", SIGTERM, false},
                                           TSignalCase{"SigtermOnAnotherThread", SIGTERM, true}),
                         [](const ::testing::TestParamInfo<TSignalCase>& info) {
                             return info.param.Name;
                         });

// An ignored signal (nohup) stays ignored through a write, and the others' actions come back
// after it.
TEST_F(WholeFileTest, LeavesTheSignalsAsTheyWere) {
    const std::string note = At("r.html");
    Put(note, "old");
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGTERM, SIG_IGN);
        ::signal(SIGINT, SIG_DFL);
        char byte = 0;
        TWholeFile file(note);
        file.Write("new");
        if (::write(ready[1], "r", 1) != 1 || ::read(release[0], &byte, 1) != 1 || file.Commit()) {
            ::_exit(1);
        }
        struct sigaction term {};
        struct sigaction interrupt {};
        ::sigaction(SIGTERM, nullptr, &term);
        ::sigaction(SIGINT, nullptr, &interrupt);
        ::_exit(term.sa_handler == SIG_IGN && interrupt.sa_handler == SIG_DFL ? 0 : 2);
    }
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(child, SIGTERM); // ignored: discarded as it is sent
    ASSERT_EQ(::write(release[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    for (int end : {ready[0], ready[1], release[0], release[1]}) {
        ::close(end);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Contents(note), "new");
    EXPECT_EQ(Entries(), TNames{"r.html"});
}

#endif

} // namespace
} // namespace cable::io
