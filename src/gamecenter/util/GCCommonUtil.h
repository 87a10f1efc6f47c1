// The framework's toolbox: text, number, split, rounding and file helpers (static), and the one
// instance the message entry acts on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/MenuItem.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"
#include "engine/ui/Control.h"
#include "gamecenter/layerUtil/GCEditBoxLayer.h"

// Splits a text at every occurrence of a delimiter string; every field is kept, empty ones too.
class Splitter {
public:
    Splitter(const std::string& text, const std::string& delimiter) { reset(text, delimiter); }
    void reset(const std::string& text, const std::string& delimiter);
    size_t size() const { return _fields.size(); }
    // Throws std::out_of_range at or past size().
    const std::string& operator[](unsigned index) const { return _fields.at(index); }
    const std::vector<std::string>& fields() const { return _fields; }

private:
    std::vector<std::string> _fields;
};

namespace engine {
class Label;
class LayerColor;
class Menu;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class GCFontDefinition;
class LabelSprite;
class LabelScale9Sprite;

class GCCommonUtil : public engine::Node,
                     public GCEditBoxLayerDelegate,
                     public engine::Singleton<GCCommonUtil> {
public:
    // 32 lower-case hexadecimal digits of the MD5 digest.
    static std::string md5(const std::string& text);
    // 1 when the first `length` bytes hold a control, private-use, emoji-range or surrogate
    // character (cc_contain_pua).
    static int ccContainPua(const char* text, int length);
    // The first `count` characters (at least one); the whole text when it is no longer.
    static std::string ccUtf8Substr(const char* text, int count);
    // count - 1 characters and "..." when the text has more than `count` characters.
    static std::string ccUtf8Ellipsis(const char* text, int count);
    // Breaks every run of ASCII non-space bytes into pieces of runLength, one blank between.
    static std::string& changeString(std::string& text, int runLength);
    static std::string fmtStr(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static std::string commify(int value);
    static std::vector<std::string> splits(std::string text, std::string delimiter);
    // Fields between single-character delimiters, appended to out; no trailing empty field.
    static std::vector<std::string>& split(const std::string& text, char delimiter,
                                           std::vector<std::string>& out);
    static std::vector<std::string> split(const std::string& text, char delimiter);
    // From the value truncated toward zero: +1 above .5 (round), +1 above 0 (roundUp).
    static int round(float value);
    static int roundUp(float value);
    // Copies a packaged or plain file; false when it could not be read or written (a source that
    // cannot be read leaves no destination).
    static bool copyFile(const char* source, const char* destination);
    // Removes oldFile when it exists, then copies source to destination.
    static void removeDirWithCopy(int& unused, std::string oldFile, std::string source,
                                  std::string destination);
    static void exitGame();

    // The path of a framework picture: packaged categories (0 to 3, 7) under "gamecenter/"; the
    // others from the writable folder's "files/gc/img/" when the copy is there, else from the
    // packaged "download/files/gc/img/". Any other category gives "gamecenter/appUpdate/".
    static std::string gcImageFilePath(int category, const std::string& fileName);
    // Adds the frames of "image/<name>.plist" with the texture "image/<name>.pvr.ccz".
    static void loadPVRCCZ(const std::string& name);

    // Widget makers. A caption box not given is the normal picture's size less the caption's font
    // size on each side.
    using Callback = engine::ccMenuCallback;
    using Handler = engine::extension::Control::Handler;
    static engine::MenuItemSprite* makeMenuItemSprite(const std::string& normalFrame,
                                                      const std::string& selectedFrame,
                                                      const Callback& callback);
    static engine::MenuItemImage* makeMenuItemImage(const std::string& normalFile,
                                                    const std::string& selectedFile,
                                                    const Callback& callback);
    static engine::MenuItemSprite* makeMenuItemLabelSpriteFrameName(const std::string& normalFrame,
                                                                    const std::string& selectedFrame,
                                                                    const std::string& text,
                                                                    GCFontDefinition* definition,
                                                                    const Callback& callback);
    static engine::MenuItemSprite* makeMenuItemLabelSpriteFrameName(
        const std::string& normalFrame, const std::string& selectedFrame, const std::string& text,
        GCFontDefinition* definition, const engine::Size& box, const Callback& callback);
    static engine::MenuItemSprite* makeMenuItemLabelSprite(const std::string& normalFile,
                                                           const std::string& selectedFile,
                                                           const std::string& text,
                                                           GCFontDefinition* definition,
                                                           const Callback& callback);
    static engine::MenuItemSprite* makeMenuItemLabelSprite(const std::string& normalFile,
                                                           const std::string& selectedFile,
                                                           const std::string& text,
                                                           GCFontDefinition* definition,
                                                           const engine::Size& box, const Callback& callback);
    static void setMenuItemLabelPosition(engine::MenuItemSprite* item, const engine::Vec2& point);
    static void setMenuItemLabelName(engine::MenuItemSprite* item, const std::string& text);

    static engine::extension::ControlButton* makeControlButtonLabelSpriteFrameName(
        const std::string& frame, const std::string& text, GCFontDefinition* definition, engine::Ref* target,
        Handler handler);
    static engine::extension::ControlButton* makeControlButtonLabelSpriteFrameName(
        const std::string& frame, const std::string& text, GCFontDefinition* definition,
        const engine::Size& box, engine::Ref* target, Handler handler);
    static engine::extension::ControlButton* makeControlButtonLabelSprite(const std::string& file,
                                                                          const std::string& text,
                                                                          GCFontDefinition* definition,
                                                                          engine::Ref* target,
                                                                          Handler handler);
    static engine::extension::ControlButton* makeControlButtonLabelSprite(
        const std::string& file, const std::string& text, const engine::Size& buttonSize,
        GCFontDefinition* definition, engine::Ref* target, Handler handler);
    static engine::extension::ControlButton* makeControlButtonLabelSprite(
        const std::string& file, const std::string& text, GCFontDefinition* definition,
        const engine::Size& box, engine::Ref* target, Handler handler);
    static void setControlButtonLabelAnchorPosition(engine::extension::ControlButton* button,
                                                    const engine::Vec2& p);
    static void setControlButtonLabelPosition(engine::extension::ControlButton* button,
                                              const engine::Vec2& p);
    static void setControlButtonLabelName(engine::extension::ControlButton* button, const std::string& text);
    // Applied without becoming the base size: the next caption starts from the base again.
    static void setControlButtonLabelSize(engine::extension::ControlButton* button, float size);
    static std::string getControlButtonLabelName(engine::extension::ControlButton* button);

    // The common popup frame; with its top picture the frame takes that picture's width.
    static engine::Scale9Sprite* makeBackgroundPopUpImage(const engine::Size& size,
                                                          const std::string& topPicture, bool withTop);
    static engine::LayerColor* makeAutoHeightImage(const std::string& top, const std::string& middle,
                                                   const std::string& bottom, const engine::Size& size);
    static engine::LayerColor* makeAutoHeightSprite(engine::Sprite* top, engine::Sprite* middle,
                                                    engine::Sprite* bottom, const engine::Size& size);

    static void setLabelFontDefinition(engine::Label* label, GCFontDefinition* definition);
    static void setFontSize(engine::Label* label, float size);
    static void setFontName(engine::Label* label, const char* fontFile);
    static int getFontSize(engine::Label* label);
    // Sets the requested size, then shrinks the label into the box (never below 9).
    static void setLabelAutoSize(engine::Label* label, float size, const engine::Size& box);

    // An invisible (or translucent grey) touch area.
    static engine::MenuItemSprite* makeEmptyButton(const engine::Size& size, const Callback& callback,
                                                   bool shown);
    static LabelSprite* makeEmptyButtonWithLabelSprite(const std::string& file, const std::string& text,
                                                       GCFontDefinition* definition,
                                                       const Callback& callback);
    static LabelScale9Sprite* makeEmptyButtonWithLabelScale9Sprite(const std::string& file,
                                                                   const engine::Size& size,
                                                                   const std::string& text,
                                                                   GCFontDefinition* definition,
                                                                   const Callback& callback);
    static engine::Menu* getEmptyMenu(LabelSprite* picture);
    static void fitNode(engine::Node* node, float side);
    static void fitNode(engine::Node* node, const engine::Size& size);

    // Rewards: kind, count and number. Kinds 1, 2 and 4 are experience, gold and ruby; 7, 10, 11,
    // 12 and 14 name rows of the static data; any other kind has no icon and no words.
    // The icon stretched to the box; an empty sprite when the kind has none or its picture or row
    // is missing.
    static engine::Sprite* getRewardIcon(int kind, int number, const engine::Size& box);
    static std::string getRewardName(int kind, int count, int number, bool twoLines);
    static std::string getRewardName(int kind, int number);
    // The panel picture with the icon, the name above it and the amount below.
    static engine::Sprite* getRewardPan(const std::string& panelPicture, int kind, int count, int number);

    // Captions from the downloaded texts; their formats go through fmtChecked.
    // The caption comes in holding a frame with one %s and leaves with the frame filled by the
    // phrase of the first field that is not "00" (fields: years, months, days, hours, minutes,
    // seconds).
    static void splitTimeData(const std::string& elapsed, std::string& caption);
    // The largest unit with a count of at least 1 and the next smaller one (texts 243 to 248).
    static void splitRemainTimeData(int seconds, std::string& caption);
    // The largest unit alone (texts 511 to 516).
    static void splitRemainTimeDataShort(int seconds, std::string& caption);
    static std::string getFranchiseCondtion(int joinWay);
    static std::string getFranchiseMember(int memberType);
    // count - 1 characters and downloaded text 192 when the text has more than `count` characters.
    static std::string ellipsis(const char* text, int count);

    // Message entry: opens the text-entry popup (tag 9) with this instance as its listener; OK hands
    // the text to the packet builder for the last recipient and callback given here.
    using MessageCallback = std::function<void(engine::Ref*)>;
    void sendMessage(const std::string& recipientId, const MessageCallback& callback);
    void complete(int tag, const std::string& text) override;
    void cancel(int tag) override;

private:
    std::string _messageRecipient;
    MessageCallback _messageCallback;

    static std::string cutWith(const char* text, int count, const std::string& suffix);
};
