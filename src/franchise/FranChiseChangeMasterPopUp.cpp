#include "franchise/FranChiseChangeMasterPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "franchise/FranChiseMemberRow.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {
const Size kFrame(1315, 1025);
const Size kPanel(1249, 699);
const float kTab = 129;

engine::Node* stretchable(const char* file, const Size& size) {
    engine::Scale9Sprite* s = engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(17, file));
    engine::Node* node = s ? static_cast<engine::Node*>(s) : engine::Node::create();
    node->setContentSize(size);
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    return node;
}
}  // namespace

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
    engine::Scale9Sprite* image = GCCommonUtil::makeBackgroundPopUpImage(kFrame, "", false);
    background = image ? static_cast<engine::Node*>(image) : engine::Node::create();
    background->setContentSize(kFrame);
    background->setIgnoreAnchorPointForPosition(false);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    const Size mine = getContentSize();
    background->setPosition(Vec2(mine.width / 2, mine.height / 2));
    addChild(background);

    engine::Node* tab = stretchable("bg_tab_popup_big.png", Size(kFrame.width, kTab));
    tab->setPosition(Vec2(kFrame.width / 2, kFrame.height - kTab / 2));
    background->addChild(tab);
    engine::Label* title =
        engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(222), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(1));
    title->setPosition(tab->getPosition());
    background->addChild(title, 1);

    const float panelTop = kFrame.height - kTab - 20;
    engine::Node* panel = stretchable("bg_user9.png", kPanel);
    panel->setPosition(Vec2(kFrame.width / 2, panelTop - kPanel.height / 2));
    background->addChild(panel);
    memberList = GCScrollView::create(Size(1087, 659), 20, false);
    memberList->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    memberList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    memberList->setBounceable(true);
    memberList->setPosition(Vec2((kPanel.width - 1087) / 2, (kPanel.height - 659) / 2));
    panel->addChild(memberList);

    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "bg_dashline_popup_big.png"))) {
        line->setPosition(Vec2(kFrame.width / 2, panelTop - kPanel.height - 20));
        background->addChild(line);
    }
    const struct {
        const std::string& caption;
        engine::extension::Control::Handler handler;
        float x;
    } buttons[] = {
        {caption1, cccontrol_selector(GCPopUp::clickClose), kFrame.width / 2 - 260},
        {caption2, cccontrol_selector(FranChiseChangeMasterPopUp::clickComplete), kFrame.width / 2 + 260},
    };
    for (const auto& b : buttons) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_basic_normal.png"), b.caption,
            LabelTypeManager::getInstance()->preset(1), this, b.handler);
        if (!button) continue;
        button->setPosition(Vec2(b.x, 84));
        background->addChild(button);
    }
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
    const Json::Value& users = reply.isObject() ? reply["user_list"] : Json::Value::nullSingleton();
    if (!users.isArray() || users.empty()) {
        createWithDrawPopUp();
        setVisible(false);
        return;
    }
    for (const Json::Value& row : users) memberList->addItem(addMemberListNode(row));
    memberList->scrollTop();
}

engine::Node* FranChiseChangeMasterPopUp::addMemberListNode(const Json::Value& row) {
    GCToggleLayer* toggle = nullptr;
    engine::Node* node = franchiserow::build(
        row, 1067, [this](engine::Ref* sender) { clickToggle(sender); }, &toggle);
    if (toggle) toggles.push_back(toggle);
    return node;
}

void FranChiseChangeMasterPopUp::clickToggle(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_03_checkbox.ogg");
    for (GCToggleLayer* toggle : toggles) {
        if (toggle->getToggleItem() == sender) {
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

void FranChiseChangeMasterPopUp::createWithDrawPopUp() {
    GCPopUp* ask = GCPopUp::create(
        GCTextDb::getInstance()->getGameCenterText(223), [this] { requestWithDraw(); }, Callback());
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (ask && scene) scene->addChild(ask);
}

void FranChiseChangeMasterPopUp::requestWithDraw() {
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    std::string target = "0";
    if (isVisible() && ticked && ticked->getToggleItem()->getSelectedIndex() == 1) target = tickedId;
    GCPacketUtil::getInstance()->requestFranChiseWithDraw(this, target);
}

void FranChiseChangeMasterPopUp::complete() {
    engine::log("FranChiseChangeMasterPopUp complete");
    if (completedCallback) completedCallback();
    close();
}
