#include "platform/AdjustManager.h"

