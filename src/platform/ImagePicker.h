// Picture picking through the host class "gamecenter/jni/ImagePickerJNI": the chosen image's
// bytes go to the member of the object that asked. The asker is held while it waits; an answer
// that arrives after the asker's screen has gone away (a node no longer running) is dropped.
#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Singleton.h"

class ImagePicker : public engine::Singleton<ImagePicker> {
    friend class engine::Singleton<ImagePicker>;

public:
    using CompleteHandler = void (engine::Ref::*)(char* bytes, int length);
    using FailHandler = void (engine::Ref::*)();

    void pickFromAlbum(engine::Ref* target, CompleteHandler complete, FailHandler fail);
    void pickFromCamera(engine::Ref* target, CompleteHandler complete, FailHandler fail);
    void sendImg(const std::string& a, const std::string& b, int number, engine::Ref* target,
                 CompleteHandler complete, FailHandler fail);

    void onComplete(char* bytes, int length);
    void onFail();

    // Forgets the asker (also done when it has gone away).
    void clearTarget();
    engine::Ref* getTarget() const { return target; }

private:
    ImagePicker() = default;
    ~ImagePicker() { clearTarget(); }
    void store(engine::Ref* target, CompleteHandler complete, FailHandler fail);
    // The asker, or null (and forgotten) when its screen has gone away.
    engine::Ref* liveTarget();
    void callOSImagePickerFromAlbum();
    void callOSImagePickerFromCamera();
    void callOSSendImg(const std::string& a, const std::string& b, int number);

    engine::Ref* target = nullptr;
    CompleteHandler completeHandler = nullptr;
    FailHandler failHandler = nullptr;
};

// A member of a screen as a picker handler.
template <class T>
ImagePicker::CompleteHandler imagePickerComplete(void (T::*m)(char*, int)) {
    return static_cast<ImagePicker::CompleteHandler>(m);
}
template <class T>
ImagePicker::FailHandler imagePickerFail(void (T::*m)()) {
    return static_cast<ImagePicker::FailHandler>(m);
}
