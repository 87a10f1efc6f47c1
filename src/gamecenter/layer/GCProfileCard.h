// The profile card of one player, shared by the profile tabs and the profile popups: the builders
// of its labels, pictures, buttons and counter plates, the relation's awning, and the filling of
// every widget from a profile reply.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Layer.h"
#include "engine/ui/Control.h"

class GCLevelLayer;
class GCPictureLayer;
class ProfileData;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace gcprofilecard {

using Button = engine::extension::ControlButton;

extern const char* const kConfirmSound;
extern const char* const kNegativeSound;

std::string text(int no);
std::string image(int category, const char* file);

// A TTF label at 48 points styled by its preset, added to `parent`.
engine::Label* addLabel(engine::Node* parent, int preset, const engine::Vec2& at, const engine::Vec2& anchor,
                        const std::string& caption = "");
// A picture; an empty node of no size where the file is missing.
engine::Node* addPicture(engine::Node* parent, const std::string& file, const engine::Vec2& at);
// A stretchable picture of the given size; an empty node of that size where the file is missing.
engine::Node* addFrame(engine::Node* parent, const std::string& file, const engine::Size& size,
                       const engine::Vec2& at);
// The picture's image shown on an existing sprite; a missing file leaves it.
void showImage(engine::Sprite* sprite, const std::string& file);
void showNode(engine::Node* node, bool on);
// A captioned button on `parent`; null where it cannot be made.
Button* addButton(engine::Node* parent, const std::string& file, int caption, int preset, engine::Ref* target,
                  engine::extension::Control::Handler action, const engine::Vec2& at, bool shown);
void addToScene(engine::Node* node);

// The removal question of a friend (`follower` false: title 79, text 257) or a follower (302, 303)
// with the shown nickname, after the negative sound; once its box was ticked it answers OK by itself.
void askRemove(bool follower, const std::string& nickname, const std::function<void()>& ok,
               const std::function<void()>& cancel);

// A popup's captioned basic button of the bottom row, shown; null where it cannot be made.
Button* addActionButton(engine::Node* frame, int caption, engine::Ref* target,
                        engine::extension::Control::Handler action, const engine::Vec2& at);
// The dashed line 20 above a popup's bottom row of buttons (those of `button`'s height at y 96).
void addButtonSeparator(engine::Node* frame, engine::Node* button);

// A profile popup's bottom row; a null button is skipped.
struct ActionRow {
    Button* addFriend = nullptr;
    Button* removeFriend = nullptr;
    Button* removeFollower = nullptr;
    Button* sendMessage = nullptr;
    Button* visit = nullptr;
};
// The row for a relation (outside 0 to 4 changes none) and user type: 8 shows only the visit
// button, centred on `frameWidth`; 9 none; any other puts the visit button back at the right.
void showActionRow(const ActionRow& row, int relation, int userType, float frameWidth);
// User type 2 may not be approached: the negative sound and text 550; true when refused.
bool refuseApproach(int userType);

// Operator accounts: purple awning, no friend actions.
bool restricted(int userType);
// The awning of a relation and user type; null where a relation outside 0 to 4 leaves it.
const char* awningOf(int relation, int userType);

// A counter plate: its title, the row captions on the left and the values right-aligned
// `valueInset` from the plate's right edge, one row per caption from y 129 down by 42 (the third at 43).
engine::Node* counterPanel(engine::Node* parent, const std::string& file, const engine::Vec2& at, int title,
                           std::initializer_list<int> rows, std::initializer_list<engine::Label**> values,
                           float valueInset);

// The widgets a card fills; a null widget is skipped.
struct Widgets {
    GCPictureLayer* picture = nullptr;
    engine::Sprite* awning = nullptr;
    engine::Sprite* gender = nullptr;
    GCLevelLayer* level = nullptr;
    engine::Label* nickname = nullptr;
    engine::Label* closeness = nullptr;
    engine::Label* age = nullptr;
    engine::Label* location = nullptr;
    engine::Label* mention = nullptr;
    engine::Label* today = nullptr;
    engine::Label* total = nullptr;
    engine::Label* buddy = nullptr;
    engine::Label* following = nullptr;
    engine::Label* follower = nullptr;
    engine::Label* login = nullptr;
    // The age and location shrink into their boxes of the popup's info strip.
    bool fitInfo = false;
};

// The picture card of 467 x 686 centred at `at`: the photo frame, the name plate with the nickname,
// the awning (red until a reply) on its top edge and the level badge by `levelAnchor` at `levelAt`;
// the widgets go into `w`.
engine::Node* addPictureCard(engine::Node* parent, const engine::Vec2& at, const std::string& userId,
                             const engine::Vec2& levelAt, const engine::Vec2& levelAnchor, Widgets& w);

// Photo (large, past the cache), gender icon, awning, level, nickname, closeness (emptied when the
// profile has none to show), age (text 68), location, greeting, the five counters and the login text.
void fill(const Widgets& w, const ProfileData& profile);

}  // namespace gcprofilecard
