// State of the library under test that the per-test reset restores besides the singletons.
#pragma once

namespace testsupport {
// Restores process-wide values of the linked library; a no-op where none is linked.
void resetLibraryState();
}  // namespace testsupport
