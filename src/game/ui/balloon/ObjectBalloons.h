// The balloons that show an object's state: each a picture filled with an icon, counts or a
// player's photo, all made by one piece of code from the rows of ObjectBalloons.def.
#pragma once

#include <string>

#include "common/RewardInfo.h"
#include "game/ui/balloon/Balloon.h"

// One enumerator per row, in row order.
enum class ObjectBalloonKind {
#define OBJECT_BALLOON(Class, frame, content, y, fromTop, ...) Class,
#define OBJECT_BALLOON_COUNTED OBJECT_BALLOON
#include "game/ui/balloon/ObjectBalloons.def"
#undef OBJECT_BALLOON_COUNTED
#undef OBJECT_BALLOON
};

// What the content of a row reads from the create arguments: a number (ingredient or food), a
// count and a bonus count, a text (user id or picture file) or a reward.
struct ObjectBalloonArgs {
    ObjectBalloonArgs() = default;
    explicit ObjectBalloonArgs(int no_) : no(no_) {}
    ObjectBalloonArgs(int no_, int count_) : no(no_), count(count_) {}
    ObjectBalloonArgs(int no_, int count_, int bonus_) : no(no_), count(count_), bonus(bonus_) {}
    explicit ObjectBalloonArgs(const std::string& text_) : text(text_) {}
    explicit ObjectBalloonArgs(const RewardInfo& reward_) : reward(reward_) {}
    int no = 0, count = 0, bonus = 0;
    std::string text;
    RewardInfo reward;
};

class ObjectStateBalloon : public SpriteBalloon {
public:
    enum class Content { None, Material, FoodCount, IngredientIcon, Photo, Reward };
    struct Row {
        const char* name;
        const char* frame;
        Content content;
        float y;
        bool fromTop;
    };
    static const Row& row(ObjectBalloonKind kind);

    bool init(ObjectBalloonKind kind, const ObjectBalloonArgs& args);
    using SpriteBalloon::init;

    ObjectBalloonKind getKind() const { return kind; }
    // The count, bonus plate and bonus count of the counted rows; null elsewhere.
    engine::Label* getNumLabel() const { return numLabel; }
    engine::Node* getBonusTable() const { return bonusTable; }
    engine::Label* getBonusLabel() const { return bonusLabel; }
    // The icon, photo or reward bar; null for a picture alone.
    engine::Node* getContent() const { return content; }

protected:
    // The count with thousands separators.
    void setNum(int n);
    // "+count" on the bonus plate, shown exactly when the count is above 0.
    void setBonusNum(int n);

private:
    engine::Label* addCountLabel(const std::string& text, const engine::Vec2& at, engine::Node* parent);

    ObjectBalloonKind kind = ObjectBalloonKind::InstallBalloon;
    engine::Node* content = nullptr;
    engine::Label* numLabel = nullptr;
    engine::Node* bonusTable = nullptr;
    engine::Label* bonusLabel = nullptr;
};

template <class Self, ObjectBalloonKind K, class Signature>
class ObjectStateBalloonOf;

template <class Self, ObjectBalloonKind K, class... A>
class ObjectStateBalloonOf<Self, K, void(A...)> : public ObjectStateBalloon {
public:
    static Self* create(A... args) { return engine::createWithInit<Self>(K, ObjectBalloonArgs(args...)); }
};

#define OBJECT_BALLOON(Class, frame, content, y, fromTop, ...) \
    class Class final : public ObjectStateBalloonOf<Class, ObjectBalloonKind::Class, __VA_ARGS__> {};
#define OBJECT_BALLOON_COUNTED(Class, frame, content, y, fromTop, ...)                              \
    class Class final : public ObjectStateBalloonOf<Class, ObjectBalloonKind::Class, __VA_ARGS__> { \
    public:                                                                                         \
        using ObjectStateBalloon::setBonusNum;                                                      \
        using ObjectStateBalloon::setNum;                                                           \
    };
#include "game/ui/balloon/ObjectBalloons.def"
#undef OBJECT_BALLOON_COUNTED
#undef OBJECT_BALLOON
