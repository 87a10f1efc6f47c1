// Stand-in: GCPictureLayer of the framework's widget kit, with only what the player photo calls. It
// is an empty placeholder of the fitted size that records each request; no photo ever arrives.
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/Ref.h"

class GCPictureLayer : public engine::Layer {
public:
    static GCPictureLayer* create(const std::string& userId) {
        return engine::createWithInit<GCPictureLayer>(userId);
    }
    bool init(const std::string& userId) {
        if (!engine::Layer::init()) return false;
        _userId = userId;
        setIgnoreAnchorPointForPosition(false);
        setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        return true;
    }
    void fitSize(const engine::Size& size) { setContentSize(size); }
    void requestGetPicture(bool large) { _requests.push_back(large ? "picture large" : "picture small"); }
    void requestGetPictureUpdate(long time) {
        _requests.push_back("update " + std::to_string(time));
        _updateTime = time;
    }
    long getUpdateTime() const { return _updateTime; }
    bool isEmpty() const { return true; }

    const std::string& getUserId() const { return _userId; }
    // What was asked, in order: "picture large", "picture small", "update <time>".
    const std::vector<std::string>& getRequests() const { return _requests; }
    // The update time of the photo shown, as the real layer learns it from the image server.
    void setUpdateTime(long time) { _updateTime = time; }

private:
    std::string _userId;
    long _updateTime = 0;
    std::vector<std::string> _requests;
};
