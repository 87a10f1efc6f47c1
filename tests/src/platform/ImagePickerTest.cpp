// Image picking: the chosen bytes reach the member of the screen that asked; an answer that comes
// after that screen has closed is dropped.
#include "PlatformTestUtil.h"

namespace {

using host::ScriptedHost;

// A screen that records what reaches it: every picked image as a string, every failure as a count.
class ProfileScreen : public engine::Layer {
public:
    // After autorelease() the pool holds the first reference, so a test must add the screen to the
    // scene before the next step or it is destroyed.
    static ProfileScreen* create() {
        auto* s = new ProfileScreen();
        s->init();
        s->autorelease();
        return s;
    }
    // Copies by length, so zero bytes inside the image survive. A null pointer is replaced by an
    // empty text and therefore has to come with length 0.
    void setPhotoImage(char* bytes, int length) { photos.emplace_back(bytes ? bytes : "", length); }
    void failPhotoImage() { ++fails; }
    std::vector<std::string> photos;
    int fails = 0;
};

class ImagePickerTest : public PlatformTest {
protected:
    // Registers the screen together with both of its handlers, so whichever answer comes has a
    // member to call.
    void ask(ProfileScreen* s) {
        ImagePicker::getInstance()->pickFromAlbum(s, imagePickerComplete(&ProfileScreen::setPhotoImage),
                                                  imagePickerFail(&ProfileScreen::failPhotoImage));
    }
};

TEST_F(ImagePickerTest, PickedBytesReachTheScreenInALaterFrame) {
    ProfileScreen* s = ProfileScreen::create();
    scene->addChild(s);
    // The explicit length 6 is needed because the fifth byte is zero; taken as a plain C string
    // the image would end after four bytes.
    ScriptedHost::pickedImage(std::string("\x89PNG\0\1", 6));
    ask(s);
    EXPECT_EQ(calls(host::classes::kImagePicker, "pickFromAlbum").size(), 1u);
    EXPECT_TRUE(s->photos.empty());
    engine::TestDriver::step();
    ASSERT_EQ(s->photos.size(), 1u);
    EXPECT_EQ(s->photos[0], std::string("\x89PNG\0\1", 6));
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "IMAGEPICKER : onComplete"));
    // A second completion reaches the same screen again.
    host::callNative(host::NativeCall{host::natives::kImagePickerComplete, {host::HostValue::ofBytes("")}});
    // The target is kept after an answer, so this one arrives without a new request, and within
    // the native call itself.
    ASSERT_EQ(s->photos.size(), 2u);
    EXPECT_EQ(s->photos[1], "") << "an empty image arrives with length 0";
}

// No image has been scripted, so the host answers the request with a failure.
TEST_F(ImagePickerTest, NothingPickedCallsTheFailureHandler) {
    ProfileScreen* s = ProfileScreen::create();
    scene->addChild(s);
    ask(s);
    engine::TestDriver::step();
    EXPECT_EQ(s->fails, 1);
    EXPECT_TRUE(engine::TestDriver::journalContains("log", "IMAGEPICKER : onFail"));
}

// With no target set, both answers must return without calling a handler.
TEST_F(ImagePickerTest, AnswerBeforeAnyRequestCallsNothing) {
    ImagePicker::getInstance()->onComplete(nullptr, 0);
    ImagePicker::getInstance()->onFail();
    EXPECT_EQ(ImagePicker::getInstance()->getTarget(), nullptr);
}

TEST_F(ImagePickerTest, AnswerAfterTheScreenClosedIsDropped) {
    ScriptedHost::pickedImage("img");
    ProfileScreen* s = ProfileScreen::create();
    scene->addChild(s);
    ask(s);
    // Keeps the screen alive after it leaves the scene, so its photos can still be read. It also
    // shows that leaving the scene is enough to drop the answer, even when the object still
    // exists.
    s->retain();
    s->removeFromParent();
    engine::TestDriver::step();
    EXPECT_TRUE(s->photos.empty());
    EXPECT_EQ(ImagePicker::getInstance()->getTarget(), nullptr) << "the closed screen is let go";
    s->release();
}

TEST_F(ImagePickerTest, ScreenWaitingForAnAnswerIsNotDestroyedUnderIt) {
    ScriptedHost::pickedImage("img");
    ProfileScreen* s = ProfileScreen::create();
    scene->addChild(s);
    engine::TestDriver::step();  // drains the pool: the scene alone holds the screen
    ask(s);
    // The pool's reference is gone after the step above, which leaves the scene's; ask() added the
    // picker's own.
    EXPECT_EQ(s->getReferenceCount(), 2u) << "held by the scene and by the picker";
    // From here the picker holds the last reference, so the screen must not be touched after the
    // next step.
    s->removeFromParent();
    engine::TestDriver::step();  // the late answer arrives; the screen is released, not called
    EXPECT_EQ(ImagePicker::getInstance()->getTarget(), nullptr);
}

// The picker has one target at a time: the second request lets go of the first screen, although
// that screen's answer is still on its way.
TEST_F(ImagePickerTest, NewRequestReplacesTheTarget) {
    ScriptedHost::pickedImage("img");
    ProfileScreen* a = ProfileScreen::create();
    ProfileScreen* b = ProfileScreen::create();
    scene->addChild(a);
    scene->addChild(b);
    ask(a);
    ask(b);
    engine::TestDriver::step();
    EXPECT_EQ(b->photos.size(), 2u) << "both answers reach the latest asker";
    EXPECT_TRUE(a->photos.empty());
    // The step has drained the pool and the picker has released this screen, so the scene's
    // reference is the one left.
    EXPECT_EQ(a->getReferenceCount(), 1u);
}

// The arguments must reach the host in the order given: texts are read from s, the number from i.
TEST_F(ImagePickerTest, SendImgPassesItsArguments) {
    ProfileScreen* s = ProfileScreen::create();
    scene->addChild(s);
    ImagePicker::getInstance()->sendImg("a", "b", 3, s, imagePickerComplete(&ProfileScreen::setPhotoImage),
                                        imagePickerFail(&ProfileScreen::failPhotoImage));
    auto c = calls(host::classes::kImagePicker, "sendImg");
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].args[0].s, "a");
    EXPECT_EQ(c[0].args[1].s, "b");
    EXPECT_EQ(c[0].args[2].i, 3);
}

}  // namespace
