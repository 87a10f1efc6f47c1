// Stand-in: AwardCompleteHandler of the game-server requests, with only what the landed code calls.
#pragma once

#include <functional>

#include "network/RequestHandler.h"

class AwardCompleteHandler : public RequestHandler {
public:
    static AwardCompleteHandler* create(int awardNo, const std::function<void(RequestHandler*)>&) {
        AwardCompleteHandler* h = new AwardCompleteHandler();
        h->_type = awardNo;
        h->autorelease();
        return h;
    }
    int getType() const { return _type; }

private:
    int _type = 0;
};
