#include "Play.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <typeinfo>
#include <utility>

#include "PlayFiles.h"
#include "base/ui/TouchBlockLayer.h"
#include "db/DataDB.h"
#include "engine/2d/MenuItem.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "game/area/Area.h"
#include "game/manager/AreaManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/InvenMaterialManager.h"
#include "game/manager/InvenUnit.h"
#include "game/object/FixedObject.h"
#include "game/object/FixedObjectKeep.h"
#include "game/ui/popup/PopupLayer.h"
#include "game/ui/shop/ProductSelectItem.h"
#include "game/ui/shop/ShopItem.h"
#include "game/user/PlayerUser.h"
#include "host/StopSignals.h"
#include "network/HttpClientHelper.h"
#include "scene/UserGame.h"
#include "test/DemoServer.h"
#include "test/DemoServerLogin.h"

using namespace engine;

namespace {

// A tap, buy or move waits this long in virtual seconds for its target.
constexpr double kTargetWait = 30;

bool shownOnScreen(const Node* node) {
    for (const Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return node->isRunning();
}

Vec2 worldCenter(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

// Whether the node's centre is in the window (a list scrolled past it shows it nowhere).
bool centredInWindow(const Node* node) {
    const Size win = Director::getInstance()->getWinSize();
    const Vec2 c = worldCenter(node);
    return c.x >= 0 && c.y >= 0 && c.x <= win.width && c.y <= win.height;
}

// The first visible running node that passes the test, depth first.
template <class Test>
Node* findShownIf(Node* node, const Test& test) {
    if (!node || !node->isVisible()) return nullptr;
    if (node->isRunning() && test(node)) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findShownIf(child, test)) return found;
    }
    return nullptr;
}

// The first node below `node` (itself included) that passes the test, shown or not, depth first.
template <class Test>
Node* findIf(Node* node, const Test& test) {
    if (!node) return nullptr;
    if (test(node)) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findIf(child, test)) return found;
    }
    return nullptr;
}

// The topmost visible node of that name: the last one drawn, so a popup's button wins over a
// button of the same frame on the window below.
Node* findShown(Node* node, const std::string& name) {
    Node* last = nullptr;
    findShownIf(node, [&](Node* n) {
        if (n->getName() == name) last = n;
        return false;
    });
    return last;
}

// A button a player can press: an enabled menu item (a toggle's state is its toggle's part) or an
// enabled control.
bool pressable(const Node* node) {
    if (auto* item = dynamic_cast<const MenuItem*>(node))
        return item->isEnabled() && !dynamic_cast<const MenuItemToggle*>(node->getParent());
    auto* control = dynamic_cast<const extension::Control*>(node);
    return control && control->isEnabled();
}

// The text of the first visible label on the button, wherever it sits below it (a control's title,
// the caption on a toggle's shown state or on an item's picture).
const Label* captionOf(Node* button) {
    return static_cast<const Label*>(findShownIf(button, [](Node* c) {
        auto* label = dynamic_cast<Label*>(c);
        return label && !label->getString().empty();
    }));
}

// The topmost visible enabled button with a label of that caption on it: the last one drawn, so a
// popup's button wins over the same caption on the screen below.
Node* findCaptioned(Node* scene, const std::string& caption) {
    Node* last = nullptr;
    findShownIf(scene, [&](Node* n) {
        if (pressable(n) && findShownIf(n, [&](Node* c) {
                auto* label = dynamic_cast<Label*>(c);
                return label && label->getString() == caption;
            }))
            last = n;
        return false;
    });
    return last;
}

// A shown list that holds an enabled button of that caption out of sight (a list hides the rows
// scrolled away) is scrolled to put it in the middle of its view, as a player drags it there. True
// when a list was scrolled.
bool scrollCaptionedIntoView(Node* scene, const std::string& caption) {
    auto captioned = [&](Node* n) {
        return pressable(n) && findIf(n, [&](Node* c) {
                   auto* label = dynamic_cast<Label*>(c);
                   return label && label->getString() == caption;
               });
    };
    Node* found = findShownIf(scene, [&](Node* n) {
        auto* list = dynamic_cast<extension::ScrollView*>(n);
        return list && findIf(list->getContainer(), captioned);
    });
    auto* list = static_cast<extension::ScrollView*>(found);
    if (!list) return false;
    Node* container = list->getContainer();
    const Vec2 centre = container->convertToNodeSpace(worldCenter(findIf(container, captioned)));
    const Vec2 lowest = list->minContainerOffset(), highest = list->maxContainerOffset();
    Vec2 offset = list->getContentOffset();
    const auto direction = list->getDirection();
    const bool across = direction == extension::ScrollView::Direction::HORIZONTAL ||
                        direction == extension::ScrollView::Direction::BOTH;
    const bool down = direction == extension::ScrollView::Direction::VERTICAL ||
                      direction == extension::ScrollView::Direction::BOTH;
    if (across) offset.x = std::min(std::max(list->getViewSize().width / 2 - centre.x, lowest.x), highest.x);
    if (down) offset.y = std::min(std::max(list->getViewSize().height / 2 - centre.y, lowest.y), highest.y);
    if (offset == list->getContentOffset()) return false;
    list->setContentOffset(offset, false);
    return true;
}

// What a product selection cell stands for: the object of its tag, or for a cell of the product
// itself (a costume, a background: no tag) the number the product gives.
int selectionNumber(const ProductSelectItem* cell) {
    if (cell->getTag() != Node::INVALID_TAG) return cell->getTag();
    ProductData* product = DataDB::getInstance()->getProductData(cell->getNo());
    return product ? product->getRewardInfo().no : Node::INVALID_TAG;
}

// A shop cell of the product, or a product selection cell of the object, whose centre is in the
// window.
Node* findNumberedCell(Node* scene, play::StepKind kind, int number) {
    return findShownIf(scene, [&](Node* n) {
        auto* cell = dynamic_cast<ProductSelectItem*>(n);
        const bool match =
            kind == play::StepKind::TapProduct
                ? dynamic_cast<ShopItem*>(n) && static_cast<ShopItem*>(n)->getProductNo() == number
                : cell && selectionNumber(cell) == number;
        return match && centredInWindow(n);
    });
}

// Where a finger takes hold of a floating object: its picture, or the ring of its menu bar when
// that is shown (the ring's hole and its buttons do not drag). Searched straight down from the
// object's centre, below the buttons; a little into the ring so the point is not on its rim.
bool grabPoint(FixedObject* object, Vec2* point) {
    const Vec2 centre = object->getParent()->convertToWorldSpace(object->getPosition());
    Touch probe;
    const auto holds = [&](const Vec2& p) {
        probe.setTouchInfo(0, p);
        return object->containsTouch(&probe);
    };
    constexpr float kStep = 4, kReach = 800, kInto = 12;
    for (float d = 0; d <= kReach; d += kStep) {
        const Vec2 p = centre + Vec2(0, -d);
        if (!holds(p)) continue;
        const Vec2 deeper = p + Vec2(0, -kInto);
        *point = holds(deeper) ? deeper : p;
        return true;
    }
    return false;
}

UserGame* shop() {
    auto* game = dynamic_cast<UserGame*>(GameManager::getInstance()->getCurrentGame());
    return game && game->isLogined() ? game : nullptr;
}

// The logged-in game scene: the own shop or a visit.
MyGame* loggedIn() {
    MyGame* game = GameManager::getInstance()->getCurrentGame();
    return game && game->isLogined() ? game : nullptr;
}

// The object held over the current area: being inserted or moved.
FixedObject* heldObject() {
    Area* area = shop() ? AreaManager::getInstance()->getCurrArea() : nullptr;
    if (!area) return nullptr;
    return area->getInsertedObject() ? area->getInsertedObject() : area->getEditedObject();
}

// A game-server request awaiting its reply, or any request (the framework's too) whose answer has not
// reached its callback yet.
bool requestInFlight() {
    return HttpClientHelper::getInstance()->getHandlerCount() > 0 ||
           HttpClient::getInstance()->getPendingCount() > 0;
}

double wallSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The touch blocks of blocking requests still up under the node (scenes and popups derive from
// the same layer class; a request's block is the class itself).
int touchBlocks(const Node* node) {
    if (!node) return 0;
    int n = typeid(*node) == typeid(TouchBlockLayer) ? 1 : 0;
    for (const Node* child : node->getChildren()) n += touchBlocks(child);
    return n;
}

// An unnamed button as the summary lists it: its class, its centre on screen and its caption.
std::string unnamedEntry(Node* button) {
    const Vec2 c = worldCenter(button);
    char at[48];
    std::snprintf(at, sizeof at, " at %d,%d", static_cast<int>(c.x), static_cast<int>(c.y));
    std::string entry = popupart::className(button) + at;
    if (const Label* caption = captionOf(button)) entry += " \"" + caption->getString() + "\"";
    return entry;
}

// What a screenshot shows, for the tests to probe: the texts of the labels on screen, the popups up
// (closing ones too) and the buttons in the window that a play cannot tap by name, depth first, and
// the state of each object number on the current area (its first copy, the one a tap reaches).
Json::Value shotView() {
    Json::Value labels(Json::arrayValue), popups(Json::arrayValue), states(Json::objectValue);
    Json::Value unnamed(Json::arrayValue);
    findShownIf(Director::getInstance()->getRunningScene(), [&](Node* n) {
        if (pressable(n) && n->getName().empty() && centredInWindow(n)) unnamed.append(unnamedEntry(n));
        if (auto* label = dynamic_cast<Label*>(n)) {
            if (!label->getString().empty()) labels.append(label->getString());
        } else if (dynamic_cast<PopupLayer*>(n)) {
            popups.append(popupart::className(n));
        }
        return false;
    });
    if (Area* area = loggedIn() ? AreaManager::getInstance()->getCurrArea() : nullptr) {
        for (FixedObject* o : area->getObjectList()) {
            const std::string no = std::to_string(o->getNo());
            if (!states.isMember(no)) states[no] = o->getState();
        }
    }
    Json::Value view(Json::objectValue);
    view["labels"] = labels;
    view["popups"] = popups;
    view["object_states"] = states;
    view["unnamed_buttons"] = unnamed;
    return view;
}

// The summary as its file holds it. Labels, captions, failures and journal lines may hold bytes that
// are not UTF-8 (a script's text, a reply); the summary is always well-formed, those bytes written
// as U+FFFD.
std::string summaryText(const Json::Value& summary) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return engine::StringUtils::validUTF8(Json::writeString(builder, summary));
}

Json::Value lines(const std::vector<std::string>& list) {
    Json::Value out(Json::arrayValue);
    for (const auto& l : list) out.append(l);
    return out;
}

}  // namespace

namespace {
// The digits of the shots' numbers: enough for every screenshot step of the roads and a failure's.
int shotDigitsFor(const std::vector<play::Step>& steps) {
    size_t shots = 0;
    for (const play::Step& step : steps) shots += step.kind == play::StepKind::Screenshot;
    return playfiles::shotDigits(shots + 1);
}
}  // namespace

PlayRunner::PlayRunner(std::vector<play::Step> steps, std::string shotsDir)
    : _steps(std::move(steps)), _shotsDir(std::move(shotsDir)) {
    _roadEnds.push_back(_steps.size());
    _roadAt.push_back(0);
    _shotDigits = shotDigitsFor(_steps);
}

void PlayRunner::addRoad(const std::vector<play::Step>& road) {
    _roadAt.push_back(_steps.size());
    _steps.insert(_steps.end(), road.begin(), road.end());
    _roadEnds.push_back(_steps.size());
    _shotDigits = shotDigitsFor(_steps);
}

void PlayRunner::failBeforeStart(const std::string& why) {
    _failed = true;
    _failedBeforeStart = true;
    _done = true;
    _failure = why;
}

size_t PlayRunner::roadOf(size_t index) const {
    size_t road = 0;
    while (road + 1 < _roadEnds.size() && index >= _roadEnds[road]) ++road;
    return road;
}

bool PlayRunner::roadHasWindow(size_t road, const play::Step& window) const {
    for (size_t i = roadBegin(road); i < _roadEnds[road]; ++i)
        if (_steps[i].kind == play::StepKind::Window && _steps[i].shown == window.shown &&
            _steps[i].name == window.name)
            return true;
    return false;
}

const play::Step* PlayRunner::reached() const {
    if (_failedBeforeStart) return nullptr;
    if (_index < _roadEnds[_road]) return &_steps[_index];
    return _roadEnds[_road] > roadBegin(_road) ? &_steps[_roadEnds[_road] - 1] : nullptr;
}

Json::Value PlayRunner::player() const {
    Json::Value p(Json::objectValue);
    auto* user = PlayerUser::getInstance();
    p["level"] = user->getLevel();
    p["xp"] = static_cast<Json::Int64>(user->getXp());
    p["gold"] = user->getGold();
    p["ruby"] = user->getRuby();
    // The ingredient stock by number, the ones held at all.
    Json::Value stock(Json::objectValue);
    for (const InvenUnit* unit : InvenMaterialManager::getInstance()->getList())
        if (unit->getNum() > 0) stock[std::to_string(unit->getNo())] = unit->getNum();
    p["ingredients"] = stock;
    return p;
}

// Every placed object of every area: number, server tile, direction and state, with what a keep
// holds and has sold.
Json::Value PlayRunner::areas() const {
    Json::Value out(Json::objectValue);
    for (Area* area : AreaManager::getInstance()->getList()) {
        Json::Value list(Json::arrayValue);
        for (FixedObject* o : area->getObjectList()) {
            Json::Value e(Json::objectValue);
            e["no"] = o->getNo();
            e["x"] = static_cast<int>(o->getTileCoordNet().x);
            e["y"] = static_cast<int>(o->getTileCoordNet().y);
            e["dir"] = o->getDirection();
            e["state"] = o->getState();
            if (auto* keep = dynamic_cast<FixedObjectKeep*>(o)) {
                e["food_no"] = keep->getFoodNo();
                e["food_count"] = keep->getFoodCount();
                e["sold"] = keep->getSellFoodCount();
            }
            list.append(e);
        }
        out[std::to_string(area->getNo())] = list;
    }
    return out;
}

std::string PlayRunner::lineOf(const play::Step& step) const {
    return "line " + std::to_string(step.line) + (step.script.empty() ? "" : " of " + step.script);
}

std::vector<std::string> PlayRunner::filesInShots() const {
    if (_shotsDir.empty()) return {};
    std::set<std::string> files = {"summary.json"};
    // Every way the play may go, as (the window step of a section chosen, the shots taken before):
    // through the section, then to a later section of its road or to one of another road that it
    // has none for. No section plays twice, so no play takes more shots than the roads hold.
    size_t most = 0, all = 0;
    for (const play::Step& step : _steps) all += step.kind == play::StepKind::Screenshot;
    std::set<std::pair<size_t, size_t>> seen;
    std::vector<std::pair<size_t, size_t>> ways;
    // The steps of the road from `from` to its next window step, then the sections that may follow.
    const auto playOn = [&](size_t road, size_t from, size_t taken) {
        const size_t end = _roadEnds[road];
        size_t i = from;
        for (; i < end && _steps[i].kind != play::StepKind::Window; ++i)
            if (_steps[i].kind == play::StepKind::Screenshot)
                files.insert(playfiles::shotName(++taken, _steps[i].name, _shotDigits));
        most = std::max(most, taken);
        for (size_t j = 0; i < end && j < _steps.size(); ++j)
            if (_steps[j].kind == play::StepKind::Window &&
                (roadOf(j) == road ? j >= i : !roadHasWindow(road, _steps[j])))
                ways.push_back({j, taken});
    };
    playOn(0, 0, 0);
    while (!ways.empty()) {
        const auto [at, taken] = ways.back();
        ways.pop_back();
        if (taken <= all && seen.insert({at, taken}).second) playOn(roadOf(at), at + 1, taken);
    }
    // A failure's shot follows the shots taken before it.
    for (size_t n = 1; n <= most + 1; ++n) files.insert(playfiles::shotName(n, "failed", _shotDigits));
    return {files.begin(), files.end()};
}

std::string PlayRunner::result() const {
    if (_stopSignal) return "interrupted";
    if (_failed) return "failed";
    if (!_cutBy.empty()) return "cut by " + _cutBy;
    if (writesFailed()) return "writes failed";
    if (!_windowEnded.empty()) return _windowEnded;
    return "done";
}

bool PlayRunner::writesFailed() const {
    return _failedWrites > 0 || _summaryLost || !_lastFrameNotWritten.empty();
}

int PlayRunner::exitCode() const {
    if (_stopSignal) return 128 + _stopSignal;
    return result() == "done" ? 0 : 1;
}

bool PlayRunner::screenshot(const play::Step& step, const std::string& name, std::string* why) {
    if (_shotsDir.empty()) return true;
    const std::string file = playfiles::shotName(_shots.size() + 1, name, _shotDigits);
    const std::string path = _shotsDir + "/" + file;
    // Only over an earlier shot: a link or a pipe of that name is not the play's.
    if (!playfiles::mayWrite(path, why)) return false;
    if (!Director::getInstance()->saveScreenshot(path)) {
        *why = playfiles::whyNotWritten(path);
        return false;
    }
    _shots.push_back(path);
    _shotViews[file] = shotView();
    // The play's progress on the terminal, a line a screenshot.
    std::printf("gamehost: %s, %s\n", lineOf(step).c_str(), file.c_str());
    std::fflush(stdout);
    return true;
}

void PlayRunner::fail(const play::Step& step, const std::string& why) {
    _failed = true;
    _done = true;
    _failure = lineOf(step) + " (" + step.text + "): " + why;
    std::fflush(stdout);
    // A script's or a reply's bytes reach the terminal with their control characters escaped, as
    // the summary writes them.
    std::fprintf(stderr, "gamehost: play failed at %s\n",
                 engine::StringUtils::escapeControls(_failure).c_str());
    std::string unwritten;
    screenshot(step, "failed", &unwritten);
}

// The move step, over four frames: the touch begins on the floating object, moves so that the
// object's point lands on the target tile's centre, ends, and the next frame checks the tile.
bool PlayRunner::drag(const play::Step& step, std::string* why) {
    auto* director = Director::getInstance();
    Area* area = shop() ? AreaManager::getInstance()->getCurrArea() : nullptr;
    FixedObject* floating = heldObject();
    if (_touchState == 0) {
        if (!floating) {
            *why = "no floating object on the current area";
            return false;
        }
        if (requestInFlight()) {
            *why = "a request is still in flight";
            return false;
        }
        const Vec2 tile = area->convertToAreaPoint(
            floating->getFixedType(), Vec2(static_cast<float>(step.x), static_cast<float>(step.y)));
        TileLayer* layer = area->getTileLayer();
        Node* parent = floating->getParent();
        if (!layer || !parent) {
            *why = "the current area has no tile layer";
            return true;
        }
        const Size& t = layer->getMapTileSize();
        const Vec2 aim =
            layer->convertToWorldSpace(layer->getPositionAt(tile) + Vec2(t.width / 2, t.height / 2));
        const Vec2 from = parent->convertToWorldSpace(floating->getPosition());
        if (!grabPoint(floating, &_touchPoint)) {
            *why = "no point of the floating object takes a touch";
            return true;
        }
        _dragEnd = _touchPoint + (aim - from);
        director->queueTouch(EventTouch::EventCode::BEGAN, 0, _touchPoint);
        _touchState = 1;
        return false;
    }
    if (_touchState == 1) {
        director->queueTouch(EventTouch::EventCode::MOVED, 0, _dragEnd);
        _touchState = 2;
        return false;
    }
    if (_touchState == 2) {
        director->queueTouch(EventTouch::EventCode::ENDED, 0, _dragEnd);
        _touchState = 3;
        return false;
    }
    _touchState = 0;
    if (!floating) {
        *why = "the floating object went away during the drag";
        return true;
    }
    const Vec2 net = floating->getTileCoordNet();
    if (static_cast<int>(net.x) != step.x || static_cast<int>(net.y) != step.y) {
        char text[96];
        std::snprintf(text, sizeof text, "the drag left the object at %d,%d", static_cast<int>(net.x),
                      static_cast<int>(net.y));
        *why = text;
    }
    return true;
}

// True when the step is over; false while it waits (why says for what).
bool PlayRunner::runStep(const play::Step& step, std::string* why) {
    auto* director = Director::getInstance();
    switch (step.kind) {
        case play::StepKind::Wait:
            return _virtual - _stepStart >= step.seconds;
        case play::StepKind::Window:
            return chooseSection(why);
        case play::StepKind::Screenshot: {
            std::string unwritten;
            if (!screenshot(step, step.name, &unwritten)) *why = "cannot write the screenshot: " + unwritten;
            return true;
        }
        case play::StepKind::Tap:
        case play::StepKind::TapLabel:
        case play::StepKind::TapObject:
        case play::StepKind::TapProduct:
        case play::StepKind::TapDesign: {
            // A tap that sets a stored flag already set would clear it: the game keeps that step.
            if (_touchState == 0 && !step.unless.empty() &&
                UserDefault::getInstance()->getBoolForKey(step.unless.c_str(), false)) {
                log("gamehost: play %s passed over: \"%s\" is already set", lineOf(step).c_str(),
                    step.unless.c_str());
                return true;
            }
            // The director dispatches a queued touch in the frame after it is queued, so the step
            // ends a frame after its touch ends: the next step sees what the tap did.
            if (_touchState == 2) {
                _touchState = 0;
                return true;
            }
            if (_touchState == 1) {
                director->queueTouch(EventTouch::EventCode::ENDED, 0, _touchPoint);
                _touchState = 2;
                return false;
            }
            Node* target = nullptr;
            if (step.kind == play::StepKind::Tap) {
                target = findShown(director->getRunningScene(), step.name);
                if (!target) *why = "no visible node \"" + step.name + "\"";
            } else if (step.kind == play::StepKind::TapLabel) {
                target = findCaptioned(director->getRunningScene(), step.name);
                // Scrolled out of sight in a list: in sight from the next frame on.
                if (!target && scrollCaptionedIntoView(director->getRunningScene(), step.name)) return false;
                if (!target) *why = "no visible button captioned \"" + step.name + "\"";
            } else if (step.kind == play::StepKind::TapProduct || step.kind == play::StepKind::TapDesign) {
                target = findNumberedCell(director->getRunningScene(), step.kind, step.number);
                if (!target)
                    *why = std::string(step.kind == play::StepKind::TapProduct
                                           ? "no shop cell of product "
                                           : "no selection cell of object ") +
                           std::to_string(step.number) + " in sight";
            } else {
                // The own shop's objects, or the visited shop's during a visit.
                Area* area = loggedIn() ? AreaManager::getInstance()->getCurrArea() : nullptr;
                if (area) {
                    auto list = area->getObjectListByNo(step.number);
                    if (!list.empty() && shownOnScreen(list.front())) target = list.front();
                }
                if (!target)
                    *why = "no placed object " + std::to_string(step.number) + " on the current area";
            }
            if (!target) return false;
            auto* object = dynamic_cast<FixedObject*>(target);
            if (requestInFlight() || (object && object->isNetworking())) {
                *why = object && object->isNetworking() ? "the object's exchange is still on its gauge"
                                                        : "a request is still in flight";
                return false;
            }
            // An object showing a balloon is tapped on its balloon, as a player does.
            Node* balloon = object ? object->getCurrBalloon() : nullptr;
            _touchPoint = worldCenter(balloon && balloon->isVisible() ? balloon : target);
            director->queueTouch(EventTouch::EventCode::BEGAN, 0, _touchPoint);
            _touchState = 1;
            return false;
        }
        case play::StepKind::Buy: {
            UserGame* game = shop();
            if (!game || requestInFlight()) {
                *why = game ? "a request is still in flight" : "the shop is not ready";
                return false;
            }
            // The shop opens only while nothing is held: a held object is placed or put back first.
            if (heldObject()) {
                *why = "an object is still held over the area";
                return false;
            }
            ProductData* product = DataDB::getInstance()->getProductData(step.number);
            if (!product) {
                *why = "no product " + std::to_string(step.number);
                _stepStart = _virtual - kTargetWait;
                return false;
            }
            game->shopObjectItemCallback(step.number, product->getRewardInfo().no);
            return true;
        }
        case play::StepKind::Area: {
            if (!loggedIn()) {
                *why = "the shop is not ready";
                return false;
            }
            AreaManager::getInstance()->setCurrAreaByNo(step.number);
            Area* area = AreaManager::getInstance()->getCurrArea();
            if (!area || area->getNo() != step.number) *why = "no area " + std::to_string(step.number);
            return true;
        }
        case play::StepKind::Move:
            return drag(step, why);
        case play::StepKind::Away: {
            // As the host's --background and --foreground: the clock moves on while the director
            // stands still, and the game sees how long it was away when it comes back.
            Application* app = Application::getInstance();
            if (!app) {
                *why = "no application to send away";
                return true;
            }
            app->enterBackground();
            Clock::advance(step.seconds);
            _virtual += step.seconds;
            app->enterForeground();
            return true;
        }
        case play::StepKind::Serve:
            if (!demoserver::serve(step.name)) *why = "no demo scenario \"" + step.name + "\"";
            return true;
        case play::StepKind::Type: {
            // Into the focused edit box, else the first one on screen, focused as a tap would.
            ui::EditBox* box = ui::EditBox::focused();
            if (!box)
                box = static_cast<ui::EditBox*>(findShownIf(director->getRunningScene(), [](Node* n) {
                    return dynamic_cast<ui::EditBox*>(n) != nullptr;
                }));
            if (!box) {
                *why = "no edit box on screen";
                return false;
            }
            if (!box->isEditing()) box->openKeyboard();
            box->typeText(step.name);
            return true;
        }
    }
    return true;
}

namespace {

// Whether the window a window step names is on screen.
bool windowShown(const play::Step& window) {
    Node* scene = Director::getInstance()->getRunningScene();
    switch (window.shown) {
        case play::Shown::Node:
            return findShown(scene, window.name) != nullptr;
        case play::Shown::Label:
            return findShownIf(scene, [&](Node* n) {
                       auto* label = dynamic_cast<Label*>(n);
                       return label && label->getString() == window.name;
                   }) != nullptr;
        case play::Shown::NewShop:
        case play::Shown::KnownShop:
            return shop() && demoserver::login::answeredSignUp() == (window.shown == play::Shown::NewShop);
    }
    return false;
}

}  // namespace

bool PlayRunner::chooseSection(std::string* why) {
    // The window the game shows next may hang on a reply (a quest's story comes with its start's).
    if (requestInFlight()) {
        *why = "a request is still in flight";
        return false;
    }
    const size_t road = _road;
    // The first window step from `from` to `to` on screen (of another road: one this road has none for).
    const auto firstShown = [&](size_t from, size_t to, bool another) {
        for (size_t i = from; i < to; ++i)
            if (_steps[i].kind == play::StepKind::Window && !(another && roadHasWindow(road, _steps[i])) &&
                windowShown(_steps[i]))
                return i;
        return _steps.size();
    };
    size_t chosen = firstShown(_index, _roadEnds[road], false);
    for (size_t other = 0; other < _roadEnds.size() && chosen == _steps.size(); ++other)
        if (other != road) chosen = firstShown(_roadAt[other], _roadEnds[other], true);
    if (chosen == _steps.size()) {
        *why = "none of the road's windows from here on is on screen";
        return false;
    }
    if (roadOf(chosen) != road) {
        log("gamehost: play %s: the game shows \"%s\", which this road has no steps for; the play goes on "
            "at %s",
            lineOf(_steps[_index]).c_str(), _steps[chosen].text.c_str(), lineOf(_steps[chosen]).c_str());
        _roadAt[road] = _index;
        _road = roadOf(chosen);
    } else if (chosen != _index) {
        log("gamehost: play %s passed over: the game shows \"%s\" of %s", lineOf(_steps[_index]).c_str(),
            _steps[chosen].text.c_str(), lineOf(_steps[chosen]).c_str());
    }
    _index = chosen;
    return true;
}

void PlayRunner::frame(long frame, double dt) {
    if (_readyFrame < 0 && shop()) {
        _readyFrame = frame;
        _readyWall = wallSince(_start);
        _readyPlayer = player();
    }
    if (_done) return;
    _virtual += dt;
    while (_index < _roadEnds[_road]) {
        const play::Step& step = _steps[_index];
        if (!_stepBegun) {
            _stepBegun = true;
            _stepStart = _virtual;
        }
        std::string why;
        bool over = runStep(step, &why);
        if (over && !why.empty()) {
            fail(step, why);
            return;
        }
        if (!over) {
            bool waits = step.kind != play::StepKind::Wait && _touchState == 0;
            if (waits && _virtual - _stepStart >= kTargetWait) {
                if (step.optional) {
                    log("gamehost: play %s skipped: %s", lineOf(step).c_str(), why.c_str());
                } else {
                    fail(step, why + " after " + std::to_string(static_cast<int>(kTargetWait)) + " s");
                    return;
                }
            } else {
                return;
            }
        }
        ++_index;
        _stepBegun = false;
    }
    // A road to the shop that ends without it has not done what it is for.
    if (_shopRequired && _readyFrame < 0 && reached()) {
        fail(*reached(), "the road ended without the shop ready");
        return;
    }
    _done = true;
}

void PlayRunner::finish(long frames) {
    // The writes that failed first: they decide the result.
    auto* fu = engine::FileUtils::getInstance();
    _failedWrites = fu->failedWriteCount();
    Json::Value failedWrites(Json::objectValue);
    failedWrites["count"] = static_cast<Json::UInt64>(_failedWrites);
    failedWrites["first"] = Json::Value(Json::arrayValue);
    for (const auto& failed : fu->failedWrites())
        failedWrites["first"].append(failed.path + ": " + failed.why);
    if (_failedWrites > 0) _firstFailedWrite = failedWrites["first"][0].asString();
    Json::Value s(Json::objectValue);
    s["result"] = result();
    if (_failed) s["failure"] = _failure;
    if (_stopSignal) s["interrupted_by"] = host::stopsignals::nameOf(_stopSignal);
    // The steps of the road the play is on, and the line of the step reached.
    s["steps"] = static_cast<Json::UInt64>(_roadEnds[_road] - roadBegin(_road));
    s["step_reached"] = reached() ? reached()->line : 0;
    s["frames"] = static_cast<Json::Int64>(frames);
    s["virtual_seconds"] = _virtual;
    s["wall_seconds"] = wallSince(_start);
    s["shop_ready_frame"] = static_cast<Json::Int64>(_readyFrame);
    s["shop_ready_wall_seconds"] = _readyWall;
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    s["peak_resident_kb"] = static_cast<Json::Int64>(usage.ru_maxrss);
    s["player_at_shop_ready"] = _readyPlayer;
    s["player_at_end"] = _readyFrame >= 0 ? player() : Json::Value();
    // The test server's journal: the game server's scripts as they stand, the framework's marked.
    Json::Value answered(Json::arrayValue), framework(Json::arrayValue), unanswered(Json::arrayValue);
    Json::Value counts(Json::objectValue);
    counts["game_server"] = Json::Value(Json::objectValue);
    counts["framework"] = Json::Value(Json::objectValue);
    const std::string frameworkMark = "framework ", mark = "unanswered ";
    for (const auto& journalLine : Journal::instance().lines("testserver")) {
        const bool ofFramework = journalLine.rfind(frameworkMark, 0) == 0;
        const std::string line = ofFramework ? journalLine.substr(frameworkMark.size()) : journalLine;
        if (line.rfind(mark, 0) == 0) {
            unanswered.append(line.substr(mark.size()));
            continue;
        }
        (ofFramework ? framework : answered).append(line);
        Json::Value& count = counts[ofFramework ? "framework" : "game_server"][line];
        count = count.asInt() + 1;
    }
    s["requests"] = answered;
    s["framework_requests"] = framework;
    s["request_counts"] = counts;
    s["unanswered"] = unanswered;
    s["popups"] = lines(Journal::instance().lines("popup"));
    if (_readyFrame >= 0) s["areas"] = areas();
    s["touch_blocks"] = touchBlocks(Director::getInstance()->getRunningScene());
    s["screenshots"] = lines(_shots);
    s["shot_views"] = _shotViews;
    s["failed_writes"] = failedWrites;
    if (!_lastFrameNotWritten.empty()) s["screenshot_not_written"] = _lastFrameNotWritten;
    // The play went on without the lines the terminal did not take; the result line, which comes
    // after, is said by writing the summary again (printResult).
    s["output_lost"] = outputLost();
    _summary = s;
    if (!_shotsDir.empty()) {
        _summaryLost = !writeSummary();
        return;
    }
    std::printf("%s\n", summaryText(s).c_str());
    std::fflush(stdout);
}

bool PlayRunner::outputLost() {
    return std::ferror(stdout) != 0 || std::ferror(stderr) != 0;
}

bool PlayRunner::writeSummary() {
    const std::string path = _shotsDir + "/summary.json";
    std::string why;
    if (playfiles::writeText(path, summaryText(_summary) + "\n", &why)) return true;
    std::fprintf(stderr, "gamehost: cannot write %s: %s\n", path.c_str(), why.c_str());
    return false;
}

void PlayRunner::printResult() {
    // The step reached and its script's last line.
    const play::Step* step = reached();
    std::string at = "no step";
    if (step) {
        int last = step->line;
        for (const play::Step& other : _steps)
            if (other.script == step->script) last = std::max(last, other.line);
        const std::string& script = step->script.empty() ? _scriptName : step->script;
        at = "line " + std::to_string(step->line) + " of " + std::to_string(last) +
             (script.empty() ? "" : " in " + script);
    }
    char ready[96] = "the shop never ready";
    if (_readyFrame >= 0)
        std::snprintf(ready, sizeof ready, "the shop ready after %.1f s (frame %ld)", _readyWall,
                      _readyFrame);
    const std::string where = _shotsDir.empty() ? "no shots folder, the summary printed above"
                              : _summaryLost
                                  ? "shots and game.log in " + _shotsDir + ", summary.json not written"
                                  : "shots, summary.json and game.log in " + _shotsDir;
    std::string failedWrites;
    if (_failedWrites > 0)
        failedWrites = std::to_string(_failedWrites) + (_failedWrites == 1 ? " write" : " writes") +
                       " of the game failed, the first " + _firstFailedWrite + "; ";
    if (!_lastFrameNotWritten.empty())
        failedWrites += "the last frame not written to " + _lastFrameNotWritten + "; ";
    std::fflush(stderr);
    std::printf("gamehost: play %s at %s; %s%s; %s\n", result().c_str(),
                engine::StringUtils::escapeControls(at).c_str(),
                engine::StringUtils::escapeControls(failedWrites).c_str(), ready,
                engine::StringUtils::escapeControls(where).c_str());
    std::fflush(stdout);
    // A terminal that closed before the line: the summary written before it says so now.
    if (!_shotsDir.empty() && !_summaryLost && outputLost() && !_summary["output_lost"].asBool()) {
        _summary["output_lost"] = true;
        writeSummary();
    }
}
