// The cash-shop bonus: which bonus variant of the cash products is on sale, and when.
#pragma once

#include "game/manager/TimedBonusManager.h"

class CashBonusManager : public TimedBonusManager<CashBonusManager> {};
