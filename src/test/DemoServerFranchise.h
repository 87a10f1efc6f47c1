// The demo server's franchise as the other domains see it.
#pragma once

#include <string>

namespace demoserver {

// The id of the franchise the player founded; empty while it belongs to none.
std::string ownFranchiseId();

}  // namespace demoserver
