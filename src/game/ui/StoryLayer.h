// A short illustrated dialogue over the scene: per step a character enters, then its balloon, a
// picture at the top and a sound. A tap goes on; after the last step, or on skip, the end callback
// gets the story's number and the layer goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ui/TouchBlockLayer.h"

namespace engine {
class Layer;
class MenuItem;
}  // namespace engine

// One step of a story.
struct _sotryElement {
    std::string npcFullPath;
    int npcPosition = 0;  // 1 left, 2 right
    std::string npcPlayName;
    int npcEnterType = 0;  // 0 at once, 1 slide-in, 2 fade-in, 3 pop-in
    std::string imageFullPath;
    int imagePosition = 0;  // 0 centre, 1 left, 2 right
    std::string soundFullPath;
    std::string desc;
    int descAlign = 0;  // 1 left, else centred
};

class StoryLayer : public TouchBlockLayer {
public:
    using EndCallback = std::function<void(int)>;
    ~StoryLayer() override;

    virtual void next();
    virtual void close();
    virtual void menuSkipCallback(engine::Ref* sender);
    virtual void parse(const _sotryElement& element);
    virtual void internalParseEnter(const _sotryElement& element);
    virtual void internalParseEnterFinished(const _sotryElement& element);
    using TouchBlockLayer::init;
    virtual bool init(int storyNo, const std::vector<_sotryElement>& elements, bool skipAllowed,
                      const EndCallback& endCallback);
    void internalParseEnterNextCallback();

    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    int getStoryNo() const { return _storyNo; }
    int getCurrentIndex() const { return _currentIndex; }
    bool isSkipAllowed() const { return _skipAllowed; }
    bool isEntering() const { return _entering; }
    engine::Layer* getContentLayer() const { return _contentLayer; }
    engine::MenuItem* getSkipItem() const { return _skipItem; }
    const std::vector<std::string>& getLoadedArmatureFiles() const { return _loadedArmatureFiles; }

protected:
    StoryLayer() = default;

private:
    int _storyNo = 0;
    std::vector<_sotryElement> _elements;
    int _currentIndex = 0;
    bool _skipAllowed = true;
    EndCallback _endCallback;
    std::vector<std::string> _loadedArmatureFiles;
    engine::Layer* _contentLayer = nullptr;
    bool _entering = false;
    engine::MenuItem* _skipItem = nullptr;
    bool _closed = false;
};
