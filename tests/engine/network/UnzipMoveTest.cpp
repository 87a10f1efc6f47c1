// Moving unpacked entries into place: a move that fails part way puts back what was there, and a
// symbolic link already in the folder is replaced, never followed.
#include <gtest/gtest.h>
#include <minizip/zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/TestDriver.h"
#include "engine/network/Unzip.h"
#include "support/ZipWriter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UnzipMoveTest : public ::testing::Test {
protected:
    void SetUp() override { _dir = TestDriver::reset(); }
    void TearDown() override { TestDriver::reset(); }
    std::string _dir;
};

using Files = std::vector<std::pair<std::string, std::string>>;

void writeFiles(const std::string& root, const Files& files) {
    auto* fu = FileUtils::getInstance();
    for (const auto& f : files) {
        const fs::path path = fs::path(root) / f.first;
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(fu->writeStringToFile(f.second, path.string())) << path;
    }
}

// Every entry under root, links not followed: "file:<content>", "folder" or "link:<target>".
std::map<std::string, std::string> tree(const std::string& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).string();
        const fs::file_status st = fs::symlink_status(it->path());
        if (fs::is_symlink(st))
            out[rel] = "link:" + fs::read_symlink(it->path()).string();
        else if (fs::is_directory(st))
            out[rel] = "folder";
        else
            out[rel] = "file:" + FileUtils::getInstance()->getStringFromFile(it->path().string());
    }
    return out;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

// The failure is made by the rename given to the move: call number `failAt` fails with an I/O
// error (root is not stopped by permissions, so no folder mode is used). Every call from the first
// to one past the last is tried in turn; each failed move must leave the folder as it was.
TEST_F(UnzipMoveTest, AMoveThatFailsPartWayPutsBackWhatWasThere) {
    const std::string out = _dir + "out/", staged = _dir + "staged/", outside = _dir + "outside/";
    const Files old = {{"a.txt", "old a"},
                       {"keep.txt", "old keep"},
                       {"sub/b.txt", "old b"},
                       {"sub/keep.txt", "old"},
                       {"sub/deep/e.txt", "old e"}};
    const Files fresh = {{"a.txt", "new a"},         {"c.txt", "new c"},        {"link.txt", "new link"},
                         {"linked/x.txt", "new x"},  {"sub/b.txt", "new b"},    {"sub/deep/e.txt", "new e"},
                         {"sub/new/d.txt", "new d"}, {"z/inner/f.txt", "new f"}};
    int failures = 0;
    bool succeeded = false;
    for (int failAt = 0; failAt < 64 && !succeeded; ++failAt) {
        SCOPED_TRACE("failing call " + std::to_string(failAt));
        std::error_code ec;
        for (const std::string& d : {out, staged, outside}) fs::remove_all(d, ec);
        writeFiles(out, old);
        writeFiles(outside, {{"secret.txt", "outside"}});
        fs::create_symlink(outside + "secret.txt", out + "link.txt");
        fs::create_symlink(outside, out + "linked");
        writeFiles(staged, fresh);
        const auto before = tree(out);
        int calls = 0;
        const UnzipRename rename = [&](const OpenFolder& from, const std::string& name, const OpenFolder& to,
                                       const std::string& toName, std::error_code& code) {
            if (calls++ == failAt)
                code = std::make_error_code(std::errc::io_error);
            else
                renameEntry(from, name, to, toName, code);
        };
        std::string error;
        succeeded = moveStagedIntoPlace(staged, out, error, rename);
        if (!succeeded) {
            ++failures;
            EXPECT_NE(error.find("into place"), std::string::npos) << error;
            EXPECT_EQ(tree(out), before);
        }
        EXPECT_EQ(tree(outside), (std::map<std::string, std::string>{{"secret.txt", "file:outside"}}));
        EXPECT_EQ(namesIn(_dir), (std::set<std::string>{"out", "outside", "staged"}));
    }
    ASSERT_TRUE(succeeded);
    EXPECT_GE(failures, static_cast<int>(fresh.size()));  // one per file moved in, at least
    const auto after = tree(out);
    for (const auto& f : fresh) EXPECT_EQ(after.at(f.first), "file:" + f.second) << f.first;
    EXPECT_EQ(after.at("keep.txt"), "file:old keep");
    EXPECT_EQ(after.at("sub/keep.txt"), "file:old");
    EXPECT_EQ(after.at("linked"), "folder");
}

// A link in the folder where the archive has a folder or a file is replaced by the archive's entry;
// what it points to outside the folder is left alone.
TEST_F(UnzipMoveTest, ALinkInTheFolderIsReplacedNotFollowed) {
    const std::string out = _dir + "out/", outside = _dir + "outside/", zip = _dir + "update.zip";
    writeFiles(outside, {{"secret.txt", "outside"}, {"inner/x.txt", "outside x"}});
    writeFiles(out, {{"keep.txt", "old"}});
    fs::create_symlink(outside, out + "linked");
    fs::create_symlink(outside + "inner", out + "sub");
    fs::create_symlink(outside + "secret.txt", out + "secret.txt");
    const auto outsideBefore = tree(outside);
    ASSERT_TRUE(testsupport::writeZip(
        zip,
        {{"linked/x.txt", "new x"}, {"sub/", ""}, {"sub/y.txt", "new y"}, {"secret.txt", "new secret"}}));
    std::string error;
    ASSERT_TRUE(unzipIntoFolder(zip, out, error)) << error;
    EXPECT_EQ(tree(outside), outsideBefore);
    EXPECT_EQ(tree(out), (std::map<std::string, std::string>{{"keep.txt", "file:old"},
                                                             {"linked", "folder"},
                                                             {"linked/x.txt", "file:new x"},
                                                             {"secret.txt", "file:new secret"},
                                                             {"sub", "folder"},
                                                             {"sub/y.txt", "file:new y"}}));
    EXPECT_EQ(namesIn(_dir), (std::set<std::string>{"out", "outside", "update.zip"}));
}
