/*
 * Builds the two consent panels and turns taps into stored flags. setImage makes both sides from
 * one table and then deals the text rows out to their lists. clickLeft and clickRight both end in
 * agree, which flips one stored flag, shows it in the check mark and, once both are set, schedules
 * next. The stored flags are what decides; the marks merely mirror them.
 */
#include "gamecenter/layer/TermsLayer.h"

#include "adaptor/GameAdaptor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/Control.h"
#include "gamecenter/LabelSprite.h"
#include "gamecenter/LabelTypeManager.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCClientTextDb.h"
#include "gamecenter/util/GCCommonUtil.h"
#include "gamecenter/util/GCTextRecords.h"

namespace {

constexpr int kAppUpdateImages = 0;
constexpr int kTermsImages = 3;
// GCAccountPopUp::resetAccount clears these two settings by the same literal names, so a renamed
// key has to change there as well.
constexpr const char* kLeftKey = "terms_left";
constexpr const char* kRightKey = "terms_right";
// Preset 8 tightens its letters by 6 in this edition; with the packaged face that closes the space
// between the agree captions' words, so they keep the preset's global tightening instead.
constexpr float kAgreeCaptionKerning = -2;

// The default zero box leaves the text unwrapped; a box of 500 by 0 wraps it at 500 and lets the
// height grow with the lines.
engine::Label* presetLabel(const std::string& text, int preset,
                           const engine::Size& box = engine::Size::ZERO) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/GodoB.ttf", 48, box);
    if (label) GCCommonUtil::setLabelFontDefinition(label, LabelTypeManager::getInstance()->preset(preset));
    return label;
}

}  // namespace

TermsLayer* TermsLayer::create(const std::function<void()>& next) {
    TermsLayer* layer = engine::createWithInit<TermsLayer>();
    // Set after init has run, so setImage cannot use the callback; it is needed only once both
    // consents are given.
    if (layer) layer->nextCallback = next;
    return layer;
}

bool TermsLayer::init() {
    if (!engine::Layer::init()) return false;
    setImage();
    return true;
}

void TermsLayer::setImage() {
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(kAppUpdateImages, "popup_regular.png"));
    // Without the frame nothing else is built, and the buttons and marks stay null; agree checks
    // them for that reason.
    if (!frame) return;
    frame->setPreferredSize(engine::Size(1315, 1039));
    frame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(frame);

    GCClientTextDb* texts = GCClientTextDb::getInstance();
    // One row per side. The button and mark fields point at the layer's own members, so the loop
    // can fill leftButton or rightButton through them; list starts null and is filled by the loop.
    struct Side {
        int title, caption;
        float titleX, x, buttonX;
        const char* key;
        engine::extension::Control::Handler handler;
        engine::extension::ControlButton** button;
        engine::Sprite** mark;
        GCScrollView* list;
    };
    // Index 0 is the left side and 1 the right; the dealing of the rows below relies on that
    // order.
    Side sides[2] = {{16, 18, 343, 345, 343, kLeftKey, cccontrol_selector(TermsLayer::clickLeft), &leftButton,
                      &leftMark, nullptr},
                     {17, 19, 973, 973, 972, kRightKey, cccontrol_selector(TermsLayer::clickRight),
                      &rightButton, &rightMark, nullptr}};
    // Taken by reference, because the list stored in each side is read again after the loop.
    for (Side& side : sides) {
        if (engine::Label* title = presetLabel(texts->getGameCenterText(side.title), 6)) {
            title->setPosition(side.titleX, 971);
            frame->addChild(title);
        }
        engine::Scale9Sprite* panel =
            engine::Scale9Sprite::create(GCCommonUtil::gcImageFilePath(kTermsImages, "bg_blank1_popup.png"));
        if (panel) {
            panel->setPreferredSize(engine::Size(612, 714));
            panel->setPosition(side.x, 573);
            frame->addChild(panel);
            side.list = GCScrollView::create(engine::Size(612, 646), 0, false);
            if (side.list) {
                side.list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
                side.list->setBounceable(true);
                side.list->setPosition(612 / 2.0f, 714 / 2.0f);
                panel->addChild(side.list);
            }
        }
        engine::extension::ControlButton* button = GCCommonUtil::makeControlButtonLabelSprite(
            GCCommonUtil::gcImageFilePath(kTermsImages, "btn_rect1_normal.png"),
            texts->getGameCenterText(side.caption), LabelTypeManager::getInstance()->preset(8), this,
            side.handler);
        // A side without a button also goes without its check box; its title and panel remain.
        if (!button) continue;
        if (auto* caption = button->getChildByTag<LabelScale9Sprite*>(0)) {
            caption->setAdditionalKerning(kAgreeCaptionKerning);
            // Runs after the kerning is set, since the letter spacing changes the width the
            // caption takes up.
            caption->regulateFontSize();
        }
        GCCommonUtil::setControlButtonLabelPosition(button, engine::Vec2(350, 63));
        button->setPosition(side.buttonX, 97);
        frame->addChild(button);
        *side.button = button;
        if (engine::Sprite* box =
                engine::Sprite::create(GCCommonUtil::gcImageFilePath(kTermsImages, "bg_btn_check.png"))) {
            box->setPosition(80, button->getContentSize().height / 2);
            button->addChild(box);
            if (engine::Sprite* mark = engine::Sprite::create(
                    GCCommonUtil::gcImageFilePath(kTermsImages, "btn_check_normal.png"))) {
                mark->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2 + 10);
                // Starts from the stored consent, so a box ticked on an earlier visit appears
                // ticked.
                mark->setVisible(engine::UserDefault::getInstance()->getBoolForKey(side.key, false));
                box->addChild(mark);
                *side.mark = mark;
            }
        }
    }
    if (engine::Sprite* divider = engine::Sprite::create(
            GCCommonUtil::gcImageFilePath(kAppUpdateImages, "bg_dashline_popup_regular.png"))) {
        divider->setPosition(658, 186);
        frame->addChild(divider);
    }

    const int rows = texts->getTemrsSize();
    GCScrollView::Batch left(sides[0].list), right(sides[1].list);
    // Rows are numbered from 1 to the row count, inclusive.
    for (int n = 1; n <= rows; ++n) {
        GCTermsData* row = texts->getTermsData(n);
        // Type 1 goes to the left list and every other type to the right. A missing row, or a side
        // whose list could not be made, is skipped.
        GCScrollView* list = row ? sides[row->type == 1 ? 0 : 1].list : nullptr;
        if (!list) continue;
        engine::Label* text = presetLabel(row->text, 7, engine::Size(500, 0));
        if (!text) continue;
        // The wrapper takes the measured height of the wrapped text, so items of different lengths
        // each report their own size. The label sits at its lower left corner.
        engine::Node* item = engine::Node::create();
        item->setContentSize(engine::Size(500, text->getContentSize().height));
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        text->setAnchorPoint(engine::Vec2::ZERO);
        text->setPosition(0, 0);
        item->addChild(text);
        list->addItem(item);
    }
    // Runs after all rows are added, so each list opens at its start instead of wherever the
    // filling left it.
    for (const Side& side : sides)
        if (side.list) side.list->scrollTop();
}

void TermsLayer::clickLeft(engine::Ref*, EventType) {
    agree(true);
}

void TermsLayer::clickRight(engine::Ref*, EventType) {
    agree(false);
}

// Flips one consent and goes on if that completes the pair. With left stored as true, a tap on the
// right gives other = true and value = true, so next is scheduled; a tap on the left gives value =
// false and stops after storing it.
void TermsLayer::agree(bool left) {
    GameAdaptor::playEffectSound("gamecenter/sound/fx_ui_button_03_checkbox.ogg");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const char* own = left ? kLeftKey : kRightKey;
    const bool other = store->getBoolForKey(left ? kRightKey : kLeftKey, false);
    const bool value = !store->getBoolForKey(own, false);
    store->setBoolForKey(own, value);
    // Saved before the delay, so the consent does not depend on the screen finishing.
    store->flush();
    if (engine::Sprite* mark = left ? leftMark : rightMark) mark->setVisible(value);
    if (!value || !other) return;
    // Both buttons are locked during the delay; otherwise another tap could withdraw a consent or
    // schedule next a second time.
    if (leftButton) leftButton->setEnabled(false);
    if (rightButton) rightButton->setEnabled(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(kNextDelay),
                                       engine::CallFunc::create([this] { next(); })));
}

// The callback runs while the layer is still in place; removal is left to an action, so the layer
// is not taken away in the middle of this call.
void TermsLayer::next() {
    if (nextCallback) nextCallback();
    runAction(engine::RemoveSelf::create());
}
