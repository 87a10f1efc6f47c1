// What an area reports to the scene that owns it.
#pragma once

class Area;
class Character;
class FixedObject;

class AreaDelegate {
public:
    virtual void areaRefreshed(Area* area) = 0;
    virtual void areaScaled(Area* area, float scale) = 0;
    virtual void areaFixedObjectMenuCallback(Area* area, FixedObject* object, int tag) = 0;
    virtual void areaObjectTouched(Area* area, FixedObject* object) = 0;
    virtual void areaObjectTouchedLongPressed(Area* area, FixedObject* object) = 0;
    virtual void areaObjectPlaced(Area* area, FixedObject* object) = 0;
    virtual void areaObjectUnplaced(Area* area, FixedObject* object) = 0;
    virtual void areaInnerBottomTouched(Area* area) = 0;
    virtual void areaInnerWallTouched(Area* area) = 0;
    virtual void areaOuterWallTouched(Area* area) = 0;
    virtual void areaBackgroundTouched(Area* area) = 0;
    virtual void areaCharacterTouched(Area* area, Character* character) = 0;
    // An object's reply came after its wait gave up: the client may be out of step with the server.
    virtual void areaObjectLateReply(Area* area, FixedObject* object) = 0;
};
