// The join application: the franchise's emblem and name and the message to send with it.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCEditBoxLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"

class FranChiseMark;
namespace engine {
class Label;
}

class FranChiseSignPopUp : public GCPopUp, public GCEditBoxLayerDelegate {
public:
    // Null when the base could not be set up. The callback may be empty. The popup starts without
    // a name, so setFranchise should follow.
    static FranChiseSignPopUp* create(const std::string& franchiseId, const std::function<void()>& completed);
    ~FranChiseSignPopUp() override;

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // Needs the label and emblem that setImage creates, so it can be called only on a popup that
    // has been set up.
    void setFranchise(const std::string& name, int bottom, int middle, int top);
    virtual void setJsonData(const Json::Value& reply);
    void clickMention(engine::Ref* sender);
    void clickSign(engine::Ref* sender, EventType event);
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getMessageLabel() const { return messageText; }
    FranChiseMark* getMark() const { return mark; }

protected:
    FranChiseSignPopUp() = default;
    bool start(const std::string& franchiseId, const std::function<void()>& completed);

private:
    // Stored before the base is initialised and sent unchanged by clickSign.
    std::string franchiseId;
    engine::Label* nameLabel = nullptr;
    // The only copy of the message: what the label shows is what is sent.
    engine::Label* messageText = nullptr;
    FranChiseMark* mark = nullptr;
    // Run when the reply arrives, not when the player taps to send.
    std::function<void()> completedCallback;
    // The entry popup opened last, told when this popup goes first.
    GCEditBoxLayer* entry = nullptr;
};
