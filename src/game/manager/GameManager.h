#pragma once

class MyGame;

class GameManager {
public:
    static GameManager* getInstance() {
        static GameManager instance;
        return &instance;
    }
    virtual int getLocaleType() { return 1; }
    virtual MyGame* getCurrentGame() { return currentGame; }
    virtual void setCurrentGame(MyGame* game) { currentGame = game; }

private:
    MyGame* currentGame = nullptr;
};
