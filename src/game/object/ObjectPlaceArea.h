// The cell markers an object draws on itself: the place area (a cell allowed or refused, while the
// object is held) and the flat view (the object shown as the cells it covers). Each list is built
// the first time its orientation group is needed and afterwards only shown and hidden. The holder
// is a child of the object; the markers are the object's children too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Node.h"

class FixedObject;

namespace engine {
class Sprite;
}

class ObjectPlaceArea : public engine::Node {
public:
    // The object's holder, made on first use.
    static ObjectPlaceArea* of(FixedObject* object);
    // The object's holder, or null before the first use.
    static ObjectPlaceArea* find(const FixedObject* object);

    // The flat view: the markers of the current orientation shown, the armature and the wall
    // opening hidden. A second call changes nothing.
    void showFlat();
    // Back to the armature; an object not in the flat view is left untouched.
    void hideFlat();
    bool isFlatShown() const;

    void showPlaceArea();
    void hidePlaceArea();
    // While the place area is on: every footprint cell shows "enable" where the object may stand
    // and "disable" where it may not, as the area's grids say.
    void refreshPlaceArea();
    bool isPlaceAreaShown() const { return _placeAreaShown; }

    // The object's opacity, passed to every flat marker.
    void setFlatOpacity(uint8_t opacity);

    const std::vector<engine::Sprite*>& getFlatSprites(bool rotated) const;
    const std::vector<engine::Sprite*>& getPlaceSprites(bool rotated, bool enable) const;

    // The area's flags for the object's footprint (outer i, inner j): 1 where it may stand.
    static std::vector<int> placeFlags(FixedObject* object);

private:
    explicit ObjectPlaceArea(FixedObject* object) : _object(object) {}
    // Builds the markers of the current orientation: flat ones, or a pair of place lists.
    bool build(bool flat, bool rotated);
    std::vector<engine::Sprite*>& flatList(bool rotated) { return rotated ? _flatRotated : _flat; }

    FixedObject* _object;  // the parent
    bool _placeAreaShown = false;
    std::vector<engine::Sprite*> _flat, _flatRotated;
    std::vector<engine::Sprite*> _enable, _enableRotated, _disable, _disableRotated;
};
