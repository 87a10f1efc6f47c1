// The opening and closing stories of a level quest, from t_level_quest_story; skipping is allowed
// unless the level-quest tutorial forbids it.
#pragma once

#include "game/ui/StoryLayer.h"

class LevelQuestStoryLayer : public StoryLayer {
public:
    enum StoryType { STORY_START = 1, STORY_END = 2 };
    // Null when the quest has no story of that type.
    static LevelQuestStoryLayer* create(int questNo, int type, const EndCallback& endCallback);
    static bool IsExist(int questNo, int type);
    using StoryLayer::init;
    virtual bool init(int questNo, int type, const EndCallback& endCallback);
};
