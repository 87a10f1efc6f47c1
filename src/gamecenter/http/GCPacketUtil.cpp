#include "gamecenter/http/GCPacketUtil.h"

#include <json/json.h>

#include "base/util/JsonValue.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace {

const char* const kSetPhotoScript = "set_photo.php";

// Shown, and in the scene that runs now.
bool inRunningScene(engine::Node* node) {
    if (!node || !node->isRunning()) return false;
    engine::Node* top = node;
    while (top->getParent()) top = top->getParent();
    return top == engine::Director::getInstance()->getRunningScene();
}

}  // namespace

GCPacketUtil::~GCPacketUtil() {
    setTarget(nullptr);
}

void GCPacketUtil::setTarget(engine::Node* node) {
    if (node) node->retain();
    if (_target) _target->release();
    _target = node;
}

void GCPacketUtil::requestSetImage(engine::Node* node, const char* bytes, int length) {
    setTarget(node);
    char* encoded = nullptr;
    const int n = GCBase64P::base64_encode_photo(bytes, length, &encoded);
    GCInfo* info = GCInfo::getInstance();
    Json::Value body(Json::objectValue);
    body["photo_data"] = n > 0 ? std::string(encoded, static_cast<size_t>(n)) : std::string();
    body["photo_name"] = GCCommonUtil::md5(info->getUserId());
    body["user_id"] = info->getUserId();
    body["session"] = info->getSession();
    delete[] encoded;
    GCHttpClientHelper::sendPhotoData(info->getImageServer() + kSetPhotoScript, body,
                                      // The instance that is current when the answer arrives.
                                      [](engine::HttpClient* client, engine::HttpResponse* response) {
                                          GCPacketUtil::getInstance()->responseSetImageData(client, response);
                                      });
}

void GCPacketUtil::responseSetImageData(engine::HttpClient*, engine::HttpResponse* response) {
    // One answer per upload: the target is let go whatever the answer.
    engine::Node* target = _target;
    if (target) target->retain();
    setTarget(nullptr);
    Json::Value reply;
    if (!GCHttpClientHelper::parseSendPhoto(response, reply)) {
        netWorkError();
    } else if (!inRunningScene(target)) {
        if (target) engine::log("GCPacketUtil: the picture's screen has left; answer dropped");
    } else if (auto* popup = dynamic_cast<ProfilePicutreChangePopupLayerFacebook*>(target)) {
        // This server's "result" is the reverse of the game server's: non-zero means stored, and a
        // missing one counts as 0.
        if (replyval::intOf(reply, "result") != 0)
            popup->setPhotoImageComplete();
        else
            popup->setPhotoImageFail();
    }
    if (target) target->release();
}

void GCPacketUtil::netWorkError() {
    gcShowPopUp(
        GCPopUp::create(GCClientTextDb::getInstance()->getNetWorkText(1), [] { GCCommonUtil::exitGame(); }));
}
