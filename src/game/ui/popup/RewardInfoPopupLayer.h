// What a reward is before the player earns or buys it: its picture, name, description and up to two
// lines of figures (objects, ingredients, items, backgrounds and costumes); and the contents picture
// of a package product. The reward-info sheet's frames are in the cache while such a popup exists.
#pragma once

#include <string>
#include <vector>

#include "common/RewardInfo.h"
#include "game/ui/popup/PopupLayer.h"

namespace engine {
class Label;
}

class RewardInfoPopupLayer : public PopupLayer {
public:
    static const char* const kSheet;

    RewardInfoPopupLayer();
    ~RewardInfoPopupLayer() override;

    // Null for a reward kind other than 7, 8, 10, 11 and 12.
    static RewardInfoPopupLayer* create(const RewardInfo& reward);

    using PopupLayer::init;
    bool init(const RewardInfo& reward);

    // The rows of a figure line of words joined by "__": each row as many words as fit in `limit`
    // (measured on the label), the rows joined by "\r\n"; never an empty row.
    static std::string wrapFigureLine(engine::Label* label, const std::string& line, int limit);
};

class RewardInfoPopupLayerPackage : public PopupLayerImage {
public:
    // Null when the package or its picture is missing.
    static RewardInfoPopupLayerPackage* create(int packageNo);

    using PopupLayerImage::init;
    bool init(int packageNo);
};
