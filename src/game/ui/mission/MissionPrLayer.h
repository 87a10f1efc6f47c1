// An invisible layer over the scene while the game server hears that the player followed the
// promotion link; its reply opens the promotion page in the browser, and any end of the exchange
// takes the layer away. It swallows every touch and ignores the back key meanwhile.
#pragma once

#include "base/ui/TouchBlockLayer.h"

class RequestHandler;

class MissionPrLayer : public TouchBlockLayer {
public:
    static MissionPrLayer* create();
    bool init() override;
    void onEnter() override;

    void sendDataPr();
    void onRecvDataPr(RequestHandler* sender);
    void close();
};
