// Text entry stand-in: a nine-slice box showing its text; a tap focuses it and the test driver (or
// the host's keyboard) types into the focused box.
#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Label;
class Scale9Sprite;

namespace ui {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox* editBox) = 0;
};

class EditBox : public Widget {
public:
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };

    static EditBox* create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed = nullptr,
                           Scale9Sprite* disabled = nullptr);
    static EditBox* create(const Size& size, const std::string& normalImage,
                           TextureResType type = TextureResType::LOCAL);
    ~EditBox() override;
    bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal);

    void setText(const char* text);
    const char* getText() const { return _text.c_str(); }
    void setFont(const char* fontName, int fontSize);
    void setFontName(const char* fontName);
    void setFontSize(int fontSize);
    void setFontColor(const Color3B& color);
    void setFontColor(const Color4B& color);
    const Color4B& getFontColor() const { return _fontColor; }
    void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return _placeholder.c_str(); }
    void setPlaceholderFont(const char* fontName, int fontSize);
    void setPlaceholderFontColor(const Color3B& color);
    void setPlaceholderFontColor(const Color4B& color);
    // In characters; 0 or less: no limit.
    void setMaxLength(int maxLength) { _maxLength = maxLength; }
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag);
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }
    // What the box shows (masked for passwords).
    std::string getDisplayedText() const;
    Label* getTextLabel() const { return _label; }

    // Focus (the keyboard "opens"); the delegate hears editing began.
    void openKeyboard();
    // Replaces the text as typed (cut to the maximum length), then ends editing with return.
    void typeText(const std::string& text);
    void closeKeyboard();
    bool isEditing() const { return focused() == this; }
    static EditBox* focused();

    void setContentSize(const Size& size) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    void refreshLabel();
    Scale9Sprite* _background = nullptr;
    Label* _label = nullptr;
    std::string _text, _placeholder, _fontName;
    int _fontSize = 20;
    Color4B _fontColor = Color4B::WHITE;
    Color4B _placeholderColor = Color4B::GRAY;
    int _maxLength = -1;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
};

// Web page stand-in: keeps and journals the URL ("webview" channel) and draws a framed box; it is
// shown exactly when it and every ancestor are visible.
class WebView : public Widget {
public:
    static WebView* create();
    bool init() override;
    void loadURL(const std::string& url);
    void loadURL(const std::string& url, bool cleanCachedData);
    const std::string& getURL() const { return _url; }
    void reload();
    void setScalesPageToFit(bool fit) { _scalesPageToFit = fit; }
    bool getScalesPageToFit() const { return _scalesPageToFit; }
    void setJavascriptInterfaceScheme(const std::string&) {}
    void setBackgroundTransparent() {}
    // The native page is on screen: the node and all its ancestors are visible and it runs.
    bool isShownOnScreen() const;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    std::string _url;
    bool _scalesPageToFit = false;
};

// Video stand-in: "playing" at once, completed after the driver's duration on the virtual clock.
class VideoPlayer : public Widget {
public:
    enum class EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    using ccVideoPlayerCallback = std::function<void(Ref*, EventType)>;

    static VideoPlayer* create();
    ~VideoPlayer() override;
    bool init() override;
    void setFileName(const std::string& file) { _file = file; }
    const std::string& getFileName() const { return _file; }
    void setURL(const std::string& url) { _url = url; }
    const std::string& getURL() const { return _url; }
    void play();
    void pause();
    void resume();
    void stop();
    bool isPlaying() const { return _playing; }
    void setKeepAspectRatioEnabled(bool e) { _keepAspect = e; }
    void setFullScreenEnabled(bool e) { _fullScreen = e; }
    bool isFullScreenEnabled() const { return _fullScreen; }
    void addEventListener(const ccVideoPlayerCallback& callback) { _callback = callback; }
    // Ends the video now (as if it had played to its end).
    void complete();

    // Length of every video (seconds of virtual time; the test driver sets it).
    static void setDuration(float seconds);
    static float getDuration();
    // Completes every video that is playing.
    static void completeAll();

protected:
    void send(EventType type);
    std::string _file, _url;
    bool _playing = false, _keepAspect = false, _fullScreen = false;
    float _remaining = 0;
    ccVideoPlayerCallback _callback;
};

}  // namespace ui

namespace experimental {
namespace ui {
using engine::ui::VideoPlayer;
using engine::ui::WebView;
}  // namespace ui
}  // namespace experimental

}  // namespace engine
