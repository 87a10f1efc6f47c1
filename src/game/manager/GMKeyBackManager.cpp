/*
 * Forwards each call unchanged to the one GCKeyBackManager instance and holds no stack of its own,
 * so layers added here and layers added directly to the framework's manager share one order.
 */
#include "game/manager/GMKeyBackManager.h"

#include "gamecenter/util/GCKeyBackManager.h"

void GMKeyBackManager::addKeyBackLayer(engine::Layer* layer) {
    GCKeyBackManager::getInstance()->addKeyBackLayer(layer);
}
void GMKeyBackManager::popKeyBackLayer(engine::Layer* layer) {
    GCKeyBackManager::getInstance()->popKeyBackLayer(layer);
}
engine::Layer* GMKeyBackManager::topKeyBackLayer() {
    return GCKeyBackManager::getInstance()->topKeyBackLayer();
}
void GMKeyBackManager::checkBeforeLayer(bool enable) {
    GCKeyBackManager::getInstance()->checkBeforeLayer(enable);
}
void GMKeyBackManager::clearKeyBackLayers() {
    GCKeyBackManager::getInstance()->clearKeyBackLayers();
}
