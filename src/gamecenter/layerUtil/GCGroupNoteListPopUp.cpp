/*
 * Builds a list of friends with check boxes, keeps their ticks in step with a count label and a
 * select-all button, and sends one text for the whole choice. The rows are requested as soon as
 * the popup exists, and the reply enters through setJsonData, which hands each element to addList.
 * The ticks themselves live in the toggle items of the rows, while tickedCount is a running number
 * that has to follow them. OK leads to the text entry, which answers in complete; there the rows
 * are read again and the request goes out. successMessage then ends the popup.
 */
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/layerUtil/GCTapLayer.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"

using engine::Size;
using engine::Vec2;

namespace {

std::string text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// The check box of a row (its child with tag 0).
engine::MenuItemToggle* toggleOf(engine::Node* row) {
    // The cast gives null when the child is absent or of another type, so a row without a check
    // box yields null and the callers pass over it.
    auto* box = dynamic_cast<GCToggleLayer*>(row->getChildByTag(0));
    return box ? box->getToggleItem() : nullptr;
}

// The anchor picks the edge that stays put as the text grows: the level and the nick use (0, 0.5)
// and grow to the right, the points use (1, 0.5) and grow to the left from x 1150.
engine::Label* rowLabel(const std::string& s, const Vec2& anchor, engine::TextHAlignment align) {
    engine::Label* label = engine::Label::createWithTTF(s, "fonts/GodoB.ttf", 48, Size::ZERO, align);
    label->setAnchorPoint(anchor);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(8));
    return label;
}

}  // namespace

// A popup whose init fails is deleted directly and null is returned. Only a finished popup is
// autoreleased, so the caller has to add it to a node or retain it to keep it.
GCGroupNoteListPopUp* GCGroupNoteListPopUp::create(const std::function<void()>& completeCallback) {
    auto* popup = new GCGroupNoteListPopUp();
    if (!popup->init("", text(99), text(4), nullptr, nullptr)) {
        delete popup;
        return nullptr;
    }
    popup->completeCallback = completeCallback;
    popup->requestGroupNoteList();
    popup->autorelease();
    return popup;
}

// The message parameter is ignored; the heading is text 101. scrollView and countLabel are created
// here and later used without a null check, so this has to run before setJsonData or any
// refreshCount.
void GCGroupNoteListPopUp::setImage(const std::string&, const std::string& caption1,
                                    const std::string& caption2) {
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    setBigFrame(false);
    const float w = background->getContentSize().width;

    engine::Label* title = engine::Label::createWithTTF(text(101), "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(title, styles->preset(3));
    title->setPosition(Vec2(658, 1011));
    background->addChild(title);

    selectAllButton = GCCommonUtil::makeControlButtonLabelSprite(
        GCCommonUtil::gcImageFilePath(13, "btn_selectall_normal.png"), text(102), styles->preset(47), this,
        cccontrol_selector(GCGroupNoteListPopUp::clickAllSelect));
    if (selectAllButton) {
        // The tag holds what the next tap does: 1 ticks every row, 2 clears them. clickAllSelect
        // reads it and setSelectAll changes it together with the caption.
        selectAllButton->setTag(1);
        const Size b = selectAllButton->getContentSize();
        // The caption stands 20 to the right of the middle: on a button 200 wide it is placed at x
        // 120.
        GCCommonUtil::setControlButtonLabelPosition(selectAllButton, Vec2(b.width / 2 + 20, b.height / 2));
        selectAllButton->setPosition(Vec2(1106, 958));
        background->addChild(selectAllButton);
    }

    countLabel = engine::Label::createWithTTF("", "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(countLabel, styles->preset(48));
    countLabel->setPosition(Vec2(w / 2, 932));
    background->addChild(countLabel);

    const std::string buttonImage = GCCommonUtil::gcImageFilePath(0, "btn_basic_normal.png");
    if (engine::extension::ControlButton* ok =
            GCCommonUtil::makeControlButtonLabelSprite(buttonImage, caption1, styles->preset(1), this,
                                                       cccontrol_selector(GCGroupNoteListPopUp::clickOk))) {
        ok->setPosition(Vec2(918, 94));
        background->addChild(ok);
    }
    // This button closes through the base class. It has nothing to do with cancel(int), which
    // answers the text entry.
    if (engine::extension::ControlButton* cancel = GCCommonUtil::makeControlButtonLabelSprite(
            buttonImage, caption2, styles->preset(1), this, cccontrol_selector(GCPopUp::clickClose))) {
        cancel->setPosition(Vec2(398, 94));
        background->addChild(cancel);
    }
    if (engine::Sprite* line =
            engine::Sprite::create(GCCommonUtil::gcImageFilePath(9, "bg_dashline_popup_big.png"))) {
        line->setPosition(Vec2(w / 2, 183));
        background->addChild(line);
    }
    engine::Scale9Sprite* listFrame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(3, "bg_blank1_popup.png"));
    // Without the frame image a plain node takes its place, so the list has a holder of the same
    // size either way.
    engine::Node* holder = listFrame ? static_cast<engine::Node*>(listFrame) : engine::Node::create();
    holder->setContentSize(Size(1253, 703));
    holder->setAnchorPoint(Vec2(0.5f, 0.5f));
    holder->setPosition(Vec2(w / 2, 540));
    background->addChild(holder);

    // The list is centred in the holder and 17 lower than its 703, which leaves 8.5 free above and
    // below.
    scrollView = makeList(holder, Size(1253, 686), Vec2(1253.0f / 2, 703.0f / 2));
}

void GCGroupNoteListPopUp::requestGroupNoteList() {
    GCPacketUtil::getInstance()->requestGroupNoteList(this);
}

void GCGroupNoteListPopUp::setJsonData(const Json::Value& rows) {
    // A reply that is no array adds no rows, but the count is still written, as "0/0" on a fresh
    // popup.
    if (rows.isArray()) {
        // The batch ends with this block, before the count is refreshed and the list is scrolled.
        GCScrollView::Batch batch(scrollView);
        for (const Json::Value& element : rows) {
            GroupNotListData row;
            row.setJsonData(element);
            addList(row);
        }
    }
    refreshCount();
    scrollView->scrollTop();
}

void GCGroupNoteListPopUp::addList(const GroupNotListData& row) {
    engine::Sprite* line =
        engine::Sprite::create(GCCommonUtil::gcImageFilePath(13, "blank_playerselect.png"));
    // A row without its picture is left out altogether, so the list's item count covers only rows
    // that were really built.
    if (!line) return;
    // complete reads the friend's id back from this object on the row, not from the one on the
    // check box.
    line->setUserObject(engine::RefString::create(row.id));
    const float h = line->getContentSize().height;
    LabelTypeManager* styles = LabelTypeManager::getInstance();
    if (GCToggleLayer* box = GCToggleLayer::create(
            "", "", GCCommonUtil::gcImageFilePath(13, "bg_btn_check.png"),
            GCCommonUtil::gcImageFilePath(13, "btn_check_normal.png"), styles->preset(1), styles->preset(1),
            false, [this](engine::Ref* sender) { clickToggle(sender); })) {
        // toggleOf finds the check box by this tag, so the two must change together.
        box->setTag(0);
        box->setUserObject(engine::RefString::create(row.id));
        box->setIgnoreAnchorPointForPosition(false);
        box->setAnchorPoint(Vec2(0.5f, 0.5f));
        box->setPosition(Vec2(73, h / 2));
        line->addChild(box);
    }
    engine::Label* level =
        rowLabel(fmtChecked("Lv %d", row.level), Vec2(0, 0.5f), engine::TextHAlignment::LEFT);
    level->setPosition(Vec2(170, h / 2));
    line->addChild(level);
    if (GCPictureButtonLayer* picture = GCPictureButtonLayer::create(row.id, nullptr)) {
        picture->fitSize(Size(122, 122));
        picture->requestGetPicture(true);
        picture->setPosition(Vec2(374, h / 2));
        line->addChild(picture);
    }
    engine::Label* nick = rowLabel(row.nick, Vec2(0, 0.5f), engine::TextHAlignment::LEFT);
    nick->setPosition(Vec2(470, h / 2));
    line->addChild(nick);
    // Text 104 is itself the format string, so its placeholder has to fit row.point.
    engine::Label* points =
        rowLabel(fmtChecked(text(104), row.point), Vec2(1, 0.5f), engine::TextHAlignment::RIGHT);
    points->setPosition(Vec2(1150, h / 2));
    line->addChild(points);
    scrollView->addItem(line);
}

// Changes only the button's caption and tag; ticks and count are the caller's business.
void GCGroupNoteListPopUp::setSelectAll(bool allTicked) {
    if (!selectAllButton) return;
    GCCommonUtil::setControlButtonLabelName(selectAllButton, text(allTicked ? 103 : 102));
    selectAllButton->setTag(allTicked ? 2 : 1);
}

void GCGroupNoteListPopUp::clickToggle(engine::Ref* sender) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_03_checkbox.ogg");
    auto* item = dynamic_cast<engine::MenuItemToggle*>(sender);
    // The index already shows the state after the tap: 1 means the row was just ticked and adds
    // one, 0 takes one off.
    tickedCount += item && item->getSelectedIndex() == 1 ? 1 : -1;
    // With three rows the third tick gives 3 >= 3 and turns the button to clearing; unticking one
    // gives 2 and turns it back.
    setSelectAll(tickedCount >= scrollView->getItemSize());
    refreshCount();
}

void GCGroupNoteListPopUp::clickAllSelect(engine::Ref*, EventType) {
    const int rows = scrollView->getItemSize();
    if (rows == 0) return;
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    const bool selectAll = selectAllButton && selectAllButton->getTag() == 1;
    for (engine::Node* row : scrollView->getItems())
        if (engine::MenuItemToggle* item = toggleOf(row)) item->setSelectedIndex(selectAll ? 1 : 0);
    // The count is set outright instead of being summed up in the loop, so it is right whatever
    // mix of ticks stood there before.
    tickedCount = selectAll ? rows : 0;
    setSelectAll(selectAll);
    refreshCount();
}

void GCGroupNoteListPopUp::refreshCount() {
    countLabel->setString(fmtChecked("%d/%d", tickedCount, scrollView->getItemSize()));
}

void GCGroupNoteListPopUp::clickOk(engine::Ref*, EventType) {
    // With nobody ticked the player gets the notice of text 105 and the text entry does not open.
    if (tickedCount == 0) {
        gcShowPopUp(GCPopUp::create(text(105), nullptr));
        return;
    }
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_06_confirm.ogg");
    GCEditBoxLayer::createEditBox(this, "", 0);
}

// A text that fails the length check ends here with nothing sent. Otherwise the ids of rows at
// index 0 are collected: of A, B and C with only B ticked, the list holds A and C, and with all
// three ticked it is empty.
void GCGroupNoteListPopUp::complete(int, const std::string& typed) {
    if (!checkTypedTextLength(typed)) return;
    std::vector<std::string> leftOut;
    for (engine::Node* row : scrollView->getItems()) {
        engine::MenuItemToggle* item = toggleOf(row);
        auto* id = dynamic_cast<engine::RefString*>(row->getUserObject());
        if (item && id && item->getSelectedIndex() == 0) leftOut.push_back(id->getString());
    }
    GCPacketUtil::getInstance()->requestGroupNoteSendMessage(this, leftOut, typed);
}

// Leaving the text entry keeps the popup open with its ticks, so the player can go on choosing.
void GCGroupNoteListPopUp::cancel(int) {}

// The owner's callback is optional and runs before close, while the popup is still open.
void GCGroupNoteListPopUp::successMessage() {
    if (completeCallback) completeCallback();
    close();
}
