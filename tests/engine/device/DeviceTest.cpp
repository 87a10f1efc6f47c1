/*
 * Checks that Device answers from values the tests can set and that opening a URL or a message box
 * is recorded in TestDriver's journal.
 */
#include <gtest/gtest.h>

#include "engine/TestDriver.h"
#include "engine/device/Device.h"

using namespace engine;

TEST(DeviceTest, FactsComeFromTheStandInAndTheGLView) {
    TestDriver::reset();
    EXPECT_EQ(Device::getDPI(), 160);
    TestDriver::setDPI(320);
    EXPECT_EQ(Device::getDPI(), 320);
    EXPECT_EQ(Device::getLanguageCode(), "ko");
    Device::setLanguageCode("ja");
    EXPECT_EQ(Device::getLanguageCode(), "ja");
    EXPECT_STREQ(Device::getPlatformName(), "android");
    EXPECT_EQ(Device::getTargetPlatform(), Platform::ANDROID);
    // The reset must undo the language set above, or it would carry over into later tests.
    TestDriver::reset();
    EXPECT_EQ(Device::getLanguageCode(), "ko");
}

TEST(DeviceTest, UrlsAndMessageBoxesAreJournalled) {
    TestDriver::reset();
    EXPECT_TRUE(Device::openURL("https://example.com/notice?id=3"));
    Device::messageBox("GameAdaptor : Option changed", "");
    Device::messageBox("body", "title");
    EXPECT_EQ(TestDriver::journal("url"), std::vector<std::string>{"https://example.com/notice?id=3"});
    // The call takes the message first, while the journal writes the title first; an empty title
    // leaves a leading bar.
    EXPECT_EQ(TestDriver::journal("msgbox"),
              (std::vector<std::string>{"|GameAdaptor : Option changed", "title|body"}));
}
