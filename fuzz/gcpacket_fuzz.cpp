// Framework replies through the packet client's intake and router: a reply body taken from the
// input, framed as the server frames it, handed to the intake under a request type taken from the
// input (0 to 110) with a target of one of the routed classes in the running scene.
// Input: byte 0 the request type (modulo 111), byte 1 the target's class, the rest the reply's JSON
// text.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "base/util/DownFileUtils.h"
#include "base/util/FileManager.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "franchise/FranChiseAccept.h"
#include "franchise/FranChiseChangeMasterPopUp.h"
#include "franchise/FranChiseDeliveHistory.h"
#include "franchise/FranChiseInfoLayer.h"
#include "franchise/FranChiseMapLayer.h"
#include "franchise/FranChiseMessage.h"
#include "franchise/FranChiseRankingLayer.h"
#include "franchise/FranChiseRecommendLayer.h"
#include "franchise/FranChiseSearchLayer.h"
#include "franchise/FranChiseShopHistory.h"
#include "franchise/FranChiseSignPopUp.h"
#include "franchise/FranChiseStoreLayer.h"
#include "game/ui/award/AwardRewardLayer.h"
#include "game/ui/option/OptionConnectLayerKrFree.h"
#include "game/ui/option/OptionSocialLayerGl.h"
#include "gamecenter/GCJsonRecords.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/franchise/FranChiseProfileInfo.h"
#include "gamecenter/http/GCBase64P.h"
#include "gamecenter/http/GCPacketUtil.h"
#include "gamecenter/layer/BoardLayer.h"
#include "gamecenter/layer/FriendsManagerLayer.h"
#include "gamecenter/layer/FriendsManagerLayerJp.h"
#include "gamecenter/layer/FriendsManagerLayerKrFree.h"
#include "gamecenter/layer/GCAddJpFavoriteFreindsNode.h"
#include "gamecenter/layer/GCMiniProfilePopUpJp.h"
#include "gamecenter/layer/IdChangeLayer.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/MessageBoxLayer.h"
#include "gamecenter/layer/NickNameLayer.h"
#include "gamecenter/layer/NickNameLayerJp.h"
#include "gamecenter/layer/PasswordEditLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layer/ProfileInfoLayer.h"
#include "gamecenter/layer/ProfileInfoLayerJp.h"
#include "gamecenter/layer/RankingLayer.h"
#include "gamecenter/layer/RidivFriendsGiftLayer.h"
#include "gamecenter/layer/RidivFriendsInviteLayer.h"
#include "gamecenter/layer/RidivFriendsManagerLayer.h"
#include "gamecenter/layer/SocialFriendsInviteJoinLayer.h"
#include "gamecenter/layer/SocialFriendsInviteLayer.h"
#include "gamecenter/layer/VisitLayer.h"
#include "gamecenter/layerGl/FriendsManagerLayerGl.h"
#include "gamecenter/layerUtil/GCAddFriendsPopUp.h"
#include "gamecenter/layerUtil/GCAppVersionPopUp.h"
#include "gamecenter/layerUtil/GCBoardCommentPopUp.h"
#include "gamecenter/layerUtil/GCGroupNoteListPopUp.h"
#include "gamecenter/layerUtil/GCInfoBlockListPopUp.h"
#include "gamecenter/layerUtil/GCInviteSignUpFriendsPopUp.h"
#include "gamecenter/layerUtil/GCMessageTalkPopUp.h"
#include "gamecenter/layerUtil/GCMiniProfilePopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUp.h"
#include "gamecenter/layerUtil/GCTodayRecommendFriendPopUpJp.h"
#include "gamecenter/layerUtil/GCWithDrawPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCKeyBackManager.h"
#include "gamecenter/util/GCTextDb.h"
#include "miniGame/LotteryGame.h"
#include "platform/MyDevice.h"

namespace {

// Gives classes whose create() needs no arguments the same function shape as the lambdas in the
// target table. The conversion to engine::Node* happens on return, so T has to derive from Node
// for it to compile.
template <class T>
engine::Node* make() {
    return T::create();
}

// One target of every class the router tests for (null where a class cannot be made here).
const std::vector<std::function<engine::Node*()>>& targets() {
    // The position in this list is part of the input format, since byte 1 modulo the list's length
    // picks the entry. With the 54 entries here, bytes 1 and 55 both give LoginLayer. Putting an
    // entry in the middle shifts the class of every later one in saved inputs, so new ones belong
    // at the end. The list holds makers, not nodes: it is built once, and each call of an entry
    // asks for a new target.
    static const std::vector<std::function<engine::Node*()>> all = {
        [] { return static_cast<engine::Node*>(nullptr); },
        make<LoginLayer>,
        [] { return static_cast<engine::Node*>(VisitLayer::create("b")); },
        [] { return static_cast<engine::Node*>(MessageBoxLayer::create(nullptr, "b")); },
        make<FriendsManagerLayer>,
        [] { return static_cast<engine::Node*>(FriendsManagerLayerGl::create(0)); },
        [] { return static_cast<engine::Node*>(FriendsManagerLayerJp::create(0)); },
        make<RankingLayer>,
        make<BoardLayer>,
        [] { return static_cast<engine::Node*>(ProfileEditLayer::create(nullptr, true)); },
        [] { return static_cast<engine::Node*>(ProfileInfoLayer::create("b")); },
        make<FranChiseInfoLayer>,
        make<FranChiseStoreLayer>,
        [] { return static_cast<engine::Node*>(FranChiseAccept::create("b", 0, nullptr)); },
        [] { return static_cast<engine::Node*>(FranChiseChangeMasterPopUp::create(nullptr)); },
        make<FranChiseMessage>,
        [] { return static_cast<engine::Node*>(OptionSocialLayerGl::create(engine::Size(1002, 768))); },
        [] { return static_cast<engine::Node*>(GCMiniProfilePopUpJp::create("b", nullptr)); },
        [] { return static_cast<engine::Node*>(FranChiseProfileInfo::create("1", nullptr)); },
        [] { return static_cast<engine::Node*>(LotteryGame::create(nullptr)); },
        // Added after the first seeds were written; those keep their classes.
        [] { return static_cast<engine::Node*>(FriendsManagerLayerKrFree::create(0)); },
        [] { return static_cast<engine::Node*>(ProfileEditLayerJp::create(nullptr, true)); },
        [] { return static_cast<engine::Node*>(ProfileInfoLayerJp::create("b")); },
        make<NickNameLayer>,
        make<NickNameLayerJp>,
        make<IdChangeLayer>,
        [] { return static_cast<engine::Node*>(PasswordEditLayer::create(nullptr)); },
        make<RidivFriendsManagerLayer>,
        make<RidivFriendsInviteLayer>,
        make<RidivFriendsGiftLayer>,
        make<SocialFriendsInviteLayer>,
        [] { return static_cast<engine::Node*>(SocialFriendsInviteJoinLayer::create(nullptr)); },
        make<FranChiseDeliveHistory>,
        make<FranChiseMapLayer>,
        make<FranChiseRankingLayer>,
        make<FranChiseRecommendLayer>,
        make<FranChiseSearchLayer>,
        make<FranChiseShopHistory>,
        [] { return static_cast<engine::Node*>(FranChiseSignPopUp::create("1", nullptr)); },
        [] { return static_cast<engine::Node*>(OptionConnectLayerKrFree::create(engine::Size(1002, 768))); },
        [] { return static_cast<engine::Node*>(GCAddJpFavoriteFreindsNode::create("b", "n", 1, 2)); },
        [] { return static_cast<engine::Node*>(GCMiniProfilePopUp::create("b", nullptr)); },
        [] { return static_cast<engine::Node*>(GCTodayRecommendFriendPopUp::create(nullptr)); },
        [] { return static_cast<engine::Node*>(GCTodayRecommendFriendPopUpJp::create(nullptr)); },
        [] { return static_cast<engine::Node*>(GCAddFreindsNode::create("b", "n", 1, 0)); },
        [] {
            // The InfoListData is a temporary that is gone when this statement ends, so the popup
            // can use it later only through a copy of its own.
            return static_cast<engine::Node*>(GCMessageTalkPopUp::create(nullptr, InfoListData(), nullptr));
        },
        [] {
            return static_cast<engine::Node*>(
                GCInfoBlockListPopUp::create("t", nullptr, "b", "u", nullptr, nullptr, nullptr, "", ""));
        },
        [] { return static_cast<engine::Node*>(GCGroupNoteListPopUp::create(nullptr)); },
        [] { return static_cast<engine::Node*>(GCBoardCommentPopUp::create(3, "t", BoardData(), nullptr)); },
        [] { return static_cast<engine::Node*>(GCEventPushAcceptPopUp::create(nullptr)); },
        [] {
            // An empty JSON object, not a null value: isObject() holds for it although it has no
            // members.
            return static_cast<engine::Node*>(
                GCInviteSignUpFriendsPopUp::create(Json::Value(Json::objectValue)));
        },
        [] { return static_cast<engine::Node*>(GCSocialInviteSignUpFriendsPopUp::create()); },
        [] { return static_cast<engine::Node*>(GCWithDrawPopUp::create()); },
        [] { return static_cast<engine::Node*>(AwardRewardLayer::create(1, 1, 0, 10, 0)); },
    };
    return all;
}

// One scene for the whole run, made the running one by a frame: the router serves only a target
// in the running scene, and the popups a reply raises go there too.
engine::Scene* runningScene() {
    // The lambda runs on the first call only, and later calls return the same scene.
    static engine::Scene* const scene = [] {
        engine::Scene* s = engine::Scene::create();
        // This reference is never given back. It keeps the scene alive through the pool clearing
        // that ends each input.
        s->retain();
        engine::Director::getInstance()->runWithScene(s);
        engine::TestDriver::step();
        return s;
    }();
    return scene;
}

// Wraps a JSON text as a successful reply line. The size field counts the encoded characters, not
// the JSON bytes: when the encoder returns 4, the line is "ret=0,size=4,data=" followed by those
// four characters. When it returns zero or less, the line ends after "data=" with a size of 0.
std::string frame(const std::string& json) {
    char* e = nullptr;
    const int n = GCBase64P::base64_encode(json.data(), static_cast<int>(json.size()), &e);
    std::string line = "ret=0,size=" + std::to_string(n > 0 ? n : 0) + ",data=";
    // The length is given explicitly, so exactly as many characters are appended as the size field
    // announces.
    if (n > 0) line.append(e, static_cast<size_t>(n));
    // The encoder hands its buffer over to the caller. If it set none, e is still null and
    // delete[] does nothing.
    delete[] e;
    return line;
}

// The state every input starts from: the running scene, the HTTP client in test mode and the
// singletons made so far.
fuzzsupport::KeptSingletons& baseline() {
    // Built on the first call and never deleted, so the same snapshot serves every later rewind.
    static fuzzsupport::KeptSingletons* const kept = [] {
        fuzzsupport::setUp();
        // Requests that a screen sends from its reply stay in the process and are forgotten below.
        engine::HttpClient::getInstance()->setTestMode(true);
        runningScene();
        // The tables, texts and file helpers that a target or a reply reads: loaded once.
        DownFileUtils::getInstance();
        FileManager::getInstance();
        MyDevice::getInstance();
        LabelTypeManager::getInstance();
        DataDB::getInstance();
        GCTextDb::getInstance();
        GCClientTextDb::getInstance();
        auto* k = new fuzzsupport::KeptSingletons();
        // Has to stay the last step of the set-up. The snapshot covers what exists at this moment,
        // so a singleton that should survive from input to input must be made above this line.
        k->take();
        return k;
    }();
    return *kept;
}

}  // namespace

// Makes one target, delivers one framed reply to it, then takes everything down again. The order
// of the teardown matters: the packet lets go of its target, waiting requests are dropped, the
// nodes go, the pool is emptied, and only then is the back-key stack checked and the singletons
// rewound.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Comes before the size check, so even an input that is too short sets up the process.
    fuzzsupport::KeptSingletons& kept = baseline();
    // Two bytes are enough: the JSON text is then empty and is still framed and delivered.
    if (size < 2) return 0;
    fuzzsupport::startInput();
    engine::Scene* scene = runningScene();
    GCPacketUtil::Packet packet;
    // Keeps the type within 0 to 110: byte 110 stays 110, 111 wraps to 0 and 255 gives 33.
    packet.requestType = data[0] % 111;
    engine::Node* target = targets()[data[1] % targets().size()]();
    // Entry 0 gives null, and then nothing joins the scene. The packet still goes to the intake,
    // so a reply without a target is covered too.
    if (target) scene->addChild(target);
    packet.setTarget(target);
    packet.extraText = "b-1";

    auto* request = new engine::HttpRequest();
    request->setUrl("http://127.0.0.1/gc/fuzz.php");
    auto* response = new engine::HttpResponse(request);
    // Gives up this function's own reference. From here on the request belongs with the response.
    request->release();
    // Success and status 200 are fixed, so the input varies the request type, the target and the
    // body but not the outcome of the exchange.
    response->setSucceed(true);
    response->setResponseCode(200);
    // Framing happens after the input is read, so a mutated JSON text still arrives encoded and
    // with a matching size. The fuzzer works on the JSON itself and need not find a valid
    // encoding.
    const std::string body = frame(fuzzsupport::text(data + 2, size - 2));
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    GCPacketUtil::getInstance()->responseData(packet, nullptr, response);
    response->release();
    // The packet is a local that lasts until the function returns, longer than the target should.
    // Clearing it here means it no longer refers to the node when the scene is emptied.
    packet.setTarget(nullptr);
    // Done while the layers still exist, so that no waiting request outlasts the layer that sent
    // it.
    engine::HttpClient::getInstance()->discardUnanswered();
    // Removes the target together with any popup the reply added to the scene. The scene itself
    // stays for the next input.
    scene->removeAllChildren();
    // Must come before the back-key check: a layer still held by the pool would not have been
    // destroyed yet.
    engine::AutoreleasePool::instance().clear();
    // Every layer of this input is gone now: an entry left on the back-key stack would dangle.
    if (GCKeyBackManager::getInstance()->size() != 0) {
        // Prints the reduced values, not the raw bytes. Input bytes 255 and 255 are reported as
        // request 33 and target 39, the latter being the position in targets() counted from 0.
        std::fprintf(stderr, "back-key stack keeps %zu entries after request %d to target %d\n",
                     GCKeyBackManager::getInstance()->size(), packet.requestType,
                     static_cast<int>(data[1] % targets().size()));
        // Aborting makes libFuzzer save the input that left the entries behind.
        std::abort();
    }
    // Kept after the back-key check, which has to see the manager as this input left it.
    kept.rewind();
    fuzzsupport::dropRemovedSchedules();
    fuzzsupport::tidy();
    return 0;
}
