// What a farm passer-by reports to its farm: the end of each walk and of each pause.
#pragma once

class FarmPasserby;

class FarmPasserbyDelegate {
public:
    virtual void farmPasserbyStateEnded(FarmPasserby* passerby) = 0;
};
