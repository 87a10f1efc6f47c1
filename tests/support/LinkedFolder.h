// A folder of files outside the writable folder and a symbolic link to it inside, for the code that
// removes folders: a link is removed as a link, and the files it points to must survive.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/FileUtils.h"

class LinkedFolder {
public:
    // A new folder in the temporary folder holding "a.txt" and "sub/b.txt", and a link to it at
    // `link` (a trailing "/" is left out of the link's name).
    explicit LinkedFolder(std::string link) : _link(std::move(link)) {
        while (_link.size() > 1 && _link.back() == '/') _link.pop_back();
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/shopgame-outside-XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) {
            ADD_FAILURE() << "no folder for " << pattern;
            return;
        }
        _target = buf.data();
        auto* fu = engine::FileUtils::getInstance();
        EXPECT_TRUE(fu->writeStringToFile("a", _target + "/a.txt"));
        EXPECT_TRUE(fu->createDirectory(_target + "/sub"));
        EXPECT_TRUE(fu->writeStringToFile("b", _target + "/sub/b.txt"));
        const std::string parent = _link.substr(0, _link.rfind('/'));
        if (!parent.empty()) fu->createDirectory(parent);
        EXPECT_EQ(symlink(_target.c_str(), _link.c_str()), 0) << _link;
    }
    ~LinkedFolder() {
        struct stat st;
        if (lstat(_link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(_link.c_str());
        if (!_target.empty()) engine::FileUtils::getInstance()->removeDirectory(_target);
    }
    LinkedFolder(const LinkedFolder&) = delete;
    LinkedFolder& operator=(const LinkedFolder&) = delete;

    // The folder the link points to.
    const std::string& target() const { return _target; }
    // Both files there, as they were, and nothing written beside them.
    ::testing::AssertionResult filesSurvive() const {
        auto* fu = engine::FileUtils::getInstance();
        if (fu->getStringFromFile(_target + "/a.txt") != "a")
            return ::testing::AssertionFailure() << "a.txt lost";
        if (fu->getStringFromFile(_target + "/sub/b.txt") != "b")
            return ::testing::AssertionFailure() << "sub/b.txt lost";
        const size_t entries = fu->listFiles(_target).size();
        if (entries != 2)
            return ::testing::AssertionFailure() << entries << " entries beside the files, want 2";
        return ::testing::AssertionSuccess();
    }
    // Whether the link itself is still there.
    bool linkStands() const {
        struct stat st;
        return lstat(_link.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

private:
    std::string _link;
    std::string _target;
};
