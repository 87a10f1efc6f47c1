// The signs over objects and characters: one picture, a stretchable speech bubble with a tail, or a
// text in such a bubble. A balloon knows nothing of its owner; the owner places, fades and removes it.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Label;
class Sprite;
class Touch;
}  // namespace engine

class Balloon : public engine::Node {
public:
    // 1 top, 2 bottom, 3 left, 4 right; any other value draws no tail.
    enum TailType { kTailNone = 0, kTailTop = 1, kTailBottom = 2, kTailLeft = 3, kTailRight = 4 };

    // The touch inside the content rectangle, in the balloon's own space; the tail does not count.
    virtual bool containsTouch(engine::Touch* touch);
    // The balloon and each direct child take the opacity, so fades reach the picture and labels.
    void setOpacity(uint8_t opacity) override;

    // Highest tag first.
    static bool compareBalloonTagHigh(engine::Node* a, engine::Node* b);
    static void sortWithTagHigh(std::vector<engine::Node*>& balloons);
};

class SpriteBalloon : public Balloon {
public:
    static SpriteBalloon* create(const std::string& path);
    static SpriteBalloon* createWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithSpriteFrameName(const std::string& name);

protected:
    // The balloon handed to reference counting, or freed and null when its init failed.
    static SpriteBalloon* finishCreate(SpriteBalloon* balloon, bool ok);
    // Takes the sprite's size and puts it at the origin; false for a null sprite.
    bool initWithSprite(engine::Sprite* sprite);
};

class Scale9SpriteBalloon : public Balloon {
public:
    // Bubble kinds 0, 1 and 2; null for another kind.
    static Scale9SpriteBalloon* create(int kind, const engine::Size& size, TailType tail, float tailOffset);
    virtual bool init(int kind, const engine::Size& size, TailType tail, float tailOffset);
    using Balloon::init;

    // The bubble frame, tail frames and tail inset of a kind; null outside 0 to 2.
    struct Kind {
        const char* bubble;
        const char* tails[4];  // top, bottom, left, right
        float inset;
    };
    static const Kind* findKind(int kind);
};

class TextBalloon : public Scale9SpriteBalloon {
public:
    // A zero width or height is worked out from the text and the margin; the height is at least 64.
    // A width above 0 wraps the text at that width less both margins.
    static TextBalloon* create(int kind, int labelStyle, const std::string& text, const engine::Size& size,
                               const engine::Size& margin, TailType tail, float tailOffset,
                               engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    virtual const std::string& getText() const;
    // Replaces the text; the bubble's size and the label's place stay.
    virtual void setText(const std::string& text);
    virtual bool init(int kind, int labelStyle, const std::string& text, const engine::Size& size,
                      const engine::Size& margin, TailType tail, float tailOffset,
                      engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
    using Scale9SpriteBalloon::init;

    engine::Label* getLabel() const { return label; }

private:
    engine::Label* label = nullptr;
};
