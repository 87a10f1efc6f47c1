/*
 * Runs a text box, a web page frame and a video player with no native view behind them. One text
 * box at a time has the focus, held in a file-wide pointer: opening reports that editing began,
 * typing replaces the text and then closes, and closing reports the end and the return. Changes to
 * text, font or colour go through one refresh that rebuilds the label. Video players list
 * themselves in a file-wide registry and count down on a scheduled clock, while the web view
 * journals its address and paints it.
 */
#include "engine/ui/EditBox.h"

#include <algorithm>
#include <vector>

#include "engine/2d/Scale9Sprite.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/text/FontManager.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace ui {

namespace {
// Not retained, so the destructor and onExit() clear it when the focused box goes away.
EditBox* g_focused = nullptr;
// Returned by reference so that init() and the destructor edit the same list. The entries are not
// retained; each player takes itself out when destroyed.
std::vector<VideoPlayer*>& players() {
    static std::vector<VideoPlayer*> v;
    return v;
}
// Shared by all players. play() copies it, so a change affects the next start and not a video
// already under way.
float g_videoDuration = 3.0f;
}  // namespace

// ---- EditBox ----
EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite*, Scale9Sprite*) {
    auto* e = new EditBox();
    if (e->initWithSizeAndBackgroundSprite(size, normal)) {
        e->autorelease();
        return e;
    }
    delete e;
    return nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& normalImage, TextureResType type) {
    Scale9Sprite* bg = type == TextureResType::PLIST ? Scale9Sprite::createWithSpriteFrameName(normalImage)
                                                     : Scale9Sprite::create(normalImage);
    if (!bg) bg = Scale9Sprite::createOrPlaceholder(normalImage);
    return create(size, bg);
}

// Clears the pointer directly instead of calling closeKeyboard(), so no delegate is called with a
// box that is being destroyed.
EditBox::~EditBox() {
    if (g_focused == this) g_focused = nullptr;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal) {
    if (!Widget::init()) return false;
    _background = normal ? normal : Scale9Sprite::create();
    addChild(_background, -1);
    _label = Label::create();
    _label->setAnchorPoint(Vec2(0, 0.5f));
    addChild(_label, 1);
    // Comes after both children exist, because this override is what sizes and places them.
    setContentSize(size);
    setTouchEnabled(true);
    refreshLabel();
    return true;
}

void EditBox::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (_background) {
        _background->setContentSize(size);
        _background->setPosition(size.width / 2, size.height / 2);
    }
    if (_label) {
        // Leaves 5 units on each side: a box 200 wide gives text 190. Below a width of 10 the
        // result is held at 0 instead of going negative.
        _label->setDimensions(std::max(0.f, size.width - 10), 0);
        _label->setPosition(5, size.height / 2);
    }
}

void EditBox::setText(const char* text) {
    // Ill-formed bytes become U+FFFD before the cap is counted, as a platform's text field holds
    // only characters.
    _text = StringUtils::validUTF8(text ? text : "");
    // The limit counts characters, not bytes: with a limit of 5, "héllo!" (6 characters, 7 bytes)
    // becomes "héllo". The default of -1 skips the cut.
    if (_maxLength > 0 && StringUtils::getCharacterCountInUTF8String(_text) > _maxLength)
        _text = StringUtils::utf8Prefix(_text, _maxLength);
    refreshLabel();
}

void EditBox::setFont(const char* fontName, int fontSize) {
    _fontName = fontName ? fontName : "";
    _fontSize = fontSize;
    refreshLabel();
}
void EditBox::setFontName(const char* fontName) {
    setFont(fontName, _fontSize);
}
void EditBox::setFontSize(int fontSize) {
    setFont(_fontName.c_str(), fontSize);
}
void EditBox::setFontColor(const Color3B& c) {
    setFontColor(Color4B(c));
}
void EditBox::setFontColor(const Color4B& c) {
    _fontColor = c;
    refreshLabel();
}
void EditBox::setPlaceHolder(const char* text) {
    _placeholder = text ? text : "";
    refreshLabel();
}
void EditBox::setPlaceholderFont(const char*, int) {}
void EditBox::setPlaceholderFontColor(const Color3B& c) {
    setPlaceholderFontColor(Color4B(c));
}
void EditBox::setPlaceholderFontColor(const Color4B& c) {
    _placeholderColor = c;
    refreshLabel();
}

void EditBox::setInputFlag(InputFlag flag) {
    _inputFlag = flag;
    refreshLabel();
}

std::string EditBox::getDisplayedText() const {
    // The placeholder is returned before the password test, so a hint stays readable in a password
    // box.
    if (_text.empty()) return _placeholder;
    if (_inputFlag != InputFlag::PASSWORD) return _text;
    std::string masked;
    // One mark per character, not per byte: "né" is 3 bytes and shows 2 marks.
    for (long i = 0; i < StringUtils::getCharacterCountInUTF8String(_text); ++i) masked += "\xe2\x97\x8f";
    return masked;
}

void EditBox::refreshLabel() {
    if (!_label) return;
    // Starts from the label's present configuration, so settings other than font and size survive.
    TTFConfig cfg = _label->getTTFConfig();
    cfg.fontFilePath = _fontName;
    cfg.fontSize = float(_fontSize);
    _label->setTTFConfig(cfg);
    _label->setString(getDisplayedText());
    // Uses the same emptiness test as getDisplayedText(); the two must agree or the placeholder
    // would appear in the text colour.
    _label->setTextColor(_text.empty() ? _placeholderColor : _fontColor);
}

EditBox* EditBox::focused() {
    return g_focused;
}

// The old box closes before the new one takes the focus, so its delegate hears the end before the
// next one hears the beginning. Opening the box that already has the focus does nothing, and so
// sends no second begin event.
void EditBox::openKeyboard() {
    if (g_focused == this) return;
    if (g_focused) g_focused->closeKeyboard();
    g_focused = this;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& text) {
    if (g_focused != this) openKeyboard();
    std::string typed = text;
    // Only InputMode::ANY keeps line breaks; in the other modes "ab\ncd" becomes "abcd".
    if (_inputMode != InputMode::ANY) typed.erase(std::remove(typed.begin(), typed.end(), '\n'), typed.end());
    setText(typed.c_str());
    // The delegate may drop the last other reference to the box, yet closeKeyboard() still needs
    // it, so it is held until that returns.
    retain();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
    closeKeyboard();
    release();
}

void EditBox::closeKeyboard() {
    if (g_focused != this) return;
    // Cleared before the callbacks, so isEditing() is already false in them and a nested
    // closeKeyboard() returns at once.
    g_focused = nullptr;
    if (_delegate) {
        _delegate->editBoxEditingDidEnd(this);
        _delegate->editBoxReturn(this);
    }
}

void EditBox::onTouchEnded(Touch* touch, Event* event) {
    // Read before the base class handles the release, which may reset the flag. A press that lost
    // its highlight does not open the keyboard.
    bool tapped = _highlight;
    Widget::onTouchEnded(touch, event);
    if (tapped) openKeyboard();
}

void EditBox::onExit() {
    if (g_focused == this) g_focused = nullptr;
    Widget::onExit();
}

// ---- WebView ----
WebView* WebView::create() {
    auto* w = new WebView();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool WebView::init() {
    if (!Widget::init()) return false;
    return true;
}

void WebView::loadURL(const std::string& url) {
    _url = url;
    Journal::instance().record("webview", "load " + url);
}

void WebView::loadURL(const std::string& url, bool) {
    loadURL(url);
}

void WebView::reload() {
    Journal::instance().record("webview", "reload " + _url);
}

bool WebView::isShownOnScreen() const {
    if (!_running) return false;
    // The walk starts at the view itself and goes up to the root; one hidden node is enough to
    // hide the page.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void WebView::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
    if (!renderer) return;
    renderer->fillRect(transform, Rect(Vec2(), _contentSize),
                       Color4F(0.93f, 0.93f, 0.93f, _displayedOpacity / 255.f));
    cairo_t* cr = renderer->getContext();
    cairo_save(cr);
    renderer->applyTransform(transform);
    // Inset by 1 because a stroke 2 wide extends 1 to each side of its path: on a box 100 wide the
    // path runs from 1 to 99 and the ink from 0 to 100, inside the box.
    cairo_rectangle(cr, 1, 1, std::max(0.f, _contentSize.width - 2), std::max(0.f, _contentSize.height - 2));
    cairo_set_source_rgba(cr, 0.3, 0.3, 0.3, _displayedOpacity / 255.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // No page is fetched: the page's address stands in its middle, so the frame says what it shows.
    const float margin = 40;
    // A width above 80 keeps the wrap width below positive.
    if (!_url.empty() && _url != "about:blank" && _contentSize.width > 2 * margin) {
        TextParams t;
        t.text = _url;
        t.face = FontManager::getInstance()->defaultFamily();
        // A twelfth of the height, held between 12 and 32: height 240 gives 20, 600 gives 32 and
        // 60 gives 12.
        t.fontSize = std::min(32.f, std::max(12.f, _contentSize.height / 12));
        t.wrapWidth = _contentSize.width - 2 * margin;
        t.hAlign = TextHAlignment::CENTER;
        // Addresses seldom contain spaces, so a long one could not wrap without this.
        t.breakWithoutSpace = true;
        const TextLayout page(t);
        // Node space has y going up and the text is laid out with y going down. These two calls
        // map y to height - y, so the text stands upright and is placed from the top: height 300
        // with text 60 high starts at 120.
        cairo_translate(cr, 0, _contentSize.height);
        cairo_scale(cr, 1, -1);
        page.fill(cr, margin, (_contentSize.height - page.getSize().height) / 2,
                  Color4F(0.35f, 0.35f, 0.35f, _displayedOpacity / 255.f));
    }
    cairo_restore(cr);
}

// ---- VideoPlayer ----
VideoPlayer* VideoPlayer::create() {
    auto* v = new VideoPlayer();
    if (v->init()) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

VideoPlayer::~VideoPlayer() {
    players().erase(std::remove(players().begin(), players().end(), this), players().end());
}

bool VideoPlayer::init() {
    if (!Widget::init()) return false;
    players().push_back(this);
    return true;
}

void VideoPlayer::send(EventType type) {
    if (!_callback) return;
    // Keeps the player alive if the callback drops the last other reference to it.
    retain();
    _callback(this, type);
    release();
}

void VideoPlayer::play() {
    // A paused player passes this test, so play() restarts it at the full duration; resume() is
    // what continues from the pause.
    if (_playing) return;
    _playing = true;
    _remaining = g_videoDuration;
    Journal::instance().record("video", "play " + (_file.empty() ? _url : _file));
    schedule(
        [this](float dt) {
            if (!_playing) return;
            _remaining -= dt;
            // Repeated float subtraction can leave a tiny remainder above zero; the tolerance
            // avoids waiting one more tick for it.
            if (_remaining <= 1e-6f) complete();
        },
        "video.clock");
    send(EventType::PLAYING);
}

void VideoPlayer::pause() {
    if (!_playing) return;
    // _remaining is kept and the clock stays scheduled but skips its work: a video of 3 seconds
    // paused after 1 has 2 left.
    _playing = false;
    send(EventType::PAUSED);
}

void VideoPlayer::resume() {
    // stop() and complete() set _remaining to 0, so a finished video cannot be resumed and needs
    // play().
    if (_playing || _remaining <= 0) return;
    _playing = true;
    send(EventType::PLAYING);
}

void VideoPlayer::stop() {
    // Taken before the fields are cleared. A paused video still counts as active, while a second
    // stop() sends no event.
    bool was = _playing || _remaining > 0;
    _playing = false;
    _remaining = 0;
    unschedule("video.clock");
    if (was) send(EventType::STOPPED);
}

void VideoPlayer::complete() {
    // A paused video can be completed too, but one already stopped or completed sends nothing.
    if (!_playing && _remaining <= 0) return;
    _playing = false;
    _remaining = 0;
    unschedule("video.clock");
    send(EventType::COMPLETED);
}

void VideoPlayer::setDuration(float seconds) {
    // Negative lengths become 0, and a video of length 0 completes on its first clock tick.
    g_videoDuration = std::max(0.0f, seconds);
}
float VideoPlayer::getDuration() {
    return g_videoDuration;
}

void VideoPlayer::completeAll() {
    std::vector<VideoPlayer*> copy = players();
    for (VideoPlayer* p : copy) {
        p->retain();
        // Paused players are passed over here.
        if (p->_playing) p->complete();
        p->release();
    }
}

}  // namespace ui
}  // namespace engine
