#include "platform/AdjustManager.h"
