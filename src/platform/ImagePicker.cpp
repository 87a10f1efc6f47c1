#include "platform/ImagePicker.h"

#include <cstring>
#include <vector>

#include "engine/Log.h"
#include "engine/Node.h"
#include "platform/JniBridge.h"

namespace {
const std::string classNameOfImagePickerJNI = "gamecenter/jni/ImagePickerJNI";
}

void ImagePicker::store(engine::Ref* t, CompleteHandler complete, FailHandler fail) {
    if (t) t->retain();
    if (target) target->release();
    target = t;
    completeHandler = complete;
    failHandler = fail;
}

void ImagePicker::clearTarget() {
    if (target) target->release();
    target = nullptr;
}

engine::Ref* ImagePicker::liveTarget() {
    if (!target) return nullptr;
    auto* node = dynamic_cast<engine::Node*>(target);
    if (node && !node->isRunning()) {
        engine::log("IMAGEPICKER : the screen that asked has closed; answer dropped");
        clearTarget();
    }
    return target;
}

void ImagePicker::pickFromAlbum(engine::Ref* t, CompleteHandler complete, FailHandler fail) {
    store(t, complete, fail);
    callOSImagePickerFromAlbum();
}

void ImagePicker::pickFromCamera(engine::Ref* t, CompleteHandler complete, FailHandler fail) {
    store(t, complete, fail);
    callOSImagePickerFromCamera();
}

void ImagePicker::sendImg(const std::string& a, const std::string& b, int number, engine::Ref* t,
                          CompleteHandler complete, FailHandler fail) {
    store(t, complete, fail);
    callOSSendImg(a, b, number);
}

void ImagePicker::onComplete(char* bytes, int length) {
    engine::Ref* t = liveTarget();
    if (t && completeHandler) (t->*completeHandler)(bytes, length);
}

void ImagePicker::onFail() {
    engine::Ref* t = liveTarget();
    if (t && failHandler) (t->*failHandler)();
}

void ImagePicker::callOSImagePickerFromAlbum() {
    jnibridge::callVoid(classNameOfImagePickerJNI.c_str(), "pickFromAlbum", "()V");
}

void ImagePicker::callOSImagePickerFromCamera() {
    jnibridge::callVoid(classNameOfImagePickerJNI.c_str(), "pickFromCamera", "()V");
}

void ImagePicker::callOSSendImg(const std::string& a, const std::string& b, int number) {
    jnibridge::callVoid(classNameOfImagePickerJNI.c_str(), "sendImg",
                        "(Ljava/lang/String;Ljava/lang/String;I)V", a, b, number);
}

extern "C" void Java_gamecenter_jni_ImagePickerJNI_nativeOnComplete(host::JNIEnv* env, host::jobject,
                                                                    host::jbyteArray array) {
    host::jsize n = array ? env->GetArrayLength(array) : 0;
    std::vector<char> buffer(static_cast<size_t>(n > 0 ? n : 0));
    if (n > 0) {
        host::jbyte* bytes = env->GetByteArrayElements(array, nullptr);
        std::memcpy(buffer.data(), bytes, buffer.size());
        env->ReleaseByteArrayElements(array, bytes, host::JNI_ABORT);
    }
    ImagePicker::getInstance()->onComplete(buffer.data(), static_cast<int>(buffer.size()));
    engine::log("IMAGEPICKER : onComplete");
}

extern "C" void Java_gamecenter_jni_ImagePickerJNI_nativeOnFail(host::JNIEnv*, host::jobject) {
    ImagePicker::getInstance()->onFail();
    engine::log("IMAGEPICKER : onFail");
}
