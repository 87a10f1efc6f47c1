// Receiver of a watched rewarded video (the scene that asked). A receiver that is destroyed
// withdraws its request, so a late reward never reaches it.
#pragma once

class FixedObject;

class AdManagerRewardVideoAdDelegate {
public:
    virtual void adManagerRewardVideoAdRewarded(int type, FixedObject* object) = 0;

protected:
    ~AdManagerRewardVideoAdDelegate();
};
