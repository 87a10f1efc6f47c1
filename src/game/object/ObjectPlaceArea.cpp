/*
 * Draws and toggles an object's cell markers in two independent views, one replacing its picture
 * with flat cells and one showing which cells accept it. Both views take their cells from the same
 * layout, build sprites lazily for the current orientation group and keep them for reuse. The
 * place view holds two sprites for each cell, and a refresh shows one of the pair according to the
 * area's flags. This relies on the sprite lists and the flags running through the cells in the
 * same order. A refresh is needed after the object moves or turns while the place view is on.
 */
#include "game/object/ObjectPlaceArea.h"

#include "base/ui/ArmatureEx.h"
#include "engine/2d/Sprite.h"
#include "game/area/Area.h"
#include "game/object/FixedObject.h"
#include "game/object/PlaceMarkerLayout.h"

using engine::Sprite;
using engine::Vec2;

namespace {

constexpr const char* kHolderName = "placeArea";

placemarker::Layout layoutOf(FixedObject* o) {
    const int d = o->getDirection();
    const engine::Size size = o->getObjectSize();
    const bool rotated = placemarker::orientationGroup(d) == 1;
    // The sides are swapped back for the rotated group: an object size of 1 x 3 is passed on as w
    // = 3, h = 1, and the direction tells the layout how to lay it out.
    const int w = static_cast<int>(rotated ? size.height : size.width);
    const int h = static_cast<int>(rotated ? size.width : size.height);
    return placemarker::layoutFor(o->getFixedType(), d, w, h, o->getTileCoord());
}

// An empty sprite stands in for a null or unknown frame, so callers can use the result without a
// check and each cell keeps its position in the lists.
Sprite* marker(const char* frame) {
    Sprite* s = frame ? Sprite::createWithSpriteFrameName(frame) : nullptr;
    return s ? s : Sprite::create();
}

void showAll(const std::vector<Sprite*>& list, bool visible) {
    for (Sprite* s : list) s->setVisible(visible);
}

}  // namespace

ObjectPlaceArea* ObjectPlaceArea::find(const FixedObject* object) {
    return dynamic_cast<ObjectPlaceArea*>(object->getChildByName(kHolderName));
}

ObjectPlaceArea* ObjectPlaceArea::of(FixedObject* object) {
    if (ObjectPlaceArea* found = find(object)) return found;
    auto* holder = new ObjectPlaceArea(object);
    holder->init();
    // The holder is released later by the pool; addChild below must run before that, as the
    // parent's reference then keeps it alive.
    holder->autorelease();
    holder->setName(kHolderName);
    object->addChild(holder);
    return holder;
}

// Appends to the lists, so it may run only while the list concerned is empty; a second run would
// double the markers. When it returns false nothing was added, and the next show or refresh tries
// again.
bool ObjectPlaceArea::build(bool flat, bool rotated) {
    const placemarker::Layout layout = layoutOf(_object);
    Area* area = _object->getArea();
    if (!layout.built || !area || layout.rotated != rotated) return false;
    const engine::Size tileSize = area->getTmxMapTileSize();
    for (const placemarker::Cell& cell : layout.cells) {
        // The cell centre goes from area to world to object space, because the markers are
        // children of the object. They are placed once and then travel with it.
        const Vec2 world = area->convertToWorldSpace(area->findTileCenterPosition(
            Vec2(static_cast<float>(cell.column), static_cast<float>(cell.row)), engine::Size(1, 1)));
        const Vec2 at = placemarker::markerPosition(layout, _object->convertToNodeSpace(world), tileSize);
        auto place = [&](Sprite* s, int z) {
            s->setAnchorPoint(layout.anchor);
            s->setPosition(at);
            if (layout.flipped) s->setScaleX(-1.0f);
            // Markers start hidden; the caller decides which ones appear.
            s->setVisible(false);
            _object->addChild(s, z);
        };
        if (flat) {
            // Flat markers are switched as a whole list, so unmarked cells can be left out. The
            // place lists below must not skip any, because they are indexed by cell.
            if (!cell.marked) continue;
            Sprite* s = marker(placemarker::flatFrame(layout.wall));
            place(s, 0);
            s->setOpacity(_object->getOpacity());
            flatList(rotated).push_back(s);
            continue;
        }
        // An unmarked cell gets two empty sprites, which keeps entry k of both lists in step with
        // flag k.
        Sprite* on = marker(cell.marked ? placemarker::placeFrame(layout.wall, true) : nullptr);
        Sprite* off = marker(cell.marked ? placemarker::placeFrame(layout.wall, false) : nullptr);
        place(on, 1);
        place(off, 1);
        (rotated ? _enableRotated : _enable).push_back(on);
        (rotated ? _disableRotated : _disable).push_back(off);
    }
    return true;
}

bool ObjectPlaceArea::isFlatShown() const {
    return _object->_flatShown;
}

void ObjectPlaceArea::showFlat() {
    if (isFlatShown()) return;
    // The flag lives on the object and not on this holder, so the object can read it without
    // looking up the holder.
    _object->_flatShown = true;
    const int group = placemarker::orientationGroup(_object->getDirection());
    if (group >= 0) {
        const bool rotated = group == 1;
        if (flatList(rotated).empty()) build(true, rotated);
        showAll(flatList(rotated), true);
    }
    if (ArmatureEx* a = _object->getArmature()) a->setVisible(false);
    if (Sprite* hole = _object->getHoleSprite()) hole->setVisible(false);
}

void ObjectPlaceArea::hideFlat() {
    if (!isFlatShown()) return;
    _object->_flatShown = false;
    const int group = placemarker::orientationGroup(_object->getDirection());
    // Only the list of the current orientation is hidden, so the flat view has to be left before
    // the object turns into the other group.
    if (group >= 0) showAll(flatList(group == 1), false);
    if (ArmatureEx* a = _object->getArmature()) a->setVisible(true);
    if (Sprite* hole = _object->getHoleSprite()) hole->setVisible(true);
}

void ObjectPlaceArea::showPlaceArea() {
    if (_placeAreaShown) return;
    _placeAreaShown = true;
    refreshPlaceArea();
}

void ObjectPlaceArea::hidePlaceArea() {
    if (!_placeAreaShown) return;
    _placeAreaShown = false;
    // All four lists are hidden, as the object may have turned since the markers were shown.
    for (auto* list : {&_enable, &_enableRotated, &_disable, &_disableRotated}) showAll(*list, false);
}

std::vector<int> ObjectPlaceArea::placeFlags(FixedObject* object) {
    std::vector<int> flags;
    Area* area = object->getArea();
    if (!area) return flags;
    const engine::Size size = object->getObjectSize();
    // The whole object is asked first, because it can be allowed where single cells are occupied.
    // A 2 x 3 object then gets six flags of 1.
    if (area->isPlaceObjectEnabled(object)) {
        // Free, or laid over copies of its kind: every cell may take it.
        flags.assign(static_cast<size_t>(size.width * size.height), 1);
        return flags;
    }
    area->isPlaceEnabledWithFlagList(area->findObjectAstarMap(object->getFixedType(), object->getDirection()),
                                     object->getTileCoord(), size, flags);
    return flags;
}

void ObjectPlaceArea::refreshPlaceArea() {
    if (!_placeAreaShown) return;
    const int group = placemarker::orientationGroup(_object->getDirection());
    const bool rotated = group == 1;
    if (group >= 0 && (rotated ? _enableRotated : _enable).empty()) build(false, rotated);
    // Clearing everything first removes the markers of the previous position and orientation. It
    // also comes before the group check, so a direction without a group shows nothing.
    for (auto* list : {&_enable, &_enableRotated, &_disable, &_disableRotated}) showAll(*list, false);
    if (group < 0) return;
    const std::vector<int> flags = placeFlags(_object);
    const auto& on = rotated ? _enableRotated : _enable;
    const auto& off = rotated ? _disableRotated : _disable;
    for (size_t k = 0; k < flags.size(); ++k) {
        const auto& list = flags[k] == 0 ? off : on;
        // Flags 1, 0, 1 show on[0], off[1] and on[2]. The size check covers lists left empty when
        // the build was refused.
        if (k < list.size()) list[k]->setVisible(true);
    }
}

// Hidden markers are updated too, so either orientation appears with the right opacity later;
// markers not built yet read the object's opacity when they are made.
void ObjectPlaceArea::setFlatOpacity(uint8_t opacity) {
    for (Sprite* s : _flat) s->setOpacity(opacity);
    for (Sprite* s : _flatRotated) s->setOpacity(opacity);
}

const std::vector<Sprite*>& ObjectPlaceArea::getFlatSprites(bool rotated) const {
    return rotated ? _flatRotated : _flat;
}

const std::vector<Sprite*>& ObjectPlaceArea::getPlaceSprites(bool rotated, bool enable) const {
    if (enable) return rotated ? _enableRotated : _enable;
    return rotated ? _disableRotated : _disable;
}
