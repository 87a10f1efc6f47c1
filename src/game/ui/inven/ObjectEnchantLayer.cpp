/*
 * Drives an enchant from the choice of object to its replacement. The window switches between two
 * child screens by _state, while the storage list, confirmation, animation and outcome are
 * separate nodes put on the running scene that report back through callbacks. _objectNo, _endTime
 * and _costIndex carry the choice from one step to the next, and the _result fields hold the
 * server's answer until the animation ends. _objectNo must stay the old object's number until the
 * cost is spent and the success screen is created, since both read it.
 */
#include "game/ui/inven/ObjectEnchantLayer.h"

#include "base/util/DownFileUtils.h"
#include "base/util/JsonValue.h"
#include "db/DataDB.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "game/manager/ArmatureDataPoolManager.h"
#include "game/manager/InvenObjectManager.h"
#include "game/manager/ServerManager.h"
#include "game/manager/SoundManager.h"
#include "game/object/FixedObject.h"
#include "game/ui/SceneDelegates.h"
#include "game/ui/control/ControlRows.h"
#include "game/ui/inven/ObjectEnchantScreens.h"
#include "game/ui/popup/BasePopupLayer.h"
#include "game/ui/popup/ObjectEnchantCheckPopupLayer.h"
#include "game/user/PlayerUser.h"
#include "network/requests/ItemRequests.h"

using namespace engine;

namespace {
const fullscreen::FrameRow& frameRow() {
    return fullscreen::row(fullscreen::Kind::ObjectEnchant);
}

// Takes null, so the result of a create() can be passed on unchecked; without a node or a running
// scene nothing is shown.
void addToRunningScene(Node* node) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (node && scene) scene->addChild(node);
}

std::string uiPath(const std::string& name) {
    return DownFileUtils::getInstance()->getUiPath(name);
}

// Allocates a window, builds it with one of its initialisers and marks it for release; null (the
// half-built window destroyed) when the initialiser fails.
template <class Init>
ObjectEnchantLayer* made(Init init) {
    auto* window = new ObjectEnchantLayer();
    if (!init(window)) {
        delete window;
        return nullptr;
    }
    window->autorelease();
    return window;
}

// A server time of the reply as device time; 0 stays 0.
long deviceTime(const Json::Value& reply, const char* key) {
    // 0 is tested before the conversion, so that it is not shifted into what looks like a real
    // time.
    const long server = static_cast<long>(replyval::int64Of(reply, key));
    return server == 0 ? 0 : ServerManager::getInstance()->getTime(server);
}
}  // namespace

const std::vector<std::string>& ObjectEnchantLayer::armatureFiles() {
    // The constructor and the destructor walk this same list, which keeps every registration
    // paired with a removal.
    static const std::vector<std::string> kFiles = {
        "objectenchant_anim/enchant.ExportJson", "objectenchant_anim/engineer_fail.ExportJson",
        "objectenchant_anim/engineer_suc.ExportJson", "objectenchant_anim/touchanimation.ExportJson"};
    return kFiles;
}

ObjectEnchantLayer::ObjectEnchantLayer() : _sheets(std::make_unique<fullscreen::Sheets>(frameRow())) {
    for (const std::string& file : armatureFiles())
        ArmatureDataPoolManager::getInstance()->addArmatureFileInfo(uiPath(file));
}

ObjectEnchantLayer::~ObjectEnchantLayer() {
    // Releases the sheets ahead of the armature files. Left to the member's own destruction, they
    // would go only after this body has finished.
    _sheets.reset();
    for (const std::string& file : armatureFiles())
        ArmatureDataPoolManager::getInstance()->removeArmatureFileInfo(uiPath(file));
}

// ---- construction ----

ObjectEnchantLayer* ObjectEnchantLayer::create() {
    // Number 0 opens the select screen, and the null delegate makes shuffleEnd() update the
    // storage itself.
    return made([](ObjectEnchantLayer* w) { return w->init(nullptr, 0, 0); });
}

ObjectEnchantLayer* ObjectEnchantLayer::createWithFarmObject(ObjectEnchantDelegate* delegate,
                                                             FixedObject* object) {
    return made([=](ObjectEnchantLayer* w) { return w->initWithFarmObject(delegate, object); });
}

ObjectEnchantLayer* ObjectEnchantLayer::createWithStoreObject(ObjectEnchantDelegate* delegate,
                                                              FixedObject* object) {
    return made([=](ObjectEnchantLayer* w) { return w->initWithStoreObject(delegate, object); });
}

ObjectEnchantLayer* ObjectEnchantLayer::createWithInvenObject(ObjectEnchantDelegate* delegate,
                                                              InvenUnit* unit) {
    return made([=](ObjectEnchantLayer* w) { return w->initWithInvenObject(delegate, unit); });
}

bool ObjectEnchantLayer::initWithFarmObject(ObjectEnchantDelegate* delegate, FixedObject* object) {
    // Kept as a plain pointer; which of the three pointers is set later decides the request and
    // the delegate call. A null object yields number 0, so the window starts on the select screen.
    _farmObject = object;
    return init(delegate, object ? object->getNo() : 0, object ? object->getEndTime() : 0);
}

bool ObjectEnchantLayer::initWithStoreObject(ObjectEnchantDelegate* delegate, FixedObject* object) {
    _storeObject = object;
    return init(delegate, object ? object->getNo() : 0, object ? object->getEndTime() : 0);
}

bool ObjectEnchantLayer::initWithInvenObject(ObjectEnchantDelegate* delegate, InvenUnit* unit) {
    _invenObject = unit;
    return init(delegate, unit ? unit->getNo() : 0, unit ? unit->getEndTime() : 0);
}

bool ObjectEnchantLayer::init(ObjectEnchantDelegate* delegate, int objectNo, long long endTime) {
    // This is the one step that can fail the window. A screen that could not be created stays null
    // and is skipped wherever it is used.
    if (!fullscreen::initBlack(this)) return false;
    _delegate = delegate;
    _objectNo = objectNo;
    _endTime = endTime;
    const fullscreen::FrameRow& row = frameRow();
    _frame = fullscreen::build(this, row, [this](Ref* sender) { menuCloseCallback(sender); });
    _selectLayer = ObjectEnchantSelectLayer::create([this] { select(); });
    _mainLayer = ObjectEnchantMainLayer::create([this] { buy1(); }, [this] { buy2(); });
    for (Node* screen : {static_cast<Node*>(_selectLayer), static_cast<Node*>(_mainLayer)}) {
        if (!screen) continue;
        // Both screens start hidden; setState() below then shows the one that fits.
        screen->setVisible(false);
        addChild(screen);
    }
    _bars = fullscreen::addBars(this, row);
    // With an object given, the main screen is filled before it is shown; otherwise the player
    // picks one first.
    if (_objectNo > 0) {
        if (_mainLayer) _mainLayer->setObject(_objectNo);
        setState(2);
    } else {
        setState(1);
    }
    return true;
}

// ---- owners after a success ----

void ObjectEnchantLayer::showObject(int objectNo, long long endTime) {
    _objectNo = objectNo;
    _endTime = endTime;
    if (_mainLayer) _mainLayer->setObject(_objectNo);
}

void ObjectEnchantLayer::setFarmObject(FixedObject* object) {
    // Null only clears the pointer: the number, the end time and the main screen keep the previous
    // object. The same holds for the two setters below.
    _farmObject = object;
    if (object) showObject(object->getNo(), object->getEndTime());
}

void ObjectEnchantLayer::setStoreObject(FixedObject* object) {
    _storeObject = object;
    if (object) showObject(object->getNo(), object->getEndTime());
}

void ObjectEnchantLayer::setInvenObject(InvenUnit* unit) {
    _invenObject = unit;
    if (unit) showObject(unit->getNo(), unit->getEndTime());
}

// ---- screens ----

void ObjectEnchantLayer::setState(int state) {
    _state = state;
    // Any other value leaves the visible screen as it is, but the back key stops closing the
    // window, because onKeyReleased() accepts only 1 and 2.
    if (state != 1 && state != 2) return;
    if (_selectLayer) _selectLayer->setVisible(state == 1);
    if (_mainLayer) _mainLayer->setVisible(state == 2);
}

void ObjectEnchantLayer::menuCloseCallback(Ref*) {
    SoundManager::getInstance()->playSoundByNo(kCloseSound, false);
    fullscreen::close(this, frameRow());
}

void ObjectEnchantLayer::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK && (_state == 1 || _state == 2))
        fullscreen::close(this, frameRow());
}

// ---- the flow ----

void ObjectEnchantLayer::select() {
    // The list gets this window as its delegate and answers through
    // enchantObjectInvenItemEnchant().
    addToRunningScene(EnchantObjectInvenLayer::create(this));
}

void ObjectEnchantLayer::enchantObjectInvenItemEnchant(EnchantObjectInvenLayer*, const std::string& unitId) {
    // The list hands over an id, not a pointer, so the unit is looked up now. If it no longer
    // exists, the current screen and object stay unchanged.
    InvenUnit* unit = InvenObjectManager::getInstance()->getById(unitId);
    if (!unit) {
        log("[ObjectEnchantLayer] no storage unit %s", unitId.c_str());
        return;
    }
    setInvenObject(unit);
    setState(2);
}

void ObjectEnchantLayer::buy1() {
    buy(1);
}

void ObjectEnchantLayer::buy2() {
    buy(2);
}

void ObjectEnchantLayer::buy(int index) {
    // Remembered because the confirmation, the request and the spending after the reply come later
    // and all read the cost through this index.
    _costIndex = index;
    addToRunningScene(ObjectEnchantCheckPopupLayer::create(
        _objectNo, getCostInfo(index), [this](Ref* sender) { buyCheckYesCallback(sender); }));
}

CostInfo ObjectEnchantLayer::getCostInfo(int index) const {
    // Looked up afresh on each call, so the costs follow the shown object once a success has
    // replaced it.
    ObjectEnchantData* enchant = DataDB::getInstance()->getObjectEnchantData(_objectNo);
    if (!enchant) return CostInfo::ZERO;
    if (index == 1) return enchant->getCostInfo1();
    if (index == 2) return enchant->getCostInfo2();
    return CostInfo::ZERO;
}

void ObjectEnchantLayer::buyCheckYesCallback(Ref*) {
    const CostInfo cost = getCostInfo(_costIndex);
    // Affordability is tested on confirmation, not when the popup opens. If the player lacks the
    // cost, a popup says so and no request is sent.
    if (PlayerUser::getInstance()->isCostLack(cost)) {
        addToRunningScene(BasePopupLayer::createWithCostLack(cost, [](Ref*) {}));
        return;
    }
    // The farm object takes precedence over the store object. The last branch serves a storage
    // unit with or without a delegate, and identifies it by number and end time instead of by
    // pointer.
    if (_farmObject)
        sendDataFarmObjectEnchantRequest(_farmObject, _costIndex);
    else if (_storeObject)
        sendDataStoreObjectEnchantRequest(_storeObject, _costIndex);
    else
        sendDataInvenObjectEnchantRequest(_objectNo, _endTime, _costIndex);
}

// The three senders share one shape: the handler is bound to its reply method here, and nothing is
// sent when it cannot be created.
void ObjectEnchantLayer::sendDataFarmObjectEnchantRequest(FixedObject* object, int costIndex) {
    if (auto* request = ObjectEnchantHandlerFarm::create(
            object, costIndex,
            controlrow::replyTo(this, &ObjectEnchantLayer::onRecvDataFarmObjectEnchantRequest)))
        request->requestWithBlock();
}

void ObjectEnchantLayer::sendDataStoreObjectEnchantRequest(FixedObject* object, int costIndex) {
    if (auto* request = ObjectEnchantHandlerStore::create(
            object, costIndex,
            controlrow::replyTo(this, &ObjectEnchantLayer::onRecvDataStoreObjectEnchantRequest)))
        request->requestWithBlock();
}

void ObjectEnchantLayer::sendDataInvenObjectEnchantRequest(int objectNo, long long endTime, int costIndex) {
    if (auto* request = ObjectEnchantHandlerInven::create(
            objectNo, static_cast<int64_t>(endTime), costIndex,
            controlrow::replyTo(this, &ObjectEnchantLayer::onRecvDataInvenObjectEnchantRequest)))
        request->requestWithBlock();
}

bool ObjectEnchantLayer::acceptReply(RequestHandler* request) {
    if (!controlrow::accepted(request)) return false;
    // Spent on any accepted reply, even when the enchant itself fails. The price comes from the
    // record of _objectNo, so this has to run before showObject() moves that to the new object.
    PlayerUser::getInstance()->minusCost(getCostInfo(_costIndex));
    _resultObjectNo = replyval::intOf(request->getResponseData(), "obj_no");
    return true;
}

void ObjectEnchantLayer::onRecvDataFarmObjectEnchantRequest(RequestHandler* request) {
    if (!acceptReply(request)) return;
    const Json::Value& reply = request->getResponseData();
    // Only the farm reply brings these fields. They are parked here because the delegate is not
    // called until the animation has finished.
    _resultObjectState = replyval::intOf(reply, "obj_state");
    _resultGrowStart = deviceTime(reply, "grow_start");
    _resultGrowEnd = deviceTime(reply, "grow_end");
    _resultHelpState = replyval::intOf(reply, "help_state");
    shuffle();
}

void ObjectEnchantLayer::onRecvDataStoreObjectEnchantRequest(RequestHandler* request) {
    onRecvDataInvenObjectEnchantRequest(request);
}

void ObjectEnchantLayer::onRecvDataInvenObjectEnchantRequest(RequestHandler* request) {
    if (!acceptReply(request)) return;
    // Zeroed so that the getters don't return values left from an earlier farm reply.
    _resultObjectState = 0;
    _resultGrowStart = 0;
    _resultGrowEnd = 0;
    _resultHelpState = 0;
    shuffle();
}

void ObjectEnchantLayer::shuffle() {
    addToRunningScene(ObjectEnchantShuffleLayer::create([this] { shuffleEnd(); }));
}

void ObjectEnchantLayer::shuffleEnd() {
    // A number of 0 or less means the enchant failed: the object stays as it was and the delegate
    // isn't told, though the cost is already spent.
    if (_resultObjectNo <= 0) {
        addToRunningScene(ObjectEnchantFailLayer::create());
        return;
    }
    // Created before the swap, while _objectNo still names the old object; the delegate may change
    // it by handing the replacement back.
    addToRunningScene(ObjectEnchantSuccessLayer::create(_objectNo, _resultObjectNo));
    if (_delegate) {
        if (_farmObject)
            _delegate->farmObjectEnchantSuccess(this, _farmObject, _resultObjectNo, _resultObjectState,
                                                _resultGrowStart, _resultGrowEnd, _resultHelpState);
        else if (_storeObject)
            _delegate->storeObjectEnchantSuccess(this, _storeObject, _resultObjectNo);
        else if (_invenObject)
            _delegate->invenObjectEnchantSuccess(this, _invenObject, _resultObjectNo);
        // With a delegate the replacement is its task. Going on would take the old object from
        // storage and add the new one here as well.
        return;
    }
    // No owner: the window swaps the storage units itself and follows the new one (the old unit may
    // be gone once its count reaches 0).
    InvenObjectManager* objects = InvenObjectManager::getInstance();
    // The new unit keeps the old one's end time, so a timed object is replaced by one that ends at
    // the same moment.
    const long endTime = static_cast<long>(_endTime);
    // Moves a single piece: a unit of 3 drops to 2 and the result's unit gains 1.
    objects->addNum(_objectNo, endTime, -1);
    objects->addNum(_resultObjectNo, endTime, 1);
    // Fetched after the addition, since the result's unit may not have existed before it.
    _invenObject = objects->get(_resultObjectNo, endTime);
    // Puts the new object on the main screen, so a further enchant starts from its number and its
    // costs.
    showObject(_resultObjectNo, _endTime);
}
