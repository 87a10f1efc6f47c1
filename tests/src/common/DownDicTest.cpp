// The text dictionary: the downloaded "text.plist" first, the packaged one when the download does
// not parse.
#include <functional>
#include <string>
#include <vector>

#include "AppCoreFixture.h"
#include "engine/Log.h"
#include "support/UnreadableEntries.h"

namespace {

// Checks which text.plist DownDic reads when a downloaded and a packaged copy both exist. The
// fixture writes a packaged copy with its own values and makes its folder the only search path, so
// the value of "title" tells which copy was used. Each test then plants a download if it needs
// one, destroys the instance, clears the journal and asks a fresh instance. That order matters:
// the dictionary is loaded once per instance, and the log counts must cover that load alone.
std::string plist(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + entries +
           "</dict></plist>\n";
}

class DownDicTest : public AppCoreFixture {
protected:
    // The base SetUp runs first because it fills in root and points the search path at the real
    // resource tree, which the last line here replaces.
    void SetUp() override {
        AppCoreFixture::SetUp();
        const std::string packageRoot = root + "pkg/";
        auto* fu = engine::FileUtils::getInstance();
        fu->createDirectory(packageRoot + "download/files/gm/code_fix/text");
        ASSERT_TRUE(fu->writeStringToFile(plist("<key>title</key><string>packaged</string>\n"
                                                "<key>count</key><integer>7</integer>\n"),
                                          packageRoot + "download/files/gm/code_fix/text/text.plist"));
        fu->setSearchPaths({packageRoot});
    }
    // Counts lines, not occurrences: the comparison adds 0 or 1 for each line logged since the
    // journal was last cleared.
    static int logsNaming(const std::string& needle) {
        int n = 0;
        for (const std::string& line : engine::Journal::instance().lines("log"))
            n += line.find(needle) != std::string::npos;
        return n;
    }
};

// The fallback is for the whole file. "other" is only in the download, so it must come back empty,
// and "count" must be 7, not 9. Cutting 10 characters removes the closing plist tag, its newline
// and the last character of the closing dict tag, so a file with every entry intact is still
// refused.
TEST_F(DownDicTest, DownloadedCopyThatDoesNotParseGivesWayToThePackagedOne) {
    const std::string whole = plist(
        "<key>title</key><string>downloaded</string>\n<key>count</key><integer>9</integer>\n"
        "<key>other</key><string>more text to cut through</string>\n");
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", whole.substr(0, whole.size() / 2)},
        {"cut before the end", whole.substr(0, whole.size() - 10)},
        {"garbage", std::string(300, '\x01')},
        {"empty", ""},
        {"an array, not a dictionary", "<plist version=\"1.0\"><array><string>a</string></array></plist>"},
    };
    for (const auto& c : cases) {
        const std::string path = writeDownloaded("code_fix/text/text.plist", c.second);
        DownDic::destroyInstance();
        engine::Journal::instance().clear();
        EXPECT_STREQ(DownDic::getInstance()->get("title"), "packaged") << c.first;
        EXPECT_STREQ(DownDic::getInstance()->get("count"), "7") << c.first;
        EXPECT_STREQ(DownDic::getInstance()->get("other"), "") << c.first;
        // Three lookups leave one line, so the failed parse is not repeated for each get().
        EXPECT_EQ(logsNaming("DownDic: " + path + " does not parse"), 1) << c.first;
    }
}

// An empty dictionary still parses and therefore wins. "count" comes back empty instead of the
// packaged 7, as missing keys are not looked up in the other copy.
TEST_F(DownDicTest, DownloadedCopyThatParsesIsUsedEvenWhenEmpty) {
    const struct {
        const char* what;
        std::string content;
        const char* title;
    } cases[] = {
        {"whole", plist("<key>title</key><string>downloaded</string>\n"), "downloaded"},
        {"an empty dictionary", plist(""), ""},
    };
    for (const auto& c : cases) {
        writeDownloaded("code_fix/text/text.plist", c.content);
        DownDic::destroyInstance();
        engine::Journal::instance().clear();
        EXPECT_STREQ(DownDic::getInstance()->get("title"), c.title) << c.what;
        EXPECT_STREQ(DownDic::getInstance()->get("count"), "") << c.what;
        EXPECT_EQ(logsNaming("does not parse"), 0) << c.what;
    }
}

// A downloaded copy past what a dictionary holds is damaged: moved aside unread, the packaged one
// read instead. One that cannot be read stays where it is, and the packaged one is read too.
TEST_F(DownDicTest, DownloadedCopyPastItsBoundIsMovedAsideAndAnUnreadableOneStays) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string dictionary = plist("<key>title</key><string>downloaded</string>\n");
    // Written empty only to create the folder and get the path; each case below puts its own
    // content there.
    const std::string path = writeDownloaded("code_fix/text/text.plist", "");
    const struct {
        const char* what;
        std::function<bool()> make;
    } pastTheBound[] = {
        // Whitespace between the entries, which a plist reader skips.
        {"a dictionary padded past 4 MiB",
         [&] {
             // 5u << 20 is 5242880 spaces, above the bound of 4194304 bytes. The text is otherwise
             // a valid plist, so its size alone decides.
             return fu->writeStringToFile(
                 plist("<key>title</key><string>downloaded</string>" + std::string(5u << 20, ' ')), path);
         }},
        {"a dictionary followed by a hole to 1 GiB",
         [&] { return unreadable::makeSparse(path, 1ull << 30, dictionary); }},
    };
    for (const auto& c : pastTheBound) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        // Taken before the lookup, because afterwards the file is found under the ".corrupt" name.
        const long size = fu->getFileSize(path);
        DownDic::destroyInstance();
        engine::Journal::instance().clear();
        EXPECT_STREQ(DownDic::getInstance()->get("title"), "packaged");
        ASSERT_EQ(fu->entryAt(path + ".corrupt"), engine::FileUtils::Entry::File) << "moved aside";
        EXPECT_EQ(fu->getFileSize(path + ".corrupt"), size);
        EXPECT_EQ(logsNaming("DownDic: " + path + " is damaged (larger than 4194304 bytes)"), 1);
        // A leftover would satisfy the next case's check, and would break the loop below, which
        // expects no ".corrupt" entry.
        fu->removeFile(path + ".corrupt");
    }
    for (unreadable::Kind kind : unreadable::kKinds) {
        SCOPED_TRACE(unreadable::nameOf(kind));
        fu->removeFile(path);
        ASSERT_TRUE(unreadable::plant(kind, path, dictionary));
        const std::string before = unreadable::stateOf(path);
        DownDic::destroyInstance();
        engine::Journal::instance().clear();
        {
            // The guard covers the lookup alone and ends with this block, before the state of the
            // entry is compared.
            unreadable::NoReadOverride guard;
            ASSERT_TRUE(guard.ok());
            EXPECT_STREQ(DownDic::getInstance()->get("title"), "packaged");
        }
        EXPECT_EQ(unreadable::stateOf(path), before);
        EXPECT_EQ(fu->entryAt(path + ".corrupt"), engine::FileUtils::Entry::Missing);
        // A folder or a pipe is no downloaded copy: the tree names the packaged one without a look.
        EXPECT_EQ(logsNaming("DownDic: " + path + " cannot be read (Permission denied)"),
                  kind == unreadable::Kind::NoPermission ? 1 : 0);
        unreadable::restore(path);
        // The planted entry may be a folder, which removeFile at the top of the loop is not meant
        // for, so it is cleared here.
        fu->removeDirectory(path);
    }
}

// No download is written here, and its absence must not be logged as a failed parse.
TEST_F(DownDicTest, PackagedCopyAloneIsReadWithoutALogLine) {
    engine::Journal::instance().clear();
    EXPECT_STREQ(DownDic::getInstance()->get("title"), "packaged");
    EXPECT_EQ(logsNaming("does not parse"), 0);
}

}  // namespace
