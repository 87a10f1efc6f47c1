// The base of every tab inside an event window: the page geometry, the event number and its info
// row, and the notice panel shown instead of a play view.
#pragma once

#include <string>
#include <utility>

#include "engine/Layer.h"
#include "engine/Types.h"

class JpEventInfoData;

namespace engine {
class Menu;
class MenuItem;
}  // namespace engine

class JpEventTabLayer : public engine::Layer {
public:
    // False when the layer fails, or when the manager does not hold the event or it has no info row.
    virtual bool init(int eventNo);
    // A new panel, not yet added anywhere: the image and a text balloon, or the text alone.
    virtual engine::Layer* createTabLayerNotice(const std::string& imagePath, const std::string& text);
    using engine::Layer::init;

    const engine::Rect& getWindowRect() const { return _windowRect; }
    const engine::Rect& getContentRect() const { return _contentRect; }
    int getEventNo() const { return _eventNo; }
    JpEventInfoData* getEventInfo() const { return _eventInfo; }

protected:
    engine::Rect _windowRect;
    engine::Rect _contentRect;
    int _eventNo = 0;
    JpEventInfoData* _eventInfo = nullptr;
};

namespace jpevent {

// The page's two rectangles at the current window size.
engine::Rect windowRect();
engine::Rect contentRect();
// The info row of an event the manager holds; null (logged) otherwise.
JpEventInfoData* heldEventInfo(int eventNo);
// Adds the node to the running scene; false when there is no node or no scene.
bool addToRunningScene(engine::Node* node);

// A one-item menu at the origin of its parent.
engine::Menu* menuAtOrigin(engine::MenuItem* item);

// Whether the dictionary's "is_jpevent_quest_achievetype_point" reads non-zero (leading digits; a
// missing entry reads 0): the quest and theme events then count points, else pieces.
bool questCountsPoints();
// The unit word after event points: "point_simple", or with `byQuestFlag` "num" while the dictionary's
// "is_jpevent_quest_achievetype_point" reads 0 (leading digits; a missing entry reads 0).
std::string pointUnit(bool byQuestFlag);

// A window's, tab's or row's own `create`: runs its `init(args...)`, autoreleased, or null.
template <class T, class... Args>
T* createNode(Args&&... args) {
    auto* node = new T();
    if (!node->init(std::forward<Args>(args)...)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

}  // namespace jpevent
