// What a placed object reports to its area.
#pragma once

class FixedObject;

class FixedObjectDelegate {
public:
    virtual void fixedObjectMenuCallback(FixedObject* object, int tag) = 0;
    virtual void fixedObjectNetworkStart() = 0;
    virtual void fixedObjectNetworkEnd() = 0;
};
