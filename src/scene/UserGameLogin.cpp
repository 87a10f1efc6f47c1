// The own shop's login chain: the before-login and game-login requests and everything the
// game-login reply applies.
#include "scene/UserGame.h"

void UserGame::sendDataBeforeLogin(const std::string&) {}
void UserGame::onRecvDataBeforeLogin(engine::Ref*) {}
void UserGame::sendDataGameLogin(const std::string&) {}
void UserGame::onRecvDataGameLogin(engine::Ref*) {}
void UserGame::applyGameLoginPlayer(const Json::Value&) {}
void UserGame::applyGameLoginInventories(const Json::Value&) {}
void UserGame::applyGameLoginAreas(const Json::Value&) {}
void UserGame::applyGameLoginObjects(const Json::Value&) {}
void UserGame::applyGameLoginMissions(const Json::Value&) {}
void UserGame::applyGameLoginEvents(const Json::Value&) {}
void UserGame::applyGameLoginOffers(const Json::Value&) {}
void UserGame::openGameLoginEntryPopups(const Json::Value&) {}
void UserGame::facebookLogout() {}
void UserGame::sendDataKeepObjectDuplicated() {}
void UserGame::popupEvaluateCallback(engine::Ref*) {}
