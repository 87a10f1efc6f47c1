// The game's part of the per-test reset: the edition returns to the build's default and the loading
// screens' picture counters to zero, no video logo is playing, no buddy panel has a scroll
// position kept and the framework transport is out of test mode.
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "game/ui/buddy/BuddyMenuLayer.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "scene/VideoLogo.h"
#include "support/TestReset.h"

void testsupport::resetLibraryState() {
    edition::set(edition::Korea);
    LoadingBaseLayer::resetCounters();
    VideoLogo::setPlaying(false);
    BuddyMenuLayer::resetSavedOffset();
#ifndef GAME_NO_TEST_SERVER
    GCHttpClientHelper::setTestMode(false);
#endif
}
