// Fixture of the manager tests that need only the common reset, before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "../GameTestSupport.h"

namespace gametest {

class ResetStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

}  // namespace gametest
