// What a farm passer-by reports to its farm.
#pragma once

class FarmPasserby;

class FarmPasserbyDelegate {
public:
    virtual void farmPasserbyStateEnded(FarmPasserby* passerby) = 0;
};
