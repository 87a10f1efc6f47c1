// The game's part of the per-test reset: the edition returns to the build's default and the loading
// screens' picture counters to zero, no video logo is playing, and no buddy panel has a scroll
// position kept.
#include "base/ui/PreLoadingLayer.h"
#include "base/util/Edition.h"
#include "game/ui/buddy/BuddyMenuLayer.h"
#include "scene/VideoLogo.h"
#include "support/TestReset.h"

void testsupport::resetLibraryState() {
    edition::set(edition::Korea);
    LoadingBaseLayer::resetCounters();
    VideoLogo::setPlaying(false);
    BuddyMenuLayer::resetSavedOffset();
}
