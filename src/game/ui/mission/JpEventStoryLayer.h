// The story of a Japan-edition event, from t_jpevent_story; it can always be skipped.
#pragma once

#include "game/ui/StoryLayer.h"

class JpEventStoryLayer : public StoryLayer {
public:
    // Null when the event has no story.
    static JpEventStoryLayer* create(int eventNo, const EndCallback& endCallback);
    static bool IsExist(int eventNo);
    using StoryLayer::init;
    virtual bool init(int eventNo, const EndCallback& endCallback);
};
