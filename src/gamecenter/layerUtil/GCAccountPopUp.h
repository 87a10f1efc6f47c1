// The common ground of the logout and withdrawal questions: their framed layout with a title, OK
// that acts once and stays open while the platform signs out, and the account reset that ends them.
#pragma once

#include <json/json.h>

#include <functional>
#include <memory>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

// The platforms a popup can sign out of.
enum class GCSignOut { None, Guest, Facebook, Google, Ridiv };
// The sign-out of a stored platform type: 0 guest, 1 Facebook, 2, 3 and 6 Google Play games,
// 4 Ridiv; any other (5, the Japanese edition's own ID) none.
GCSignOut gcSignOutFor(int platformType);
// Signs out through the platform's manager; false (and nothing called) for None.
bool gcSignOut(GCSignOut platform, const std::function<void(const Json::Value&)>& success,
               const std::function<void()>& failure);

class GCAccountPopUp : public GCPopUp {
public:
    ~GCAccountPopUp() override;

    // Removes the busy indicator and the popup, then resets the stored identity to "no account",
    // clears the terms consent and quits the application.
    void resetAccount();

protected:
    GCAccountPopUp() = default;

    template <class Popup>
    static Popup* make(int message) {
        auto* popup = new Popup();
        if (!popup->init(gcText(message), gcText(260), gcText(261), nullptr, nullptr)) {
            delete popup;
            return nullptr;
        }
        // Back dismisses the question; it never takes the OK path.
        popup->setBackKeyCancel(true);
        popup->autorelease();
        return popup;
    }
    static std::string gcText(int no);

    void setAccountImage(const std::string& message, const std::string& caption1, const std::string& caption2,
                         int title);
    // False when OK was already taken; otherwise the confirm sound and OK is spent.
    bool takeOk();
    // The busy indicator, then a sign-out of the platform type given; `signedOut` runs on success,
    // a failure frees OK again. The callbacks do nothing once the popup is gone.
    void signOut(GCSignOut platform, const std::function<void(GCAccountPopUp*)>& signedOut);
    void freeOk();

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
