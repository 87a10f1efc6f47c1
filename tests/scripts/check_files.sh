#!/usr/bin/env bash
# scripts/check-files.sh on planted files: each call that writes, makes, renames or removes a file
# by its path outside engine/FileUtils.cpp is named with its file:line; reads, the calls of
# FileUtils, the algorithm std::remove, in-memory databases and comments pass. Then the tree itself.
# Usage: check_files.sh SOURCE_DIR WORK_DIR
set -uo pipefail
SOURCE=$1
WORK=$2
rm -rf "$WORK" && mkdir -p "$WORK"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

flagged=(
    'FILE* f = std::fopen(path.c_str(), "wb");'
    'FILE* f = fopen(path.c_str(), "a");'
    'std::ofstream out(path);'
    'std::filesystem::remove_all(staging, ec);'
    'fs::remove(path, ec);'
    'fs::rename(from, to, ec);'
    'std::filesystem::create_directories(dir);'
    'std::remove(path.c_str());'
    '::unlink(path.c_str());'
    'unlink(probe.c_str());'
    'std::rename(temp.c_str(), path.c_str());'
    'mkdir(part.c_str(), 0755);'
    'char* d = mkdtemp(buf.data());'
    'const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);'
    'cairo_surface_write_to_png(surface, path.c_str());'
    'sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);'
    'sqlite3_open(path.c_str(), &db);'
)
passing=(
    'FILE* f = std::fopen(path.c_str(), "rb");'
    'std::ifstream in(path);'
    'files.erase(std::remove(files.begin(), files.end(), name), files.end());'
    'fu->removeFile(path);'
    'fu->renameFile(from, to);'
    'fu->createDirectory(path);'
    'const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);'
    'sqlite3_open(":memory:", &memory);'
    'sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);'
    'sqlite3_open_v2(direct.c_str(), db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);'
    '// std::remove(path.c_str()) would follow nothing either'
    'void remove(InvenUnit* unit) override {'
)
n=0
for line in "${flagged[@]}"; do
    n=$((n + 1))
    file=$WORK/flagged$n.cpp
    printf '// a file of the program\n%s\n' "$line" >"$file"
    out=$("$SOURCE/scripts/check-files.sh" "$file" 2>&1)
    rc=$?
    [ "$rc" = 1 ] || fail "exit $rc for: $line"
    grep -qF "$file:2:" <<<"$out" || fail "not named as $file:2: $line (said: $out)"
done
for line in "${passing[@]}"; do
    n=$((n + 1))
    file=$WORK/passing$n.cpp
    printf '%s\n' "$line" >"$file"
    out=$("$SOURCE/scripts/check-files.sh" "$file" 2>&1)
    [ $? = 0 ] || fail "flagged: $line (said: $out)"
done
out=$("$SOURCE/scripts/check-files.sh" 2>&1) || fail "the tree: $out"
[ "$failures" = 0 ] || exit 1
echo "check-files names every write and removal outside FileUtils and passes the rest"
