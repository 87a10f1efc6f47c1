/*
 * Draws a balloon sized to its title and text, with a tail on one side, and zooms it open. create
 * first sets up the dimmed layer, then calls setImage, which measures the labels, builds the
 * balloon around them and leaves it hidden. runBgAnimation comes last because it needs the balloon
 * stored there. Labels and tail are children of the balloon, so they scale with it.
 */
#include "gamecenter/layerUtil/GCBalloonLayer.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/text/Label.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/util/GCCommonUtil.h"

namespace {

constexpr int kBalloonCategory = 19;

// Indexed by Direction, so the order must stay top, bottom, left, right.
const char* const kTails[] = {
    "share_balloontable9_0_tail_t.png",
    "share_balloontable9_0_tail_b.png",
    "share_balloontable9_0_tail_l.png",
    "share_balloontable9_0_tail_r.png",
};

engine::Label* balloonLabel(const std::string& text, int preset, float width) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48);
    GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    // Wraps at 36 less than the balloon's width, 564 for a width of 600. Height 0 leaves the label
    // free to grow with its lines, which setImage then measures.
    label->setDimensions(width - GCBalloonLayer::kWrapInset, 0);
    label->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    return label;
}

}  // namespace

GCBalloonLayer* GCBalloonLayer::create(const std::string& title, const std::string& text, int direction,
                                       float width, const engine::Vec2& offset, int arrowPercent) {
    auto* layer = new GCBalloonLayer();
    if (!layer->initWithColor(engine::Color4B(0, 0, 0, 150))) {
        delete layer;
        return nullptr;
    }
    layer->setImage(title, text, direction, width, offset, arrowPercent);
    layer->runBgAnimation();
    layer->autorelease();
    return layer;
}

void GCBalloonLayer::setImage(const std::string& title, const std::string& text, int direction, float width,
                              const engine::Vec2& offset, int arrowPercent) {
    engine::Label* titleLabel = balloonLabel(title, 52, width);
    engine::Label* textLabel = balloonLabel(text, 90, width);
    const float titleH = titleLabel->getContentSize().height;
    const float textH = textLabel->getContentSize().height;
    // A title 50 high and a text 100 high give 50 + 100 + 25 + 60 = 235.
    float h = titleH + textH + kTextGap + 2 * kMargin;

    auto* balloon = engine::Scale9Sprite::createOrPlaceholder(
        GCCommonUtil::gcImageFilePath(kBalloonCategory, "share_balloontable9_0.png"));
    const float pictureH = balloon->getContentSize().height;
    // The balloon is never squeezed below its picture's own height; a picture 260 high turns 235
    // into 260.
    if (pictureH >= h) h = pictureH;
    balloon->setContentSize(engine::Size(width, h));
    // Hung from its top centre, so a longer text makes the balloon grow downwards and `offset`
    // keeps its meaning.
    balloon->setAnchorPoint(engine::Vec2(0.5f, 1));
    balloon->setPosition(getContentSize().width / 2 + offset.x, getContentSize().height / 2 + offset.y);
    addChild(balloon);
    balloonSprite = balloon;

    // Placed from the top down. With h 235 and labels 50 and 100 high, the title's centre is at
    // 180 and the text's at 80, which leaves 30 below the text. Extra height from a tall picture
    // ends up below the text.
    titleLabel->setPosition(width / 2, h - kMargin - titleH / 2);
    textLabel->setPosition(width / 2, titleLabel->getPositionY() - titleH / 2 - kTextGap - textH / 2);
    balloon->addChild(titleLabel);
    balloon->addChild(textLabel);

    // Guards the index into kTails; any other direction is logged and the balloon appears without
    // a tail.
    if (direction >= kTop && direction <= kRight) {
        engine::Sprite* tail = engine::Sprite::createOrPlaceholder(
            GCCommonUtil::gcImageFilePath(kBalloonCategory, kTails[direction]));
        const engine::Size t = tail->getContentSize();
        const bool centred = arrowPercent <= 0;
        // Measured from the left, or from the bottom for the side tails: 25 percent of a width of
        // 600 is 150.
        const float alongX = centred ? width / 2 : calArrowPercent(width, arrowPercent);
        const float alongY = centred ? h / 2 : calArrowPercent(h, arrowPercent);
        switch (direction) {
            case kTop:
                // Half the tail's own height beyond the edge, so the tail touches the balloon
                // without overlapping it; the other sides follow the same rule.
                tail->setPosition(alongX, h + t.height / 2);
                break;
            case kBottom:
                tail->setPosition(alongX, -t.height / 2);
                break;
            case kLeft:
                tail->setPosition(-t.width / 2, alongY);
                break;
            default:
                tail->setPosition(width + t.width / 2, alongY);
                break;
        }
        balloon->addChild(tail);
    } else {
        engine::log("%s: balloon direction %d has no tail", __func__, direction);
    }
    balloon->setVisible(false);
    setClickAllRemove(true);
}

void GCBalloonLayer::runBgAnimation() {
    balloonSprite->setVisible(true);
    // Starts at a fifth of full size; the elastic easing swings past full size before it settles
    // there after one second.
    balloonSprite->setScale(0.2f);
    balloonSprite->runAction(engine::EaseElasticOut::create(engine::ScaleTo::create(1.0f, 1.0f)));
}
