#include "gamecenter/layer/GCProfileEditBody.h"

#include <cstdlib>
#include <ctime>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/StringUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/text/Label.h"
#include "game/user/PlayerUser.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/GCProfileCard.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layerUtil/GCPictureLayer.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "platform/AdjustManager.h"
#include "platform/IgawManager.h"
#include "platform/ImagePicker.h"

using engine::Size;
using engine::Vec2;
using namespace gcprofilecard;

namespace {

const GCProfileEditBody::Edition kEdit{
    true, false, true, 3, 4, 5, "profile_edit_script_normal.png", "profile_edit_script_touch.png", 0};
const GCProfileEditBody::Edition kEditJp{
    false, true, false, 0, 1, -1, "jpprofile_edit_script_normal.png", "jpprofile_edit_script_touch.png", 134};

constexpr float kPanelW = 1315, kPanelH = 1039;
constexpr float kRight = 890;  // the centre of the right-hand column on the panel
// Under the greeting box, above the divider: the gender and birth-year fields side by side with their
// captions over their left ends, then the location field with its caption on its left. The fields
// are 124 high, their 52-point texts whole.
constexpr float kBoxY = 725;
constexpr float kFieldsY = 432, kFieldCaptionsY = 522, kLocationY = 290;
constexpr float kGenderX = kRight - 190, kBirthX = kRight + 190, kFieldHalf = 170;
constexpr float kLocationCaptionX = kGenderX - kFieldHalf, kLocationX = 945;

using Handler = engine::extension::Control::Handler;

void setCaption(GCProfileEditBody::Button* b, const std::string& caption) {
    if (b) GCCommonUtil::setControlButtonLabelName(b, caption);
}

std::string captionOf(GCProfileEditBody::Button* b) {
    return b ? GCCommonUtil::getControlButtonLabelName(b) : std::string();
}

// A chooser: hidden, dimmed, hidden again by a tap outside its panel.
GCModalLayer* makeChooser(engine::Node* owner, int title, engine::Node*& panel) {
    GCModalLayer* chooser = GCModalLayer::create(false, true);
    if (!chooser) return chooser;
    const Size win = owner->getContentSize();
    panel = GCCommonUtil::makeBackgroundPopUpImage(Size(545, 675), image(5, "bg_tab_popup_small.png"), true);
    if (!panel) panel = engine::Node::create();
    panel->setPosition(Vec2(win.width / 2, win.height / 2));
    chooser->addChild(panel);
    const Size p = panel->getContentSize();
    addLabel(panel, 2, Vec2(p.width / 2, p.height - 60), Vec2(0.5f, 0.5f), text(title));
    chooser->setVisible(false);
    owner->addChild(chooser, 10);
    return chooser;
}

}  // namespace

ProfileEditLayer::ProfileEditLayer() : GCProfileEditBody(kEdit) {}
ProfileEditLayerJp::ProfileEditLayerJp() : GCProfileEditBody(kEditJp) {}

GCProfileEditBody::~GCProfileEditBody() {
    leaveKeyBackStack();
}

bool GCProfileEditBody::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 0))) return false;
    GCKeyBackManager::getInstance()->addKeyBackLayer(this);
    onKeyBackStack = true;
    return true;
}

std::string GCProfileEditBody::getSexString(int value) {
    return text(value == 1 ? 29 : value == 2 ? 30 : 28);
}

void GCProfileEditBody::setImage() {
    const Size win = getContentSize();
    engine::Node* panel = addFrame(this, image(0, "popup_regular.png"), Size(kPanelW, kPanelH),
                                   Vec2(win.width / 2, win.height / 2));
    addFrame(panel, image(0, "bg_tab_popup_regular.png"), Size(kPanelW, 125),
             Vec2(kPanelW / 2, kPanelH - 62.5f));
    createPictureWithNamePan(panel);

    const float boxY = kBoxY - edition.boxDrop;
    Button* box = addButton(panel, image(4, edition.box), 0, 2, this,
                            static_cast<Handler>(&GCProfileEditBody::clickComment), Vec2(kRight, boxY), true);
    setCaption(box, "");
    engine::Node* boxNode = box ? static_cast<engine::Node*>(box) : panel;
    const Size b = box ? box->getContentSize() : Size();
    mentionLabel = addLabel(boxNode, 87, Vec2(b.width / 2, b.height / 2), Vec2(0.5f, 0.5f), text(31));
    mentionLabel->setDimensions(700, 329);
    mentionLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    mentionLabel->setVerticalAlignment(engine::TextVAlignment::CENTER);
    if (box) createEditImage(box, 50, 50);

    if (edition.fields) {
        const auto field = [&](const char* file, int caption, Handler h, const Vec2& at) {
            Button* f = addButton(panel, image(4, file), caption, 2, this, h, at, true);
            if (f) createEditImage(f, 10, 10);
            return f;
        };
        genderButton =
            field("profile_edit_gender.png", 28,
                  static_cast<Handler>(&GCProfileEditBody::clickVisibleSexList), Vec2(kGenderX, kFieldsY));
        birthYearButton = field("profile_edit_year.png", 28,
                                static_cast<Handler>(&GCProfileEditBody::clickVisibleBirthDayList),
                                Vec2(kBirthX, kFieldsY));
        locationButton =
            field("profile_edit_roca.png", 0, static_cast<Handler>(&GCProfileEditBody::clickViisbleLocation),
                  Vec2(kLocationX, kLocationY));
        setCaption(locationButton, "");
        if (genderButton) genderButton->setTag(0);
        if (birthYearButton) birthYearButton->setTag(0);
    }
    addFrame(panel, image(11, "bg_dashline_popup_big.png"), Size(kPanelW - 80, 4), Vec2(kPanelW / 2, 200));
    setCompleteButton(panel);
    setLabelImage(panel);
    if (edition.fields) {
        makeSexPopUp();
        makeBirthYearPopUp();
    }
    if (editMode) {
        setColor(engine::Color3B(0, 0, 0));
        setOpacity(150);
        GCPacketUtil* packets = GCPacketUtil::getInstance();
        const std::string& own = GCInfo::getInstance()->getUserId();
        if (edition.fields)
            packets->requestProfile(this, own);
        else
            packets->requestJpProfile(this, own);
    }
}

void GCProfileEditBody::createPictureWithNamePan(engine::Node* panel) {
    // The column stands between the divider and the header strip, its awning wholly below the strip,
    // and left of the field captions (from 530).
    engine::Node* column = addFrame(panel, image(4, "bg_blank1_popup.png"), Size(467, 686), Vec2(294, 546));
    const Size c = column->getContentSize();
    // The picture's top 70 below the column's top, as on the profile card, under the awning's hem.
    const float pictureY = c.height - 280;
    pictureLayer = GCPictureLayer::create(GCInfo::getInstance()->getUserId());
    if (pictureLayer) {
        pictureLayer->fitSize(Size(420, 420));
        pictureLayer->setPosition(Vec2(c.width / 2, pictureY));
        column->addChild(pictureLayer);
    }
    Button* cover = addButton(column, image(4, "bg_blank1_popup.png"), 0, 2, this,
                              static_cast<Handler>(&GCProfileEditBody::clickProfileImage),
                              Vec2(c.width / 2, pictureY), true);
    if (cover) {
        setCaption(cover, "");
        cover->setPreferredSize(Size(420, 420));
        cover->setOpacity(0);
        createEditImage(cover, 30, 30);
    }
    engine::Node* awning = addPicture(column, image(11, "awning_middle_red.png"), Vec2());
    awning->setPosition(Vec2(c.width / 2, c.height - awning->getContentSize().height / 2));
    nickNameButton = addButton(column, image(4, "name.png"), 0, 2, this,
                               static_cast<Handler>(&GCProfileEditBody::clickViisibleNickName),
                               Vec2(c.width / 2, 103), true);
    setCaption(nickNameButton, "");
    if (nickNameButton && editMode && !edition.nickInEdit) nickNameButton->setEnabled(false);
    if (nickNameButton && edition.nickInEdit) createEditImage(nickNameButton, 30, 45);
}

void GCProfileEditBody::setCompleteButton(engine::Node* panel) {
    const std::string file = image(0, "btn_basic_normal.png");
    const float x = editMode ? kPanelW / 2 + 250 : kPanelW / 2;
    addButton(panel, file, 20, 2, this, static_cast<Handler>(&GCProfileEditBody::subMit), Vec2(x, 110), true);
    if (editMode)
        addButton(panel, file, 4, 2, this, static_cast<Handler>(&GCProfileEditBody::clickCancel),
                  Vec2(kPanelW / 2 - 250, 110), true);
}

void GCProfileEditBody::setLabelImage(engine::Node* panel) {
    addLabel(panel, 2, Vec2(kPanelW / 2, kPanelH - 62.5f), Vec2(0.5f, 0.5f), text(editMode ? 82 : 21));
    if (!edition.fields) return;
    addLabel(panel, 31, Vec2(kGenderX - kFieldHalf, kFieldCaptionsY), Vec2(0, 0.5f), text(25));
    addLabel(panel, 31, Vec2(kBirthX - kFieldHalf, kFieldCaptionsY), Vec2(0, 0.5f), text(26));
    addLabel(panel, 31, Vec2(kLocationCaptionX, kLocationY), Vec2(0, 0.5f), text(27));
}

void GCProfileEditBody::createEditImage(engine::Node* node, float dx, float dy) {
    engine::Sprite* mark = engine::Sprite::create(image(4, "shop_pv_icon.png"));
    if (!mark) return;
    mark->setScale(0.5f);
    mark->setPosition(Vec2(node->getContentSize().width - dx, dy));
    node->addChild(mark, 5);
}

void GCProfileEditBody::makeSexPopUp() {
    engine::Node* panel = nullptr;
    genderPopup = makeChooser(this, 25, panel);
    if (!genderPopup) return;
    const Size p = panel->getContentSize();
    const char* icons[] = {"ico_none.png", "ico_male.png", "ico_female.png"};
    for (int value = 0; value < 3; ++value) {
        Button* b = addButton(panel, image(5, "btn_rect2_normal.png"), 28 + value, 2, this,
                              static_cast<Handler>(&GCProfileEditBody::clickSex),
                              Vec2(p.width / 2, p.height - 220 - 150 * value), true);
        if (!b) continue;
        b->setTag(value);
        addPicture(b, image(5, icons[value]), Vec2(60, b->getContentSize().height / 2));
    }
}

void GCProfileEditBody::makeBirthYearPopUp() {
    engine::Node* panel = nullptr;
    birthYearPopup = makeChooser(this, 26, panel);
    if (!birthYearPopup) return;
    GCScrollView* list = GCScrollView::create(Size(511, 484), 15, false);
    if (!list) return;
    list->setBounceable(true);
    list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    list->setAnchorPoint(Vec2(0, 0));
    list->setPosition(Vec2(17, 40));
    panel->addChild(list);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = local.tm_year + 1900;
    GCScrollView::Batch batch(list);
    for (int row = 0; row <= 100; ++row) {
        const int value = row == 0 ? 0 : year - row;
        Button* b = addButton(list, image(5, "btn_rect2_normal.png"), 28, 2, this,
                              static_cast<Handler>(&GCProfileEditBody::clickBirthYear), Vec2(), true);
        if (!b) continue;
        b->removeFromParent();
        b->setTag(value);
        if (value == 0)
            addPicture(b, image(5, "ico_none.png"), Vec2(60, b->getContentSize().height / 2));
        else
            setCaption(b, fmtStr("%d", value));
        list->addItem(b);
    }
    list->scrollTop();
}

void GCProfileEditBody::fillPicture(const std::string& userId) {
    if (!pictureLayer) return;
    pictureLayer->setUserId(userId);
    pictureLayer->requestGetPictureUpdateWithoutDB(false);
}

void GCProfileEditBody::refreshData(ProfileData& profile) {
    fillPicture(profile.user_id);
    mentionLabel->setString(profile.mention);
    setCaption(nickNameButton, profile.nickname);
    if (!edition.fields) return;
    setCaption(genderButton, getSexString(profile.gender));
    if (genderButton) genderButton->setTag(profile.gender);
    const int birth = std::atoi(profile.birth.c_str());
    setCaption(birthYearButton, birth != 0 ? profile.birth : text(28));
    if (birthYearButton) birthYearButton->setTag(birth);
    setCaption(locationButton, profile.location);
}

void GCProfileEditBody::requestPicture() {
    if (pictureLayer) pictureLayer->requestGetPictureUpdateWithoutDB(false);
}

void GCProfileEditBody::clickProfileImage(engine::Ref*, EventType) {
    if (edition.askPicture && !GameAdaptor::isPictureVisible()) {
        addToScene(GCPopUp::create(text(701), nullptr));
        return;
    }
    ImagePicker::getInstance()->pickFromAlbum(
        this, static_cast<ImagePicker::CompleteHandler>(&GCProfileEditBody::setPhotoImage),
        static_cast<ImagePicker::FailHandler>(&GCProfileEditBody::failPhotoImage));
}

void GCProfileEditBody::setPhotoImage(char* bytes, int length) {
    if (!bytes || length <= 0) return;
    photoData.assign(bytes, static_cast<size_t>(length));
    if (!photoData.empty()) GCPacketUtil::getInstance()->requestSetImage(this, bytes, length);
}

void GCProfileEditBody::failPhotoImage() {
    pictureUpdated = false;
}

void GCProfileEditBody::clickComment(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, mentionLabel->getString(), edition.mentionTag);
}

void GCProfileEditBody::clickViisibleNickName(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const int most = GCInfo::getInstance()->getNickNameMaxLength();
    if (most > 0)
        GCEditBoxLayer::createEditBoxWithMaxLength(this, most, captionOf(nickNameButton), edition.nickTag);
    else
        GCEditBoxLayer::createEditBox(this, captionOf(nickNameButton), edition.nickTag);
}

void GCProfileEditBody::clickViisbleLocation(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    GCEditBoxLayer::createEditBox(this, captionOf(locationButton), edition.locationTag);
}

void GCProfileEditBody::clickVisibleSexList(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    showNode(genderPopup, true);
}

void GCProfileEditBody::clickVisibleBirthDayList(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    showNode(birthYearPopup, true);
}

void GCProfileEditBody::clickSex(engine::Ref* sender, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    showNode(genderPopup, false);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !genderButton) return;
    setCaption(genderButton, getSexString(node->getTag()));
    genderButton->setTag(node->getTag());
}

void GCProfileEditBody::clickBirthYear(engine::Ref* sender, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    showNode(birthYearPopup, false);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !birthYearButton) return;
    const int year = node->getTag();
    setCaption(birthYearButton, year != 0 ? fmtStr("%d", year) : text(28));
    birthYearButton->setTag(year);
}

void GCProfileEditBody::complete(int tag, const std::string& typed) {
    if (tag == edition.nickTag)
        setCaption(nickNameButton, typed);
    else if (tag == edition.mentionTag)
        mentionLabel->setString(typed);
    else if (tag == edition.locationTag && edition.fields)
        setCaption(locationButton, typed);
}

int GCProfileEditBody::nicknameRefusal(const std::string& nickname) const {
    // Edit mode neither changes nor sends the nickname, so only the sign-up form checks it.
    if (editMode) return 0;
    const int shortest = edition::is(edition::Japan) ? 1 : 2;
    if (textfmt::utf8Count(nickname.c_str()) < shortest) return 33;
    if (GCCommonUtil::ccContainPua(nickname.c_str(), static_cast<int>(nickname.size()))) return 34;
    return 0;
}

void GCProfileEditBody::subMit(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kConfirmSound);
    const std::string nickname = captionOf(nickNameButton);
    if (const int refusal = nicknameRefusal(nickname)) {
        if (GCPopUp* popup = GCPopUp::create(text(refusal), nullptr)) addChild(popup, 20);
        return;
    }
    if (editMode)
        sendSave(nickname);
    else
        sendSignUp(nickname);
}

void GCProfileEditBody::sendSave(const std::string&) {
    GCPacketUtil::getInstance()->requestProfileEdit(
        this, genderButton ? genderButton->getTag() : 0, birthYearButton ? birthYearButton->getTag() : 0,
        captionOf(locationButton), mentionLabel->getString(), pictureUpdated ? 1 : 0);
}

void GCProfileEditBody::sendSignUp(const std::string& nickname) {
    GCPacketUtil::getInstance()->requestSignUp(this, nickname, genderButton ? genderButton->getTag() : 0,
                                               birthYearButton ? birthYearButton->getTag() : 0,
                                               captionOf(locationButton), mentionLabel->getString(),
                                               photoData.data(), static_cast<int>(photoData.size()));
}

void GCProfileEditBody::successNetwork() {
    if (!editMode) {
        // A refused sign-up is not a completed one: reported only once the server accepted it.
        AdjustManager::getInstance()->firstTimeExperience("join_complete");
        IgawManager::getInstance()->firstTimeExperience("join_complete");
    }
    GCInfo::getInstance()->setLoginCreate(false);
    retain();  // the callback or close may drop the last reference
    if (doneCallback) doneCallback();
    close();
    release();
}

void GCProfileEditBody::close() {
    if (pictureUpdated) GameAdaptor::ChangeProfilePicture(true);
    leaveKeyBackStack();
    removeFromParent();
}

void GCProfileEditBody::leaveKeyBackStack() {
    if (onKeyBackStack && GCKeyBackManager::hasInstance())
        GCKeyBackManager::getInstance()->popKeyBackLayer(this);
    onKeyBackStack = false;
}

void GCProfileEditBody::onExit() {
    leaveKeyBackStack();
    GCModalLayer::onExit();
}

void GCProfileEditBody::clickCancel(engine::Ref*, EventType) {
    GameAdaptor::playEffectSound(kNegativeSound);
    close();
}

void GCProfileEditBody::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    const int key = static_cast<int>(code);
    if (key != 6 && key != 47) return;
    const bool chooserShown =
        (genderPopup && genderPopup->isVisible()) || (birthYearPopup && birthYearPopup->isVisible());
    if (edition.fields && chooserShown) {
        showNode(genderPopup, false);
        showNode(birthYearPopup, false);
        return;
    }
    close();
}

int ProfileEditLayerJp::nicknameRefusal(const std::string& nickname) const {
    const int count = textfmt::utf8Count(nickname.c_str());
    return nickname.size() >= 2 && count >= 1 && count <= 7 ? 0 : 619;
}

void ProfileEditLayerJp::sendSave(const std::string& nickname) {
    GCPacketUtil::getInstance()->requestJpProfileEdit(this, nickname, mentionLabel->getString(),
                                                      pictureUpdated ? 1 : 0);
}

void ProfileEditLayerJp::sendSignUp(const std::string& nickname) {
    GCPacketUtil::getInstance()->requestJpSignUp(this, nickname, 0, 0, "", mentionLabel->getString(),
                                                 photoData.data(), static_cast<int>(photoData.size()));
}

void ProfileEditLayerJp::successNetwork() {
    if (editMode) {
        const std::string nickname = captionOf(nickNameButton);
        PlayerUser::getInstance()->setNickName(nickname);
        GCInfo::getInstance()->setUserNickName(nickname);
    }
    GCProfileEditBody::successNetwork();
}
