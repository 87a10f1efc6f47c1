// Inventory cells: one stored unit (type, number, end time) as a tappable card. The large cell shows
// the unit's name, icon and count, counts a limited unit's remaining time down once a second, and marks
// itself time-over (its menu hidden) when that reaches 0.
#pragma once

#include <cstdint>
#include <string>

#include "engine/2d/MenuItem.h"

namespace engine {
class Label;
class Menu;
class Sprite;
}  // namespace engine

class InvenListItem : public engine::MenuItem {
public:
    virtual bool isTimeOver() const { return _timeOver; }
    virtual int getNo() const { return _no; }
    virtual int64_t getEndTime() const { return _endTime; }
    virtual int getType() const { return _type; }
    // The count label shows another text ("~" for a unit held without a count).
    virtual void setCountText(const std::string& text);
    engine::Label* getCountLabel() const { return _countLabel; }

protected:
    int _type = 0;
    int _no = 0;
    int64_t _endTime = 0;
    bool _timeOver = false;
    engine::Label* _countLabel = nullptr;
};

class InvenListItemLarge : public InvenListItem {
public:
    static engine::Size GetSize() { return engine::Size(340, 535); }

    // The icon is taken over (a placeholder box when null); a tap calls the callback with the cell.
    virtual bool init(int type, int no, int64_t endTime, const std::string& name, engine::Sprite* icon,
                      int count, bool showCount, const engine::ccMenuCallback& callback);
    using InvenListItem::init;

    // Whole seconds left of a limited unit, 0 once over; 0 for an unlimited one.
    int64_t getRemainTime() const;
    engine::Label* getNameLabel() const { return _nameLabel; }
    engine::Label* getTimeLabel() const { return _timeLabel; }
    engine::Node* getTimeOverMark() const { return _timeOverMark; }
    // The cell's own menu (buttons added by kinds of cells); hidden once time-over.
    engine::Menu* getMenu() const { return _menu; }

protected:
    void updateRemainTime(float dt);
    void markTimeOver();

    engine::Label* _nameLabel = nullptr;
    engine::Label* _timeLabel = nullptr;
    engine::Node* _timeOverMark = nullptr;
    engine::Menu* _menu = nullptr;
};
