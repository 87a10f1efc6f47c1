/*
 * Builds a popup listing players from a server reply and lets the user add the listed ones as
 * friends. setImage lays out the frame and an empty scroll view and leaves the popup hidden.
 * pareseJson relies on that scroll view: it fills it with rows and shows the popup, or removes the
 * popup when there is nothing to list. A row's button carries the player's id, which a tap sends
 * in the add request, and refreshButton turns a relation number into either the button or the
 * mark.
 */
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/JsonValue.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string image(const char* file) {
    return GCCommonUtil::gcImageFilePath(21, file);
}

// A stretchable picture of `size` centred at `at` on `parent`; an empty node where it is missing.
engine::Node* addPanel(engine::Node* parent, const char* file, const Size& size, const Vec2& at) {
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(image(file));
    engine::Node* panel = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    panel->setContentSize(size);
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(at);
    parent->addChild(panel);
    return panel;
}

engine::Label* addRowLabel(engine::Node* parent, const std::string& caption, const Vec2& at) {
    engine::Label* label = engine::Label::createWithTTF(caption, "fonts/GodoB.ttf", 48, Size::ZERO,
                                                        engine::TextHAlignment::LEFT);
    // Anchored at the left middle, so `at` is where the text begins and captions of different
    // lengths line up.
    label->setAnchorPoint(Vec2(0, 0.5f));
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(43));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

// Null when init fails. The row is autoreleased, so it must be added to a parent to stay alive.
GCAddFreindsNode* GCAddFreindsNode::create(const std::string& userId, const std::string& nickname, int level,
                                           int relation) {
    auto* row = new GCAddFreindsNode();
    if (!row->init()) {
        delete row;
        return nullptr;
    }
    row->setIgnoreAnchorPointForPosition(false);
    row->setImage(userId, nickname, level, relation);
    row->autorelease();
    return row;
}

void GCAddFreindsNode::setImage(const std::string& userId, const std::string& nickname, int level,
                                int relation) {
    engine::Sprite* back = engine::Sprite::create(image("blank_search_plyerlist.png"));
    engine::Node* entry = back ? static_cast<engine::Node*>(back) : engine::Node::create();
    // The row takes the size of its background picture; the scroll view gets no other size for it.
    // The player picture and the mark are centred on the same height.
    setContentSize(entry->getContentSize());
    entry->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(entry);
    const float h = entry->getContentSize().height;

    if (GCPictureButtonLayer* picture =
            GCPictureButtonLayer::create(userId, [this](engine::Ref* report) { closeMiniProfile(report); })) {
        picture->fitSize(Size(115, 115));
        picture->requestGetPicture(true);
        picture->setPosition(Vec2(71, h / 2));
        entry->addChild(picture);
    }
    addRowLabel(entry, nickname, Vec2(153, 108));
    addRowLabel(entry, GCCommonUtil::fmtStr("Lv %d", level), Vec2(153, 42));

    addButton = GCCommonUtil::makeMenuItemLabelSprite(
        image("btn_tiny_normal.png"), image("btn_tiny_touch.png"),
        GCTextDb::getInstance()->getGameCenterText(58), LabelTypeManager::getInstance()->preset(44),
        Size::ZERO, [this](engine::Ref* sender) { clickAddFriend(sender); });
    // Without the button the row is still usable, which is why refreshButton tests both pointers.
    if (addButton) {
        addButton->setPosition(Vec2(641, 45));
        // The row keeps no copy of the id in a field; clickAddFriend reads it back from the tapped
        // button.
        addButton->setUserObject(engine::RefString::create(userId));
        addButton->setVisible(false);
        GCScrollMenu* menu = GCScrollMenu::create();
        menu->setPosition(Vec2(0, 0));
        menu->addChild(addButton);
        entry->addChild(menu);
    }
    addedMark = engine::Sprite::create(image("manito_btn_help_d.png"));
    if (addedMark) {
        addedMark->setPosition(Vec2(641, h / 2));
        addedMark->setVisible(false);
        entry->addChild(addedMark);
    }
    // Has to come last: button and mark are both created hidden, and this call shows the one that
    // fits the relation.
    refreshButton(relation);
}

// Two separate tests instead of one and its opposite, so a relation outside 0 to 3 hides both.
// With 2 the button shows and the mark is hidden; with 3 it is the other way round; with 4 neither
// shows.
void GCAddFreindsNode::refreshButton(int relation) {
    const bool canAdd = relation == 0 || relation == 2;
    const bool added = relation == 1 || relation == 3;
    if (addButton) addButton->setVisible(canAdd);
    if (addedMark) addedMark->setVisible(added);
}

void GCAddFreindsNode::clickAddFriend(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    auto* item = dynamic_cast<engine::Node*>(sender);
    auto* id = item ? dynamic_cast<engine::RefString*>(item->getUserObject()) : nullptr;
    // A sender that is no node or carries no id ends here, after the sound but before any request.
    // The button is not switched here either; that is left to refreshButton.
    if (!id) return;
    GCPacketUtil::getInstance()->requestAddFriend(this, id->getString());
}

// Updates the row from the relation in the report: "77/1" splits into "77" and "1", and
// refreshButton(1) swaps the button for the mark. A report with fewer than two parts leaves the
// row as it was. The id part is not compared with the row's own.
void GCAddFreindsNode::closeMiniProfile(engine::Ref* report) {
    auto* text = dynamic_cast<engine::RefString*>(report);
    if (!text) return;
    const std::vector<std::string> parts = GCCommonUtil::splits(text->getString(), "/");
    if (parts.size() >= 2) refreshButton(std::atoi(parts[1].c_str()));
}

// A non-null result does not mean a visible popup: with an empty list, make still returns it,
// hidden and with its removal already queued.
GCAddFriendsPopUp* GCAddFriendsPopUp::create(const Json::Value& reply, const std::function<void()>& onClose) {
    return make(new GCAddFriendsPopUp(), reply, onClose);
}

// The three texts are ignored, since make passes empty ones; the title comes from titleText, set
// by the constructor.
void GCAddFriendsPopUp::setImage(const std::string&, const std::string&, const std::string&) {
    const Size size(1005, 773);
    engine::Scale9Sprite* frame = GCCommonUtil::makeBackgroundPopUpImage(size, "", false);
    background = frame ? static_cast<engine::Node*>(frame) : engine::Node::create();
    background->setContentSize(size);
    background->setAnchorPoint(Vec2(0.5f, 0.5f));
    background->setPosition(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    addChild(background);

    // The band's centre is at 773 - 64.5 = 708.5, so its upper edge meets the frame's upper edge
    // at 773.
    engine::Node* band = addPanel(background, "bg_tab_popup_medium.png", Size(1005, 129),
                                  Vec2(size.width / 2, size.height - 129 / 2.0f));
    engine::Label* title = engine::Label::createWithTTF(GCTextDb::getInstance()->getGameCenterText(titleText),
                                                        "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, LabelTypeManager::getInstance()->preset(3));
    title->setPosition(Vec2(band->getContentSize().width / 2, band->getContentSize().height - 10));
    band->addChild(title);

    engine::Node* list = addPanel(background, "bg_user9.png", Size(881, 531), Vec2(size.width / 2, 343));
    const Vec2 centre(list->getContentSize().width / 2, list->getContentSize().height / 2);
    // Added before the scroll view, so the rows are drawn over the mark.
    if (engine::Sprite* mark = engine::Sprite::create(image("icon_listback_friendlist_y.png"))) {
        mark->setPosition(centre);
        list->addChild(mark);
    }
    // The view is 500 high in a panel of 531; centred, it leaves 15.5 above and below, so rows are
    // cut off inside the panel's border.
    scrollView = GCScrollView::create(Size(881, 500), 10, false);
    scrollView->setBounceable(true);
    scrollView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    scrollView->setIgnoreAnchorPointForPosition(false);
    scrollView->setAnchorPoint(Vec2(0.5f, 0.5f));
    scrollView->setPosition(centre);
    list->addChild(scrollView);

    if (engine::extension::ControlButton* close = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(17, "btn_exit_normal.png"), "",
            LabelTypeManager::getInstance()->preset(1), this, cccontrol_selector(GCPopUp::clickClose))) {
        close->setPosition(Vec2(size.width - 30, size.height - 40));
        background->addChild(close);
    }
    // Stays hidden until pareseJson has found rows, so an empty list never flashes up.
    setVisible(false);
}

void GCAddFriendsPopUp::pareseJson(const Json::Value& reply) {
    // Clearing first makes a second call replace the rows instead of adding to them.
    scrollView->removeAllItem();
    // JsonCpp allows a key lookup only on an object or null, so any other reply is replaced by the
    // null value; a missing key gives null too. Both then take the empty-list path.
    const Json::Value& list = reply.isObject() ? reply[listKey] : Json::Value::nullSingleton();
    if (!list.isArray() || list.empty()) {
        // The user gets no chance to close a popup that never shows, so the close callback runs
        // here and whatever waits for it can go on.
        if (closeCallback) closeCallback();
        removeKeyBackManager();
        // During make the popup has not yet been handed to its caller, so the removal is queued as
        // an action instead of being done on the spot.
        runAction(engine::RemoveSelf::create());
        return;
    }
    GCScrollView::Batch batch(scrollView);
    for (const Json::Value& player : list) {
        // A row that cannot be made is left out; the others still go in.
        if (GCAddFreindsNode* row = GCAddFreindsNode::create(
                replyval::textOf(player, "id"), replyval::textOf(player, "nick"),
                replyval::intOf(player, "level"), replyval::intOf(player, "relation")))
            scrollView->addItem(row);
    }
    scrollView->scrollTop();
    setVisible(true);
}
