// The list of live singletons (engine/Singleton.h), for a harness that keeps some of them across
// runs and lets every run make the others afresh.
#pragma once

#include <vector>

#include "engine/Singleton.h"

namespace engine {

// The live instances' destroyers, oldest first.
std::vector<SingletonDestroyer> liveSingletons();
// Destroys every live instance not among `kept`, newest first, until none is left (a destructor
// that makes another gets it destroyed too).
void destroySingletonsExcept(const std::vector<SingletonDestroyer>& kept);

}  // namespace engine
