/*
 * Sends the game center's requests and handles their replies. A request goes through send(), which
 * journals it, fills _current from its table row and lets tryNetwork() post a stamped copy; the
 * reply callback holds that copy, so later requests cannot change it. responseData() then clears
 * the loading display, drops stale replies, and passes result 0 to the router and other codes to
 * the popups. The system check has a reply method of its own, while picture uploads and polls
 * leave _current alone. Packets retain their target screen, but reply code reaches it through
 * liveTarget(), which is null once the screen has left.
 */
#include "gamecenter/http/GCPacketUtil.h"

#include <ctime>

#include "adaptor/GameAdaptor.h"
#include "base/util/Edition.h"
#include "base/util/JsonValue.h"
#include "base/util/OutsideUrl.h"
#include "base/util/StringUtil.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/ui/popup/ProfilePicutreChangePopupLayer.h"
#include "gamecenter/GCInfo.h"
#include "gamecenter/http/GCPacketRouter.h"
#include "gamecenter/layer/LoginLayer.h"
#include "gamecenter/layer/ProfileEditLayer.h"
#include "gamecenter/layer/ProfileEditLayerJp.h"
#include "gamecenter/layerUtil/GCModalLayer.h"
#include "gamecenter/layerUtil/GCNoticeWebViewLayer.h"
#include "gamecenter/layerUtil/GCPopUp.h"
#include "gamecenter/layerUtil/GCShowPopUp.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextRecords.h"
#include "network/HttpClientHelper.h"
#include "platform/ProgressManager.h"
#include "platform/ToastManager.h"

using gcpacket::Arg;
using gcpacket::R;
using gcpacket::Row;

namespace {

constexpr int kErrorZOrder = 9999999;

// Shown, and in the scene that runs now.
bool inRunningScene(engine::Node* node) {
    // isRunning() does not tell which scene the node belongs to, so the walk below climbs to the
    // topmost parent and compares that with the director's scene.
    if (!node || !node->isRunning()) return false;
    engine::Node* top = node;
    while (top->getParent()) top = top->getParent();
    return top == engine::Director::getInstance()->getRunningScene();
}

// A profile edit screen marks its picture and, when stored, fetches it again.
template <class Screen>
void tellPictureStored(Screen& screen, bool stored) {
    screen.setPictureUpdate(stored);
    if (stored) screen.requestPicture();
}

std::string netText(int n) {
    return GCClientTextDb::getInstance()->getNetWorkText(n);
}

}  // namespace

// ----- Packet -----

GCPacketUtil::Packet::Packet(const Packet& o) {
    *this = o;
}

// Copies plain fields as they are, but the target goes through setTarget(), so each packet holds
// its own reference and gives it back in its destructor. A field added to Packet must be added
// here too, since the copy constructor also works through this operator.
GCPacketUtil::Packet& GCPacketUtil::Packet::operator=(const Packet& o) {
    if (this == &o) return *this;
    setTarget(o.target);
    requestType = o.requestType;
    url = o.url;
    body = o.body;
    callback = o.callback;
    extraText = o.extraText;
    loadingKind = o.loadingKind;
    loadingText = o.loadingText;
    stamp = o.stamp;
    wheel = o.wheel;
    reply = o.reply;
    return *this;
}

GCPacketUtil::Packet::~Packet() {
    setTarget(nullptr);
}

// Retains the new node before releasing the old one. When both are the same node and this packet
// holds the last reference, the other order would destroy it before it is stored again.
void GCPacketUtil::Packet::setTarget(engine::Node* node) {
    if (node) node->retain();
    if (target) target->release();
    target = node;
}

// The retained pointer stays valid after its screen has closed, so a plain null test on target is
// not enough. Callers must expect null here and then skip the screen's steps.
engine::Node* GCPacketUtil::Packet::liveTarget() const {
    return inRunningScene(target) ? target : nullptr;
}

// ----- The frame -----

// Until the version reply names the game server, its requests go to the system server.
GCPacketUtil::GCPacketUtil() {
    GCInfo* info = GCInfo::getInstance();
    info->setLoginServer(info->getSystemServer());
}

GCPacketUtil::~GCPacketUtil() = default;

// Returns copies in the order the requests were made, or an empty list when the name was not
// recorded.
std::vector<GCPacketUtil::Request> GCPacketUtil::requestsOf(const std::string& function) const {
    std::vector<Request> found;
    for (const Request& r : _journal)
        if (r.function == function) found.push_back(r);
    return found;
}

// Copies the borrowed arguments for the journal. A list goes to items and picture bytes are left
// out, so later positions move up: the arguments 5, a list and "x" leave args as "5", "x". With
// two lists, the last one stays in items.
void GCPacketUtil::record(const Row& row, engine::Node* target, const Callback& callback,
                          std::initializer_list<Arg> args) {
    Request r;
    r.function = row.function;
    for (const Arg& a : args) {
        if (a.kind == Arg::List)
            r.items = *a.list;
        else if (a.kind != Arg::Bytes)
            r.args.push_back(a.text());
    }
    r.target = target;
    r.callback = callback;
    _journal.push_back(std::move(r));
}

// Joins base and script without a separator, so one of the two must carry the slash. The game
// server's base is the login server of GCInfo, which the constructor first points to the system
// server.
std::string GCPacketUtil::addressOf(const Row& row, int localeType) const {
    GCInfo* info = GCInfo::getInstance();
    const std::string& base = row.server == gcpacket::Server::System  ? info->getSystemServer()
                              : row.server == gcpacket::Server::Image ? info->getImageServer()
                                                                      : info->getLoginServer();
    return base + row.script.at(localeType);
}

void GCPacketUtil::send(R id, engine::Node* target, std::initializer_list<Arg> args) {
    send(gcpacket::row(id), target, Callback(), args);
}

void GCPacketUtil::send(R id, const Callback& callback, std::initializer_list<Arg> args) {
    send(gcpacket::row(id), nullptr, callback, args);
}

// The common path of the table's requests. The journal entry comes first, so a request is recorded
// even when its reply is handled at once.
void GCPacketUtil::send(const Row& row, engine::Node* target, const Callback& callback,
                        std::initializer_list<Arg> args) {
    record(row, target, callback, args);
    const int locale = edition::current();
    // With extraArg 1 and the arguments "a", "b", the extra text is "b". The default -1, or an
    // index past the arguments, gives an empty text; the sign is tested before the cast, which
    // would turn -1 into a huge number.
    const std::string extra = row.extraArg >= 0 && static_cast<size_t>(row.extraArg) < args.size()
                                  ? args.begin()[row.extraArg].text()
                                  : "";
    const int type = row.type.at(locale);
    // A negative type leaves the previous request's type in _current, and setPacketInfo() does not
    // touch it either.
    if (type >= 0) _current.requestType = type;
    setPacketInfo(addressOf(row, locale), gcpacket::buildBody(row, args.begin(), args.size(), locale), target,
                  &GCPacketUtil::responseData, row.loadingKind,
                  row.loadingText > 0 ? netText(row.loadingText) : "", extra, callback);
    // Must follow setPacketInfo(), which resets the wheel flag to false.
    _current.wheel = row.wheel;
    // Shown before the send: a reply handled at once hides it again.
    if (row.wheel) ProgressManager::getInstance()->showProgressWheel();
    tryNetwork();
}

// Fills _current for the next tryNetwork(). Request type and stamp are not set here: the type
// comes from send(), the stamp from tryNetwork().
void GCPacketUtil::setPacketInfo(const std::string& url, const Json::Value& body, engine::Node* target,
                                 ReplyMember reply, int loadingKind, const std::string& loadingText,
                                 const std::string& extraText, const Callback& callback) {
    _current.url = url;
    _current.body = body;
    _current.setTarget(target);
    _current.reply = reply;
    _current.loadingKind = loadingKind;
    _current.loadingText = loadingText;
    _current.extraText = extraText;
    _current.callback = callback;
    _current.wheel = false;
}

void GCPacketUtil::tryNetwork() {
    _sendTime = static_cast<int>(std::time(nullptr));
    // Posts a copy, because the next request overwrites _current while this one may still be
    // waiting. The stamp goes into both, so code working from _current sees the stamp of the
    // latest request.
    auto packet = std::make_shared<Packet>(_current);
    packet->stamp = HttpClientHelper::getInstance()->takeStamp();
    _current.stamp = packet->stamp;
    post(packet);
}

// Shared by first sends and by the retry button of error popups. The loading image goes up before
// the send, so a reply handled at once can still remove it.
void GCPacketUtil::post(const std::shared_ptr<Packet>& packet) {
    GCLoadingManager::getInstance()->showLoadingImage(packet->loadingKind, packet->loadingText);
    // The callback captures the shared pointer by value, which keeps the packet and its retained
    // target alive until the callback is destroyed. The reply method is chosen by the packet, so a
    // retried request returns to the same method.
    GCHttpClientHelper::send(packet->url, packet->body,
                             // The instance that is current when the answer arrives.
                             [packet](engine::HttpClient* client, engine::HttpResponse* response) {
                                 GCPacketUtil* self = GCPacketUtil::getInstance();
                                 (self->*(packet->reply))(*packet, client, response);
                             });
}

void GCPacketUtil::requestRemoveFriend(engine::Node* n, const std::string& buddyId) {
    engine::log("removeFriend ID %s", buddyId.c_str());
    send(R::RemoveFriend, n, {buddyId});
}

// Fills in the player's own id and passes on to the form that takes an id.
void GCPacketUtil::requestWithDrawUser(engine::Node* n) {
    const std::string userId = GCInfo::getInstance()->getUserId();
    requestWithDrawUser(n, userId);
}

// ----- Side channels -----

void GCPacketUtil::requestCheckSystem(engine::Node* node) {
    const Row& row = gcpacket::row(R::CheckSystem);
    record(row, node, Callback(), {});
    const int locale = edition::current();
    setPacketInfo(addressOf(row, locale), gcpacket::buildBody(row, nullptr, 0, locale), node,
                  &GCPacketUtil::responseCheckSystem, row.loadingKind, netText(row.loadingText), "",
                  Callback());
    tryNetwork();
}

// Uses a packet of its own that carries just the target, so _current keeps describing the last
// ordinary request. The body is built before the upload starts, so the caller's picture buffer is
// needed only for this call. The journal entry has no arguments.
void GCPacketUtil::requestSetImage(engine::Node* node, const char* bytes, int length) {
    const Row& row = gcpacket::row(R::SetImage);
    const Arg args[] = {Arg(bytes, length)};
    record(row, node, Callback(), {});
    const int locale = edition::current();
    auto packet = std::make_shared<Packet>();
    packet->setTarget(node);
    GCHttpClientHelper::sendPhotoData(addressOf(row, locale), gcpacket::buildBody(row, args, 1, locale),
                                      [packet](engine::HttpClient* client, engine::HttpResponse* response) {
                                          GCPacketUtil::getInstance()->responseSetImageData(*packet, client,
                                                                                            response);
                                      });
}

// Goes straight to the HTTP helper, without a table row or a journal entry.
void GCPacketUtil::requestGetImageByUrl(const std::string& url, const Handler& handler,
                                        const std::string& tag) {
    GCHttpClientHelper::getPhoto(url, handler, tag);
}

// Shared by the two polls. The member pointers name each channel's own handler and stamp, so one
// poll does not replace the other's. Polls are not journalled, show no loading image and leave
// _current alone, so they can run beside an ordinary request.
void GCPacketUtil::sendPoll(R id, int arg, Handler GCPacketUtil::*slot, uint64_t GCPacketUtil::*stamp,
                            const Handler& handler) {
    const Row& row = gcpacket::row(id);
    const Arg args[] = {Arg(arg)};
    const int locale = edition::current();
    // Stored before the send, so a reply handled at once already finds its handler.
    this->*slot = handler;
    this->*stamp = HttpClientHelper::getInstance()->takeStamp();
    // The callback needs this request's own stamp; the member is overwritten by the next poll on
    // the same channel.
    const uint64_t sent = this->*stamp;
    GCHttpClientHelper::send(addressOf(row, locale), gcpacket::buildBody(row, args, 1, locale),
                             [slot, sent](engine::HttpClient* client, engine::HttpResponse* response) {
                                 if (HttpClientHelper::getInstance()->isStale(sent)) return;
                                 // The channel's newest handler takes the reply.
                                 const Handler& h = GCPacketUtil::getInstance()->*slot;
                                 // An empty handler means that the reply is dropped.
                                 if (h) h(client, response);
                             });
}

void GCPacketUtil::innerRequestLotteryDisplay(int timesNo, const Handler& handler) {
    sendPoll(R::LotteryDisplay, timesNo, &GCPacketUtil::_lotteryDisplayFunc,
             &GCPacketUtil::_lotteryDisplayStamp, handler);
}

void GCPacketUtil::innerRequestFranChiseNewMsg(int idxNo, const Handler& handler) {
    sendPoll(R::FranChiseNewMsg, idxNo, &GCPacketUtil::_franChiseNewMsgFunc,
             &GCPacketUtil::_franChiseNewMsgStamp, handler);
}

// ----- The reply side -----

bool GCPacketUtil::checkData(engine::HttpResponse* response, Json::Value& reply, bool systemCheck) {
    // parseData() fills the code, but it is not used here: only its success and the shape of the
    // reply count. The result code is read later from the reply itself.
    int code = 0;
    // A reply that is not an object cannot be read member by member.
    if (GCHttpClientHelper::parseData(response, code, reply) && reply.isObject()) return true;
    // The system check gets the default notice page here, so responseCheckSystem() simply returns
    // on false. For other requests the caller shows the network error.
    if (systemCheck) {
        const std::string url = GCInfo::getInstance()->getCdnServer() + "noti/notice_default.htm";
        gcShowPopUp(GCSystemWebViewLayer::create(this, url, 1, 0));
    }
    return false;
}

void GCPacketUtil::responseData(const Packet& packet, engine::HttpClient*, engine::HttpResponse* response) {
    // Wheel and loading image are cleared before the stale test, so a dropped reply does not leave
    // them on screen.
    ProgressManager::getInstance()->hideProgressWheel();
    GCLoadingManager::getInstance()->removeLoadingImage();
    // A stale reply ends here, before parsing, and so shows no popup and changes no screen.
    if (HttpClientHelper::getInstance()->isStale(packet.stamp)) return;
    Json::Value reply;
    if (!checkData(response, reply, false)) {
        netWorkError(packet);
        return;
    }
    const int code = replyval::resultOf(reply);
    if (code == 0) {
        checkRequestType(packet, reply);
        // Runs after the routing, and only for result 0.
        GameAdaptor::CheckAwardAndMissionComplete(reply);
    } else {
        handleResultCode(packet, code, reply);
    }
}

void GCPacketUtil::responseCheckSystem(const Packet& packet, engine::HttpClient*,
                                       engine::HttpResponse* response) {
    GCLoadingManager::getInstance()->removeLoadingImage();
    Json::Value reply;
    if (!checkData(response, reply, true)) return;
    // dynamic_cast on null gives null, so a login screen that has left and a target of another
    // class both end here without a message.
    auto* login = dynamic_cast<LoginLayer*>(packet.liveTarget());
    if (!login) return;
    const int code = replyval::resultOf(reply);
    if (code == 0) {
        std::string url = replyval::textOf(reply, "url");
        const int ok = replyval::intOf(reply, "btn_ok");
        const int game = replyval::intOf(reply, "btn_game");
        // The address comes from the reply; one that is not a web address is logged and replaced
        // by the default notice page. The two button values are passed on unchanged.
        if (!outsideurl::isWebAddress(url)) {
            engine::log("GCPacketUtil: system notice address refused: %s", url.c_str());
            url = GCInfo::getInstance()->getCdnServer() + "noti/notice_default.htm";
        }
        login->showSystem(url, ok, game);
    } else if (code == 101) {
        login->checkAppVersion();
    } else {
        createPopUpError(packet, code);
    }
}

void GCPacketUtil::responseSetImageData(const Packet& packet, engine::HttpClient*,
                                        engine::HttpResponse* response) {
    Json::Value reply;
    if (!GCHttpClientHelper::parseSendPhoto(response, reply) || !reply.isObject()) {
        netWorkError(packet);
        return;
    }
    engine::Node* target = packet.liveTarget();
    if (!target) {
        // Logged only when the packet had a target at all; without one there was no screen to
        // inform.
        if (packet.target) engine::log("GCPacketUtil: the picture's screen has left; answer dropped");
        return;
    }
    // This server's "result" is the reverse of the game server's: non-zero means stored.
    const bool stored = replyval::intOf(reply, "result") != 0;
    if (auto* edit = dynamic_cast<ProfileEditLayer*>(target)) {
        tellPictureStored(*edit, stored);
    } else if (auto* editJp = dynamic_cast<ProfileEditLayerJp*>(target)) {
        tellPictureStored(*editJp, stored);
    } else if (auto* popup = dynamic_cast<ProfilePicutreChangePopupLayerFacebook*>(target)) {
        // This popup is told by two separate calls, while the edit screens take a flag. A target
        // of another class ignores the answer.
        if (stored)
            popup->setPhotoImageComplete();
        else
            popup->setPhotoImageFail();
    }
}

// A successful reply whose type has no route is treated like a network failure, so a new request
// type needs a route as well as a table row.
void GCPacketUtil::checkRequestType(const Packet& packet, const Json::Value& reply) {
    if (!gcpacket::routeReply(*this, packet, reply)) netWorkError(packet);
}

// An empty packet has no live target, so the popup keeps its key-back manager even when the login
// screen is showing.
void GCPacketUtil::netWorkError() {
    netWorkError(Packet());
}

void GCPacketUtil::netWorkError(const Packet& packet) {
    // The button's action exits the game, so this popup is meant for failures after which play
    // cannot go on. For codes the player can recover from, use createPopUpError().
    GCPopUp* popup = GCPopUp::create(netText(1), [] { GCCommonUtil::exitGame(); });
    if (popup && dynamic_cast<LoginLayer*>(packet.liveTarget())) popup->removeKeyBackManager();
    // Journalled beside the game's popups: this one ends the game.
    engine::Journal::instance().record("popup", "GCPopUp network error");
    gcShowPopUp(popup);
}

// ----- Result codes -----

namespace {

// Codes with actions of their own; any other shows its popup and then the screen's own steps.
struct CodeAction {
    int code;
    bool popUp;  // the code's error popup first
    void (*act)(GCPacketUtil& self, const GCPacketUtil::Packet& packet, const Json::Value& reply);
};

// For rows whose popup is all there is; act is then non-null in each row and can be called without
// a test.
void none(GCPacketUtil&, const GCPacketUtil::Packet&, const Json::Value&) {}

// popUp is false where the action gives its own message or needs none. Code 45 puts the reply's
// withdrawal_date into the popup text, 102 passes app_url to a live login screen without a popup,
// and 4113 shows a toast. The lambdas capture nothing, which lets them convert to plain function
// pointers.
const CodeAction kCodeActions[] = {
    {1, false,
     [](GCPacketUtil& self, const GCPacketUtil::Packet& p, const Json::Value&) { self.netWorkError(p); }},
    {43, true, &none},
    {45, false,
     [](GCPacketUtil& self, const GCPacketUtil::Packet& p, const Json::Value& r) {
         self.createPopUpErrorWithParam(p, 45, replyval::textOf(r, "withdrawal_date"));
     }},
    {102, false,
     [](GCPacketUtil&, const GCPacketUtil::Packet& p, const Json::Value& r) {
         if (auto* login = dynamic_cast<LoginLayer*>(p.liveTarget()))
             login->needUpdateAppVersion(replyval::textOf(r, "app_url"));
     }},
    {111, true, &none},
    {3106, true, &none},
    {4113, false,
     [](GCPacketUtil& self, const GCPacketUtil::Packet&, const Json::Value&) {
         self.createToastError(4113);
     }},
};

}  // namespace

// The first matching row wins and ends the search. Listed or not, each code finishes with the
// screen's own steps.
void GCPacketUtil::handleResultCode(const Packet& packet, int code, const Json::Value& reply) {
    for (const CodeAction& a : kCodeActions) {
        if (a.code != code) continue;
        if (a.popUp) createPopUpError(packet, code);
        a.act(*this, packet, reply);
        // The target is looked up again after the action, and is null if the screen is no longer
        // in the running scene.
        gcpacket::afterErrorCode(packet.liveTarget(), code);
        return;
    }
    createPopUpError(packet, code);
    gcpacket::afterErrorCode(packet.liveTarget(), code);
}

// Uses _current, the latest request, so a retry button would repeat that one. A reply method
// should pass its own packet instead.
GCPopUp* GCPacketUtil::createPopUpError(int code) {
    return createPopUpError(_current, code);
}

GCPopUp* GCPacketUtil::createPopUpError(const Packet& packet, int code) {
    return showError(packet, code, nullptr);
}

GCPopUp* GCPacketUtil::createPopUpErrorWithParam(const Packet& packet, int code, const std::string& param) {
    return showError(packet, code, &param);
}

GCPopUp* GCPacketUtil::showError(const Packet& packet, int code, const std::string* param) {
    // Must be set before the popup is built: getErrorFunction() copies this code into the action
    // for button type 4.
    _lastErrorCode = code;
    const GCNetWorkErrorCodeData* row = GCClientTextDb::getInstance()->getNetWorkErrorData(code);
    // A row's message takes the parameter when there is one.
    auto message = [&](int n) {
        const std::string text = netText(n);
        return param ? fmtChecked(text, param->c_str()) : text;
    };
    GCPopUp* popup = nullptr;
    // Numbers below 1 mean that a part is absent. Content 5, ok 6 and cancel 0 give a popup with
    // one captioned button; content 5 alone gives the default popup, whose action does nothing.
    // With no row, or no content, text 2 is shown with the code put in.
    if (row && row->errorContent >= 1 && row->errorOkButtonMsg >= 1 && row->errorCancelButtonMsg >= 1) {
        popup = GCPopUp::createWithButtonMsg(
            message(row->errorContent), netText(row->errorOkButtonMsg), netText(row->errorCancelButtonMsg),
            getErrorFunction(packet, row->okButtonType), getErrorFunction(packet, row->cancelButtonType));
    } else if (row && row->errorContent >= 1 && row->errorOkButtonMsg >= 1) {
        popup = GCPopUp::createWithButtonMsg(message(row->errorContent), netText(row->errorOkButtonMsg),
                                             getErrorFunction(packet, row->okButtonType));
    } else if (row && row->errorContent >= 1) {
        popup = GCPopUp::create(message(row->errorContent), [] {});
    } else {
        popup = GCPopUp::create(fmtChecked(netText(2), code), [] {});
    }
    if (!popup) return nullptr;
    if (dynamic_cast<LoginLayer*>(packet.liveTarget())) popup->removeKeyBackManager();
    // Without a running scene the popup is returned but attached to nothing. Null is returned only
    // when its creation failed.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(popup, kErrorZOrder);
    return popup;
}

// Uses the same text row and the same fallback as showError(), but a toast has no buttons, so the
// row's button types are ignored.
void GCPacketUtil::createToastError(int code) {
    _lastErrorCode = code;
    const GCNetWorkErrorCodeData* row = GCClientTextDb::getInstance()->getNetWorkErrorData(code);
    const std::string text =
        row && row->errorContent >= 1 ? netText(row->errorContent) : fmtChecked(netText(2), code);
    ToastManager::getInstance()->showToast("", text);
}

std::function<void()> GCPacketUtil::getErrorFunction(const Packet& packet, int type) {
    // The action may run long after the reply's packet is gone, so it keeps a copy, which also
    // retains the target until the action is destroyed.
    auto copy = std::make_shared<Packet>(packet);
    switch (type) {
        case 1:
            return [] { GCCommonUtil::exitGame(); };
        case 2:
            // This popup's own request, with a new stamp.
            return [copy] {
                // Each press posts a fresh copy with its own stamp. The stored copy stays as it
                // was, and the old stamp is not reused, since the reply could then be taken for
                // stale.
                auto again = std::make_shared<Packet>(*copy);
                again->stamp = HttpClientHelper::getInstance()->takeStamp();
                GCPacketUtil* self = GCPacketUtil::getInstance();
                self->_sendTime = static_cast<int>(std::time(nullptr));
                self->post(again);
            };
        case 3:
            return [copy] {
                // Tested when the button is pressed, not when the popup is made, as the screen may
                // have left in between.
                if (engine::Node* target = copy->liveTarget()) target->removeFromParent();
            };
        case 4: {
            // Copied now, because another error may change _lastErrorCode before the press. Only
            // 3012 has an effect; with any other code this button does nothing more.
            const int code = _lastErrorCode;
            return [code] {
                if (code == 3012) GameAdaptor::SetFranchiseMap(false);
            };
        }
        default:
            // Unknown types give an action that does nothing, so the popup receives a callable
            // function in each case.
            return [] {};
    }
}
