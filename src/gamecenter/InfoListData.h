// InfoListData lives with the other reply records.
#pragma once

#include "gamecenter/GCJsonRecords.h"
