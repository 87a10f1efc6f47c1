// Stand-in: PopupLayer of the game popups, with only what the landed code calls.
#pragma once

inline void netFailPopup(int) {}
