/*
 * Builds toasts as nodes on the running scene: the old toast is removed, labels are made and
 * measured, a panel is sized around them, and the panel slides in, stays and removes itself.
 * Reward toasts first turn a type, number and count into a text and then use the plain toast with
 * no title. The platform calls skip all of this and pass their arguments to the host.
 */
#include "platform/ToastManager.h"

#include <cmath>

#include "base/util/StringUtil.h"
#include "common/DownDic.h"
#include "db/DataDB.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/text/Label.h"
#include "factory/LabelFactory.h"
#include "platform/JniBridge.h"

using namespace engine;

namespace {
const std::string classNameOfToastJNI = "util/toast/ToastJNI";

// Title (style 55) and text (style 56) labels; an empty label when one cannot be made.
Label* styled(int style, const std::string& text, const Size& dimensions, TextHAlignment h) {
    Label* l = LabelFactory::create(style, text, dimensions, h, TextVAlignment::TOP);
    return l ? l : Label::create();
}
Label* titleLabel(const std::string& text) {
    return styled(55, text, Size::ZERO, TextHAlignment::LEFT);
}
Label* textLabel(const std::string& text, const Size& dimensions, TextHAlignment h) {
    return styled(56, text, dimensions, h);
}

Scale9Sprite* panel(const Size& size) {
    Scale9Sprite* p = Scale9Sprite::createWithSpriteFrameName("toast_table.png");
    // Without the frame an empty sprite takes its place, so the toast still shows its texts.
    if (!p) p = Scale9Sprite::create();
    p->setPreferredSize(size);
    return p;
}

// Removes the toast shown before, if any; the running scene, or null.
Scene* clearToast() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && scene->getChildByTag(ToastManager::kToastTag))
        scene->removeChildByTag(ToastManager::kToastTag);
    return scene;
}

// Places the panel under the top edge and runs its slide in, stay and slide out.
void present(Scene* scene, Node* p) {
    Size win = Director::getInstance()->getWinSize();
    Vec2 place(win.width * 0.5f, win.height - 84);
    p->setAnchorPoint(Vec2(0.5f, 1.0f));
    // Starts 20 below its resting place: with a window height of 720 the top edge goes from 616 up
    // to 636, and back down at the end.
    p->setPosition(Vec2(place.x, place.y - 20));
    scene->addChild(p, 0, ToastManager::kToastTag);
    // On screen for 0.1 + 2.5 + 0.1 = 2.7 seconds in all, then removed without a call from
    // outside.
    p->runAction(Sequence::create(MoveTo::create(0.1f, place), DelayTime::create(2.5f),
                                  MoveTo::create(0.1f, Vec2(place.x, place.y - 20)), RemoveSelf::create(),
                                  nullptr));
}

// The name is passed first, then the count, so the dictionary text must hold its placeholders in
// that order.
std::string named(const char* key, const std::string& name, int count) {
    return fmtChecked(DownDic::getInstance()->get(key), name.c_str(), commifyStr(count).c_str());
}
}  // namespace

void ToastManager::showToast(const std::string& title, const std::string& text) {
    Scene* scene = clearToast();
    // Without a running scene there is nowhere to show the toast, so it is dropped before any
    // label is made.
    if (!scene) return;
    Label* t = titleLabel(title);
    Label* body = textLabel(text, Size(886, 0), TextHAlignment::CENTER);
    Size ts = t->getContentSize(), bs = body->getContentSize();
    // 26 of margin on each side and 15 between title and text: a title 30 high over a text 60 high
    // gives 30 + 15 + 60 + 52 = 157.
    Scale9Sprite* p = panel(Size(bs.width + 2 * 26, ts.height + 15 + bs.height + 2 * 26));
    Size ps = p->getContentSize();
    t->setAnchorPoint(Vec2(0.5f, 0.5f));
    t->setPosition(Vec2(ps.width * 0.5f, ps.height - 49));
    body->setAnchorPoint(Vec2(0.5f, 1.0f));
    body->setPosition(Vec2(ps.width * 0.5f, ps.height - 87));
    // Without a title the text moves to the panel's middle. The empty label is still added, and
    // its height still counts in the panel's.
    if (title.empty()) {
        t->setVisible(false);
        body->setAnchorPoint(Vec2(0.5f, 0.5f));
        body->setPosition(Vec2(ps.width * 0.5f, ps.height * 0.5f));
    }
    p->addChild(t);
    p->addChild(body);
    present(scene, p);
}

void ToastManager::showAchievementToast(const std::string& title, const std::string& text, int star) {
    Scene* scene = clearToast();
    if (!scene) return;
    Label* t = titleLabel(title);
    Label* body = textLabel(text, Size::ZERO, TextHAlignment::LEFT);
    // The star number picks the frame, so 3 asks for toast_star_3.png; if no sprite can be made
    // the toast appears without a star.
    Sprite* starSprite = Sprite::createWithSpriteFrameName(fmtStr("toast_star_%d.png", star));
    float width = 420;
    // Widens the panel to the content plus 26 on each side, in whole units: 400.5 gives 452, while
    // 368 gives exactly 420 and changes nothing.
    auto raise = [&width](float w) {
        if (w + 52 > width) width = std::floor(w + 52);
    };
    raise(t->getContentSize().width);
    raise(body->getContentSize().width);
    if (starSprite) raise(starSprite->getContentSize().width);
    Scale9Sprite* p = panel(Size(width, 240));
    Size ps = p->getContentSize();
    t->setAnchorPoint(Vec2(0.5f, 0.5f));
    t->setPosition(Vec2(ps.width * 0.5f, ps.height - 49));
    body->setAnchorPoint(Vec2(0.5f, 0.5f));
    body->setPosition(Vec2(ps.width * 0.5f, ps.height - 196));
    p->addChild(t);
    p->addChild(body);
    if (starSprite) {
        starSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
        starSprite->setPosition(Vec2(ps.width * 0.5f, ps.height - 128));
        p->addChild(starSprite);
    }
    present(scene, p);
}

std::string ToastManager::rewardText(const RewardInfo& r) {
    // An empty text means no toast: a count of 0 or less, an unknown type and a number without a
    // record all end this way.
    if (r.count <= 0) return std::string();
    DownDic* dic = DownDic::getInstance();
    DataDB* db = DataDB::getInstance();
    switch (r.type) {
        case 1:
            return fmtChecked(dic->get("toast_reward_xp"), commifyStr(r.count).c_str());
        case 2:
        case 3:
            return fmtChecked(dic->get("toast_reward_gold"), commifyStr(r.count).c_str());
        case 4:
        case 5:
            return fmtChecked(dic->get("toast_reward_ruby"), commifyStr(r.count).c_str());
        case 7: {
            ObjectData* o = db->getObjectData(r.no);
            // The name comes from the object's property record, not from the object itself; if
            // either record is missing the text is empty.
            ObjectPropertyData* p = o ? db->getObjectPropertyData(o->getPropertyNo()) : nullptr;
            return p ? named("toast_reward_object", p->getName(), r.count) : std::string();
        }
        case 8: {
            IngredientData* d = db->getIngredientData(r.no);
            return d ? named("toast_reward_costume", d->getName(), r.count) : std::string();
        }
        case 10: {
            ItemData* d = db->getItemData(r.no);
            return d ? named("toast_reward_item", d->getName(), r.count) : std::string();
        }
        case 11: {
            BackgroundData* d = db->getBackgroundData(r.no);
            return d ? named("toast_reward_bg", d->getName(), r.count) : std::string();
        }
        case 12: {
            CostumeData* d = db->getCostumeData(r.no);
            return d ? named("toast_reward_costume", d->getName(), r.count) : std::string();
        }
        default:
            return std::string();
    }
}

void ToastManager::showRewardToast(const RewardInfo& reward, long) {
    std::string text = rewardText(reward);
    // An empty title makes showToast hide the title label and centre the text.
    if (!text.empty()) showToast("", text);
}

void ToastManager::showToastPlatform(const std::string& title, const std::string& text) {
    jnibridge::callVoid(classNameOfToastJNI.c_str(), "showToast", "(Ljava/lang/String;Ljava/lang/String;)V",
                        title, text);
}

void ToastManager::showAchievementToastPlatform(const std::string& title, const std::string& text,
                                                int number) {
    jnibridge::callVoid(classNameOfToastJNI.c_str(), "showAchievementToast",
                        "(Ljava/lang/String;Ljava/lang/String;I)V", title, text, number);
}
