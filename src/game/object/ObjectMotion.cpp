#include "game/object/ObjectMotion.h"

namespace {

// Movement by state (rows 1 to 3) and function type family (columns: 1, 2, 3 or 5, 16, other);
// null: no movement for that pair. The ad gacha machine (16) stands finished and has only "ready".
const char* const kNames[3][5] = {
    {"grow", "ready", "ready", "ready", "ready"},
    {"grow", "cook", "ready", "ready", nullptr},
    {"grow_complete", "cook_complete", "touch_enable", "ready", nullptr},
};

int familyOf(int functionType) {
    if (functionType == 1) return 0;
    if (functionType == 2) return 1;
    if (functionType == 3 || functionType == 5) return 2;
    if (functionType == 16) return 3;
    return 4;
}

}  // namespace

ObjectMotion objectMotion(int state, int subState, int functionType, int directionNum, int imageNum,
                          int direction) {
    ObjectMotion m;
    if (state == 0) {
        m.name = "build";
        m.keepsMirror = true;
        return m;
    }
    const int family = familyOf(functionType);
    const char* base = (state >= 1 && state <= 3) ? kNames[state - 1][family] : "ready";
    if (state == 2 && family == 0 && subState != 0) base = "grow_2";
    if (!base) {
        m.known = false;
        base = "";
    }
    m.name = base;
    if (directionNum == 1 || directionNum == 2) {
        if (direction == 3) {
            if (imageNum == 2)
                m.name += "_r";
            else
                m.mirrored = true;
        }
    } else if (directionNum == 4) {
        switch (direction) {
            case 0:
                m.name += "_rb";
                break;
            case 2:
                if (imageNum == 4) {
                    m.name += "_b";
                } else {
                    m.name += "_rb";
                    m.mirrored = true;
                }
                break;
            case 3:
                if (imageNum == 4)
                    m.name += "_r";
                else
                    m.mirrored = true;
                break;
            default:
                break;
        }
    }
    if (!m.known) m.name.clear();
    return m;
}
