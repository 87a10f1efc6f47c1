// Sharing through the host class "gamecenter/jni/ShareJNI": texts, mails and images.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

// Public share calls forward their texts, in the same order, to private methods that make the host
// calls. The calls come in two sets of text, mail and image, the second reaching host methods
// whose names end in AllApp. The class keeps no state, so any call may come first, and since
// nothing is returned a caller cannot learn here whether the sharing took place.
class ShareManager : public engine::Ref, public engine::Singleton<ShareManager> {
    friend class engine::Singleton<ShareManager>;

public:
    bool init() { return true; }

    void shareText(const std::string& a, const std::string& b) { shareTextPLT(a, b); }
    void shareMail(const std::string& to, const std::string& subject, const std::string& body) {
        shareMailPLT(to, subject, body);
    }
    // The path goes first and the text last; all three are strings, so a swapped order would still
    // compile.
    void shareImage(const std::string& path, const std::string& a, const std::string& text) {
        shareImagePLT(path, a, text);
    }
    void shareTextAllApp(const std::string& a, const std::string& b) { shareTextAllAppPLT(a, b); }
    void shareMailAllApp(const std::string& to, const std::string& subject, const std::string& body) {
        shareMailAllAppPLT(to, subject, body);
    }
    void shareImageAllApp(const std::string& path, const std::string& a, const std::string& text) {
        shareImageAllAppPLT(path, a, text);
    }

private:
    ShareManager() = default;
    void shareTextPLT(const std::string& a, const std::string& b);
    void shareMailPLT(const std::string& a, const std::string& b, const std::string& c);
    void shareImagePLT(const std::string& a, const std::string& b, const std::string& c);
    void shareTextAllAppPLT(const std::string& a, const std::string& b);
    void shareMailAllAppPLT(const std::string& a, const std::string& b, const std::string& c);
    void shareImageAllAppPLT(const std::string& a, const std::string& b, const std::string& c);
};
