// The route tables of the demo server's domains, one DemoServer<Domain>.cpp each.
#pragma once

#include "test/DemoServer.h"

namespace demoserver {

extern const Routes kSocialRoutes;     // profiles, friends, messages, guestbook, board, rankings
extern const Routes kFranchiseRoutes;  // the franchise, its store, chat, lists and histories
extern const Routes kGameRoutes;       // game-server scripts: events, gachas, lottery, visits
extern const Routes kLoginRoutes;      // the login chain: system, version, sign-up, app login

}  // namespace demoserver
