// The gift-shop bonus: which bonus variant of the gift products is on sale, and when.
#pragma once

#include "game/manager/TimedBonusManager.h"

class GiftBonusManager : public TimedBonusManager<GiftBonusManager> {};
