// The player-info window's tabs and the Japanese mini-profile with the reply router's members recorded in
// SeamLog instead of run, for the router's own tests.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <type_traits>

#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/VisitLayer.h"
#include "support/SeamLog.h"

// Replaces the members that a routed reply calls with log entries, while each object is still
// built through its base class's own init, start or factory. A test creates the object, lets the
// router act on it, then compares the entries by class name, member and argument text. Arguments
// are flattened to short strings or passed on as JSON, so a comparison sees just what is logged
// here. Overrides apply as soon as the object is constructed, which matters for calls made during
// the build.
template <class Tab>
class RecordingTab : public Tab {
public:
    static RecordingTab* create() {
        auto* tab = new RecordingTab();
        EXPECT_TRUE(tab->init());
        tab->autorelease();
        return tab;
    }
    void requestProfileInfo() override { note("requestProfileInfo"); }
    // Only the id reaches the log; a wrong value in another field of the profile would not show in
    // the entry.
    void refreshData(ProfileData& p) override { note("refreshData", p.user_id); }
    void refreshButtonImage(int relation, int userType) override {
        // The order is relation, then user type: 2 and 0 are logged as "2,0".
        note("refreshButtonImage", std::to_string(relation) + "," + std::to_string(userType));
    }

private:
    // The label depends on the exact template argument: any Tab other than ProfileInfoLayer
    // itself, even a class derived from it, is logged as ProfileInfoLayerJp.
    static void note(const char* member, const std::string& arg = "") {
        replyseam::note(
            std::is_same<Tab, ProfileInfoLayer>::value ? "ProfileInfoLayer" : "ProfileInfoLayerJp", member,
            arg);
    }
};

class RecordingVisit : public VisitLayer {
public:
    static RecordingVisit* create() {
        auto* tab = new RecordingVisit();
        // The object is complete by now, so an overridden member that start() calls virtually is
        // logged as well, ahead of the entries a reply causes.
        EXPECT_TRUE(tab->start("b"));
        tab->autorelease();
        return tab;
    }
    void setJsonDataList(const Json::Value& rows) override {
        replyseam::note("VisitLayer", "setJsonDataList", rows);
    }
    void requestResetList() override { replyseam::note("VisitLayer", "requestResetList"); }
    void clearList() override { replyseam::note("VisitLayer", "clearList"); }
    void createVisitBlockList(const Json::Value& reply) override {
        replyseam::note("VisitLayer", "createVisitBlockList", reply);
    }
};

class RecordingInbox : public MessageBoxLayer {
public:
    // The base constructor requires an argument and gets null here, so a test must not rely on
    // whatever that argument would supply.
    RecordingInbox() : MessageBoxLayer(nullptr) {}
    static RecordingInbox* create() {
        auto* tab = new RecordingInbox();
        EXPECT_TRUE(tab->start("b"));
        tab->autorelease();
        return tab;
    }
    void setCount(int count) override { replyseam::note("MessageBoxLayer", "setCount", count); }
    void setJsonDataList(const Json::Value& rows) override {
        replyseam::note("MessageBoxLayer", "setJsonDataList", rows);
    }
    void requestResetList() override { replyseam::note("MessageBoxLayer", "requestResetList"); }
    void clearList() override { replyseam::note("MessageBoxLayer", "clearList"); }
    void clearNewMark() override { replyseam::note("MessageBoxLayer", "clearNewMark"); }
    void createMessageBlockList(const Json::Value& reply) override {
        replyseam::note("MessageBoxLayer", "createMessageBlockList", reply);
    }
};

// The profile editors in sign-up mode (no request at build), their reply members recorded.
template <class Editor>
class RecordingEditor : public Editor {
public:
    static RecordingEditor* create() {
        // The shared factory makes the recording type itself, so the overrides below are in place.
        // A null result fails the test yet is still returned to the caller.
        auto* editor = makeProfileEditor<RecordingEditor>(nullptr, false);
        EXPECT_NE(editor, nullptr);
        return editor;
    }
    void successNetwork() override { note("successNetwork"); }
    void refreshData(ProfileData& p) override { note("refreshData", p.user_id); }
    void setPictureUpdate(bool on) override { note("setPictureUpdate", on ? "true" : "false"); }
    void requestPicture() override { note("requestPicture"); }

private:
    // As with the info tabs, the comparison is exact: everything but ProfileEditLayer is logged
    // under the Jp name.
    static void note(const char* member, const std::string& arg = "") {
        replyseam::note(
            std::is_same<Editor, ProfileEditLayer>::value ? "ProfileEditLayer" : "ProfileEditLayerJp", member,
            arg);
    }
};

// The Japanese mini-profile, its reply members recorded once it is built (its own profile request
// at build is neither sent nor recorded); its close is recorded and then done.
class RecordingMiniProfileJp : public GCMiniProfilePopUpJp {
public:
    static RecordingMiniProfileJp* create(const std::string& id = "b") {
        RecordingMiniProfileJp* popup = make(new RecordingMiniProfileJp(), id, nullptr);
        EXPECT_NE(popup, nullptr);
        // Set only after make() returns: until then note() drops its entries, which keeps the
        // build's own request out of the log. The null check is needed because EXPECT_NE does not
        // stop the function.
        if (popup) popup->built = true;
        return popup;
    }
    void requestProfileInfo() override { note("requestProfileInfo"); }
    void refreshData(ProfileData& p) override { note("refreshData", p.user_id); }
    void refreshButtonImage(int relation, int userType, int blocked, int favourite) override {
        note("refreshButtonImage", std::to_string(relation) + "," + std::to_string(userType) + "," +
                                       std::to_string(blocked) + "," + std::to_string(favourite));
    }
    void close() override {
        // Logged before the base close, while the popup certainly still exists, because note()
        // reads a member of this object.
        note("close");
        GCMiniProfilePopUpJp::close();
    }

private:
    // Not static, unlike the helpers above, because it depends on this popup's built flag.
    void note(const char* member, const std::string& arg = "") const {
        if (built) replyseam::note("GCMiniProfilePopUpJp", member, arg);
    }
    bool built = false;
};
