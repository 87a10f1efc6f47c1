// What the Ridiv friends window's invite and gift pages share: a row of one friend (picture,
// nickname, a send button or a check mark) and the paged friend list with its retained more item,
// the row whose request is in flight and the toast that ends a successful send.
#pragma once

#include <json/json.h>

#include <functional>
#include <string>

#include "base/util/JsonValue.h"
#include "engine/Layer.h"
#include "engine/Node.h"

class GCPacketUtil;
class GCPictureLayer;
class GCScrollMenu;
class GCScrollView;
namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class RidivFriendsListRow : public engine::Node {
public:
    using Callback = std::function<void(engine::Ref*)>;
    static constexpr float kWidth = 538;
    static constexpr float kHeight = 147;

    void clickButton(engine::Ref* sender);
    // True hides the button and shows the check mark; false the reverse.
    void setComplete(bool done);

    engine::MenuItem* getButton() const { return _button; }
    engine::Sprite* getCheckMark() const { return _checkMark; }
    GCPictureLayer* getPicture() const { return _picture; }

protected:
    // What a row shows; a null button picture gives an invisible button without a handler.
    struct Look {
        std::string uuid, nickname, thumbnail;
        bool allowedMsg = false, isMsg = false;
        const char* button = nullptr;  // "btn_x": "btn_x.png", "btn_x_p.png", "btn_x_d.png"
        bool pictureButton = false;
    };
    bool initRow(const Callback& callback);
    void build(const Look& look);
    virtual void clickPicture(engine::Ref*) {}

    template <class Row, class Record>
    static Row* make(const Record& data, const Callback& callback) {
        auto* row = new Row();
        if (!row->initRow(callback)) {
            delete row;
            return nullptr;
        }
        row->setImage(data);
        row->autorelease();
        return row;
    }

private:
    Callback _callback;
    engine::MenuItem* _button = nullptr;
    engine::Sprite* _checkMark = nullptr;
    GCPictureLayer* _picture = nullptr;
};

class RidivFriendsListPage : public engine::LayerColor {
public:
    ~RidivFriendsListPage() override;

    GCScrollView* getScrollView() const { return _scrollView; }
    GCScrollMenu* getAddListButton() const { return _addListButton; }
    // The friend rows in the list, the more item not counted.
    int rowCount() const;

protected:
    using MakeRow = std::function<engine::Node*(const Json::Value& entry)>;

    template <class Page>
    static Page* makePage() {
        auto* page = new Page();
        if (!page->initPage()) {
            delete page;
            return nullptr;
        }
        page->setImage();
        page->autorelease();
        return page;
    }
    bool initPage();
    // The list background and the list at the right of the page.
    void createList();
    // The more item (text 89), retained by the page.
    void createAddListButton(const std::function<void(engine::Ref*)>& handler);
    // Takes the more item out, appends a row per entry of `rows`, and puts the more item back last
    // when `more` says so.
    void appendPage(const Json::Value& rows, bool more, const MakeRow& makeRow);
    // Appends the rows under `rowsKey` of a reply, each of type Row over a Record and calling `tap`
    // of the page, and the more item when `nextKey` is above 0.
    template <class Row, class Record, class Page>
    void appendRows(const Json::Value& reply, const char* rowsKey, const char* nextKey,
                    void (Page::*tap)(engine::Ref*)) {
        Page* page = static_cast<Page*>(this);
        appendPage(jsonval::member(reply, rowsKey), replyval::intOf(reply, nextKey) > 0,
                   [page, tap](const Json::Value& entry) -> engine::Node* {
                       Record data;
                       data.setJsonData(entry);
                       return Row::create(data, [page, tap](engine::Ref* row) { (page->*tap)(row); });
                   });
    }
    // The cursor of the next page: the list's items less the more item.
    int nextIndex() const;
    // The more item's handler: the confirm sound and the request of the next page.
    void askNextPage(void (GCPacketUtil::*request)(engine::Node*, int));

    // A count the server writes as decimal text; `absent` when the key is missing.
    static int countOf(const Json::Value& reply, const char* key, int absent);
    // A downloaded text with one integer, on a label.
    static void showCount(engine::Label* label, int textNo, int n);

    void rememberRow(RidivFriendsListRow* row) { _selected = row; }
    RidivFriendsListRow* rememberedRow() const { return _selected; }
    // The remembered row's request succeeded: its check mark shows and the toast tells so.
    void succeedRow(int toastText);

    static std::string text(int no);
    static void playConfirm();

    GCScrollView* _scrollView = nullptr;
    GCScrollMenu* _addListButton = nullptr;

private:
    RidivFriendsListRow* _selected = nullptr;
};
