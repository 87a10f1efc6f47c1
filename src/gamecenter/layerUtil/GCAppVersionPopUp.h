// The login chain's two questions: the app must be updated, and may event pushes be sent.
#pragma once

#include "gamecenter/layerUtil/GCPopUp.h"

// The update question: the frame with its title picture, the woman and caption 2 as the heading.
class GCAppVersionPopUp : public GCPopUp {
public:
    static GCAppVersionPopUp* create(const std::string& message, const std::string& caption1,
                                     const std::string& caption2, const Callback& ok, const Callback& close);
    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
};

// The push consent. The answer is sent; the popup closes, and the chain goes on, only when the
// server has confirmed it. In the global edition it never shows itself and declines.
class GCEventPushAcceptPopUp : public GCPopUp {
public:
    static GCEventPushAcceptPopUp* create(const Callback& complete);

    void onEnter() override;
    void clickOk(engine::Ref* sender, EventType event) override;
    void clickClose(engine::Ref* sender, EventType event) override;
    // The consent reply succeeded.
    void completeAcceptAndReject();

private:
    void answer(bool accept);
    Callback completeCallback;
};
