// Records that feed the interface: message boxes, label styles, sounds, help texts, tips, languages.
#pragma once

#include <string>

#include "db/DataColumns.h"
#include "db/ResourcePath.h"
#include "engine/Types.h"

// t_popup: a message box or toast.
class PopupData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Text, dbcol::Text,
                                   dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Flag>;
    // Ten parameters for ten Columns entries, in the same order. Four strings stand in a row from
    // msg to buttonMsg2, so an exchange among them compiles and shows up only as wrong text or a
    // wrong icon.
    PopupData(int no, int outputType, const std::string& title, const std::string& msg,
              const std::string& icon, const std::string& buttonMsg1, const std::string& buttonMsg2,
              int buttonFuncType1, int buttonFuncType2, bool isCloseLimit)
        : _no(no),
          _outputType(outputType),
          _title(title),
          _msg(msg),
          _icon(icon),
          _buttonMsg1(buttonMsg1),
          _buttonMsg2(buttonMsg2),
          _buttonFuncType1(buttonFuncType1),
          _buttonFuncType2(buttonFuncType2),
          _isCloseLimit(isCloseLimit) {}

    virtual int getNo() const { return _no; }
    virtual int getOutputType() const { return _outputType; }
    virtual const std::string& getTitle() const { return _title; }
    virtual const std::string& getMsg() const { return _msg; }
    virtual const std::string& getButtonMsg1() const { return _buttonMsg1; }
    virtual const std::string& getButtonMsg2() const { return _buttonMsg2; }
    // Button 1 pairs with getButtonMsg1() and button 2 with getButtonMsg2(). The types are handed
    // out as plain ints without a range check, so the code that acts on them has to deal with
    // unknown values.
    virtual int getButtonFuncType1() const { return _buttonFuncType1; }
    virtual int getButtonFuncType2() const { return _buttonFuncType2; }
    virtual bool getIsCloseLimit() const { return _isCloseLimit; }
    // Not const, so code that holds a const PopupData can read the texts but not the icon path.
    // The path comes from ResourcePath and not from the raw column text.
    const std::string& getIconFullPath() { return _icon.full(); }
    // Hands the path to the same ResourcePath that getIconFullPath() reads. The icon is the one
    // part of this record that can change after construction.
    void setIconFullPath(const std::string& path) { _icon.set(path); }

private:
    int _no;
    int _outputType;
    std::string _title;
    std::string _msg;
    ResourcePath _icon;
    std::string _buttonMsg1;
    std::string _buttonMsg2;
    int _buttonFuncType1;
    int _buttonFuncType2;
    bool _isCloseLimit;
};

// t_text_style: a label style.
class TextStyleData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Int, dbcol::Int, dbcol::Color3,
                                   dbcol::Flag, dbcol::Int, dbcol::Color4>;
    // The font colour column is a Color3 and the outline colour column a Color4, yet both arrive
    // here as Color4B, so the two columns are not interchangeable in Columns even though the
    // parameters have the same type.
    TextStyleData(int no, const std::string& font, int fontSize, int fontKerning,
                  const engine::Color4B& fontColor, bool isOutline, int outlineSize,
                  const engine::Color4B& outlineColor)
        : _no(no),
          _font(font),
          _fontSize(fontSize),
          _fontKerning(fontKerning),
          _fontColor(fontColor),
          _isOutline(isOutline),
          _outlineSize(outlineSize),
          _outlineColor(outlineColor) {}

    virtual int getNo() const { return _no; }
    virtual int getFontSize() const { return _fontSize; }
    virtual int getFontKerning() const { return _fontKerning; }
    virtual const engine::Color4B& getFontColor() const { return _fontColor; }
    virtual bool getIsOutline() const { return _isOutline; }
    // Returned whether or not the outline is on. A style with getIsOutline() false can still carry
    // a size and a colour, so test the flag before using either.
    virtual int getOutlineSize() const { return _outlineSize; }
    virtual const engine::Color4B& getOutlineColor() const { return _outlineColor; }
    // The font is kept as a ResourcePath, so callers get its full() form; the text of the column
    // itself is not exposed.
    const std::string& getFontFullPath() { return _font.full(); }

private:
    int _no;
    ResourcePath _font;
    int _fontSize;
    int _fontKerning;
    engine::Color4B _fontColor;
    bool _isOutline;
    int _outlineSize;
    engine::Color4B _outlineColor;
};

// t_sound: an effect sound by number.
class SoundData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    // The resource text goes into ResourcePath as it stands. The story records pass their sound
    // through ResourcePath::soundName() first, so a value copied from one table to the other may
    // not be treated alike.
    SoundData(int no, const std::string& resource) : _no(no), _resource(resource) {}

    virtual int getNo() const { return _no; }
    const std::string& getFullPath() { return _resource.full(); }

private:
    int _no;
    ResourcePath _resource;
};

// t_help: a help text of the HUD bars.
class HelpData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text>;
    // Name and description are both strings, in column order; exchanging them would compile and
    // swap the two texts.
    HelpData(int no, const std::string& name, const std::string& desc) : _no(no), _name(name), _desc(desc) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    virtual const std::string& getDesc() const { return _desc; }

private:
    int _no;
    std::string _name;
    std::string _desc;
};

// t_game_tip: a tip of the loading screen.
class GameTipData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text>;
    GameTipData(int no, const std::string& name) : _no(no), _name(name) {}

    virtual int getNo() const { return _no; }
    // Refers to the string inside the record, so the text stays valid only while the tip record
    // exists.
    virtual const std::string& getName() const { return _name; }

private:
    int _no;
    std::string _name;
};

// t_language: an interface language offered by the editions that let the player choose.
class LanguageData final {
public:
    using Columns = dbcol::Columns<dbcol::Int, dbcol::Text, dbcol::Text, dbcol::Int>;
    // Takes the four columns in order. The number identifies the record while showOrder is a
    // separate value, so the two need not rise together: number 5 can carry order 1.
    LanguageData(int no, const std::string& name, const std::string& code, int showOrder)
        : _no(no), _name(name), _code(code), _showOrder(showOrder) {}

    virtual int getNo() const { return _no; }
    virtual const std::string& getName() const { return _name; }
    // Overwrites the string that getName() refers to. A reference taken earlier then reads the new
    // text, while a pointer from c_str() taken before the call may no longer be valid.
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getCode() const { return _code; }
    // Changes the code alone; the name stays as it was, so a caller that replaces a language has
    // to call both setters.
    virtual void setCode(const std::string& code) { _code = code; }
    // Only stored here: the record does no sorting, so whoever builds a list has to apply the
    // order.
    virtual int getShowOrder() const { return _showOrder; }

private:
    int _no;
    std::string _name;
    std::string _code;
    int _showOrder;
};
