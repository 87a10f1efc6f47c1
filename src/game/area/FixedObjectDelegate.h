// What a placed object reports to its area.
#pragma once

class FixedObject;

class FixedObjectDelegate {
public:
    virtual void fixedObjectMenuCallback(FixedObject* object, int tag) = 0;
    virtual void fixedObjectNetworkStart() = 0;
    virtual void fixedObjectNetworkEnd() = 0;
    // A reply stored after the object's wait gave up (once until its next request starts).
    virtual void fixedObjectLateReply(FixedObject* object) = 0;
};
