// An armature with checked play operations and a horizontal flip. A movement the armature does not
// have is never skipped silently: its name is drawn in red on the armature, one label per failed call.
#pragma once

#include <string>
#include <vector>

#include "engine/armature/Armature.h"

// The armature an armature file holds, named by the file: the part of the path after its last "/"
// up to the first "." behind it ("a/b/obj_1201.ExportJson" holds "obj_1201").
std::string armatureNameOf(const std::string& path);

class ArmatureEx : public engine::Armature {
public:
    // Null when no armature of that name is loaded.
    static ArmatureEx* create(const std::string& name);
    bool init(const std::string& name) override;

    // Plays the named movement; a missing one adds the red marker and the current movement runs on.
    void animationPlay(const std::string& movementName, int durationTo = -1, int loop = -1);
    // Plays the movement at that index of the movement list, unchecked.
    void animationPlayWithIndex(int index, int durationTo = -1, int loop = -1);
    // Plays the movement at that index only when its name is in the list; otherwise marks it. An index
    // past the movement list is marked with the index itself.
    void animationPlayWithIndexWithCheck(int index, const std::vector<std::string>& names);

    // Mirrors by a horizontal scale of -1 (1 when not flipped), replacing any other scale set before.
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flipped; }

    ArmatureEx() = default;

private:
    void addMissingMarker(const std::string& text);

    bool _flipped = false;
};
