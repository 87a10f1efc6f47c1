// The play script: one step a line, read before the game starts.
#pragma once

#include <string>
#include <vector>

namespace play {

enum class StepKind {
    Wait,
    Tap,
    TapLabel,
    TapObject,
    TapProduct,
    TapDesign,
    Buy,
    Move,
    Area,
    Screenshot,
    Type,
    Serve,
    Away,
    Window
};

// What a window step looks for on screen.
enum class Shown {
    Node,      // a visible node of the name
    Label,     // a visible label of the text
    NewShop,   // the own shop, logged in, of a player who signed up in this launch
    KnownShop  // the own shop, logged in, of a player the sign-in found
};

struct Step {
    StepKind kind = StepKind::Wait;
    int line = 0;               // 1-based line in the script
    bool optional = false;      // "?": skipped when its target does not come
    double seconds = 0;         // wait, away
    std::string name;           // tap NAME, tap label TEXT, screenshot NAME, type TEXT, serve NAME,
                                // window NAME, window label TEXT
    std::string unless;         // a tap's "unless KEY": the stored flag it sets, passed over when set
    int number = 0;             // tap object N, tap product P, tap design N, buy P, area N
    int x = 0, y = 0;           // move X,Y
    Shown shown = Shown::Node;  // window
    std::string text;           // the line as written, without the comment
    std::string script;         // the script's name when a play joins several, else empty
};

// The steps of text, or false with "line N: why" in error.
bool parseScript(const std::string& text, std::vector<Step>* steps, std::string* error);

}  // namespace play
