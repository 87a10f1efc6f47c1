// The Japanese edition's account popups on the account frame: the ID login, the sign-up with its
// birth-date pickers and the password popup.
#include <ctime>
#include <memory>

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "game/manager/GameManager.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCScrollMenu.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextDb.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"

namespace {

constexpr const char* kConfirmSound = "gamecenter/sound/fx_ui_button_06_confirm.ogg";
constexpr int kPickerImages = 5;

std::string gcText(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// The refusal opens on top of the popup that asked for it, which stays as it is with the player's
// input kept, so it can be corrected and sent again.
void refuse(engine::Node* popup, int text) {
    if (GCPopUp* refusal = GCPopUp::create(gcText(text), nullptr)) popup->addChild(refusal);
}

void firstTimeExperience(const std::string& name) {
    AdjustManager::getInstance()->firstTimeExperience(name);
    IgawManager::getInstance()->firstTimeExperience(name);
}

// Counts characters, not bytes: two kana are 2 here but 6 in size(). The length limits below
// depend on that difference.
long characters(const std::string& text) {
    return engine::StringUtils::getCharacterCountInUTF8String(text);
}

}  // namespace

// ----- ID login -----

IdChangeLayer* IdChangeLayer::create(const Step& next, const Step& cancel) {
    return make<IdChangeLayer>(next, cancel);
}

void IdChangeLayer::setImage() {
    setFrameImage(610);
    // Without a frame the popup stays without fields, which is why the handlers below check the
    // field pointers before using them.
    if (!frame) return;
    setBalloon(611);
    // Added before the captions and fields so that it lies behind them. It is decoration only, and
    // the form works without it.
    if (engine::Scale9Sprite* panel =
            engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(4, "bg_blank1_popup.png"))) {
        panel->setPreferredSize(engine::Size(1040, 221));
        panel->setOpacity(208);
        panel->setPosition(738, 380);
        frame->addChild(panel);
    }
    addCaption(612, 536, 434);
    // ID and password rows share their x values, with captions at 536 and fields at 560; only y
    // differs, 434 against 325.
    idField = addField(engine::Size(653, 80), 560, 434, [this](engine::Ref* s) { clickVisibleId(s); });
    addCaption(613, 536, 325);
    pwField = addField(engine::Size(653, 80), 560, 325, [this](engine::Ref* s) { clickVisiblePw(s); });
    submitButton = addButton(20, 855, 154, cccontrol_selector(IdChangeLayer::subMit));
}

void IdChangeLayer::clickVisibleId(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The last argument comes back as the tag of complete(), where 0 means the ID and 1 the
    // password.
    GCEditBoxLayer::createEditBox(this, idField ? idField->getString() : "", 0);
}

void IdChangeLayer::clickVisiblePw(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // The box is opened with the stored password and not with the field's text, which holds only
    // the mask.
    GCEditBoxLayer::createPasswordEditBox(this, password, 1);
}

void IdChangeLayer::complete(int tag, const std::string& text) {
    if (tag == 0 && idField) {
        idField->setString(text.c_str());
    } else if (tag == 1) {
        // The real text is kept in the member and the field shows its mask. Reading the password
        // back from the field on submit would send the mask.
        password = text;
        if (pwField) pwField->setString(maskOf(password).c_str());
    }
}

void IdChangeLayer::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const std::string id = idField ? idField->getString() : "";
    // The ID must be exactly 16 characters long. Both checks lead to the same refusal text, so the
    // player is not told which entry was wrong.
    if (characters(id) != 16 || !isPasswordAllowed(password)) {
        refuse(this, 621);
        return;
    }
    // The popup passes itself along for the reply and does not close here; the chain goes on in
    // successNetwork.
    GCPacketUtil::getInstance()->requestJpIdLogin(this, id, password);
}

void IdChangeLayer::successNetwork() {
    // Set before next(), so that the following step already sees this as a login and not as a
    // newly created account.
    GCInfo::getInstance()->setLoginCreate(false);
    next();
}

// ----- Password -----

PasswordEditLayer* PasswordEditLayer::create(const std::function<void()>& next) {
    // The empty step means there is nothing to run on cancel, so callers give only what follows on
    // success.
    return make<PasswordEditLayer>(next, Step());
}

void PasswordEditLayer::setImage() {
    setFrameImage(614);
    if (!frame) return;
    setBalloon(615);
    addCaption(612, 536, 434);
    // The ID is a plain label here, not a field: it is shown for reference and cannot be edited.
    if ((idLabel = makeLabel(": " + GCInfo::getInstance()->getPlatformId(), 93))) {
        idLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        idLabel->setPosition(560, 434);
        frame->addChild(idLabel);
    }
    addCaption(613, 536, 325);
    pwField = addField(engine::Size(653, 80), 560, 325, [this](engine::Ref* s) { clickVisiblePw(s); });
    if (engine::Label* note = makeLabel(gcText(617), 136)) {
        note->setAnchorPoint(engine::Vec2(0, 0.5f));
        note->setPosition(560, 255);
        frame->addChild(note);
    }
    submitButton = addButton(20, 686, 154, cccontrol_selector(PasswordEditLayer::subMit));
    // Goes straight to the account frame's close handler, which this popup does not replace.
    cancelButton = addButton(4, 1080, 154, cccontrol_selector(GCAccountFrame::clickClose));
}

void PasswordEditLayer::clickVisiblePw(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // This popup has a single editable field, so its password uses tag 0, whereas in the ID login
    // tag 0 is the ID.
    GCEditBoxLayer::createPasswordEditBox(this, password, 0);
}

void PasswordEditLayer::complete(int tag, const std::string& text) {
    if (tag != 0) return;
    password = text;
    if (pwField) pwField->setString(maskOf(password).c_str());
}

void PasswordEditLayer::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    // Only the password can be wrong here, so the refusal has a text of its own, 620, instead of
    // the login's shared 621.
    if (!isPasswordAllowed(password)) {
        refuse(this, 620);
        return;
    }
    // The request carries the user ID, while the label above shows the platform ID; the two are
    // separate values of GCInfo.
    GCPacketUtil::getInstance()->requestJpSetPassword(this, GCInfo::getInstance()->getUserId(), password);
}

void PasswordEditLayer::successNetwork() {
    nextAfter(618);
}

// ----- Sign-up -----

namespace {

// Serves the nickname as well as the three date parts; only the size differs.
engine::Scale9Sprite* dateField(const engine::Size& size) {
    engine::Scale9Sprite* field =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(20, "jpnewprofile_edit_table9.png"));
    if (!field) return nullptr;
    field->setPreferredSize(size);
    GCAccountFrame::createEditImage(field, 4, 8);
    return field;
}

// A label at the field's text place (left of its pencil mark).
engine::Label* fieldLabel(engine::Node* field, const std::string& text) {
    engine::Label* label = GCAccountFrame::makeLabel(text, 93);
    if (!label || !field) return label;
    // Shifted 32 to the left of the middle. In the year field, 227 x 80, the label's position is
    // (81.5, 40).
    label->setPosition(field->getContentSize().width / 2 - 32, field->getContentSize().height / 2);
    field->addChild(label);
    return label;
}

std::string dateText(int value) {
    // 0 stands for a part that has not been chosen, both in the stored value and in the pickers'
    // first row.
    return value == 0 ? std::string("-") : std::to_string(value);
}

// The menu item showing a field, anchored at its middle left, in a menu at the frame's origin.
engine::MenuItemSprite* fieldItem(engine::Node* frame, engine::Node* field, const std::string& name, float x,
                                  float y, const engine::ccMenuCallback& tap) {
    if (!field) return nullptr;
    // The field itself is the item's normal picture and there is no pressed one, so a tap changes
    // nothing in its look.
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(field, nullptr, tap);
    item->setName(name);
    item->setAnchorPoint(engine::Vec2(0, 0.5f));
    item->setPosition(x, y);
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    // With the menu at the origin, the x and y given to the item are directly the frame's
    // coordinates.
    menu->setPosition(0, 0);
    frame->addChild(menu);
    return item;
}

}  // namespace

NickNameLayerJp* NickNameLayerJp::create(const Step& next, const Step& cancel) {
    return make<NickNameLayerJp>(next, cancel);
}

void NickNameLayerJp::setImage() {
    setFrameImage(601);
    if (!frame) return;
    setBalloon(602);
    addCaption(603, 631, 433);
    if (engine::Scale9Sprite* field = dateField(engine::Size(587, 80))) {
        // Two labels share one place in the field: the hint and the typed name. complete() hides
        // the hint as soon as there is text, so they do not overlap.
        placeholderLabel = fieldLabel(field, gcText(604));
        if (placeholderLabel) placeholderLabel->setTextColor(engine::Color4B(255, 255, 255, 255));
        nameLabel = fieldLabel(field, "");
        nameField = field;
        fieldItem(frame, field, "field_nickname", 655, 433,
                  [this](engine::Ref* s) { clickVisibleNickName(s); });
    }
    addCaption(605, 631, 307);
    const float widths[3] = {227, 161, 161};
    const float xs[3] = {655, 901, 1081};
    const char* const kPartNames[3] = {"field_year", "field_month", "field_day"};
    const engine::ccMenuCallback taps[3] = {[this](engine::Ref* s) { clickVisibleBirthYearList(s); },
                                            [this](engine::Ref* s) { clickVisibleBirthMonthList(s); },
                                            [this](engine::Ref* s) { clickVisibleBirthDayList(s); }};
    // The index is the meaning of the part throughout: 0 year, 1 month, 2 day. The same number
    // selects the entry in dates, its picker and its tap handler.
    for (int part = 0; part < 3; ++part) {
        DatePart& d = dates[part];
        d.field = dateField(engine::Size(widths[part], 80));
        d.label = fieldLabel(d.field, "-");
        fieldItem(frame, d.field, kPartNames[part], xs[part], 307, taps[part]);
    }
    if (engine::Label* note = makeLabel(gcText(606), 136)) {
        note->setPosition(885, 233);
        frame->addChild(note);
    }
    submitButton = addButton(20, 855, 124, cccontrol_selector(NickNameLayerJp::subMit));
    // All three pickers are built hidden along with the popup; a tap on a date field only makes
    // one visible.
    makeBirthYearPopUp();
    makeBirthMonthPopUp();
    makeBirthDayPopUp();
    // Puts every part into the "not chosen" state, so submitting without touching the pickers
    // sends no birth date.
    for (DatePart& d : dates) {
        d.value = 0;
        if (d.label) d.label->setString("-");
    }
}

// One routine builds all three pickers. `values` gives the rows from top to bottom, and `click` is
// the handler that a row calls with itself as the sender.
void NickNameLayerJp::makePicker(int part, int title, const std::vector<int>& values,
                                 void (NickNameLayerJp::*click)(engine::Ref*)) {
    GCModalLayer* picker = GCModalLayer::create(false, true);
    if (!picker) return;
    // Order 1 puts the picker above the account frame and the fields behind it.
    addChild(picker, 1);
    dates[part].picker = picker;
    engine::Scale9Sprite* bg = GCCommonUtil::makeBackgroundPopUpImage(
        engine::Size(545, 675), GCCommonUtil::gcImageFilePath(kPickerImages, "bg_tab_popup_small.png"), true);
    if (bg) {
        bg->setPosition(picker->getContentSize().width / 2, picker->getContentSize().height / 2);
        picker->addChild(bg);
        const engine::Size b = bg->getContentSize();
        if (engine::Label* label = makeLabel(gcText(title), 3)) {
            label->setPosition(b.width / 2, 663);
            bg->addChild(label);
        }
        GCScrollView* list = GCScrollView::create(engine::Size(511, 484), 15, false);
        list->setBounceable(true);
        list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        list->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        list->setIgnoreAnchorPointForPosition(false);
        // Lowered by 45 to leave room for the title. On a background 675 high the list's centre is
        // at 292.5 and its 484 reach from 50.5 to 534.5.
        list->setPosition(b.width / 2, b.height / 2 - 45);
        bg->addChild(list);
        dates[part].list = list;
        // Lives until the end of this block, so all the rows are added and the list is scrolled to
        // its top while the batch is open.
        GCScrollView::Batch batch(list);
        for (int v : values) {
            engine::MenuItemImage* item = GCCommonUtil::makeMenuItemImage(
                GCCommonUtil::gcImageFilePath(kPickerImages, "btn_rect2_normal.png"),
                GCCommonUtil::gcImageFilePath(kPickerImages, "btn_rect2_touch.png"),
                [this, click](engine::Ref* s) { (this->*click)(s); });
            if (!item) continue;
            // The tag carries the value itself, not the row number; pick() reads it back from the
            // tapped item.
            item->setTag(v);
            item->setAnchorPoint(engine::Vec2(0, 0));
            item->setPosition(0, 0);
            if (engine::Label* label = makeLabel(dateText(v), 11)) {
                label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
                item->addChild(label);
            }
            GCScrollMenu* menu = GCScrollMenu::create();
            menu->addChild(item);
            menu->setPosition(0, 0);
            menu->setContentSize(item->getContentSize());
            list->addItem(menu);
        }
        list->scrollTop();
    }
    picker->setVisible(false);
}

void NickNameLayerJp::makeBirthYearPopUp() {
    // The current year itself cannot be picked.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 stands for 2024.
    const int year = local.tm_year + 1900;
    std::vector<int> values{0};
    // Newest first, a hundred years. In 2024 the rows run from 2023 down to 1924 and, with the
    // leading 0, make 101.
    for (int y = year - 1; y >= year - 100; --y) values.push_back(y);
    makePicker(0, 607, values, &NickNameLayerJp::clickBirthYear);
}

void NickNameLayerJp::makeBirthMonthPopUp() {
    // The leading 0 is the "-" row, which lets a player take a choice back.
    std::vector<int> values{0};
    for (int m = 1; m <= 12; ++m) values.push_back(m);
    makePicker(1, 608, values, &NickNameLayerJp::clickBirthMonth);
}

void NickNameLayerJp::makeBirthDayPopUp() {
    std::vector<int> values{0};
    // Always 31 days, whatever month is chosen, because the picker is built before any choice is
    // made. A day the month does not have is caught by checkDate on submit.
    for (int d = 1; d <= 31; ++d) values.push_back(d);
    makePicker(2, 609, values, &NickNameLayerJp::clickBirthDay);
}

void NickNameLayerJp::showPicker(int part) {
    GameAdaptor::playEffectSound(kConfirmSound);
    if (dates[part].picker) dates[part].picker->setVisible(true);
}

void NickNameLayerJp::clickVisibleBirthYearList(engine::Ref*) {
    showPicker(0);
}
void NickNameLayerJp::clickVisibleBirthMonthList(engine::Ref*) {
    showPicker(1);
}
void NickNameLayerJp::clickVisibleBirthDayList(engine::Ref*) {
    showPicker(2);
}

void NickNameLayerJp::pick(int part, engine::Ref* sender) {
    GameAdaptor::playEffectSound(kConfirmSound);
    DatePart& d = dates[part];
    // Hidden before the sender is checked, so the picker closes in any case; a sender that is no
    // node leaves the earlier value in place.
    if (d.picker) d.picker->setVisible(false);
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    // Value and label are set together. Picking the "-" row stores 0 and thus clears the part
    // again.
    d.value = item->getTag();
    if (d.label) d.label->setString(dateText(d.value));
}

void NickNameLayerJp::clickBirthYear(engine::Ref* sender) {
    pick(0, sender);
}
void NickNameLayerJp::clickBirthMonth(engine::Ref* sender) {
    pick(1, sender);
}
void NickNameLayerJp::clickBirthDay(engine::Ref* sender) {
    pick(2, sender);
}

void NickNameLayerJp::clickVisibleNickName(engine::Ref*) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, nameLabel ? nameLabel->getString() : "", 0);
}

void NickNameLayerJp::complete(int tag, const std::string& text) {
    if (tag != 0 || !nameLabel) return;
    nameLabel->setString(text);
    // Emptying the name brings the hint back.
    if (placeholderLabel) placeholderLabel->setVisible(text.empty());
}

// Tells whether the day exists in its month. An incomplete date passes, because the birth date is
// optional and subMit then sends 0 for it.
bool NickNameLayerJp::checkDate(int year, int month, int day) {
    if (year == 0 || month == 0 || day == 0) return true;
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Has to stand before the table lookup, which uses month - 1 as its index.
    if (month < 1 || month > 12) return false;
    int max = kDays[month - 1];
    // Every fourth year is a leap year except full centuries not divisible by 400: 2000 has a 29
    // February, 1900 and 2023 do not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && leap) max = 29;
    return day <= max;
}

void NickNameLayerJp::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const std::string name = nameLabel ? nameLabel->getString() : "";
    const int year = dates[0].value, month = dates[1].value, day = dates[2].value;
    // Packs the date into decimal digits: 1990, 4 and 5 become 19900405. If any part is still 0
    // the whole value is 0, so a half-filled date is never sent.
    const int birth = year && month && day ? year * 10000 + month * 100 + day : 0;
    // The date is checked ahead of the name, so when both are wrong the player sees the date's
    // refusal first.
    if (!checkDate(year, month, day)) {
        refuse(this, 568);
        return;
    }
    // The lower limit is in bytes and the upper one in characters. A single Latin letter is
    // refused and a single kana, three bytes long, is accepted; seven characters of either kind
    // are the most allowed.
    if (name.size() <= 1 || characters(name) > 7) {
        refuse(this, 619);
        return;
    }
    GCPacketUtil::getInstance()->requestJpSignUp(this, name, 0, birth, "", "", nullptr, 0);
    firstTimeExperience("join_complete");
}

void NickNameLayerJp::successNetwork() {
    signedUp();
}

void NickNameLayerJp::welcome() {
    // Goes on through the frame's nextAfter with text 283, as the password popup does with 618,
    // whereas the ID login calls next() directly.
    nextAfter(283);
}
