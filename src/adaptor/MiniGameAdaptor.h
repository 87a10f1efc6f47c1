// The game's way into the one mini-game it opens from outside the framework: the lottery.
#pragma once

namespace engine {
class Node;
}
class MiniGameDelegate;

class MiniGameAdaptor {
public:
    MiniGameAdaptor() = delete;
    // The lottery screen, reporting its end to the delegate (may be null).
    static engine::Node* createMiniGame(MiniGameDelegate* delegate);
};
