// The help balloon of a resource bar: it hangs below the tapped bar with its tail pointing up at it,
// showing the help row's title, the bar's current figures and the description, and, for ruby, a buy
// button. A touch anywhere or the back key closes it. The kinds only choose their row, lines and
// button.
#pragma once

#include <string>
#include <vector>

#include "base/ui/ModalLayer.h"
#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
}  // namespace engine
class Scale9SpriteBalloon;

class HelpLayer : public ModalLayer {
public:
    static constexpr float kWidth = 560;
    static constexpr float kMargin = 35;
    static constexpr float kGap = 40;
    static constexpr float kLineGap = 8;

    virtual bool init(const std::string& title, const std::vector<std::string>& lines,
                      const std::string& description, const engine::Size& size, const engine::Vec2& point,
                      engine::MenuItem* button);
    using ModalLayer::init;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    Scale9SpriteBalloon* getBalloon() const { return _balloon; }
    engine::Label* getTitleLabel() const { return _title; }
    const std::vector<engine::Label*>& getLineLabels() const { return _lines; }
    engine::Label* getDescriptionLabel() const { return _description; }
    engine::MenuItem* getButton() const { return _button; }

protected:
    // Reads help row `row` (an empty title and description when the table lacks it) and lays the
    // balloon out with it at the kinds' width.
    bool initWithHelpRow(int row, const std::vector<std::string>& lines, const engine::Vec2& point,
                         engine::MenuItem* button);
    // "<dictionary text> <value>".
    static std::string line(const char* key, const std::string& value);

private:
    Scale9SpriteBalloon* _balloon = nullptr;
    engine::Label* _title = nullptr;
    std::vector<engine::Label*> _lines;
    engine::Label* _description = nullptr;
    engine::MenuItem* _button = nullptr;
};

// A kind without figures: only its row.
template <class Self, int Row>
class PlainHelpLayer : public HelpLayer {
public:
    static constexpr int kHelpRow = Row;
    static Self* create(const engine::Vec2& point) { return engine::createWithInit<Self>(point); }
    virtual bool init(const engine::Vec2& point) { return initWithHelpRow(Row, {}, point, nullptr); }
    using HelpLayer::init;
};
