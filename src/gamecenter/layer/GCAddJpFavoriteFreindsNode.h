// Stand-in: GCAddJpFavoriteFreindsNode, a row of the Japanese favourite-friend suggestions, with only
// what the packet router calls, each call recorded.
#pragma once

#include "gamecenter/http/GCReplySeams.h"

class GCAddJpFavoriteFreindsNode : public GCSeamScreen<GCAddJpFavoriteFreindsNode> {
public:
    static constexpr const char* kSeamName = "GCAddJpFavoriteFreindsNode";
    // 3 after the friend was added.
    virtual void refreshButton(int state) { note("refreshButton", state); }
};
