#include "platform/AdjustManager.h"

namespace {
}

