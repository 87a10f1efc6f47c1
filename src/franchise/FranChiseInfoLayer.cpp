/*
 * Runs a tab that shows either a form for founding or editing a franchise, or a view of the
 * franchise with its members. init builds both views hidden; setJsonData then shows one of them
 * according to "frn_create", and the edit button switches to the form filled from the last reply.
 * The form's values live in its widgets: emblem numbers in formMark, level and option in button
 * tags, texts in labels with flags that mark untouched hints. Member buttons carry a user id in
 * their node name, which the handlers store until the confirming popup sends the request.
 */
#include "franchise/FranChiseInfoLayer.h"

#include <cstdlib>
#include <vector>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/NodeHelper.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseInfoText.h"
#include "franchise/FranChiseMark.h"
#include "franchise/FranChiseMarkMakePopUp.h"
#include "franchise/FranChiseSignConditionPopUp.h"
#include "franchise/FranChiseSignWayPopUp.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;
using engine::extension::ControlButton;

namespace {
const engine::Color4B kClear(0, 0, 0, 0);
const char kConfirm[] = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
// The tags tell the two text boxes apart: openEntry passes one along, and complete uses it to pick
// the label to write.
const int kMentionTag = 1;
const int kNameTag = 2;

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}
std::string picture(const char* file) {
    return GCCommonUtil::gcImageFilePath(17, file);
}
engine::Node* stretchable(const char* file, const Size& size) {
    engine::Scale9Sprite* s = engine::Scale9Sprite::create(picture(file));
    // A missing picture gives a bare node of the same size, so callers can place and anchor the
    // result without a check.
    engine::Node* node = s ? static_cast<engine::Node*>(s) : engine::Node::create();
    node->setContentSize(size);
    node->setIgnoreAnchorPointForPosition(false);
    return node;
}
engine::Label* label(const std::string& s, float size, int preset) {
    engine::Label* l = engine::Label::createWithTTF(s, "fonts/GodoB.ttf", size);
    GCCommonUtil::setLabelFontDefinition(l, LabelTypeManager::getInstance()->preset(preset));
    return l;
}
void addToScene(engine::Node* node) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Takes null for the node, so the result of a popup's create can be passed in directly;
    // nothing is shown without a running scene.
    if (node && scene) scene->addChild(node);
}
using franchiseinfo::number;
using franchiseinfo::str;
}  // namespace

FranChiseInfoLayer* FranChiseInfoLayer::create() {
    return engine::createWithInit<FranChiseInfoLayer>();
}

bool FranChiseInfoLayer::init() {
    if (!LayerColor::init()) return false;
    // Both views are built here, so the later handlers can use their widgets without checking that
    // they exist.
    setImage();
    setIgnoreAnchorPointForPosition(false);
    return true;
}

FranChiseInfoLayer::~FranChiseInfoLayer() {
    // An entry popup still open must not report to a destroyed tab.
    if (entry) {
        entry->setDelegate(nullptr);
        // Gives back the reference that openEntry took.
        entry->release();
    }
}

void FranChiseInfoLayer::setImage() {
    setContentSize(Size(1920 + GCInfo::getInstance()->getAdditionalWidth(), 918));
    // The form comes first because it sets up the selector buttons and labels; the info view only
    // adds its own widgets.
    createFranChiseMakeLayer();
    createFranChiseInfoLayer();
}

// ---- Founding form ----

void FranChiseInfoLayer::createFranChiseMakeLayer() {
    const Size size = getContentSize();
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    form = engine::LayerColor::create(kClear, size.width, size.height);
    // Stays hidden until a reply tells which of the two views applies.
    form->setVisible(false);
    addChild(form);
    GCFontDefinition* button = LabelTypeManager::getInstance()->preset(1);

    formTitleLabel = label("", 54, 1);
    formTitleLabel->setPosition(Vec2(size.width / 2, size.height - 60));
    form->addChild(formTitleLabel);

    // Left: the emblem in its frame, the maker's button at the frame's bottom.
    const float left = 160 + extra / 4;
    engine::Label* markCaption = label(text(208), 42, 14);
    markCaption->setAnchorPoint(Vec2(0, 0.5f));
    markCaption->setPosition(Vec2(left, 760));
    form->addChild(markCaption);
    engine::Node* markFrame = stretchable("bg_user9.png", Size(481, 477));
    markFrame->setAnchorPoint(Vec2(0, 1));
    markFrame->setPosition(Vec2(left, 720));
    form->addChild(markFrame);
    // Starts with part 1 for bottom, middle and top, the same numbers the refreshData call at the
    // end sets.
    formMark = FranChiseMark::create(Size(330, 330), 1, 1, 1);
    formMark->setIgnoreAnchorPointForPosition(false);
    formMark->setAnchorPoint(Vec2(0.5f, 0.5f));
    // Raised by 40 to leave room for the button on the bottom edge: the emblem covers 113.5 to
    // 443.5 of the frame's 477.
    formMark->setPosition(Vec2(481 / 2.0f, 477 / 2.0f + 40));
    markFrame->addChild(formMark);
    if (ControlButton* edit = GCCommonUtil::makeControlButtonLabelSprite(
            picture("btn_rect_mini_normal.png"), text(201), button, this,
            cccontrol_selector(FranChiseInfoLayer::clickEditMark))) {
        // Height 0 is the frame's bottom edge, so the button straddles it.
        edit->setPosition(Vec2(481 / 2.0f, 0));
        markFrame->addChild(edit);
    }

    // Right: name box, then mention box; both open the text entry.
    const float right = left + 481 + 60;
    engine::Label* nameCaption = label(text(211), 42, 14);
    nameCaption->setAnchorPoint(Vec2(0, 0.5f));
    nameCaption->setPosition(Vec2(right, 760));
    form->addChild(nameCaption);
    const Size nameBox(913 + extra, 109);
    engine::Node* nameImage = stretchable("bar_input.png", nameBox);
    engine::MenuItemSprite* nameItem = engine::MenuItemSprite::create(
        nameImage, nullptr, [this](engine::Ref* sender) { clickFranChiseName(sender); });
    NamedButton(nameItem, "bar_input.png");
    nameItem->setAnchorPoint(Vec2(0, 1));
    nameItem->setPosition(Vec2(right, 720));
    formNameLabel =
        engine::Label::createWithTTF("", "fonts/GodoB.ttf", 44, Size(nameBox.width - 92, nameBox.height - 92),
                                     engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(formNameLabel, LabelTypeManager::getInstance()->preset(14));
    formNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    formNameLabel->setPosition(Vec2(37, nameBox.height / 2));
    // A child of the item, so the text lies on the box and a tap on it still reaches the button.
    nameItem->addChild(formNameLabel);

    engine::Label* mentionCaption = label(text(212), 42, 14);
    mentionCaption->setAnchorPoint(Vec2(0, 0.5f));
    mentionCaption->setPosition(Vec2(right, 570));
    form->addChild(mentionCaption);
    const Size mentionBox(907 + extra, 311);
    engine::Node* mentionImage = stretchable("blank_franchise_greeting.png", mentionBox);
    engine::MenuItemSprite* mentionItem = engine::MenuItemSprite::create(
        mentionImage, nullptr, [this](engine::Ref* sender) { clickMention(sender); });
    NamedButton(mentionItem, "blank_franchise_greeting.png");
    mentionItem->setAnchorPoint(Vec2(0, 1));
    mentionItem->setPosition(Vec2(right, 530));
    formMentionLabel = engine::Label::createWithTTF(
        "", "fonts/GodoB.ttf", 40, Size(mentionBox.width - 84, mentionBox.height - 84),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    GCCommonUtil::setLabelFontDefinition(formMentionLabel, LabelTypeManager::getInstance()->preset(14));
    formMentionLabel->setPosition(Vec2(mentionBox.width / 2, mentionBox.height / 2));
    mentionItem->addChild(formMentionLabel);

    engine::Menu* menu = engine::Menu::create(nameItem, mentionItem, nullptr);
    // A menu at zero gives its items the same coordinates as the form, which is what their
    // positions above are written in.
    menu->setPosition(Vec2::ZERO);
    form->addChild(menu);

    // Bottom row: condition, way, cancel, complete, each caption and button 20 or more apart
    // (the captions are about 180 wide, the selectors and the two buttons 300).
    const float rowY = 110;
    const struct {
        int caption;
        float x;
    } captions[] = {{209, left}, {210, left + 520}};
    for (const auto& c : captions) {
        engine::Label* l = label(text(c.caption), 42, 14);
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setPosition(Vec2(c.x, rowY));
        form->addChild(l);
    }
    const struct {
        const char* file;
        int caption;
        engine::extension::Control::Handler handler;
        float x;
        // Where to store the made button, for the ones changed later; the complete button needs no
        // later access and has null.
        ControlButton** out;
    } buttons[] = {
        {"btn_select_normal.png", 202, cccontrol_selector(FranChiseInfoLayer::clickSignCondition), left + 350,
         &conditionButton},
        {"btn_select_normal.png", 203, cccontrol_selector(FranChiseInfoLayer::clickSignWay), left + 880,
         &wayButton},
        {"btn_basic_normal.png", 4, cccontrol_selector(FranChiseInfoLayer::clickCanCelFranChise),
         size.width - 540, &cancelButton},
        {"btn_basic_normal.png", 20, cccontrol_selector(FranChiseInfoLayer::clickCompleteFranChise),
         size.width - 220, nullptr},
    };
    for (const auto& b : buttons) {
        ControlButton* made = GCCommonUtil::makeControlButtonLabelSprite(picture(b.file), text(b.caption),
                                                                         button, this, b.handler);
        // An empty button replaces one that could not be made, because refreshData and the
        // selectors' callbacks use the stored pointers without a check.
        if (!made) made = ControlButton::create();
        // Two buttons of each frame: told apart by their caption's text number.
        NamedButton(made, b.file, std::to_string(b.caption));
        // The tag is the selector's value: 0 stands for no minimum level on one and for the first
        // option on the other.
        made->setTag(0);
        made->setPosition(Vec2(b.x, rowY));
        form->addChild(made);
        if (b.out) *b.out = made;
    }

    // Has to follow the loop, since it writes to the buttons made there. Texts 207 and 206 are
    // only hints, which the two flags below record.
    refreshData(1, 1, 1, 0, 0, text(207), text(206), false);
    nameIsHint = true;
    mentionIsHint = true;
}

// Loads the whole form at once, for founding and for editing. It leaves the hint flags alone, so a
// caller has to set them to match the texts it passes.
void FranChiseInfoLayer::refreshData(int bottom, int middle, int top, int level, int option,
                                     const std::string& name, const std::string& mention, bool edit) {
    editMode = edit;
    formTitleLabel->setString(text(edit ? 217 : 218));
    // Cancelling leads back to the info view, which is only meaningful when an existing franchise
    // is being edited.
    cancelButton->setVisible(edit);
    formMark->refreshImage(bottom, middle, top);
    changeConditionButtonName(level);
    changeWayButtonName(option);
    formNameLabel->setString(name);
    formMentionLabel->setString(mention);
}

// Stores the level in the button's tag, where clickCompleteFranChise reads it; the caption is for
// display only. Level 5 shows "Lv 5", level 0 shows text 202.
void FranChiseInfoLayer::changeConditionButtonName(int level) {
    GCCommonUtil::setControlButtonLabelName(conditionButton,
                                            level != 0 ? GCCommonUtil::fmtStr("Lv %d", level) : text(202));
    conditionButton->setTag(level);
}

void FranChiseInfoLayer::changeWayButtonName(int option) {
    // The option captions are consecutive texts: option 0 is text 203, option 1 is 204.
    GCCommonUtil::setControlButtonLabelName(wayButton, text(203 + option));
    wayButton->setTag(option);
}

void FranChiseInfoLayer::changeMarkImage(int bottom, int middle, int top) {
    formMark->refreshImage(bottom, middle, top);
}

void FranChiseInfoLayer::clickEditMark(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    FranChiseMarkMakePopUp* maker =
        FranChiseMarkMakePopUp::create([this](int b, int m, int t) { changeMarkImage(b, m, t); });
    if (!maker) return;
    // Hands the maker the parts the form shows now, so it opens on the present emblem and not on a
    // default one.
    maker->setFranchise(formMark->getBottomNo(), formMark->getMidNo(), formMark->getTopNo());
    addToScene(maker);
}

void FranChiseInfoLayer::clickSignCondition(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // The chosen level comes back through the callback; if the popup never calls it, the button
    // keeps its old value.
    addToScene(FranChiseSignConditionPopUp::create([this](int level) { changeConditionButtonName(level); }));
}

void FranChiseInfoLayer::clickSignWay(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    addToScene(FranChiseSignWayPopUp::create([this](int option) { changeWayButtonName(option); }));
}

// Opens the text entry and keeps hold of it, so that the destructor can detach it. Only one is
// tracked at a time: an earlier one loses its delegate first and can no longer write into the
// form.
void FranChiseInfoLayer::openEntry(const std::string& current, int tag) {
    if (entry) {
        entry->setDelegate(nullptr);
        entry->release();
        entry = nullptr;
    }
    GCEditBoxLayer::createEditBox(this, current, tag);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    // The box made above is found again among the scene's children by type and tag; if several
    // match, the last one is kept.
    for (engine::Node* child : scene->getChildren()) {
        auto* box = dynamic_cast<GCEditBoxLayer*>(child);
        if (box && box->getTag() == tag) entry = box;
    }
    // Our own reference keeps the pointer valid even after the box has closed and left the scene.
    if (entry) entry->retain();
}

void FranChiseInfoLayer::clickMention(engine::Ref*) {
    openEntry(formMentionLabel->getString(), kMentionTag);
}

void FranChiseInfoLayer::clickFranChiseName(engine::Ref*) {
    openEntry(formNameLabel->getString(), kNameTag);
}

// Receives the text from the entry. The tag picks the label, and the hint flag is cleared only
// when the text is accepted.
void FranChiseInfoLayer::complete(int tag, const std::string& entered) {
    if (tag == kMentionTag) {
        formMentionLabel->setString(entered);
        // Any mention is accepted, even an empty one; from now on the label's text is sent as it
        // stands.
        mentionIsHint = false;
    } else if (tag == kNameTag) {
        const int minimum = edition::is(edition::Japan) ? 1 : 2;
        // Counts characters, not bytes: one Hangul syllable takes three bytes in UTF-8 but counts
        // as 1, too short where the minimum is 2.
        if (textfmt::utf8Count(entered.c_str()) < minimum) {
            addToScene(GCPopUp::create(text(33), GCPopUp::Callback()));
            // A refused name changes nothing: the label keeps its earlier text and the flag its
            // state.
            return;
        }
        formNameLabel->setString(entered);
        nameIsHint = false;
    }
}

// Nothing to undo, because the labels change only in complete.
void FranChiseInfoLayer::cancel(int) {}

void FranChiseInfoLayer::clickCompleteFranChise(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // A name never entered is refused as a too short one; an untouched mention goes as empty.
    if (nameIsHint) {
        addToScene(GCPopUp::create(text(33), GCPopUp::Callback()));
        return;
    }
    const std::string name = formNameLabel->getString();
    const std::string mention = mentionIsHint ? std::string() : formMentionLabel->getString();
    // The request counts the other way round from the selector: option 0 is sent as 2, option 1 as
    // 1 and option 2 as 0. clickEditFranChise turns it back with the same subtraction.
    const int way = 2 - wayButton->getTag();
    const int level = conditionButton->getTag();
    const int b = formMark->getBottomNo();
    const int m = formMark->getMidNo();
    const int t = formMark->getTopNo();
    // The same form serves both requests; editing leaves here, before the event check that only
    // founding goes through.
    if (editMode) {
        GCPacketUtil::getInstance()->requestFranChiseEdit(this, name, mention, way, level, b, m, t);
        return;
    }
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GCPacketUtil::getInstance()->requestFranChiseCreate(this, name, mention, way, level, b, m, t);
}

void FranChiseInfoLayer::clickCanCelFranChise(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_05_negative.ogg");
    // The typed values stay in the hidden form, but they do not come back: clickEditFranChise
    // reloads everything from the last reply.
    form->setVisible(false);
    infoView->setVisible(true);
}

void FranChiseInfoLayer::clickEditFranChise(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // Relies on an earlier setJsonData, which stored the emblem, level, way and texts that are
    // loaded next.
    form->setVisible(true);
    // The reply's own name and mention, not the shortened texts of the info view.
    refreshData(infoMark->getBottomNo(), infoMark->getMidNo(), infoMark->getTopNo(), joinLevel, 2 - joinWay,
                replyName, replyMention, true);
    // Texts from the reply count as entered, so completing the edit without touching them sends
    // them back unchanged.
    nameIsHint = false;
    mentionIsHint = false;
    infoView->setVisible(false);
}

// ---- Info view ----

void FranChiseInfoLayer::createFranChiseInfoLayer() {
    const Size size = getContentSize();
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    infoView = engine::LayerColor::create(kClear, size.width, size.height);
    infoView->setVisible(false);
    addChild(infoView);

    const Size panelSize(873, 710);
    engine::Node* panel = stretchable("bg_user9.png", panelSize);
    panel->setAnchorPoint(Vec2(0, 0.5f));
    // The centre is at 429, so the panel covers 74 to 784 of the tab's height of 918.
    panel->setPosition(Vec2(65, size.height / 2 - 30));
    infoView->addChild(panel);
    infoMark = FranChiseMark::create(Size(220, 224), 1, 1, 1);
    infoMark->setPosition(Vec2(30 + 110, panelSize.height - 30 - 112));  // by its centre
    panel->addChild(infoMark);
    infoNameLabel = label("", 50, 1);
    infoNameLabel->setAnchorPoint(Vec2(0, 0.5f));
    infoNameLabel->setPosition(Vec2(280, panelSize.height - 60));
    panel->addChild(infoNameLabel);
    // The wrapping width of 497 is also what setJsonData passes to fitMention, so the two numbers
    // have to stay equal.
    infoMentionLabel = engine::Label::createWithTTF(
        "", "fonts/GodoB.ttf", 32, Size(497, 0), engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    GCCommonUtil::setLabelFontDefinition(infoMentionLabel, LabelTypeManager::getInstance()->preset(14));
    infoMentionLabel->setAnchorPoint(Vec2(0.5f, 1));
    infoMentionLabel->setPosition(Vec2(280 + 497 / 2.0f, panelSize.height - 100));
    panel->addChild(infoMentionLabel);

    // Captions and values are two separate labels written together by writeStatistics. Both hang
    // by their top edge from 420, which keeps line n of one level with line n of the other.
    captionColumn = franchiseinfo::makeColumn(engine::TextHAlignment::LEFT);
    captionColumn->setAnchorPoint(Vec2(0, 1));
    captionColumn->setPosition(Vec2(110, 420));
    panel->addChild(captionColumn);
    valueColumn = franchiseinfo::makeColumn(engine::TextHAlignment::RIGHT);
    valueColumn->setAnchorPoint(Vec2(1, 1));
    valueColumn->setPosition(Vec2(panelSize.width - 110, 420));
    panel->addChild(valueColumn);

    const struct {
        int caption;
        engine::extension::Control::Handler handler;
        float x;
        ControlButton** out;
    } buttons[] = {
        {201, cccontrol_selector(FranChiseInfoLayer::clickEditFranChise), panelSize.width / 6, &editButton},
        {220, cccontrol_selector(FranChiseInfoLayer::clickCancelSign), panelSize.width / 2,
         &cancelSignButton},
        {219, cccontrol_selector(FranChiseInfoLayer::clickWithDraw), panelSize.width * 5 / 6,
         &withDrawButton},
    };
    for (const auto& b : buttons) {
        ControlButton* made = GCCommonUtil::makeControlButtonLabelSprite(
            picture("btn_rect_small_normal.png"), text(b.caption), LabelTypeManager::getInstance()->preset(1),
            this, b.handler);
        // As in the form, a button that could not be made is replaced by an empty one, since
        // setJsonData changes the visibility of all three without a check.
        if (!made) made = ControlButton::create();
        NamedButton(made, "btn_rect_small_normal.png", std::to_string(b.caption));
        made->setPosition(Vec2(b.x, 70));
        // Hidden until setJsonData knows from "button_type" which of them apply.
        made->setVisible(false);
        panel->addChild(made);
        *b.out = made;
    }

    memberList = GCScrollView::create(Size(845 + extra, 710), 15, false);

    memberList->setAnchorPoint(Vec2(0, 0));  // placed by its bottom-left corner
    memberList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    memberList->setBounceable(true);
    // Starts 40 right of the panel, at 978, and its bottom at 74 matches the panel's, so the two
    // boxes of height 710 line up.
    memberList->setPosition(Vec2(65 + panelSize.width + 40, size.height / 2 - 30 - 355));
    infoView->addChild(memberList);
}

void FranChiseInfoLayer::requestFranChiseInfo() {
    GCPacketUtil::getInstance()->requestFranChiseInfo(this);
}

// Brings the whole tab up to date from one reply: it picks the view, fills the texts and emblem,
// chooses the buttons and rebuilds the member rows.
void FranChiseInfoLayer::setJsonData(const Json::Value& reply) {
    // Only a flag of 0 passes true.
    GameAdaptor::SetFranchiseMap(number(reply, "frn_join_flag", "1") == 0);
    const bool created = number(reply, "frn_create") > 0;
    infoView->setVisible(created);
    // The opposite of the line above, so exactly one view is visible after a reply, even if the
    // form was open for editing.
    form->setVisible(!created);
    memberList->removeAllItem();

    replyName = str(reply, "name");
    replyMention = str(reply, "mention");
    infoNameLabel->setString(replyName);
    franchiseinfo::fitMention(infoMentionLabel, replyMention, 4, 497);

    // Must be set before the rows are built, because addMemberListNode reads it to decide whether
    // a role is a button.
    ownButtonType = number(reply, "button_type");
    setValueString(number(reply, "level"), number(reply, "exp"), number(reply, "license"), str(reply, "tag"),
                   number(reply, "now_size"), number(reply, "max_size"), number(reply, "join_level"),
                   number(reply, "join_way"));
    infoMark->refreshImage(number(reply, "signboard_base"), number(reply, "signboard_center"),
                           number(reply, "signboard_border"));
    // Type 0 gets edit and withdraw, type 1 withdraw alone, type 2 only the cancelling of a
    // request. For other values the buttons stay as they were.
    if (ownButtonType >= 0 && ownButtonType <= 2) {
        editButton->setVisible(ownButtonType == 0);
        withDrawButton->setVisible(ownButtonType != 2);
        cancelSignButton->setVisible(ownButtonType == 2);
    }
    // Looking up a key is valid only on an object or null, so any other reply yields a null value,
    // which fails the array test and gives no rows.
    const Json::Value& users = reply.isObject() ? reply["user_list"] : Json::Value::nullSingleton();
    GCScrollView::Batch batch(memberList);
    if (users.isArray())
        for (const Json::Value& row : users) memberList->addItem(addMemberListNode(row));
    memberList->scrollTop();
}

void FranChiseInfoLayer::setValueString(int level, int exp, int license, const std::string& tag, int nowSize,
                                        int maxSize, int minimumLevel, int way) {
    // Kept besides being displayed: clickEditFranChise needs the raw numbers to preset the form's
    // selectors.
    joinWay = way;
    joinLevel = minimumLevel;
    franchiseinfo::writeStatistics(captionColumn, valueColumn, level, exp, license, tag, nowSize, maxSize,
                                   minimumLevel, way);
}

void FranChiseInfoLayer::clickWithDraw(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // Type 0 with other members listed has to name a successor first. Type 0 alone in the list, or
    // another type, goes straight to the question of text 223.
    if (ownButtonType != 0 || memberList->getItemSize() <= 1) {
        addToScene(GCPopUp::create(
            text(223), [this] { requestWithDraw(); }, [] {}));
        return;
    }
    // Once the popup reports back, the info is requested again, so the buttons and rows follow the
    // new roles.
    addToScene(FranChiseChangeMasterPopUp::create([this] { requestFranChiseInfo(); }));
}

void FranChiseInfoLayer::requestWithDraw() {
    // Tested after the confirmation, right before sending; a true result drops the request.
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GCPacketUtil::getInstance()->requestFranChiseWithDraw(this, "0");
}

void FranChiseInfoLayer::clickCancelSign(engine::Ref*, EventType) {
    // Only asks; the request goes out from the first callback, and the second, empty one leaves
    // everything as it is.
    addToScene(GCPopUp::create(
        text(225), [this] { requestSignCancel(); }, [] {}));
}

void FranChiseInfoLayer::requestSignCancel() {
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GCPacketUtil::getInstance()->requestFranChiseSignCancel(this);
}

// ---- Member rows ----

engine::Node* FranChiseInfoLayer::addMemberListNode(const Json::Value& row) {
    const float extra = GCInfo::getInstance()->getAdditionalWidth();
    const Size size(841 + extra, 147);
    engine::Node* node = stretchable("blank_franchise_plyerlist.png", size);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The Global edition gets a wider first column, so the picture and the name start further
    // right.
    const bool global = edition::is(edition::Global);
    const float pointsX = global ? 152 : 127;
    const float pictureX = global ? 353 : 313;
    const float nameX = global ? 437 : 400;
    const std::string userId = str(row, "user_id");
    const std::string nickname = str(row, "nickname");
    const int memberType = number(row, "member_type");
    GCFontDefinition* style = LabelTypeManager::getInstance()->preset(14);

    engine::Label* points = engine::Label::createWithTTF(
        fmtStr("%s %s", text(524).c_str(), str(row, "frn_point").c_str()), "fonts/GodoB.ttf", 34);
    GCCommonUtil::setLabelFontDefinition(points, style);
    points->setPosition(Vec2(pointsX, 105));
    // Centred at 152, a width of 268 covers 18 to 286 and so ends just before the picture, whose
    // left edge is at 289.5.
    if (global && points->getContentSize().width > 268) FitNodeByWidth(points, 268);
    node->addChild(points);

    const std::string role = GCCommonUtil::getFranchiseMember(memberType);
    ControlButton* roleButton = nullptr;
    // The role can be tapped only when the viewer has type 0 and the member has type 1 or 2;
    // otherwise it is plain text.
    if (ownButtonType == 0 && (memberType == 1 || memberType == 2)) {
        roleButton = GCCommonUtil::makeControlButtonLabelSprite(
            picture("btn_tiny_normal.png"), role, style, this,
            cccontrol_selector(FranChiseInfoLayer::clickMemberAppoint));
    }
    // Tests the button rather than the condition, so a button that could not be made also falls
    // back to the label.
    if (roleButton) {
        GCCommonUtil::setControlButtonLabelSize(roleButton, 30);
        // clickMemberAppoint reads the member type from the tag and the user id from the name, so
        // both have to be set here.
        roleButton->setTag(memberType);
        roleButton->setName(userId);
        roleButton->setPosition(Vec2(pointsX, 45));
        node->addChild(roleButton);
    } else {
        engine::Label* roleLabel = engine::Label::createWithTTF(role, "fonts/GodoB.ttf", 34);
        GCCommonUtil::setLabelFontDefinition(roleLabel, style);
        roleLabel->setPosition(Vec2(pointsX, 45));
        if (global && roleLabel->getContentSize().width > 268) FitNodeByWidth(roleLabel, 268);
        node->addChild(roleLabel);
    }

    if (GCPictureButtonLayer* photo =
            GCPictureButtonLayer::create(userId, GCPictureButtonLayer::TapCallback())) {
        photo->fitSize(Size(127, 123));
        photo->setIgnoreAnchorPointForPosition(false);
        photo->setAnchorPoint(Vec2(0.5f, 0.5f));
        photo->setPosition(Vec2(pictureX, size.height / 2));
        node->addChild(photo);
        // Asked for once the photo is part of the row.
        photo->requestGetPicture(true);
    }

    const struct {
        std::string s;
        float y;
    } lines[] = {{nickname, 95}, {fmtStr("Lv %s", str(row, "level").c_str()), 50}};
    // Remembered because their room is known only after the action button has been made and
    // measured.
    std::vector<engine::Label*> nameLines;
    for (const auto& l : lines) {
        engine::Label* label = engine::Label::createWithTTF(l.s, "fonts/GodoB.ttf", 38);
        GCCommonUtil::setLabelFontDefinition(label, style);
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(nameX, l.y));
        node->addChild(label);
        nameLines.push_back(label);
    }

    // The row's action by the server's choice: 1 ban, 2 accept, 3 hand the master role over.
    const int action = number(row, "button_type");
    const struct {
        int type;
        int caption;
        engine::extension::Control::Handler handler;
        // What the button keeps as its name for its handler. Banning also needs the nickname, for
        // the question; the other two need only the id.
        std::string carried;
    } actions[] = {
        {1, 221, cccontrol_selector(FranChiseInfoLayer::clickMemberBan),
         fmtStr("%s/%s", userId.c_str(), nickname.c_str())},
        {2, 253, cccontrol_selector(FranChiseInfoLayer::clickMemberAccept), userId},
        {3, 525, cccontrol_selector(FranChiseInfoLayer::clickHeadChange), userId},
    };
    for (const auto& a : actions) {
        // A "button_type" outside 1 to 3 matches no entry, so the row gets no action button and
        // its name lines keep their full width.
        if (a.type != action) continue;
        ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            picture("btn_tiny_normal.png"), text(a.caption), style, this, a.handler);
        if (!button) break;
        GCCommonUtil::setControlButtonLabelSize(button, 30);
        button->setName(a.carried);
        button->setPosition(Vec2(extra + 722, size.height / 2));
        node->addChild(button);
        // A long nickname is narrowed to end before the button instead of running under it.
        constexpr float kGap = 12;
        // From the start of the name to 12 before the button's left edge. With no extra width, a
        // button 160 wide and names from 400 this is 722 - 80 - 12 - 400 = 230.
        const float room = extra + 722 - button->getContentSize().width / 2 - kGap - nameX;
        // Lines that already fit are left alone, so short names are not stretched.
        for (engine::Label* line : nameLines)
            if (line->getContentSize().width > room) FitNodeByWidth(line, room);
    }
    return node;
}

namespace {
// Reads back the name that addMemberListNode gave the button; a sender that is no node yields an
// empty string.
std::string carried(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getName() : std::string();
}
// The carried "%s/%s" of a ban button split at its first "/" only: a nickname may hold one.
bool splitBan(const std::string& s, std::string* userId, std::string* nickname) {
    // "42/a/b" becomes the id "42" and the nickname "a/b". Without a slash the function returns
    // false and leaves both outputs untouched.
    const size_t slash = s.find('/');
    if (slash == std::string::npos) return false;
    *userId = s.substr(0, slash);
    *nickname = s.substr(slash + 1);
    return true;
}
}  // namespace

void FranChiseInfoLayer::clickMemberBan(engine::Ref* sender, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    // The whole carried text is stored, because the row and its button may be gone by the time the
    // popup is confirmed.
    banTarget = carried(sender);
    hasBanTarget = true;
    std::string userId, nickname;
    // Without a nickname to put into the question, no popup opens.
    if (!splitBan(banTarget, &userId, &nickname)) return;
    addToScene(GCPopUp::create(
        fmtChecked(text(224), nickname), [this] { requestBan(); }, [] {}));
}

void FranChiseInfoLayer::requestBan() {
    // The flag is set by clickMemberBan, so a call without an earlier tap sends nothing.
    if (!hasBanTarget) return;
    std::string userId, nickname;
    // A stored text without a slash is taken as the user id itself.
    if (!splitBan(banTarget, &userId, &nickname)) userId = banTarget;
    if (GameAdaptor::checkJpEventFranchiseRunWithNotice()) return;
    GCPacketUtil::getInstance()->reuqestFranChiseBan(this, userId);
}

void FranChiseInfoLayer::clickMemberAccept(engine::Ref* sender, EventType) {
    // The id goes straight to the accept popup, so unlike the ban no target has to be stored here.
    addToScene(FranChiseAccept::create(carried(sender), 0, [this](int value) { completeAccepte(value); }));
}

void FranChiseInfoLayer::completeAccepte(int) {
    // The value handed in is not looked at: whatever the popup reports, the member list is loaded
    // afresh.
    requestFranChiseInfo();
}

void FranChiseInfoLayer::clickMemberAppoint(engine::Ref* sender, EventType) {
    // Held until the popup is confirmed; ban, appointment and head change each have their own
    // field, so one does not overwrite another's target.
    appointTarget = carried(sender);
    hasAppointTarget = true;
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The tag is the member type of the row: type 1 asks with texts 227 and 228, type 2 with 226
    // and 229.
    const bool member = node && node->getTag() == 1;
    addToScene(GCPopUp::createWithButtonMsg(
        text(member ? 227 : 226), text(member ? 228 : 229), text(4), [this] { requestAppointMember(); },
        [] {}));
}

void FranChiseInfoLayer::requestAppointMember() {
    if (!hasAppointTarget) return;
    // Sends 1 whichever question was asked; requestChangeHead uses the same call with 0.
    GCPacketUtil::getInstance()->requestFranChiseAppoint(this, appointTarget, 1);
}

void FranChiseInfoLayer::clickHeadChange(engine::Ref* sender, EventType) {
    GameAdaptor::playEffectSound(kConfirm);
    headTarget = carried(sender);
    hasHeadTarget = true;
    // The target is already stored at this point, so the first callback needs nothing but this
    // layer.
    addToScene(GCPopUp::create(
        text(526), [this] { requestChangeHead(); }, [] {}));
}

void FranChiseInfoLayer::requestChangeHead() {
    // Set only by clickHeadChange, so nothing is sent before a row's button has been tapped.
    if (!hasHeadTarget) return;
    GCPacketUtil::getInstance()->requestFranChiseAppoint(this, headTarget, 0);
}
