#pragma once

#include <json/json.h>

#include <string>

class MyGame;

class GameManager {
public:
    static GameManager* getInstance() {
        static GameManager instance;
        return &instance;
    }
    virtual int getLocaleType() { return localeType; }
    virtual int getGameType() { return gameType; }
    virtual void setGameType(int type) { gameType = type; }
    virtual const std::string& getVisitBuddyId() { return visitBuddyId; }
    virtual void setVisitBuddyId(const std::string& id) { visitBuddyId = id; }
    virtual MyGame* getCurrentGame() { return currentGame; }
    virtual void setCurrentGame(MyGame* game) { currentGame = game; }
    void updateAward(bool, Json::Value) {}
    void updateMission(Json::Value, Json::Value, Json::Value, Json::Value) {}

private:
    int localeType = 1;
    int gameType = 0;
    std::string visitBuddyId;
    MyGame* currentGame = nullptr;
};
