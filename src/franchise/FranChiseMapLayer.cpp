/*
 * Shows where the franchise's quest stands and lets a quest be started. create builds the board
 * with its message, timer and quest list hidden, then requests the map data. setJsonData reads the
 * reply and either hands over to the store layer, shows a countdown, lists the quest cards or
 * shows a message. A tapped card is checked against the licences of the last reply, and a
 * confirmation popup then leads through goStore to the start request. Popups and other layers go
 * onto the running scene, not into this layer, so they do not vanish when it closes.
 */
#include "franchise/FranChiseMapLayer.h"

#include <cstdlib>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "franchise/FranChiseInfoText.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseShopHistory.h"
#include "franchise/FranChiseStoreLayer.h"
#include "game/manager/ServerManager.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/GCFranChiseDb.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using franchiseinfo::number;
using franchiseinfo::str;

namespace {
std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
std::string quest(const char* file) {
    return GCCommonUtil::gcImageFilePath(18, file);
}
engine::Label* label(const std::string& s, float size) {
    engine::Label* l = engine::Label::createWithTTF(s, "fonts/GodoB.ttf", size);
    GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(14));
    return l;
}
// Does nothing when the node could not be created or no scene is running, so callers can pass the
// result of a create call directly.
void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}
}  // namespace

FranChiseMapLayer* FranChiseMapLayer::create() {
    auto* layer = new FranChiseMapLayer();
    if (!layer->start()) {
        delete layer;
        return nullptr;
    }
    // Sent only after start has built the labels, since setJsonData writes to them without
    // checking for null.
    layer->requestMapInfo();
    layer->autorelease();
    return layer;
}

bool FranChiseMapLayer::start() {
    // The layer itself is fully transparent; the visible dimming is the half-transparent black
    // child that setImage adds first, beneath everything else.
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    setImage();
    return true;
}

FranChiseMapLayer::~FranChiseMapLayer() {
    leaveKeyBackStack();
}

void FranChiseMapLayer::setImage() {
    // Stays 0 until a reply arrives, so before that a quest that costs licences cannot be
    // afforded.
    license = 0;
    const Size win = getContentSize();
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), win.width, win.height));

    engine::Sprite* picture = engine::Sprite::create(quest("bg_popup.png"));
    // Without the board picture a plain node of 1500 x 950 takes its place. Everything on the
    // board is placed from the frame's size, so the layout still holds.
    frame = picture ? static_cast<engine::Node*>(picture) : engine::Node::create();
    if (!picture) frame->setContentSize(Size(1500, 950));
    frame->setIgnoreAnchorPointForPosition(false);
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(frame);
    const Size f = frame->getContentSize();

    engine::Label* title = engine::Label::createWithTTF(text(500), "fonts/GodoB.ttf", 54);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(1));
    // On the board's title tab, as the store's title.
    title->setPosition(Vec2(f.width / 2, f.height - 22));
    frame->addChild(title);

    // The message wraps at the board's width less 300, which is 1200 on the fallback board; the
    // height of 0 leaves the number of lines to the text. The Japanese edition aligns it left, the
    // others centre it.
    const bool japan = edition::is(edition::Japan);
    messageLabel =
        engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48, Size(f.width - 300, 0),
                                     japan ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(messageLabel, LabelTypeManager::getInstance()->preset(14));
    messageLabel->setPosition(Vec2(f.width / 2, f.height / 2));
    messageLabel->setVisible(false);
    frame->addChild(messageLabel, 2);

    listCaption = label(text(501), 40);
    listCaption->setPosition(Vec2(f.width / 2, f.height - 130));
    listCaption->setVisible(false);
    frame->addChild(listCaption);

    timerCaption = label(text(508), 40);
    timerCaption->setAnchorPoint(Vec2(0, 0.5f));
    timerCaption->setPosition(Vec2(f.width - 460, 90));
    timerCaption->setVisible(false);
    frame->addChild(timerCaption);
    timeLabel = label("00:00", 40);
    timeLabel->setAnchorPoint(Vec2(0, 0.5f));
    // Placed from the measured width of the caption, so a longer translation pushes the time along
    // instead of running into it. On the fallback board a caption 200 wide starts at 1040 and the
    // time at 1256.
    timeLabel->setPosition(
        Vec2(timerCaption->getPositionX() + timerCaption->getContentSize().width + 16, 90));
    timeLabel->setVisible(false);
    frame->addChild(timeLabel);

    questList = GCScrollView::create(Size(f.width - 128, 552), 5, true);

    questList->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    questList->setDirection(engine::extension::ScrollView::Direction::HORIZONTAL);
    questList->setBounceable(true);
    // Centres the list, 552 high, 30 below the middle of the board. At a board height of 950 its
    // lower edge is at 475 - 276 - 30 = 169. The side margin of 64 matches the 128 taken off the
    // width.
    questList->setPosition(Vec2(64, f.height / 2 - 552 / 2.0f - 30));
    questList->setVisible(false);
    frame->addChild(questList, 1);

    engine::Sprite* bar = engine::Sprite::create(quest("basebar_table.png"));
    engine::Node* licenceBar = bar ? static_cast<engine::Node*>(bar) : engine::Node::create();
    if (!bar) licenceBar->setContentSize(Size(300, 70));
    licenceBar->setIgnoreAnchorPointForPosition(false);
    licenceBar->setAnchorPoint(Vec2(0, 0.5f));
    licenceBar->setPosition(Vec2(60, f.height - 100));
    frame->addChild(licenceBar);
    const Size b = licenceBar->getContentSize();
    if (engine::Sprite* icon = engine::Sprite::create(quest("icon_ui_license.png"))) {
        icon->setPosition(Vec2(0, b.height / 2));
        licenceBar->addChild(icon);
    }
    licenseLabel = label("0", 40);
    // Right-aligned 20 inside the bar, so a larger number grows towards the icon on the bar's left
    // edge. On the fallback bar it ends at x 280.
    licenseLabel->setAnchorPoint(Vec2(1, 0.5f));
    licenseLabel->setPosition(Vec2(b.width - 20, b.height / 2));
    licenceBar->addChild(licenseLabel);

    if (engine::Node* exit = GCCommonUtil::makeControlButtonLabelSprite(
            quest("btn_exit.png"), "", LabelTypeManager::getInstance()->preset(1), this,
            cccontrol_selector(FranChiseMapLayer::clickClose))) {
        // On the corner, as the store's, so that it stays on the screen.
        exit->setPosition(Vec2(f.width - 46, f.height - 48));
        // Drawn above the quest list at 1 and the message at 2, so neither can cover the button.
        frame->addChild(exit, 3);
    }

    const struct {
        const char* file;
        int caption;
        engine::extension::Control::Handler handler;
        float y;
        // Points at the member that is to receive the button's mark, so one loop can fill both
        // messageNew and historyNew.
        engine::Sprite** mark;
    } sideButtons[] = {
        // Above the main screen's bottom-left buttons, which the dim leaves showing beneath.
        {"btn_message.png", 249, cccontrol_selector(FranChiseMapLayer::clickMessage), 426, &messageNew},
        {"btn_log.png", 250, cccontrol_selector(FranChiseMapLayer::clickHistory), 265, &historyNew},
    };
    for (const auto& s : sideButtons) {
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, s.file), text(s.caption),
            LabelTypeManager::getInstance()->preset(1), this, s.handler);
        // If the button or its mark picture is missing, the member is not filled in. This is why
        // the code that shows or hides a mark tests it for null first.
        if (!button) continue;
        button->setPosition(Vec2(130, s.y));
        addChild(button, 2);
        if (engine::Sprite* mark =
                engine::Sprite::create(GCCommonUtil::gcImageFilePath(17, "share_mark_new.png"))) {
            const Size size = button->getContentSize();
            mark->setPosition(Vec2(size.width, size.height));
            // Hidden until a reply decides; the mark sits on the button's top right corner.
            mark->setVisible(false);
            button->addChild(mark, 1);
            *s.mark = mark;
        }
    }

    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    // Records that there is an entry to pop, which leaveKeyBackStack relies on.
    onKeyBackStack = true;
}

void FranChiseMapLayer::requestMapInfo() {
    GCPacketUtil::getInstance()->requestFranChiseMap(this);
}

// The branches go by main_no first: not 0 means a quest is under way, and run_flag then chooses
// between the store and the countdown. With main_no 0 the member type chooses between the quest
// list and a message.
void FranChiseMapLayer::setJsonData(const Json::Value& reply) {
    license = number(reply, "license");
    licenseLabel->setString(fmtStr("%d", license));
    // For both flags a value of 0 shows the mark and any other value hides it.
    if (messageNew) messageNew->setVisible(number(reply, "msg_new") == 0);
    if (historyNew) historyNew->setVisible(number(reply, "history_new") == 0);
    const int mainNo = number(reply, "main_no");
    const int memberType = number(reply, "member_type");
    const bool running = number(reply, "run_flag") > 0;
    const int franchiseLevel = number(reply, "frn_level");
    // Hidden before the branches, so that each branch only has to switch on what it needs and a
    // second reply does not leave an old list under a new message.
    messageLabel->setVisible(false);
    listCaption->setVisible(false);
    questList->setVisible(false);

    if (mainNo != 0) {
        if (running) {
            // The store receives the whole reply and is added to the scene before this layer goes.
            // The return matters, as close may destroy the layer and the code below uses its
            // members.
            addToScene(FranChiseStoreLayer::create(reply));
            close();
            return;
        }
        messageLabel->setString(text(518));
        messageLabel->setVisible(true);
        const long end = ServerManager::getInstance()->getTime(std::atol(str(reply, "end_time").c_str()));
        long left = end - static_cast<long>(engine::Clock::now());
        // An end time already passed counts as no time left: an end of 1000 at a clock of 1060
        // gives -60, which becomes 0.
        if (left < 0) left = 0;
        std::string caption;
        // Fills caption through its second argument, which is why the string is declared empty
        // before the call.
        GCCommonUtil::splitRemainTimeData(static_cast<int>(left), caption);
        timeLabel->setString(caption);
        timerCaption->setVisible(true);
        timeLabel->setVisible(true);
        return;
    }
    // Types 0 and 1 get the cards and type 2 only a message. Any other type leaves the middle of
    // the board empty.
    if (memberType == 0 || memberType == 1) {
        listCaption->setVisible(true);
        questList->setVisible(true);
        // The old cards go first, otherwise a further reply would list every quest twice.
        questList->removeAllItem();
        GCScrollView::Batch batch(questList);
        for (const FranChiseQuest& q : GCFranChiseDb::getInstance()->getFranChiseQuestList())
            questList->addItem(addQuestListNode(q, franchiseLevel));
        questList->scrollLeft();
    } else if (memberType == 2) {
        messageLabel->setString(text(517));
        messageLabel->setVisible(true);
    }
}

// Builds the card from top to bottom, wraps it in a menu item that carries the quest number, and
// locks it if the franchise's level is too low. The returned menu has the card's size, so the list
// can treat it as one item.
engine::Node* FranChiseMapLayer::addQuestListNode(const FranChiseQuest& q, int franchiseLevel) {
    engine::Sprite* card = engine::Sprite::create(quest("difficulty_card.png"));
    if (!card) card = engine::Sprite::create();
    // An empty sprite has no size, so it is given 300 x 540, from which the positions below are
    // worked out.
    if (card->getContentSize().width <= 0) card->setContentSize(Size(300, 540));
    const Size c = card->getContentSize();
    // The running height that place lowers after each entry. On a card 540 high the name stands at
    // 490, the licence figure at 415, its caption at 367, the points at 297 and 249, and the stars
    // at 183, 135 and 87.
    float y = c.height - 50;
    auto place = [&](engine::Node* node, float x, float step) {
        node->setPosition(Vec2(x, y));
        card->addChild(node);
        y -= step;
    };
    // An icon with its figure beside it, the pair centred on the card, whatever the figure's width.
    auto besideIcon = [&](engine::Sprite* icon, engine::Label* figure, float step) {
        constexpr float kGap = 10;
        // The bounding box includes the scale, so the shrunken icons are measured as they appear.
        // A missing icon counts as 0 wide.
        const float iconWidth = icon ? icon->getBoundingBox().size.width : 0;
        // For a card 300 wide, an icon of 42 and a figure of 88, left is (300 - 42 - 10 - 88) / 2
        // = 80. The icon's centre is then at 101 and the figure starts at 132.
        const float left = (c.width - iconWidth - kGap - figure->getContentSize().width) / 2;
        if (icon) {
            icon->setPosition(Vec2(left + iconWidth / 2, y));
            card->addChild(icon);
        }
        figure->setAnchorPoint(Vec2(0, 0.5f));
        place(figure, left + iconWidth + kGap, step);
    };
    // Each figure with its caption beneath it on one of the card's plates, the stars below them.
    place(label(q.name, 40), c.width / 2, 75);
    engine::Sprite* license = engine::Sprite::create(quest("icon_ui_license.png"));
    // Brings the icon to 42 x 42 whatever the picture's proportions: one of 84 x 60 is scaled by
    // 0.5 and 0.7. The width test avoids a division by zero.
    if (license && license->getContentSize().width > 0)
        license->setScale(42 / license->getContentSize().width, 42 / license->getContentSize().height);
    besideIcon(license, label(fmtStr("%d", q.license), 40), 48);
    place(label(text(502), 32), c.width / 2, 70);
    engine::Sprite* point = engine::Sprite::create(quest("icon_ui_point.png"));
    if (point) point->setScale(0.8f);
    besideIcon(point, label(fmtStr("%d", q.point), 40), 48);
    place(label(text(503), 32), c.width / 2, 66);
    const struct {
        const char* star;
        int reward;
    } stars[] = {{"icon_ui_star_bronze.png", q.bronzeBonus},
                 {"icon_ui_star_silver.png", q.silverBonus},
                 {"icon_ui_star_gold.png", q.goldBonus}};
    for (const auto& s : stars)
        besideIcon(engine::Sprite::create(quest(s.star)), label(fmtStr("+%d", s.reward), 36), 48);

    engine::Sprite* cover = engine::Sprite::create(quest("difficulty_card_lock.png"));
    if (cover) {
        cover->setPosition(Vec2(c.width / 2, c.height / 2));
        // Built for each card but shown only by the level check at the end; its order of 5 puts it
        // over the figures.
        cover->setVisible(false);
        card->addChild(cover, 5);
        const Size l = cover->getContentSize();
        if (engine::Sprite* lock = engine::Sprite::create(quest("lock.png"))) {
            lock->setPosition(Vec2(l.width / 2, l.height / 2 + 40));
            cover->addChild(lock);
        }
        engine::Label* need = label(fmtChecked(text(504), q.openLevel), 36);
        need->setPosition(Vec2(l.width / 2, l.height / 2 - 50));
        // Shrinks the text only when it is wider than the cover less 16, so short texts keep their
        // size.
        if (need->getContentSize().width > l.width - 16) FitNodeByWidth(need, l.width - 16);
        cover->addChild(need);
    }

    engine::MenuItemSprite* item = engine::MenuItemSprite::create(
        card, nullptr, [this](engine::Ref* sender) { clickQuestListNode(sender); });
    // The tag is how clickQuestListNode learns which quest was tapped, so it has to stay the
    // quest's number.
    item->setTag(q.no);
    item->setName("quest_" + std::to_string(q.no));
    item->setPosition(Vec2(c.width / 2, c.height / 2));
    GCScrollMenu* menu = GCScrollMenu::create();
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(Vec2(0.5f, 0.5f));
    menu->setContentSize(c);
    menu->addChild(item);
    // A level equal to the required one is enough: for an open level of 5, level 4 is locked and
    // level 5 is not. The item is disabled even when the cover picture is missing.
    if (franchiseLevel < q.openLevel) {
        item->setEnabled(false);
        if (cover) cover->setVisible(true);
    }
    return menu;
}

void FranChiseMapLayer::clickQuestListNode(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_frn_difficulty_touch.ogg");
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    FranChiseQuest q;
    GCFranChiseDb::getInstance()->getFranChiseQuest(q, item->getTag());
    // Having exactly the required number is enough. The comparison uses the count from the last
    // reply, and nothing here lowers it when a quest is started.
    if (license < q.license) {
        addToScene(GCPopUp::create(text(519), GCPopUp::Callback()));
        return;
    }
    // Kept in a member because the popup's callback takes no arguments; goStore reads it once the
    // player confirms. The second callback, for declining, does nothing.
    selectedQuest = item->getTag();
    addToScene(GCPopUp::create(
        text(520), [this] { goStore(); }, [] {}));
}

void FranChiseMapLayer::goStore() {
    requestFranChiseStoreStart(selectedQuest);
}

void FranChiseMapLayer::requestFranChiseStoreStart(int questNo) {
    engine::log("id = %d", questNo);
    GCPacketUtil::getInstance()->requestFranChiseQuestStart(this, questNo);
}

void FranChiseMapLayer::clickMessage(engine::Ref*, EventType) {
    // Taken off as soon as the messages are opened, without waiting for a reply; the next
    // setJsonData decides again.
    if (messageNew) messageNew->setVisible(false);
    addToScene(FranChiseMessage::create());
}

void FranChiseMapLayer::clickHistory(engine::Ref*, EventType) {
    if (historyNew) historyNew->setVisible(false);
    addToScene(FranChiseShopHistory::create());
}

void FranChiseMapLayer::clickClose(engine::Ref*, EventType) {
    close();
}

void FranChiseMapLayer::close() {
    // Has to come before the removal, after which the layer may no longer exist.
    leaveKeyBackStack();
    removeFromParent();
}

void FranChiseMapLayer::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key == 6 || key == 47) close();
}

void FranChiseMapLayer::onExit() {
    // Also reached through close, where the entry is already gone, and when the scene is taken
    // down without close.
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

void FranChiseMapLayer::leaveKeyBackStack() {
    // The flag makes repeated calls harmless: close, onExit and the destructor may all come
    // through here for the same layer, and only the first one pops.
    if (!onKeyBackStack) return;
    onKeyBackStack = false;
    if (GCKeyBackManager::hasInstance()) GCKeyBackManager::getInstance()->popKeyBackLayer(this);
}
