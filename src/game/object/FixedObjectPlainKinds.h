// The kinds that add nothing to their base but their class: one maker for all of them.
#pragma once

#include "game/object/FixedObject.h"

template <class Self, class Base = FixedObject>
class FixedObjectPlainKind : public Base {
public:
    static Self* create(int objectNo, int gameType, bool isFromStorage, long endTime) {
        return FixedObject::make<Self>(objectNo, gameType, isFromStorage, endTime);
    }
};

// Floor tiles (36, 37, 74, 78) and floor decorations (34, 35, 76, 80).
class FixedObjectBottomTile : public FixedObjectPlainKind<FixedObjectBottomTile> {};
class FixedObjectBottomDeco : public FixedObjectPlainKind<FixedObjectBottomDeco> {};
// Inner wall tiles (75) and decorations (77); outer wall tiles (79) and decorations (81). The
// decorations' wall openings are the base's.
class FixedObjectInnerWallTile : public FixedObjectPlainKind<FixedObjectInnerWallTile> {};
class FixedObjectInnerWallDeco : public FixedObjectPlainKind<FixedObjectInnerWallDeco> {};
class FixedObjectOuterWallTile : public FixedObjectPlainKind<FixedObjectOuterWallTile> {};
class FixedObjectOuterWallDeco : public FixedObjectPlainKind<FixedObjectOuterWallDeco> {};
