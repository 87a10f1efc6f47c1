// A folder of files outside the writable folder and a symbolic link to it inside, for the code that
// removes folders: a link is removed as a link, and the files it points to must survive.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
        // The program writes only in its own folders: the outside files are the test's own.
        _target = buf.data();
        std::error_code ec;
        std::ofstream(_target + "/a.txt") << "a";
        std::filesystem::create_directories(_target + "/sub", ec);
        std::ofstream(_target + "/sub/b.txt") << "b";
        const std::string parent = _link.substr(0, _link.rfind('/'));
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        EXPECT_EQ(symlink(_target.c_str(), _link.c_str()), 0) << _link;
    }
    ~LinkedFolder() {
        struct stat st;
        if (lstat(_link.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) unlink(_link.c_str());
        std::error_code ec;
        if (!_target.empty()) std::filesystem::remove_all(_target, ec);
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
