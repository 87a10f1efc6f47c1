/*
 * Opens the lottery by handing the delegate straight to LotteryGame.
 */
#include "adaptor/MiniGameAdaptor.h"

#include "miniGame/LotteryGame.h"

engine::Node* MiniGameAdaptor::createMiniGame(MiniGameDelegate* delegate) {
    return LotteryGame::create(delegate);
}
