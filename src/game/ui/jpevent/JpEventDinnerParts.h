// What the dinner play and its small popups share: the 1000 x 766 popup frame, the 1.0 s countdowns
// on a node's scheduler, the effect sound and the guarded data-text formats.
#pragma once

#include <functional>
#include <string>

#include "engine/Types.h"

class PopupLayer;
class PopupData;

namespace engine {
class Node;
}

namespace jpevent {
namespace dinner {

constexpr float kPopupWidth = 1000;
constexpr float kPopupHeight = 766;
constexpr int kSound = 32;
constexpr const char* kWishFile = "jpevent_anim/Wish.ExportJson";
constexpr const char* kWishArmature = "Wish";

// The small popups' frame: PopupLayer::init at 1000 x 766.
bool initPopupFrame(PopupLayer* popup, const std::string& title, bool closable);

// Every 1.0 s while the node runs, `step` gets the scheduler's elapsed time. Starting again under the
// same key replaces the old step.
void startCountdown(engine::Node* node, const std::string& key, const std::function<void(float)>& step);
void stopCountdown(engine::Node* node, const std::string& key);

void playSound();
// The full path of the event folder's wish armature file.
std::string wishPath();
// GCCommonUtil::splitRemainTimeData (or the short form) of the whole seconds, within the int range.
std::string remainText(float seconds, bool shortForm);
// Seconds from now to a device time, not below 0.
long secondsUntil(long deviceTime);

// A row of the popup table; null (logged) when the table lacks it.
PopupData* popupRow(int no);

}  // namespace dinner
}  // namespace jpevent
