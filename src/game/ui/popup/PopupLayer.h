#pragma once

inline void netFailPopup(int) {}
