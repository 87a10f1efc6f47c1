// The frame the area-expansion and store-opening notices share: a 1000 x 766 popup under the notice
// title table (its flower ornament below and its title picture on top), a picture scaled to a height
// of 198, one line of text, the list table of figures and the OK button at the bottom.
#pragma once

#include <string>

#include "engine/2d/MenuItem.h"
#include "engine/Types.h"

namespace engine {
class Node;
}
class PopupLayer;

namespace noticetable {

// The list table's place against the popup's table rectangle: 930 x 173, centred, 185 up.
engine::Rect listRect(const engine::Rect& table);

// The title table, the frame without a close button, the ornament and the title picture; false when the
// frame fails.
bool buildFrame(PopupLayer* popup, const std::string& titlePicture);

// The picture, the text (label style 21), the list table and the OK button; returns the list table,
// whose own coordinates the rows use.
engine::Node* addBody(PopupLayer* popup, const std::string& picture, const std::string& text,
                      const engine::ccMenuCallback& ok);

// A row of the list table: the caption (dictionary key, style 41) anchored middle-left at captionX and
// the value anchored middle-right at valueX, both at y; the value in the icon font or in style 41.
enum class ValueFont { IconFont, Style41 };
void addRow(engine::Node* list, const char* name, const char* captionKey, const std::string& value,
            float captionX, float valueX, float y, ValueFont font);

}  // namespace noticetable
