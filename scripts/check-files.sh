#!/usr/bin/env bash
# Checks that the program writes and removes files only through engine/FileUtils, its one way that
# never follows a link and never blocks on a special file: no C++ file of engine/, host/, src/ or
# gamehost/ but engine/FileUtils.cpp may call what writes, makes, renames or removes a file or a
# folder by its path. Reading is not this check's business. A call found is printed as
# FILE:LINE: CALL; exits 1 on any, 0 when clean. Files named as arguments are checked instead.
set -euo pipefail
cd "$(dirname "$0")/.."
OWN=engine/FileUtils.cpp

# What writes or removes by a path (PCRE, one a line): write-mode fopen/freopen, the C++ streams
# that write, std::filesystem's writers and removers, the POSIX calls that make, rename or remove,
# an open that creates or writes, cairo's PNG writer by name, and SQLite opens of a file without
# the no-follow flag (":memory:" is no file).
PATTERNS='
\bf(re)?open(64)?\s*\([^;]*,\s*"[^"]*[wa+]
\b(std::)?(o|)fstream\b
\b(std::filesystem|fs)::(remove|remove_all|rename|copy|copy_file|copy_symlink|create_directory|create_directories|create_symlink|create_directory_symlink|create_hard_link|resize_file|permissions|last_write_time)\s*\(
(^|[^\w.>:])(::|std::)?(unlink|unlinkat|rmdir|rename|renameat2?|mkdir|mkdirat|mkfifo|mknod|creat|symlink|symlinkat|link|linkat|truncate|mkstemp|mkstemps|mkdtemp|tmpfile)\s*\(
(^|[^\w.>:])(::|std::)remove\s*\(\s*[^,()]*(\([^()]*\))?[^,()]*\)
(^|[^\w.>:])remove\s*\([^,()]*\.c_str\(\)\s*\)
\bopen(at|64)?\s*\([^;]*O_(CREAT|WRONLY|RDWR|TRUNC|APPEND)
\bcairo_surface_write_to_png\s*\(
\bsqlite3_open\s*\((?!\s*":memory:")
\bsqlite3_open_v2\s*\((?!\s*":memory:")(?![^;]*SQLITE_OPEN_NOFOLLOW)
'

# The files named, else every C++ file of those folders.
if [ "$#" -gt 0 ]; then
    files=$(printf '%s\n' "$@")
else
    files=$(git ls-files --cached --others --exclude-standard -- engine host src gamehost |
        grep -E '\.(h|hpp|cpp|cc|inl|def)$' | grep -vxF "$OWN" || true)
fi
found=0
while IFS= read -r pattern; do
    [ -z "$pattern" ] && continue
    # Comments are not calls: a line's text after "//" is left out.
    hits=$(printf '%s\n' "$files" | tr '\n' '\0' | xargs -0 grep -nP -- "^(?:(?!//).)*?(?:$pattern)" /dev/null || true)
    if [ -n "$hits" ]; then
        printf '%s\n' "$hits" | sed 's/^/  /'
        found=$((found + $(printf '%s\n' "$hits" | wc -l)))
    fi
done <<<"$PATTERNS"
if [ "$found" -gt 0 ]; then
    echo "check-files: $found call(s) write or remove a file outside $OWN; use FileUtils instead"
    exit 1
fi
echo "check-files: every write and removal goes through $OWN"
