// Stand-in: AlbaRejectPopupLayer, the refusal of a part-timer with the message sent along, with only
// what the game scenes call: create records its call and gives null until the popup is built;
// getObject and getMessage are what its yes callback reads.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "engine/2d/MenuItem.h"
#include "engine/Layer.h"
#include "game/object/FixedObject.h"

class AlbaRejectPopupLayer : public engine::Layer {
public:
    explicit AlbaRejectPopupLayer(FixedObject* object = nullptr, const std::string& message = std::string())
        : _object(object), _message(message) {}

    static AlbaRejectPopupLayer* create(FixedObject* object, const engine::ccMenuCallback&) {
        SeamLog::record("AlbaRejectPopupLayer::create(" + std::to_string(object ? object->getNo() : 0) + ")");
        return nullptr;
    }
    FixedObject* getObject() const { return _object; }
    const std::string& getMessage() const { return _message; }

private:
    FixedObject* _object;
    std::string _message;
};
