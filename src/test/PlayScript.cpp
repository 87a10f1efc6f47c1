#include "test/PlayScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace play {
namespace {

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// A whole number, optionally signed, and nothing else.
bool parseInt(const std::string& text, int* out, bool allowNegative) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || errno == ERANGE) return false;
    if (v > 2147483647L || v < -2147483647L - 1 || (!allowNegative && v < 0)) return false;
    *out = static_cast<int>(v);
    return true;
}

bool parseSeconds(const std::string& text, double* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(v) || v < 0) return false;
    *out = v;
    return true;
}

// The longest wait, a day of virtual time: a longer one would hold the play for ever.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;

// A screenshot name becomes part of a file name: letters, digits, '-' and '_' only.
bool isFileName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_';
        if (!ok) return false;
    }
    return true;
}

// Reads one step from a line without comment and without '?'; false with why.
bool parseStep(const std::string& body, Step* step, std::string* why) {
    std::istringstream in(body);
    std::string verb;
    in >> verb;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    if (verb == "wait" || verb == "away") {
        // away: the app in the background while S seconds of the clock pass.
        step->kind = verb == "wait" ? StepKind::Wait : StepKind::Away;
        if (!parseSeconds(rest, &step->seconds)) {
            *why = verb + " wants virtual seconds >= 0";
            return false;
        }
        if (step->seconds > kMaxWaitSeconds) {
            *why = verb + " wants at most a day (86400 virtual seconds)";
            return false;
        }
    } else if (verb == "tap") {
        // A tap that sets a stored flag (a tick, a consent) ends in "unless KEY": it is passed over
        // when the flag is already set, as the tap would clear it.
        const size_t last = rest.find_last_of(" \t");
        if (last != std::string::npos) {
            const std::string before = trim(rest.substr(0, last));
            const size_t word = before.find_last_of(" \t");
            if (before.substr(word == std::string::npos ? 0 : word + 1) == "unless") {
                step->unless = rest.substr(last + 1);
                if (!isFileName(step->unless)) {
                    *why = "unless wants a settings key of letters, digits, - and _";
                    return false;
                }
                rest = word == std::string::npos ? std::string() : trim(before.substr(0, word));
            }
        }
        // A tap of a numbered target: a placed object, a shop cell or a selection window's cell.
        static const struct {
            const char* word;
            StepKind kind;
            const char* why;
        } kNumbered[] = {{"object", StepKind::TapObject, "tap object wants an object number"},
                         {"product", StepKind::TapProduct, "tap product wants a product number"},
                         {"design", StepKind::TapDesign, "tap design wants an object number"}};
        std::string word = rest.substr(0, rest.find_first_of(" \t"));
        if (word == "label") {
            // The caption may hold spaces: the rest of the line.
            step->kind = StepKind::TapLabel;
            step->name = trim(rest.substr(word.size()));
            if (step->name.empty()) {
                *why = "tap label wants a caption";
                return false;
            }
            return true;
        }
        for (const auto& n : kNumbered) {
            if (word != n.word) continue;
            step->kind = n.kind;
            if (!parseInt(trim(rest.substr(word.size())), &step->number, false)) {
                *why = n.why;
                return false;
            }
            return true;
        }
        step->kind = StepKind::Tap;
        if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
            *why = "tap wants one node name";
            return false;
        }
        step->name = rest;
    } else if (verb == "buy") {
        step->kind = StepKind::Buy;
        if (!parseInt(rest, &step->number, false)) {
            *why = "buy wants a product number";
            return false;
        }
    } else if (verb == "move") {
        step->kind = StepKind::Move;
        size_t comma = rest.find(',');
        if (comma == std::string::npos || !parseInt(trim(rest.substr(0, comma)), &step->x, true) ||
            !parseInt(trim(rest.substr(comma + 1)), &step->y, true)) {
            *why = "move wants a tile X,Y";
            return false;
        }
    } else if (verb == "area") {
        step->kind = StepKind::Area;
        if (!parseInt(rest, &step->number, false)) {
            *why = "area wants an area number";
            return false;
        }
    } else if (verb == "type") {
        // The text may hold spaces: the rest of the line.
        step->kind = StepKind::Type;
        step->name = rest;
        if (step->name.empty()) {
            *why = "type wants a text";
            return false;
        }
    } else if (verb == "serve") {
        // A demo scenario of the test server, switched on from here.
        step->kind = StepKind::Serve;
        if (!isFileName(rest)) {
            *why = "serve wants a scenario name of letters, digits, - and _";
            return false;
        }
        step->name = rest;
    } else if (verb == "window") {
        // The head of the steps for a window the game may show or skip.
        step->kind = StepKind::Window;
        std::string word = rest.substr(0, rest.find_first_of(" \t"));
        const std::string after = trim(rest.substr(word.size()));
        if (word == "label") {
            step->shown = Shown::Label;
            step->name = after;
            if (step->name.empty()) {
                *why = "window label wants a text";
                return false;
            }
        } else if ((word == "new" || word == "known") && after == "shop") {
            step->shown = word == "new" ? Shown::NewShop : Shown::KnownShop;
            step->name = word + " shop";
        } else if (!rest.empty() && after.empty()) {
            step->name = rest;
        } else {
            *why = "window wants a node name, label TEXT, new shop or known shop";
            return false;
        }
    } else if (verb == "screenshot") {
        step->kind = StepKind::Screenshot;
        if (!isFileName(rest)) {
            *why = "screenshot wants a name of letters, digits, - and _";
            return false;
        }
        step->name = rest;
    } else {
        *why = "unknown step \"" + verb + "\"";
        return false;
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& text, std::vector<Step>* steps, std::string* error) {
    steps->clear();
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        std::string body = trim(raw.substr(0, raw.find('#')));
        if (body.empty()) continue;
        Step step;
        step.line = line;
        if (body[0] == '?') {
            step.optional = true;
            body = trim(body.substr(1));
        }
        step.text = body;
        std::string why;
        if (body.empty()) why = "\"?\" without a step";
        if (why.empty() && parseStep(body, &step, &why) && step.optional && step.kind == StepKind::Window)
            why = "a window is not optional: it heads the steps played when it shows";
        if (!why.empty()) {
            if (error) *error = "line " + std::to_string(line) + ": " + why;
            steps->clear();
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

}  // namespace play
