// Another franchise's profile: name, mention, statistics, emblem and members, with a join button
// when the server allows joining (at once for join way 2, else through the application popup).
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "gamecenter/layerUtil/GCPopUp.h"

class FranChiseMark;
class GCScrollView;
namespace engine {
class Label;
}

// The nodes pointed to below belong to the popup's node tree; the class does not delete them
// itself.
class FranChiseProfileInfo : public GCPopUp {
public:
    using Callback = std::function<void()>;

    static FranChiseProfileInfo* create(const std::string& franchiseId, const Callback& onClose);

    void setImage(const std::string& message, const std::string& caption1,
                  const std::string& caption2) override;
    // Used for the first load and for each refresh after an application.
    virtual void requestFranChiseInfo();
    virtual void setJsonData(const Json::Value& reply);
    virtual void setSignJsonData(const Json::Value& reply);
    engine::Node* createFranchiseInfoImage();
    void setValueString(int level, int exp, int license, const std::string& tag, int nowSize, int maxSize,
                        int joinLevel, int joinWay);
    engine::Node* addMemberListNode(const Json::Value& row);
    void clickSign(engine::Ref* sender, EventType event);
    void closeAction();

    const std::string& getFranchiseId() const { return franchiseId; }
    // Gives 0 until the first reply has been read.
    int getJoinWay() const { return joinWay; }
    engine::Label* getCaptionLabel() const { return captionLabel; }
    engine::Label* getValueLabel() const { return valueLabel; }
    engine::Label* getNameLabel() const { return nameLabel; }
    engine::Label* getMentionLabel() const { return mentionLabel; }
    FranChiseMark* getMark() const { return mark; }
    // Not null once the panel is built, as an empty button replaces one that can't be made.
    engine::extension::ControlButton* getSignButton() const { return signButton; }
    GCScrollView* getMemberList() const { return memberList; }

protected:
    FranChiseProfileInfo() = default;
    // Must succeed before the request is sent, since the reply writes straight into the widgets.
    bool start(const std::string& id, const Callback& onClose);

private:
    // Value from the last reply; 2 means joining at once.
    int joinWay = 0;
    // Set at the start and reused by each request and application.
    std::string franchiseId;
    engine::Label* captionLabel = nullptr;
    engine::Label* valueLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Label* mentionLabel = nullptr;
    FranChiseMark* mark = nullptr;
    engine::extension::ControlButton* signButton = nullptr;
    GCScrollView* memberList = nullptr;
    // May be empty, so closeAction tests it before the call.
    Callback closeCallbackOfOpener;
};
