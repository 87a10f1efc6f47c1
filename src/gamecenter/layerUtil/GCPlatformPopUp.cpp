/*
 * Builds the three sign-in questions from one table of text numbers and carries out the chosen
 * answer. Each create passes its row and its OK method to the shared make template, which sets the
 * id, runs the base init and wires both buttons. The OK methods first store the platform in
 * GCInfo, then either send a connect request or go to the login; cancelling signs out.
 */
#include "gamecenter/layerUtil/GCPlatformPopUp.h"

#include "adaptor/GameAdaptor.h"
#include "base/util/StringUtil.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layerUtil/GCAccountPopUp.h"
#include "gamecenter/util/GCTextDb.h"

namespace {

// Indexes into the rows of questions(), so both orders must agree.
constexpr int kCertify = 0;
constexpr int kLoad = 1;
constexpr int kCreate = 2;

}  // namespace

// Message, OK caption and whether the message shows the platform id, by popup.
static const GCPlatformPopUp::Question* questions() {
    static const GCPlatformPopUp::Question rows[] = {
        {167, 168, false},
        {169, 170, true},
        {171, 172, false},
    };
    return rows;
}

std::string GCPlatformPopUp::text(int no) {
    return GCTextDb::getInstance()->getGameCenterText(no);
}

// Reads platformId, which is why make sets it before calling init. In the table only the load
// question, text 169, is formatted with the id.
std::string GCPlatformPopUp::messageOf(const Question& question) const {
    const std::string message = text(question.message);
    return question.showsId ? fmtChecked(message, platformId) : message;
}

// Reached through the virtual call in GCPopUp::init, when make has not yet set platformType. A
// non-null definition selects the LabelSprite form of the message.
void GCPlatformPopUp::setImage(const std::string& message, const std::string& caption1,
                               const std::string& caption2) {
    setBaseImage(message, LabelTypeManager::getInstance()->preset(2), "", caption1, caption2);
}

void GCPlatformPopUp::storePlatform() {
    GCInfo* info = GCInfo::getInstance();
    info->setPlatformId(platformId);
    info->setPlatformType(platformType);
}

// A type outside 1 to 4, such as the default 0, is passed on as GCSignOut::None.
void GCPlatformPopUp::clickCancel() {
    // Only the platforms a link question comes from: 1, 2 (and 3) and 4.
    const GCSignOut platform =
        platformType >= 1 && platformType <= 4 ? gcSignOutFor(platformType) : GCSignOut::None;
    gcSignOut(platform, &GCPlatformPopUp::refreshOption, nullptr);
}

void GCPlatformPopUp::refreshOption(const Json::Value&) {
    GameAdaptor::RefreshOptionMenu();
}

GCCertifyPopUp* GCCertifyPopUp::create(int platformType, const std::string& platformId) {
    return make<GCCertifyPopUp>(questions()[kCertify], platformType, platformId,
                                &GCCertifyPopUp::clickCertifyPopUp);
}

void GCCertifyPopUp::clickCertifyPopUp() {
    storePlatform();
    GCPacketUtil::getInstance()->requestConnectPlatformId(this, platformType, platformId);
}

GCLoadPlatformPopUp* GCLoadPlatformPopUp::create(int platformType, const std::string& platformId) {
    return make<GCLoadPlatformPopUp>(questions()[kLoad], platformType, platformId,
                                     &GCLoadPlatformPopUp::clickLoadPlatformPopUp);
}

void GCLoadPlatformPopUp::clickLoadPlatformPopUp() {
    storePlatform();
    GameAdaptor::GoLogin();
}

GCCreatePlatformPopUp* GCCreatePlatformPopUp::create(int platformType, const std::string& platformId) {
    return make<GCCreatePlatformPopUp>(questions()[kCreate], platformType, platformId,
                                       &GCCreatePlatformPopUp::clickCreatePlatform);
}

void GCCreatePlatformPopUp::clickCreatePlatform() {
    storePlatform();
    // Set before GoLogin; this flag is all that separates the method from clickLoadPlatformPopUp.
    GCInfo::getInstance()->setLoginCreate(true);
    GameAdaptor::GoLogin();
}
