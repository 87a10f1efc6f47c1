#!/usr/bin/env bash
# scripts/check-files.sh on planted files: each call that reads, writes, makes, renames or removes a
# file by its path outside engine/FileUtils.cpp, and each open of a database by its name, is named
# with its file:line, also wrapped over lines, with its mode or flags in a variable, or after a string
# holding "//"; the calls of FileUtils, string streams, the algorithm std::remove, a remove or an open
# of the file's own, in-memory databases, comments and strings that name no database pass. The
# libraries' opens by path (minizip's, fontconfig's, cairo's ...) are named too, and those given the
# program's open file or bytes pass; the fonts' reads the check allows pass in their file only.
# Then C and C++ files of every suffix in a tree of their own, then the tree itself.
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
    'FILE* f = std::fopen(path.c_str(), "rb");'
    $'FILE* f = std::fopen(path.c_str(),\n                     "rb");'
    'FILE* f = fopen(path.c_str(), mode);'
    'std::ifstream in(path);'
    'std::ifstream in(path, std::ios::binary);'
    'std::basic_ifstream<char> in(path);'
    'std::wifstream in(path);'
    'std::filebuf buffer; buffer.open(path, std::ios::in);'
    'const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);'
    $'const int fd = open(path.c_str(),\n                    O_RDONLY | O_NONBLOCK | O_CLOEXEC);'
    'const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW);'
    'const int fd = open64(path.c_str(), flags);'
    'file.open(path.c_str(), O_RDONLY);'
    'const ssize_t n = readlink(path.c_str(), buf, sizeof buf);'
    'const auto target = std::filesystem::read_symlink(path);'
    'const auto target = fs::read_symlink(path, ec);'
    'sqlite3_open_v2(direct.c_str(), db, flags | SQLITE_OPEN_NOFOLLOW, nullptr);'
    'sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);'
    $'sqlite3_open_v2("file:cache?mode=ro", &db,\n                SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);'
    'sqlite3_open16(path.c_str(), &db);'
    'sqlite3_open("", &db);'
    'sqlite3_backup* backup = sqlite3_backup_init(memory, "main", file, "main");'
    $'sqlite3_exec(db, "ATTACH DATABASE \'other.db\' AS other;", nullptr, nullptr, nullptr);'
    $'2:sqlite3_prepare_v2(db,\n                   "attach ? as outside", -1, &st, nullptr);'
    $'sqlite3_exec(db, "VACUUM INTO \'copy.db\'", nullptr, nullptr, nullptr);'
    'std::basic_ofstream<char> out(path);'
    'std::wofstream out(path);'
    'std::basic_fstream<char> file(path);'
    'FILE* f = std::fopen(path.c_str(), mode);'
    $'FILE* f = std::fopen(path.c_str(),\n                     "wb");'
    $'FILE* f = freopen(path.c_str(),\n                  "a", stdout);'
    'const int fd = open(path.c_str(), flags, 0644);'
    $'const int fd = ::open(path.c_str(),\n                      O_WRONLY | O_CREAT, 0644);'
    $'const int fd = openat(dir,\n                      leaf.c_str(), O_RDWR);'
    'remove(p);'
    'if (remove(path) != 0) return false;'
    $'2:namespace stdfs = std::filesystem;\nstdfs::remove_all(staging, ec);'
    $'2:using namespace std::filesystem;\ncreate_directories(dir);'
    $'2:using std::filesystem::remove_all;\nremove_all(dir, ec);'
    $'2:using namespace std;\nfilesystem::rename(from, to);'
    'log("fetching http://host/a.png"); std::remove(path.c_str());'
    'const char* url = "http://host//"; ::unlink(path.c_str());'
    'archive.file = unzOpen64(zipPath.c_str());'
    'unzFile file = unzOpen(path.c_str());'
    'unzFile file = unzOpen2_64(path.c_str(), nullptr);'
    $'unzFile file = unzOpen2(path.c_str(),\n                        NULL);'
    'zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);'
    'zipFile zf = zipOpen2_64(path.c_str(), APPEND_STATUS_CREATE, nullptr, nullptr);'
    'fill_fopen64_filefunc(&functions);'
    'gzFile in = gzopen(path.c_str(), "rb");'
    'FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));'
    'FcPattern* pat = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);'
    'FcConfigAppFontAddDir(config, folder);'
    'FT_New_Face(library, path.c_str(), 0, &face);'
    'cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());'
    'png_image_begin_read_from_file(&image, path.c_str());'
    'doc.LoadFile(path.c_str());'
    'doc->SaveFile(path.c_str());'
    'SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");'
)
passing=(
    'std::istringstream in(text);'
    'fu->readFile(path, FileUtils::kMaxReadBytes, bytes);'
    'files.erase(std::remove(files.begin(), files.end(), name), files.end());'
    'fu->removeFile(path);'
    'fu->renameFile(from, to);'
    'fu->createDirectory(path);'
    'sqlite3_open(":memory:", &memory);'
    'sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);'
    'sqlite3_deserialize(memory, "main", bytes, size, size, SQLITE_DESERIALIZE_FREEONCLOSE);'
    'sqlite3_blob_open(db, "main", "data", "image", row, 0, &blob);'
    'sqlite3_exec(db, "SELECT key FROM data WHERE attached = 1 AND vacuum = 0", nullptr, nullptr, nullptr);'
    'log("cannot attach the picture: %s", why);'
    'for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {'
    '_file.open(path, kCreate, kSql, kStatementCount);'
    '// std::remove(path.c_str()) would follow nothing either'
    'void remove(InvenUnit* unit) override {'
    $'void Shelf::remove(Item* item) { _items.erase(item); }\nvoid Shelf::clear() { remove(_items.front()); }'
    'Json::Value remove(Json::arrayValue);'
    'bool open(const std::string& path, int flags);'
    'outsideurl::open(url);'
    'window.open(title);'
    'log("std::remove(path.c_str()) failed: %s", why);'
    'const std::string note = "// std::ofstream out(path);";'
    '/* fs::remove(path, ec); */ fu->removeFile(path);'
    'archive.file = unzOpen2_64(zipPath.c_str(), &functions);'
    'if (unzOpenCurrentFile2(file, &method, &level, 1) != UNZ_OK) return false;'
    'cairo_surface_t* image = cairo_image_surface_create_from_png_stream(readBytes, &closure);'
    'FT_New_Memory_Face(library, bytes.data(), size, 0, &face);'
    'doc.Parse(xml.data(), xml.size());'
    'log("unzOpen64(path) would open it by name");'
)
n=0
# A row is planted after a first line; "N:" in front says on which line of the row the call stands
# (the first when none).
for line in "${flagged[@]}"; do
    n=$((n + 1))
    file=$WORK/flagged$n.cpp
    at=1
    if [[ $line =~ ^([0-9]):(.*)$ ]]; then at=${BASH_REMATCH[1]} line=${BASH_REMATCH[2]}; fi
    printf '// a file of the program\n%s\n' "$line" >"$file"
    out=$("$SOURCE/scripts/check-files.sh" "$file" 2>&1)
    rc=$?
    if [ "$rc" != 1 ]; then
        fail "exit $rc for: $line"
    elif ! grep -qF "$file:$((at + 1)):" <<<"$out"; then
        fail "not named as $file:$((at + 1)): $line (said: $out)"
    elif [ "$(grep -c "^  $file:" <<<"$out")" != 1 ]; then
        fail "named more than once: $line (said: $out)"
    fi
done
for line in "${passing[@]}"; do
    n=$((n + 1))
    file=$WORK/passing$n.cpp
    printf '%s\n' "$line" >"$file"
    out=$("$SOURCE/scripts/check-files.sh" "$file" 2>&1)
    [ $? = 0 ] || fail "flagged: $line (said: $out)"
done
# Without arguments the check reads every C and C++ file of the program's folders, whatever its
# suffix: in a repository of its own holding the check and planted files.
tree=$WORK/tree
mkdir -p "$tree/scripts" "$tree/engine" "$tree/src/db" && cp "$SOURCE/scripts/check-files.sh" "$tree/scripts/"
suffixes=(c cc cpp cxx h hh hpp hxx inl def)
for suffix in "${suffixes[@]}"; do
    printf '// a file of the program\nstd::remove(path.c_str());\n' >"$tree/src/db/planted.$suffix"
done
printf 'std::remove(path.c_str());\n' >"$tree/engine/FileUtils.cpp"
printf 'std::remove(path.c_str());\n' >"$tree/engine/notes.txt"
# The fonts' reads the check allows by a line of its own, in their file and nowhere else.
fonts='FcConfigAppFontAddFile(config, font); FcFreeTypeQuery(font, 0, nullptr, &count);'
mkdir -p "$tree/engine/text"
printf '%s\n' "$fonts" >"$tree/engine/text/FontManager.cpp"
printf '// a file of the program\n%s\n' "$fonts" >"$tree/engine/text/Label.cpp"
if git -C "$tree" init -q; then
    out=$("$tree/scripts/check-files.sh" 2>&1)
    rc=$?
    [ "$rc" = 1 ] || fail "the planted tree: exit $rc (said: $out)"
    for suffix in "${suffixes[@]}"; do
        grep -qF "  src/db/planted.$suffix:2:" <<<"$out" || fail "the planted tree: src/db/planted.$suffix not named (said: $out)"
    done
    grep -qF "  engine/text/Label.cpp:2:" <<<"$out" || fail "the planted tree: the fonts' reads outside FontManager not named (said: $out)"
    grep -qF "FontManager.cpp" <<<"$out" && fail "the planted tree: the fonts' reads the check allows named (said: $out)"
    [ "$(grep -c '^  ' <<<"$out")" = "$((${#suffixes[@]} + 1))" ] || fail "the planted tree: named more than the planted files (said: $out)"
else
    fail "cannot make a repository in $tree"
fi
out=$("$SOURCE/scripts/check-files.sh" 2>&1) || fail "the tree: $out"
[ "$failures" = 0 ] || exit 1
echo "check-files names every read, write and removal outside FileUtils and passes the rest"
