#include "platform/IgawManager.h"

#include "adaptor/GameCenterAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/StringUtil.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/PackageAndLevelUpShopManager.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/shop/AreaShop.h"
#include "game/ui/shop/PackageAndLevelUpShopLayer.h"
#include "game/ui/shop/PackageShopLayerJpInapp.h"
#include "game/ui/shop/PackageShopLayerNormal.h"
#include "miniGame/JpGachaGameLayer.h"
#include "miniGame/JpStepGachaGameLayer.h"
#include "platform/JniBridge.h"
#include "platform/RakutenManager.h"
#include "scene/UserGame.h"

using namespace engine;

namespace {
const std::string classNameOfIgawJNI = "gamecenter/jni/IgawJNI";
const char* cls() {
    return classNameOfIgawJNI.c_str();
}

void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}
}  // namespace

std::string IgawManager::productEventName(bool rebuy, int no, int kind, int objectType) {
    switch (kind) {
        case 7:
            return rebuy ? fmtStr("product_con_objpro_%d_objtype%d", no, objectType)
                         : fmtStr("product_buy_objpro_%d_objtype_%d", no, objectType);
        case 11:
            return fmtStr(rebuy ? "product_con_bg_%d" : "product_buy_bg_%d", no);
        case 12:
            return fmtStr(rebuy ? "product_con_cos_%d" : "product_buy_cos_%d", no);
        case 15:
            return fmtStr(rebuy ? "product_con_pkg_%d" : "product_buy_pkg_%d", no);
        default:
            return std::string();
    }
}

void IgawManager::retentionProduct(int no, bool rebuy) {
    ProductData* product = DataDB::getInstance()->getProductData(no);
    if (!product) return;
    RewardInfo reward = product->getRewardInfo();
    int objectType = 0;
    if (reward.type == 7) {
        ObjectPropertyData* property = DataDB::getInstance()->getObjectPropertyData(reward.no);
        if (!property) return;
        objectType = property->getType();
    }
    std::string name = productEventName(rebuy, no, reward.type, objectType);
    if (!name.empty()) retention(name);
}

void IgawManager::retentionProductBuy(int no) {
    retentionProduct(no, false);
}
void IgawManager::retentionProductRebuy(int no) {
    retentionProduct(no, true);
}

void IgawManager::showExitPopup() {
    BasePopupLayer* popup = BasePopupLayer::createWithDB(5001);
    if (!popup) return;
    popup->setPosition(Vec2(0, 0));
    addToRunningScene(popup);
}

void IgawManager::complete(const std::string& text) {
    receive(text);
}

void IgawManager::parseLiveOpsDeepLink(const std::string& text) {
    log("parseLiveOpsDeepLink %s", text.c_str());
    receive(text);
}

void IgawManager::checkSchedule(float) {
    while (!queue.empty()) {
        Json::Value answer = queue.front();
        queue.pop_front();
        if (answer.isMember("status")) {
            const Json::Value& data = jsonval::member(answer, "data");
            if (hostval::intOf(answer, "status") != 0 && hostval::intOf(data, "type") == 1) showExitPopup();
        } else if (answer.isMember("type")) {
            runDeepLink(hostval::intOf(answer, "type"));
        }
    }
    endSchedule();
}

void IgawManager::runDeepLink(int type) {
    switch (type) {
        case 101:
            if (edition::is(edition::Japan))
                addToRunningScene(JpStepGachaGameLayer::create());
            else
                addToRunningScene(JpGachaGameLayer::create());
            RakutenManager::getInstance()->action("minigame_gacha_run");
            break;
        case 102:
            addToRunningScene(PackageShopLayerNormal::create());
            break;
        case 103:
            addToRunningScene(PackageShopLayerJpInapp::create());
            break;
        case 104: {
            auto* m = PackageAndLevelUpShopManager::getInstance();
            addToRunningScene(PackageAndLevelUpShopLayer::create(m->isPackageEnable(), m->isLevelUpEnable(),
                                                                 m->getLevel(), m->getLevelUpTime()));
            break;
        }
        case 105: {
            auto* game = dynamic_cast<UserGame*>(GameManager::getInstance()->getCurrentGame());
            Area* area = AreaManager::getInstance()->getCurrArea();
            if (!game || !area) break;
            AreaShop* shop = game->createAreaShop(area->getType());
            if (!shop) break;
            // The shop window is kept by the scene and reused; add it only when it is not up.
            if (!shop->getParent()) addToRunningScene(shop);
            shop->focusCategory(18101);
            break;
        }
        case 106:
            if (edition::is(edition::Japan))
                addToRunningScene(GameCenterAdaptor::createPasswordEdit(nullptr));
            break;
        default:
            break;
    }
}

void IgawManager::setUserIdIgaw(const std::string& id) {
    jnibridge::callVoid(cls(), "setUserId", "(Ljava/lang/String;)V", id);
}
void IgawManager::enablePushServiceIgaw(bool on) {
    jnibridge::callVoid(cls(), "enablePushService", "(Z)V", on);
}
void IgawManager::firstTimeExperienceIgaw(const std::string& name) {
    jnibridge::callVoid(cls(), "firstTimeExperience", "(Ljava/lang/String;)V", name);
}
void IgawManager::retentionIgaw(const std::string& name) {
    jnibridge::callVoid(cls(), "retention", "(Ljava/lang/String;)V", name);
}
void IgawManager::purchaseIgaw(const std::string& orderId, const std::string& pid, const std::string& name,
                               double price, double second, int quantity, const std::string& currency,
                               const std::string& category) {
    jnibridge::callVoid(
        cls(), "purchase",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;DDILjava/lang/String;Ljava/lang/String;)V",
        orderId, pid, name, price, second, quantity, currency, category);
}
void IgawManager::protectSessionTrackingIgaw() {
    jnibridge::callVoid(cls(), "protectSessionTracking", "()V");
}
void IgawManager::showPopupIgaw() {
    jnibridge::callVoid(cls(), "showPopup", "()V");
}
void IgawManager::showOfferWallIgaw() {
    jnibridge::callVoid(cls(), "showOfferWall", "()V");
}
void IgawManager::showEndingAdIgaw() {
    jnibridge::callVoid(cls(), "showEndingAd", "()V");
}

extern "C" void Java_gamecenter_jni_IgawJNI_nativeComplete(host::JNIEnv*, host::jobject, host::jstring json) {
    IgawManager::getInstance()->complete(host::JniHelper::jstring2string(json));
}

extern "C" void Java_gamecenter_jni_IgawJNI_nativeLivsOpsDeepLink(host::JNIEnv*, host::jobject,
                                                                  host::jstring json) {
    IgawManager::getInstance()->parseLiveOpsDeepLink(host::JniHelper::jstring2string(json));
}
