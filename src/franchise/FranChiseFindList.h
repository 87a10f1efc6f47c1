// The paged franchise list that the recommendation and search tabs share: rows tagged by their
// place, a "more" row at the end after a full page (20 or more), the empty message, and the
// scroll to the top after a first page. Each tab names its reply array, its background, the "more"
// row's width and how it asks for a page.
#pragma once

#include <json/json.h>

#include <string>

#include "engine/Layer.h"
#include "engine/text/Label.h"

class GCScrollMenu;
class GCScrollView;

class FranChiseFindList : public engine::LayerColor {
public:
    ~FranChiseFindList() override;

    virtual void setJsonData(const Json::Value& reply);
    void createAddListButton();
    void clickAddList(engine::Ref* sender);
    void clickFranChise(engine::Ref* sender);
    virtual void setFranChiseVisible(bool visible);

    GCScrollView* getListScrollView() const { return listScrollView; }
    GCScrollMenu* getMoreMenu() const { return moreMenu; }
    engine::Label* getEmptyLabel() const { return emptyLabel; }
    bool getNeedScrollTop() const { return needScrollTop; }
    // The "more" row stands at the end of the list.
    bool showsMore() const;

protected:
    FranChiseFindList(const char* replyKey, const char* background, bool moreRowStretches)
        : replyKey(replyKey), background(background), moreRowStretches(moreRowStretches) {}
    // The tab's fixed parts below its own ones (background, empty label, list, "more" row).
    void setListImage();
    // Empties the list and asks for the first page.
    void startList();
    virtual void requestPage(int idxNo) = 0;
    virtual engine::Node* addListNode(const Json::Value& entry);

    GCScrollView* listScrollView = nullptr;
    GCScrollMenu* moreMenu = nullptr;
    bool needScrollTop = false;
    engine::Label* emptyLabel = nullptr;

private:
    const char* replyKey;
    const char* background;
    bool moreRowStretches;
};
