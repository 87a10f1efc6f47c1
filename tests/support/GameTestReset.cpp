// The game's part of the per-test reset: the edition returns to the build's default and the loading
// screens' picture counters to zero, no video logo is playing, no buddy panel has a scroll
// position kept, the framework transport is out of test mode and the host answers with its defaults
// (none of an earlier test's answers or calls), and no stop signal is taken.
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "game/ui/buddy/BuddyMenuLayer.h"
#include "gamecenter/http/GCHttpClientHelper.h"
#include "host/ScriptedHost.h"
#include "host/StopSignals.h"
#include "scene/VideoLogo.h"
#include "support/TestReset.h"

void testsupport::resetLibraryState() {
    edition::set(edition::Korea);
    LoadingBaseLayer::resetCounters();
    VideoLogo::setPlaying(false);
    BuddyMenuLayer::resetSavedOffset();
    host::ScriptedHost::reset();
    host::stopsignals::reset();
#ifndef GAME_NO_TEST_SERVER
    GCHttpClientHelper::setTestMode(false);
#endif
}
