/*
 * Builds the widgets and rows that the settings tabs share and keeps the table of notification
 * switches. The app information is made in two stages: the InfoGroup functions collect the texts,
 * then stackInfo can place them straight into a parent, or appInfoBlock packs them into a node
 * that appInfoListNode stacks with others through column. The notification functions work from the
 * one table in pushSwitches, whose member pointers lead to the flags in ConfigManager, so no
 * switch state is held here.
 */
#include "game/ui/option/OptionKit.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/NodeHelper.h"
#include "common/DownDic.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "game/manager/ConfigManager.h"
#include "gamecenter/GCInfo.h"
#include "platform/MyDevice.h"

using namespace engine;

namespace optionkit {

namespace {
constexpr int kInfoStyle = 39;
MenuItemSprite* face(const char* normal, const char* pressed) {
    return FramePairMenuItem(normal, pressed);
}
}  // namespace

// The order of the two faces gives the index its meaning: 0 is off and 1 is on, and isOn reads it
// the same way. Swapping the pushBack calls would show each state with the other's picture.
MenuItemToggle* makeSwitch(bool on, const ccMenuCallback& callback) {
    Vector<MenuItem*> states;
    states.pushBack(face("togglebutton_off.png", "togglebutton_on.png"));
    states.pushBack(face("togglebutton_on.png", "togglebutton_off.png"));
    MenuItemToggle* toggle =
        NamedButton(MenuItemToggle::createWithCallback(callback, states), "togglebutton_off.png");
    if (toggle) toggle->setSelectedIndex(on ? 1 : 0);
    return toggle;
}

Label* styledLabel(int style, const std::string& text) {
    return LabelFactory::create(style, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
}

void addPanel(Node* parent, const Rect& rect) {
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrameName("option_innertable9.png");
    if (!panel) return;
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setContentSize(rect.size);
    panel->setPosition(rect.origin);
    parent->addChild(panel);
}

std::string infoText(const char* textKey, const std::string& value) {
    return std::string(DownDic::getInstance()->get(textKey)) + " : " + value;
}

Label* infoLabel(const std::string& text) {
    Label* label =
        LabelFactory::create(kInfoStyle, text, Size::ZERO, TextHAlignment::LEFT, TextVAlignment::TOP);
    // Anchored at half height so that the y given to a line is its middle, which keeps the pitch
    // even whatever the height of the text.
    if (label) label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

InfoGroup appVersionLines() {
    return {{DownDic::getInstance()->get("option_appinfo_app_ver"), false},
            {infoText("option_appinfo_latest_ver", GCInfo::getInstance()->getLastAppVersion()), true},
            {infoText("option_appinfo_curr_ver", MyDevice::getInstance()->getAppVersionName()), true}};
}

InfoGroup dataVersionLines() {
    // One stored number serves both lines, so they always match; with nothing stored yet both show
    // 0.
    const std::string version =
        std::to_string(UserDefault::getInstance()->getIntegerForKey("downLoadKey", 0));
    return {{DownDic::getInstance()->get("option_appinfo_data_ver"), false},
            {infoText("option_appinfo_latest_ver", version), true},
            {infoText("option_appinfo_curr_ver", version), true}};
}

// y is the middle of a line and moves down before each line but the first. Two groups of three
// lines from y = 500 land at 500, 459 and 418, then at 354, 313 and 272.
std::vector<Label*> stackInfo(Node* parent, const std::vector<InfoGroup>& groups, float x, float valueX,
                              float y) {
    constexpr float kLinePitch = 41, kGroupPitch = 64;
    std::vector<Label*> made;
    bool first = true;
    for (const InfoGroup& group : groups) {
        if (!first) y -= kGroupPitch;
        first = false;
        for (size_t i = 0; i < group.size(); ++i) {
            if (i > 0) y -= kLinePitch;
            Label* label = infoLabel(group[i].text);
            // A label that could not be made is still recorded as null and still uses up its line,
            // so an index in the result matches the line's position counted across all groups.
            made.push_back(label);
            if (!label) continue;
            label->setPosition(Vec2(group[i].value ? valueX : x, y));
            parent->addChild(label);
        }
    }
    return made;
}

namespace {

constexpr float kListWidth = 881;

// A node kListWidth wide, anchored at its centre, with the children stacked from its top: each
// anchored at its left middle at its x, `edge` above the first and below the last, `gap` between.
Node* column(const std::vector<std::pair<Node*, float>>& rows, float edge, float gap) {
    // The height comes first because rows are placed from the top down while y grows upwards.
    // Three rows 30 high with edge 8 and gap 12 give 16 + 90 + 24 = 130, with middles at 107, 65
    // and 23. The nodes must not be null, which is why the callers leave out failed labels. With
    // no rows the node is just 2 * edge high.
    float height = 2 * edge;
    for (size_t i = 0; i < rows.size(); ++i)
        height += rows[i].first->getBoundingBox().size.height + (i ? gap : 0);
    Node* node = Node::create();
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(Size(kListWidth, height));
    float top = height - edge;
    for (const auto& row : rows) {
        const float h = row.first->getBoundingBox().size.height;
        // Replaces the anchor the row came with, such as the centre anchor of a nested column, so
        // that x means the left edge.
        row.first->setAnchorPoint(Vec2(0, 0.5f));
        row.first->setPosition(Vec2(row.second, top - h / 2));
        node->addChild(row.first);
        top -= h + gap;
    }
    return node;
}

}  // namespace

Node* appInfoBlock(const InfoGroup& lines) {
    constexpr float kValueX = 40, kEdge = 8, kGap = 12;
    std::vector<std::pair<Node*, float>> rows;
    for (const InfoLine& line : lines)
        if (Label* label = infoLabel(line.text)) rows.push_back({label, line.value ? kValueX : 0});
    return column(rows, kEdge, kGap);
}

Node* appInfoListNode() {
    constexpr float kEdge = 16, kGap = 16;
    std::vector<std::pair<Node*, float>> rows;
    for (const std::string& text :
         {infoText("option_appinfo_customer", DownDic::getInstance()->get("option_appinfo_customer_address")),
          infoText("option_appinfo_user_id", GameCenterAdaptor::getUserId())})
        if (Label* label = infoLabel(text)) rows.push_back({label, 0});
    rows.push_back({appInfoBlock(appVersionLines()), 0});
    rows.push_back({appInfoBlock(dataVersionLines()), 0});
    return column(rows, kEdge, kGap);
}

// Falls back in steps: without the row's background it returns null, and without either button
// picture it returns the row with the title alone. The title's left edge and the button's right
// edge lie 402 to either side of the row's middle.
Node* buttonRow(const std::string& title, const std::string& caption, int tag,
                const ccMenuCallback& callback) {
    constexpr float kHalfSpan = 402, kCaptionShare = 0.8f;
    constexpr int kTextStyle = 105, kCaptionStyle = 30;
    const Size button(256, 96);
    Sprite* row = Sprite::createWithSpriteFrameName("option_itemtable.png");
    if (!row) return nullptr;
    const Size size = row->getContentSize();
    if (Label* text = LabelFactory::createOld(kTextStyle, title)) {
        text->setAnchorPoint(Vec2(0, 0.5f));
        text->setPosition(Vec2(size.width / 2 - kHalfSpan, size.height / 2));
        row->addChild(text);
    }
    Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrameName("popup_textbtn.png");
    Scale9Sprite* pressed = Scale9Sprite::createWithSpriteFrameName("popup_textbtn_p.png");
    if (!normal || !pressed) return row;
    normal->setContentSize(button);
    pressed->setContentSize(button);
    MenuItemSprite* item = NamedButton(MenuItemSprite::create(normal, pressed, callback), "popup_textbtn.png",
                                       std::to_string(tag));
    item->setAnchorPoint(Vec2(1, 0.5f));
    item->setPosition(Vec2(size.width / 2 + kHalfSpan, size.height / 2));
    item->setTag(tag);
    if (Label* label = styledLabel(kCaptionStyle, caption)) {
        label->setAnchorPoint(Vec2(0.5f, 0.5f));
        label->setPosition(Vec2(button.width / 2, button.height / 2));
        // A caption wider than the button's 256 is fitted to 256 * 0.8 = 204.8, while one that is
        // 250 wide is left as it is.
        if (label->getContentSize().width > button.width) FitNodeByWidth(label, button.width * kCaptionShare);
        item->addChild(label);
    }
    Menu* menu = Menu::createWithItem(item);
    menu->setPosition(Vec2::ZERO);
    row->addChild(menu);
    return row;
}

Node* withdrawRow(const ccMenuCallback& callback) {
    DownDic* dic = DownDic::getInstance();
    return buttonRow(dic->get("krfreeoption_connect_withdraw"),
                     dic->get("krfreeoption_connect_withdraw_button"), 3, callback);
}

const std::vector<PushSwitch>& pushSwitches() {
    using C = ConfigManager;
    // The order matters: night mode has to come first, as the notification page takes it with
    // front(), and the position of each entry equals its no, so pushStates yields its list in that
    // order. The table is static, so pointers to its rows stay valid.
    static const std::vector<PushSwitch> kRows = {
        {"option_notice_nightmode", &C::isNightMode, &C::setNightMode, 0},
        {"option_notice_material_complete", &C::isPushMaterialComplete, &C::setPushMaterialComplete, 1},
        {"option_notice_food_complete", &C::isPushFoodComplete, &C::setPushFoodComplete, 2},
        {"option_notice_help", &C::isPushHelp, &C::setPushHelp, 3},
        {"option_notice_alba_request", &C::isPushAlbaRequest, &C::setPushAlbaRequest, 4},
        {"option_notice_alba_complete", &C::isPushAlbaComplete, &C::setPushAlbaComplete, 5},
        {"option_notice_gift", &C::isPushGift, &C::setPushGift, 6},
        {"option_notice_message", &C::isPushMessage, &C::setPushMessage, 7},
        {"option_notice_guestbook", &C::isPushGuestBook, &C::setPushGuestBook, 8},
        {"option_notice_follower", &C::isPushFollower, &C::setPushFollower, 9},
        {"option_notice_event", &C::isPushEvent, &C::setPushEvent, 10},
        {"option_notice_franchise", &C::isPushFranchise, &C::setPushFranchise, 11},
        {"jpoption_notice_favorite_buddy", &C::isPushJpFavoriteBuddy, &C::setPushJpFavoriteBuddy,
         kFavouriteBuddyNo},
    };
    return kRows;
}

bool readSwitch(const PushSwitch& row) {
    return (ConfigManager::getInstance()->*row.get)();
}

void writeSwitch(const PushSwitch& row, bool on) {
    (ConfigManager::getInstance()->*row.set)(on);
}

std::vector<bool> pushStates(bool withFavouriteBuddy) {
    std::vector<bool> states;
    // The favourite row is the last one, so leaving it out shifts no other entry: indexes 0 to 11
    // mean the same in both forms.
    for (const PushSwitch& row : pushSwitches())
        if (row.no != kFavouriteBuddyNo || withFavouriteBuddy) states.push_back(readSwitch(row));
    return states;
}

}  // namespace optionkit
