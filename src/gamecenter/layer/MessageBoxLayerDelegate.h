// What the inbox tab tells its window.
#pragma once

class MessageBoxLayerDelegate {
public:
    virtual ~MessageBoxLayerDelegate() = default;
    // The inbox was emptied on the server.
    virtual void completeMessageBoxRemoveListAll() = 0;
    // The inbox's new marks were cleared on the server.
    virtual void completeMessageBoxRemoveNewMarkAll() = 0;
};
