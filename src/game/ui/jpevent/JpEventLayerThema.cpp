/*
 * Builds the theme event's window by giving the shared event frame its two tabs, the theme's point
 * rewards and the theme's ranking.
 */
#include "game/ui/jpevent/JpEventLayerThema.h"

#include "game/ui/jpevent/JpEventPointRewardTab.h"
#include "game/ui/jpevent/JpEventRankTab.h"

JpEventLayerThema* JpEventLayerThema::create(int eventNo) {
    return jpevent::createNode<JpEventLayerThema>(eventNo);
}

bool JpEventLayerThema::init(int eventNo) {
    if (!JpEventLayer::init(eventNo)) return false;
    return setInfoAndRankTabs(JpEventTabLayerThemaInfo::create(eventNo),
                              JpEventTabLayerThemaRank::create(eventNo));
}
