#include "platform/AdjustManager.h"

namespace {
AdjustManager* s_instance = nullptr;
}

AdjustManager* AdjustManager::getInstance() {
    if (!s_instance) s_instance = new AdjustManager();
    return s_instance;
}

void AdjustManager::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}
