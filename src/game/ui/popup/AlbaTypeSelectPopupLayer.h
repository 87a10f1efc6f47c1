// Stand-in: the part-timer type select popup, with only what the cook start popup calls and the
// interface through which it reports an assignment. `create` gives null until it is built; each call
// is recorded in the seam log with its arguments.
#pragma once

#include <string>

#include "base/util/SeamLog.h"
#include "common/UserInfo.h"
#include "engine/Layer.h"

class FixedObjectCook;

// Told once, after the station has taken over a new part-timer type (and reserved id for type 2).
class AlbaTypeSelectDelegate {
public:
    virtual ~AlbaTypeSelectDelegate() = default;
    virtual void onAlbaTypeSelected(FixedObjectCook* station, int type, const std::string& userId) = 0;
};

class AlbaTypeSelectPopupLayer : public engine::Layer {
public:
    static AlbaTypeSelectPopupLayer* create(AlbaTypeSelectDelegate* delegate, FixedObjectCook*, int type,
                                            const UserInfo& reserved) {
        SeamLog::record(std::string("AlbaTypeSelectPopupLayer::create ") +
                        (delegate ? "delegate " : "none ") + std::to_string(type) + " " + reserved.id);
        return nullptr;
    }
};
