// The play script: the input is the script text. A script that reads gives steps within their
// bounds, on increasing lines, that read back the same from their written form; one that does not
// gives no steps and an error naming a line of the text.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "test/PlayScript.h"

namespace {

using play::Step;
using play::StepKind;

bool isFileName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool isTap(StepKind kind) {
    return kind == StepKind::Tap || kind == StepKind::TapLabel || kind == StepKind::TapObject ||
           kind == StepKind::TapProduct || kind == StepKind::TapDesign;
}

// The step as a script line, a tap's "unless KEY" at its end.
std::string written(const Step& s) {
    std::string line = s.optional ? "?" : "";
    char number[40];
    if (isTap(s.kind) && !s.unless.empty()) {
        Step bare = s;
        bare.unless.clear();
        return written(bare) + " unless " + s.unless;
    }
    switch (s.kind) {
        case StepKind::Wait:
            std::snprintf(number, sizeof number, "%.17g", s.seconds);
            return line + "wait " + number;
        case StepKind::Tap:
            return line + "tap " + s.name;
        case StepKind::TapLabel:
            return line + "tap label " + s.name;
        case StepKind::TapObject:
            return line + "tap object " + std::to_string(s.number);
        case StepKind::TapProduct:
            return line + "tap product " + std::to_string(s.number);
        case StepKind::TapDesign:
            return line + "tap design " + std::to_string(s.number);
        case StepKind::Buy:
            return line + "buy " + std::to_string(s.number);
        case StepKind::Move:
            return line + "move " + std::to_string(s.x) + "," + std::to_string(s.y);
        case StepKind::Area:
            return line + "area " + std::to_string(s.number);
        case StepKind::Type:
            return line + "type " + s.name;
        case StepKind::Screenshot:
            return line + "screenshot " + s.name;
        case StepKind::Serve:
            return line + "serve " + s.name;
        case StepKind::Away:
            std::snprintf(number, sizeof number, "%.17g", s.seconds);
            return line + "away " + number;
        case StepKind::Window:
            // A shop's name is its words ("new shop", "known shop").
            return line + (s.shown == play::Shown::Label ? "window label " : "window ") + s.name;
    }
    __builtin_trap();
}

void checkBounds(const Step& s) {
    if (s.text.empty() || s.text.find('#') != std::string::npos || s.text.find('\n') != std::string::npos)
        __builtin_trap();
    // Only a tap sets a flag, named by a key of one word.
    if (!s.unless.empty() && (!isTap(s.kind) || !isFileName(s.unless))) __builtin_trap();
    switch (s.kind) {
        case StepKind::Wait:
        case StepKind::Away:
            if (!std::isfinite(s.seconds) || s.seconds < 0 || s.seconds > 86400) __builtin_trap();
            break;
        case StepKind::Tap:
            if (s.name.empty() || s.name.find_first_of(" \t#\n") != std::string::npos) __builtin_trap();
            break;
        case StepKind::TapLabel:
        case StepKind::Type:
            // The caption or the text is the rest of the line, trimmed.
            if (s.name.empty() || s.name.find_first_of("#\n") != std::string::npos ||
                std::string(" \t\r").find(s.name.front()) != std::string::npos ||
                std::string(" \t\r").find(s.name.back()) != std::string::npos)
                __builtin_trap();
            break;
        case StepKind::Screenshot:
        case StepKind::Serve:
            if (!isFileName(s.name)) __builtin_trap();
            break;
        case StepKind::Move:
            break;
        case StepKind::Window:
            // Never optional; a node's name is one word, a label's text the rest of the line.
            if (s.optional || s.name.empty() || s.name.find_first_of("#\n") != std::string::npos)
                __builtin_trap();
            if (s.shown == play::Shown::Node && s.name.find_first_of(" \t") != std::string::npos)
                __builtin_trap();
            // A shop is named by its two words; a label may read the same.
            if ((s.shown == play::Shown::NewShop && s.name != "new shop") ||
                (s.shown == play::Shown::KnownShop && s.name != "known shop") ||
                (s.shown == play::Shown::Node && (s.name == "new shop" || s.name == "known shop")))
                __builtin_trap();
            break;
        default:
            if (s.number < 0) __builtin_trap();
            break;
    }
}

bool same(const Step& a, const Step& b) {
    return a.kind == b.kind && a.optional == b.optional && a.seconds == b.seconds && a.name == b.name &&
           a.number == b.number && a.x == b.x && a.y == b.y && a.shown == b.shown && a.unless == b.unless;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    std::vector<Step> steps;
    std::string error;
    int lines = 1;
    for (char c : text) lines += c == '\n';
    if (!play::parseScript(text, &steps, &error)) {
        if (!steps.empty() || error.rfind("line ", 0) != 0) __builtin_trap();
        const int line = std::atoi(error.c_str() + 5);
        if (line < 1 || line > lines || error.find(": ", 5) == std::string::npos) __builtin_trap();
        return 0;
    }
    if (!error.empty()) __builtin_trap();
    std::string again;
    int last = 0;
    for (const Step& s : steps) {
        if (s.line <= last || s.line > lines) __builtin_trap();
        last = s.line;
        checkBounds(s);
        again += written(s) + "\n";
    }
    std::vector<Step> reread;
    if (!play::parseScript(again, &reread, &error) || reread.size() != steps.size()) __builtin_trap();
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!same(steps[i], reread[i]) || reread[i].line != static_cast<int>(i) + 1) __builtin_trap();
    }
    return 0;
}
