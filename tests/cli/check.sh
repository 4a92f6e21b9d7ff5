#!/bin/sh
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
# One end-to-end check of cable-calc, as cable_calc_check (CMakeLists.txt here) writes it: the
# program run once in a fresh folder, then its exit status, what it wrote and the files it left
# tested. Every expectation that fails is named; the check fails if any does.
#
# Usage: check.sh FOLDER [OPTION]... -- PROGRAM [ARGUMENT]...
# FOLDER is emptied and made anew: FOLDER/work is the current folder of the setup, the program and
# the test after; FOLDER/stdout and FOLDER/stderr hold what the program wrote. The setup and the
# test after are run by sh with CABLE_CALC (the program), STDOUT and STDERR (those two files) set.
#
#   --setup SHELL            run first; must succeed
#   --stdin FILE             the program's standard input (/dev/null without it)
#   --full-disk              its standard output is /dev/full
#   --ulimit LIMIT           `ulimit LIMIT` for the program alone, e.g. "-v 300000"; repeatable
#   --arg-bytes FORMAT       one more argument after the others, the bytes printf FORMAT makes
#   --exit STATUS            the exit status expected (0 without it)
#   --is WHAT TEXT           WHAT holds TEXT and a newline, nothing else
#   --empty WHAT             WHAT holds nothing
#   --has WHAT LINE          a line of WHAT is LINE
#   --lacks WHAT TEXT        no line of WHAT holds TEXT
#   --line-matches WHAT ERE  a line of WHAT matches the extended regular expression ERE
#   --matches WHAT ERE       WHAT as a whole matches ERE, as CTest's PASS_REGULAR_EXPRESSION does:
#                            '.' matches a newline too, ^ and $ only its start and end
#   --lines WHAT COUNT       WHAT has COUNT lines
#   --same-as WHAT FILE      WHAT holds the same bytes as FILE
#   --utf8 WHAT              WHAT is valid UTF-8
#   --files ENTRY            the work folder holds exactly the entries given, as `ls -AF` names
#                            them: a folder ends in /, a symbolic link in @, a FIFO in |
#   --no-files               the work folder is left empty
#   --then SHELL             a test after the run and the others: must succeed
# WHAT is stdout, stderr, or file:NAME (NAME in the work folder unless absolute). With no
# expectation of standard error and exit status 0 expected, standard error must be empty.
# Files are compared byte for byte: the tools run in the C locale.
set -u
if [ $# -lt 3 ]; then
    echo "usage: check.sh FOLDER [OPTION]... -- PROGRAM [ARGUMENT]..." >&2
    exit 2
fi
folder=$1
shift
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
work=$folder/work

# How many values an option takes; the options end at --.
values() {
    case $1 in
        --full-disk | --no-files) echo 0 ;;
        --setup | --stdin | --ulimit | --arg-bytes | --exit | --empty | --utf8 | --files | --then) echo 1 ;;
        --is | --has | --lacks | --line-matches | --matches | --lines | --same-as) echo 2 ;;
        *) echo "check.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
}

# The run's settings, from a first pass over the options.
setup='' stdin=/dev/null full_disk='' limits='' arg_bytes='' expected=0 then='' stderr_expected=''
settings() {
    while [ "$1" != -- ]; do
        n=$(values "$1") || exit 2
        [ $# -gt "$n" ] || { echo "check.sh: $1 wants $n values" >&2; exit 2; }
        case $1 in
            --setup) setup=$2 ;;
            --stdin) stdin=$2 ;;
            --full-disk) full_disk=yes ;;
            --ulimit) limits="$limits ulimit $2 || exit 125;" ;;
            --arg-bytes) arg_bytes=$2 ;;
            --exit) expected=$2 ;;
            --then) then=$2 ;;
        esac
        case $1 in --is | --empty | --has | --lacks | --line-matches | --matches | --lines | \
            --same-as | --utf8)
            [ "$2" = stderr ] && stderr_expected=yes ;;
        esac
        shift
        shift "$n"
    done
    shift
    [ $# -ge 1 ] || { echo "check.sh: no program after --" >&2; exit 2; }
    program=$1
}
settings "$@"

failed=0
fail() {
    echo "FAILED: $*"
    failed=1
}
finish() {
    if [ $failed -ne 0 ]; then
        echo "--- standard output ($folder/stdout), its start:"
        head -c 2000 "$folder/stdout"
        echo "--- standard error ($folder/stderr), its start:"
        head -c 2000 "$folder/stderr"
    fi
    exit $failed
}

rm -rf "$folder" && mkdir -p "$work" && cd "$work" || exit 1
: >"$folder/stdout"
: >"$folder/stderr"
export CABLE_CALC="$program" STDOUT="$folder/stdout" STDERR="$folder/stderr"
if [ -n "$setup" ]; then
    sh -c "$setup" || { fail "the setup, status $?: $setup"; finish; }
fi

# The run: the program and its arguments after --, one more made of bytes if asked.
run() {
    while [ "$1" != -- ]; do
        n=$(values "$1")
        shift
        shift "$n"
    done
    shift
    if [ -n "$arg_bytes" ]; then
        # shellcheck disable=SC2059 # the format is the argument's bytes
        bytes=$(printf -- "$arg_bytes"; echo .)
        set -- "$@" "${bytes%.}"
    fi
    out=$folder/stdout
    [ -n "$full_disk" ] && out=/dev/full
    (eval "$limits" && exec "$@") <"$stdin" >"$out" 2>"$folder/stderr"
    status=$?
}
[ -r "$stdin" ] || { fail "no standard input to give: $stdin"; finish; }
run "$@"
if [ "$status" != "$expected" ]; then
    fail "exit status $status, not $expected"
fi

# What an expectation is about: a file, and its name for the messages.
subject() {
    case $1 in
        stdout) path=$folder/stdout what="standard output" ;;
        stderr) path=$folder/stderr what="standard error" ;;
        file:/*) path=${1#file:} what="file ${1#file:}" ;;
        file:*) path=$work/${1#file:} what="file ${1#file:}" ;;
        *) echo "check.sh: '$1' is not stdout, stderr or file:NAME" >&2; exit 2 ;;
    esac
    [ -f "$path" ] || { fail "$what: no such file"; return 1; }
}

files='' files_expected=''
while [ "$1" != -- ]; do
    option=$1
    n=$(values "$1")
    case $option in
        --is)
            if subject "$2"; then
                printf '%s\n' "$3" | cmp -s - "$path" || fail "$what is not exactly: $3"
            fi ;;
        --empty)
            if subject "$2"; then
                [ ! -s "$path" ] || fail "$what is not empty"
            fi ;;
        --has)
            if subject "$2"; then
                LC_ALL=C grep -qxF -e "$3" "$path" || fail "$what has no line: $3"
            fi ;;
        --lacks)
            if subject "$2"; then
                ! LC_ALL=C grep -qF -e "$3" "$path" || fail "$what holds: $3"
            fi ;;
        --line-matches)
            if subject "$2"; then
                LC_ALL=C grep -qE -e "$3" "$path" || fail "$what has no line matching: $3"
            fi ;;
        --matches)
            if subject "$2"; then
                # Read as one string; the newline awk adds to a last line without one taken off.
                newline=yes
                [ -n "$(tail -c 1 "$path")" ] && newline=
                re=$3 newline=$newline LC_ALL=C awk '
                    { text = text $0 "\n" }
                    END {
                        if (ENVIRON["newline"] == "" && text != "") text = substr(text, 1, length(text) - 1)
                        exit !(text ~ ENVIRON["re"])
                    }' "$path" || fail "$what does not match: $3"
            fi ;;
        --lines)
            if subject "$2"; then
                count=$(wc -l <"$path" | tr -d ' ')
                [ "$count" -eq "$3" ] || fail "$what has $count lines, not $3"
            fi ;;
        --same-as)
            if subject "$2"; then
                case $3 in /*) other=$3 ;; *) other=$work/$3 ;; esac
                cmp -s "$path" "$other" || fail "$what differs from $3"
            fi ;;
        --utf8)
            if subject "$2"; then
                iconv -f UTF-8 -t UTF-8 "$path" >/dev/null 2>&1 || fail "$what is not valid UTF-8"
            fi ;;
        --files)
            files="$files$2
"
            files_expected=yes ;;
        --no-files) files_expected=yes ;;
    esac
    shift
    shift "$n"
done
if [ "$expected" -eq 0 ] && [ -z "$stderr_expected" ] && [ -s "$folder/stderr" ]; then
    fail "standard error is not empty"
fi
if [ -n "$files_expected" ]; then
    # shellcheck disable=SC2012 # ls -F tells a file's kind
    left=$(cd "$work" && LC_ALL=C ls -AF | LC_ALL=C sort | tr '\n' ' ')
    wanted=$(printf '%s' "$files" | LC_ALL=C sort | tr '\n' ' ')
    if [ "$left" != "$wanted" ]; then
        left=${left% } wanted=${wanted% }
        fail "the folder holds ${left:-nothing}, not ${wanted:-nothing}"
    fi
fi
if [ -n "$then" ]; then
    sh -c "$then" || fail "the test after, status $?: $then"
fi
finish
