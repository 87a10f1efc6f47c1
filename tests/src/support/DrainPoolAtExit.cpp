// Objects autoreleased by the last test of the program are released before the leak check runs.
#include <gtest/gtest.h>

#include "engine/Director.h"
#include "engine/Ref.h"

namespace {

class DrainPoolAtExit : public ::testing::Environment {
public:
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::AutoreleasePool::instance().clear();
    }
};

const auto* const kDrain = ::testing::AddGlobalTestEnvironment(new DrainPoolAtExit);

}  // namespace
