// The server's check before a real-money purchase reaches the store: an invisible layer that swallows
// every touch while the check runs and, when the server allows the purchase, resumes it. The Japanese
// screen first asks the player's age group once (stored on the device) and sends it with every check;
// the global screen sends age type 0. Both close after the reply, or after a failed exchange without
// resuming the purchase.
#pragma once

#include <functional>

#include "base/ui/TouchBlockLayer.h"
#include "network/RequestHandler.h"

class PurchaseCheckLayer : public TouchBlockLayer {
public:
    static constexpr const char* kAgeTypeKey = "inapp_jp_agetype";

    using TouchBlockLayer::init;
    bool init(int inappNo, const std::function<void()>& resume);
    // Checks on every entry.
    void onEnter() override;
    void close();

    int getInappNo() const { return _inappNo; }

protected:
    virtual void check() = 0;
    // Sends "118_check_inapp.php" for the in-app number with that age type.
    void sendCheck(int inappNo, int ageType);
    // Result 0 resumes the purchase, any other shows its popup row; the layer closes either way.
    void onRecvCheck(RequestHandler* sender);

private:
    void onCheckFailed(RequestHandler::FailReason reason);

    int _inappNo = 0;
    std::function<void()> _resume;
};

class PurchaseCheckLayerJp : public PurchaseCheckLayer {
public:
    static PurchaseCheckLayerJp* create(int inappNo, const std::function<void()>& resume);

    void sendDataJpCheckInapp(int inappNo, int ageType);
    // The age group chosen: stored, and the attempt ends without a store dialog.
    void ageSelectCompleted(int ageType);
    void ageSelectCanceled();

protected:
    // With a stored age group the check goes at once; without one the age popup opens.
    void check() override;
};

class PurchaseCheckLayerGl : public PurchaseCheckLayer {
public:
    static PurchaseCheckLayerGl* create(int inappNo, const std::function<void()>& resume);

    void sendDataGlCheckInapp(int inappNo);

protected:
    void check() override;
};
