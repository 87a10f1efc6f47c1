// A confirmation with a do-not-ask-again box: OK with the box ticked stores the key true, and from
// then on the popup answers OK by itself without being shown.
#pragma once

#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class GCCheckBoxPopUp : public GCPopUp {
public:
    static GCCheckBoxPopUp* create(const std::string& settingsKey, const std::string& title,
                                   const std::string& message, const Callback& ok, const Callback& cancel);

    void onEnter() override;
    void setImage();
    void clickCheckBoxOk(engine::Ref* sender, EventType event);
    void clickToggle(engine::Ref* sender);

    int getCheckState() const { return checkState; }

private:
    GCCheckBoxPopUp() = default;
    using GCPopUp::setImage;

    std::string title;
    std::string message;
    std::string settingsKey;
    int checkState = 0;
};
