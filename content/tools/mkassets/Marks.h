// Small pictures that say what a counter or a value is at a glance, shared by the bars' icons, the
// prices and the object state widgets: a gold coin with G, a ruby gem, a banknote with the won
// sign, an experience star, a heart, a level badge, a ribbon, a cleanliness drop, a popularity
// smile, a material crate, a clock, an information mark, a person, a letter, a present, a shop front,
// a shirt, a frying pan, a house, a replay arrow, a star, a magnifier, a person followed or
// following, a warning triangle and a padlock.
#pragma once

#include <string>

#include "Assets.h"

namespace assets {

// Draws the mark of `kind` ("gold", "ruby", "cash", "xp", "heart", "level", "ribbon", "purify",
// "popular", "material", "time", "desc", "user", "mail", "gift", "shop", "shirt", "cook", "house",
// "replay", "star", "search", "following", "follower", "warning", "lock") centred in a w x h box. False for
// another kind.
bool drawMark(cairo_t* cr, const std::string& kind, double w, double h);
// Whether `drawMark` knows the kind.
bool hasMark(const std::string& kind);

// The mark large, faint and in one tone, as a list's watermark behind its rows: under the rows it
// reads as the list's ground, not as one more row.
void drawFaintMark(cairo_t* cr, const std::string& kind, double w, double h);

// The mark as a frame's drawing; an unknown kind draws nothing and says so.
DrawFn markLook(const std::string& kind);

// The won sign as a path centred at (x, y), `size` high, stroked `width` wide in the current source.
void strokeWon(cairo_t* cr, double x, double y, double size, double width);

}  // namespace assets
