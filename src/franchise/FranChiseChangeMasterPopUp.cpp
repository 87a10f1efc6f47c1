/*
 * Lets a leaving master choose a successor. The member list is requested on creation, and
 * setJsonData turns the reply into rows whose toggles behave like radio buttons that can also be
 * cleared. The complete button opens a confirmation, and its consent sends the withdrawal with the
 * ticked id or "0". With an empty list the popup hides itself and goes straight to the
 * confirmation. The opener's callback runs in complete, before the popup closes.
 */
#include "franchise/FranChiseChangeMasterPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMemberRow.h"
#include "franchise/FranChisePopUpFrame.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
using franchisepopup::kFrame;
using franchisepopup::kPanel;
using franchisepopup::stretchable;

}  // namespace

// The list is requested only after start has succeeded, because the reply is written into the
// popup's own list.
FranChiseChangeMasterPopUp* FranChiseChangeMasterPopUp::create(const std::function<void()>& completed) {
    auto* popup = new FranChiseChangeMasterPopUp();
    if (!popup->start(completed)) {
        delete popup;
        return nullptr;
    }
    popup->requestMemberList();
    popup->autorelease();
    return popup;
}

bool FranChiseChangeMasterPopUp::start(const std::function<void()>& completed) {
    GCTextDb* texts = GCTextDb::getInstance();
    if (!init("", texts->getGameCenterText(4), texts->getGameCenterText(20), Callback(), Callback()))
        return false;
    completedCallback = completed;
    return true;
}

void FranChiseChangeMasterPopUp::setImage(const std::string&, const std::string& caption1,
                                          const std::string& caption2) {
    background = franchisepopup::addFrame(this, GCTextDb::getInstance()->getGameCenterText(222));

    engine::Node* panel = franchisepopup::addPanel(background);
    memberList = GCScrollView::create(Size(1087, 659), 20, false);
    memberList->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    memberList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    memberList->setBounceable(true);
    // Halving the space left over centres the 1087 by 659 list in the panel; this works because
    // the list is anchored at its corner.
    memberList->setPosition(Vec2((kPanel.width - 1087) / 2, (kPanel.height - 659) / 2));
    panel->addChild(memberList);

    franchisepopup::addFooter(background, this, caption1, cccontrol_selector(GCPopUp::clickClose), caption2,
                              cccontrol_selector(FranChiseChangeMasterPopUp::clickComplete));
}

void FranChiseChangeMasterPopUp::requestMemberList() {
    GCPacketUtil::getInstance()->requestFranChiseMemberList(this);
}

void FranChiseChangeMasterPopUp::setJsonData(const Json::Value& reply) {
    // The rows go; a remembered toggle would point into them.
    toggles.clear();
    ticked = nullptr;
    tickedId.clear();
    memberList->removeAllItem();
    // A reply that is not an object is treated like one without a list, so both end in the branch
    // for no members.
    const Json::Value& users = reply.isObject() ? reply["user_list"] : Json::Value::nullSingleton();
    if (!users.isArray() || users.empty()) {
        createWithDrawPopUp();
        // Hiding has a second effect: requestWithDraw reads the visibility and sends "0" for a
        // hidden popup. The question stays on screen because it is added to the scene and not to
        // this popup.
        setVisible(false);
        return;
    }
    GCScrollView::Batch batch(memberList);
    for (const Json::Value& row : users) memberList->addItem(addMemberListNode(row));
    memberList->scrollTop();
}

engine::Node* FranChiseChangeMasterPopUp::addMemberListNode(const Json::Value& row) {
    GCToggleLayer* toggle = nullptr;
    engine::Node* node = franchiserow::build(
        row, 1067, [this](engine::Ref* sender) { clickToggle(sender); }, &toggle);
    // A row may come back without a toggle; it is still listed but cannot be ticked, and the loops
    // over toggles need no null check.
    if (toggle) toggles.push_back(toggle);
    return node;
}

// Clears each toggle but the clicked one, whose own state is left alone. Clicking A and then B
// therefore leaves B as the only candidate.
void FranChiseChangeMasterPopUp::clickToggle(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_03_checkbox.ogg");
    for (GCToggleLayer* toggle : toggles) {
        if (toggle->getToggleItem() == sender) {
            // Remembers the last toggle clicked, even if that click removed the tick; whether it
            // is still ticked is decided in requestWithDraw.
            ticked = toggle;
            tickedId = toggle->getName();
        } else {
            toggle->getToggleItem()->setSelectedIndex(0);
        }
    }
}

void FranChiseChangeMasterPopUp::clickComplete(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    createWithDrawPopUp();
}

// Asks before anything is sent. Refusing has an empty callback, so this popup and its ticks stay
// as they were.
void FranChiseChangeMasterPopUp::createWithDrawPopUp() {
    GCPopUp* ask = GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(223), [this] { requestWithDraw(); }, Callback());
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (ask && scene) scene->addChild(ask);
}

void FranChiseChangeMasterPopUp::requestWithDraw() {
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    std::string target = "0";
    // The index is read now and not at the click: ticking a member and clicking the same box again
    // leaves ticked set but the index at 0, so "0" is sent instead of the id.
    if (isVisible() && ticked && ticked->getToggleItem()->getSelectedIndex() == 1) target = tickedId;
    GCPacketUtil::getInstance()->requestFranChiseWithDraw(this, target);
}

void FranChiseChangeMasterPopUp::complete() {
    engine::log("FranChiseChangeMasterPopUp complete");
    if (completedCallback) completedCallback();
    close();
}
