// How the lottery window tells its opener that it closed.
#pragma once

class MiniGameDelegate {
public:
    virtual void miniGameClosed() = 0;

protected:
    ~MiniGameDelegate() = default;
};
