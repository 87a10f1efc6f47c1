// The own-franchise tab of the franchise window: the founding (and editing) form and the info view
// of the player's franchise; the info reply decides which of the two is shown.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

class FranChiseMark;
class GCScrollView;

class FranChiseInfoLayer : public engine::LayerColor, public GCEditBoxLayerDelegate {
public:
    using EventType = engine::extension::Control::EventType;

    static FranChiseInfoLayer* create();
    ~FranChiseInfoLayer() override;

    void setImage();
    void createFranChiseMakeLayer();
    void createFranChiseInfoLayer();
    void refreshData(int bottom, int middle, int top, int level, int option, const std::string& name,
                     const std::string& mention, bool edit);

    // Pickers' and emblem maker's callbacks.
    void changeConditionButtonName(int level);
    void changeWayButtonName(int option);
    void changeMarkImage(int bottom, int middle, int top);

    void clickEditMark(engine::Ref* sender, EventType event);
    void clickSignCondition(engine::Ref* sender, EventType event);
    void clickSignWay(engine::Ref* sender, EventType event);
    void clickCompleteFranChise(engine::Ref* sender, EventType event);
    void clickCanCelFranChise(engine::Ref* sender, EventType event);
    void clickEditFranChise(engine::Ref* sender, EventType event);
    void clickMention(engine::Ref* sender);
    void clickFranChiseName(engine::Ref* sender);

    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

    // Info view.
    virtual void requestFranChiseInfo();
    virtual void setJsonData(const Json::Value& reply);
    void setValueString(int level, int exp, int license, const std::string& tag, int nowSize, int maxSize,
                        int joinLevel, int joinWay);
    void clickWithDraw(engine::Ref* sender, EventType event);
    void requestWithDraw();
    void clickCancelSign(engine::Ref* sender, EventType event);
    void requestSignCancel();

    // Member rows: one per "user_list" element; each button carries its text in its name.
    engine::Node* addMemberListNode(const Json::Value& row);
    void clickMemberBan(engine::Ref* sender, EventType event);
    void clickMemberAccept(engine::Ref* sender, EventType event);
    void clickMemberAppoint(engine::Ref* sender, EventType event);
    void clickHeadChange(engine::Ref* sender, EventType event);
    void requestBan();
    void requestAppointMember();
    void requestChangeHead();
    void completeAccepte(int value);

    engine::LayerColor* getForm() const { return form; }
    engine::LayerColor* getInfoView() const { return infoView; }
    engine::extension::ControlButton* getConditionButton() const { return conditionButton; }
    engine::extension::ControlButton* getWayButton() const { return wayButton; }
    engine::extension::ControlButton* getCancelButton() const { return cancelButton; }
    engine::extension::ControlButton* getWithDrawButton() const { return withDrawButton; }
    engine::extension::ControlButton* getEditButton() const { return editButton; }
    engine::extension::ControlButton* getCancelSignButton() const { return cancelSignButton; }
    engine::Label* getFormNameLabel() const { return formNameLabel; }
    engine::Label* getFormMentionLabel() const { return formMentionLabel; }
    engine::Label* getFormTitleLabel() const { return formTitleLabel; }
    FranChiseMark* getFormMark() const { return formMark; }
    engine::Label* getInfoNameLabel() const { return infoNameLabel; }
    engine::Label* getInfoMentionLabel() const { return infoMentionLabel; }
    engine::Label* getCaptionColumn() const { return captionColumn; }
    engine::Label* getValueColumn() const { return valueColumn; }
    FranChiseMark* getInfoMark() const { return infoMark; }
    GCScrollView* getMemberList() const { return memberList; }
    bool isEditMode() const { return editMode; }
    int getOwnButtonType() const { return ownButtonType; }

protected:
    friend FranChiseInfoLayer* engine::createWithInit<FranChiseInfoLayer>();
    FranChiseInfoLayer() = default;
    // The transparent full-window layer, built and anchored at its own origin.
    bool init() override;

private:
    // Opens the text entry on the current text and keeps it, to be told when the tab goes first.
    void openEntry(const std::string& current, int tag);

    GCEditBoxLayer* entry = nullptr;

    engine::LayerColor* form = nullptr;
    engine::LayerColor* infoView = nullptr;
    engine::extension::ControlButton* conditionButton = nullptr;
    engine::extension::ControlButton* wayButton = nullptr;
    engine::extension::ControlButton* cancelButton = nullptr;
    engine::Label* formMentionLabel = nullptr;
    engine::Label* formNameLabel = nullptr;
    engine::Label* formTitleLabel = nullptr;
    FranChiseMark* formMark = nullptr;
    bool editMode = false;
    // The form's name and mention still show their hints (texts 207 and 206), not entries.
    bool nameIsHint = false;
    bool mentionIsHint = false;

    engine::Label* infoNameLabel = nullptr;
    FranChiseMark* infoMark = nullptr;
    engine::Label* captionColumn = nullptr;
    engine::Label* valueColumn = nullptr;
    engine::Label* infoMentionLabel = nullptr;
    engine::extension::ControlButton* withDrawButton = nullptr;
    engine::extension::ControlButton* editButton = nullptr;
    engine::extension::ControlButton* cancelSignButton = nullptr;
    GCScrollView* memberList = nullptr;
    int ownButtonType = 0;
    int joinWay = 0;
    int joinLevel = 0;
    // The last info reply's name and mention, whole, for the edit form.
    std::string replyName;
    std::string replyMention;
    // What the last pressed row buttons carried, copied: the next info reply rebuilds the rows.
    std::string banTarget;
    std::string appointTarget;
    std::string headTarget;
    bool hasBanTarget = false;
    bool hasAppointTarget = false;
    bool hasHeadTarget = false;
};
