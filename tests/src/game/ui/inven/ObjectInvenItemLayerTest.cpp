// The storage lists of the object storage and the enchant storage: which units a sub-category lists,
// the sort types over built and hidden lists, the inventory notices (own sub-categories only, appended
// after the first build, the scroll position kept over a removal, a count change moving nothing,
// unbuilt lists building nothing), an expired card, the selection, the figure line per info type, the
// tab layers' sub-tabs and the enchant pick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorageTestSupport.h"
#include "base/ui/SortLayer.h"
#include "common/DownDic.h"
#include "engine/text/Label.h"
#include "game/ui/inven/EnchantObjectInvenItemLayer.h"
#include "game/ui/inven/ObjectInvenMenuItem.h"
#include "game/ui/popup/TimeOverRebuyPopupLayer.h"
#include "src/support/SceneQuery.h"

using namespace engine;
using testsupport::findInRunningScene;

namespace {

// Sample objects: fields 110010100 and 120010100 (the second moved to sub-category 10102 here) of the
// farm's tab 101, the warehouse 310010100 of tab 102; cook stations of 12101 (510010100, 510030100
// with enchant records; 510020100 sort level 8, 520020100 6, 530010100 2 without) and the keep
// 610010100 of 12102; backgrounds 101 of 14102 and 201 of 14202. Sub-categories 12190 to 12196 have
// the info types 0 to 6.
const char* const kRows = R"SQL(
UPDATE t_object_property SET inven_category_2 = 10102 WHERE no = 120010100;
INSERT INTO t_inven_category VALUES (12190, 'i0', 121, 0, 1, 2), (12191, 'i1', 121, 1, 1, 2),
    (12192, 'i2', 121, 2, 1, 2), (12193, 'i3', 121, 3, 1, 2), (12194, 'i4', 121, 4, 1, 2),
    (12195, 'i5', 121, 5, 1, 2), (12196, 'i6', 121, 6, 1, 2);
CREATE TEMP TABLE o AS SELECT * FROM t_object WHERE no = 510010100;
UPDATE o SET no = 3001;
INSERT INTO t_object SELECT * FROM o;
CREATE TEMP TABLE e AS SELECT * FROM t_object_enchant WHERE no = 510010100;
UPDATE e SET no = 3001;
INSERT INTO t_object_enchant SELECT * FROM e;
)SQL";

// The menu items under a node, depth first.
std::vector<MenuItem*> buttonsOf(Node* node) {
    // A null node gives an empty list. A card whose menu was not made yet therefore fails the size
    // check in the caller instead of crashing here.
    std::vector<MenuItem*> out;
    if (!node) return out;
    for (Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<MenuItem*>(child)) out.push_back(item);
        // The search also goes down into the menu items themselves, so a button nested in another
        // one is counted too, after its parent. The tests that expect one button rely on this: a
        // second button at any depth would make the size 2.
        for (MenuItem* deeper : buttonsOf(child)) out.push_back(deeper);
    }
    return out;
}

// Records the picks an enchant window hands over. The window pointers are stored as they come and
// not retained, and the window is closed after a pick, so a test may count them but must not
// follow them.
class Picks : public EnchantObjectInvenDelegate {
public:
    // Both vectors grow together, so the same index in lists and ids belongs to the same pick.
    void enchantObjectInvenItemEnchant(EnchantObjectInvenLayer* list, const std::string& id) override {
        lists.push_back(list);
        ids.push_back(id);
    }
    std::vector<EnchantObjectInvenLayer*> lists;
    std::vector<std::string> ids;
};

// Supplies the two kinds of list with callbacks that write into taps. The callbacks capture the
// fixture, so a list must not fire them after the fixture is gone.
class StorageListTest : public storagetest::StorageFixture {
protected:
    // The base fixture comes first because the added rows change and copy records that have to be
    // there already, such as 120010100 and 510010100.
    void SetUp() override {
        StorageFixture::SetUp();
        addDataRows(kRows);
    }
    // An object storage list recording its cards' actions.
    ObjectInvenItemLayer* objectList(int sub) {
        // The order of the callbacks is place, enchant, sell. Tests go on using a list after
        // removeFromParent, which depends on keep holding it; the scene alone would let it go.
        return keep(ObjectInvenItemLayer::create(
            sub, [this](Ref* s) { taps.push_back("place " + static_cast<Node*>(s)->getName()); },
            [this](Ref* s) { taps.push_back("enchant " + static_cast<Node*>(s)->getName()); },
            [this](Ref* s) { taps.push_back("sell " + static_cast<Node*>(s)->getName()); }));
    }
    EnchantObjectInvenItemLayer* enchantList(int sub) {
        return keep(EnchantObjectInvenItemLayer::create(
            sub, [this](Ref* s) { taps.push_back("enchant " + static_cast<Node*>(s)->getName()); }));
    }
    // Shown: in the scene, built on entry.
    template <class L>
    L* shownList(L* list) {
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value. A null list is therefore skipped below and returned, and the caller has
        // to check it before use.
        EXPECT_NE(list, nullptr);
        if (list) scene->addChild(list);
        TestDriver::step();
        return list;
    }

    // One entry per callback: the action, a space and the sender's node name, in the order the
    // callbacks ran.
    std::vector<std::string> taps;
};

// Every case builds a new list over the same held units, so what differs between the results comes
// from the sub-category and the kind of list alone.
TEST_F(StorageListTest, ASubCategoryListsWhatItsRuleTakes) {
    // hold takes the number, the end time and the count. With the number alone the end time is 0,
    // which is also the value to look the card up with.
    for (int no : {110010100, 120010100, 310010100, 510010100, 510030100, 610010100, 3001}) hold(no);
    backgrounds()->setNum(101, 0, 1);
    backgrounds()->setNum(201, 0, 1);
    // A sub-category ending in 00 takes its whole tab: 12100 lists the cook stations and the keep
    // 610010100, while 12101 leaves the keep out and 12102 lists nothing else. 3001 is a copy of
    // 510010100 with a copied enchant record, so it turns up wherever 510010100 does.
    struct Case {
        int sub;
        bool enchant;
        std::vector<int> cards;
    } cases[] = {
        {10100, false, {110010100, 120010100}},  // the whole tab: inventory category 1 is 101
        {10101, false, {110010100}},
        {10102, false, {120010100}},
        {10200, false, {310010100}},
        {12100, false, {510010100, 510030100, 610010100, 3001}},
        {12101, false, {510010100, 510030100, 3001}},
        {12102, false, {610010100}},
        {14102, false, {101}},
        {14202, false, {201}},
        // The enchant storage: only what has an enchant record.
        {12100, true, {510010100, 510030100, 3001}},
        {12102, true, {}},
        {10100, true, {110010100}},  // the sample field's enchant chain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub) + (c.enchant ? " enchant" : ""));
        // The cast gives both branches of the conditional one type, the shared base; the other
        // branch converts to it implicitly.
        InvenStorageList* list = c.enchant ? static_cast<InvenStorageList*>(shownList(enchantList(c.sub)))
                                           : shownList(objectList(c.sub));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isBuilt());
        EXPECT_EQ(list->getTag(), c.sub);
        // shown gives the cards in display order and made in the order they were created. They
        // agree here and part once a sort type is set.
        EXPECT_EQ(shown(list), c.cards);
        EXPECT_EQ(made(list), c.cards);
        list->removeFromParent();
    }
}

TEST_F(StorageListTest, TheCardsAndTheirMenus) {
    // Four units that end in an hour. The end time is part of a unit's identity, so the lookups
    // below have to pass the same value along with the number.
    hold(510030100, now + 3600, 4);
    backgrounds()->setNum(201, 0, 1);
    ObjectInvenItemLayer* objectsList = shownList(objectList(12101));
    // The cast gives null both for a card that was not found and for one of another class, so the
    // assertion covers the two cases.
    auto* object = dynamic_cast<ObjectInvenMenuItemObject*>(objectsList->getShownCard(510030100, now + 3600));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getNum(), 4);
    EXPECT_NE(object->getEnchantMark(), nullptr) << "enchant level 1";
    ObjectInvenItemLayer* bgList = shownList(objectList(14202));
    EXPECT_NE(dynamic_cast<ObjectInvenMenuItemBackground*>(bgList->getShownCard(201, 0)), nullptr);

    EnchantObjectInvenItemLayer* enchants = shownList(enchantList(12101));
    auto* card = dynamic_cast<EnchantObjectInvenMenuItem*>(enchants->getShownCard(510030100, now + 3600));
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card->getEnchantMark(), nullptr) << "the one card face";
    EXPECT_NE(card->getInfoButton(), nullptr);
    EXPECT_EQ(card->getMenuNode(), nullptr) << "made when first shown";
    // Selecting the card is what makes its menu node, so the check for null has to stand before
    // this call and the one for a visible menu after it.
    enchants->menuItemCallback(card);
    ASSERT_NE(card->getMenuNode(), nullptr);
    EXPECT_TRUE(card->getMenuNode()->isVisible());
    // One button, 24 points of free space above and below it, the unit's id as its name.
    const std::string id = "510030100:" + std::to_string(now + 3600);
    const std::vector<MenuItem*> buttons = buttonsOf(card->getMenuNode());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getName(), id);
    EXPECT_EQ(buttons[0]->getTag(), 510030100);
    EXPECT_FLOAT_EQ(card->getMenuNode()->getContentSize().height, buttons[0]->getContentSize().height + 48);
    EXPECT_FLOAT_EQ(card->getMenuNode()->getContentSize().width, 337);
    buttons[0]->activate();
    // The entry is built from the sender's name, so this also proves that the number and end time
    // reach the callback together.
    EXPECT_EQ(taps, std::vector<std::string>{"enchant " + id});
}

TEST_F(StorageListTest, SortTypesReorderEveryBuiltListHiddenOnesToo) {
    // The units are held in neither level nor number order, so each sort type gives a result that
    // can be told from the others.
    for (int no : {510020100, 530010100, 520020100}) hold(no);  // sort levels 8, 2, 6
    ObjectInvenItemLayer* hidden = shownList(objectList(12101));
    // The list leaves the scene but keeps its cards, so a change of the sort type still has to
    // reach it.
    hidden->removeFromParent();  // its sub-tab left: built, not shown
    EnchantObjectInvenItemLayer* enchantOne = shownList(enchantList(12100));
    ObjectInvenItemLayer* never = objectList(12100);  // never shown
    // Type 1 sorts by falling level, 8, 6, 2, and type 2 by rising level, 2, 6, 8. Types 0 and 7
    // give the order in which the cards were made. Type 0 runs after type 2, so it has to undo a
    // sort and not just leave the cards alone.
    struct Case {
        int type;
        std::vector<int> order;
    } cases[] = {
        {1, {510020100, 520020100, 530010100}},
        {2, {530010100, 520020100, 510020100}},
        {0, {510020100, 530010100, 520020100}},
        {7, {510020100, 530010100, 520020100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The manager is shared by all lists, and the order is read straight after this call with
        // no step between. A list has to reorder during the call, not on its next frame.
        InvenSortManager::getInstance()->setType(c.type);
        EXPECT_EQ(shown(hidden), c.order);
        EXPECT_EQ(made(hidden), (std::vector<int>{510020100, 530010100, 520020100}))
            << "the made order stays";
        EXPECT_TRUE(shown(enchantOne).empty()) << "none of them can be enchanted";
        EXPECT_FALSE(never->isBuilt());
        EXPECT_TRUE(never->getItems().empty());
    }
    // Empty and one-card lists sort too.
    hold(510010100);
    // Four cook stations are held by now, but just 510010100 has an enchant record, so this list
    // has a single card.
    EnchantObjectInvenItemLayer* one = shownList(enchantList(12101));
    // The last case left type 7 set, so this is a real change of type and does run the sort over
    // the one-card list and the empty one.
    InvenSortManager::getInstance()->setType(1);
    EXPECT_EQ(shown(one), std::vector<int>{510010100});
}

// Six built lists watch the same storage while units are added, recounted and removed, and a
// seventh stays unbuilt until the end.
TEST_F(StorageListTest, NoticesReachOnlyTheBuiltListsOfTheUnitsSubCategories) {
    hold(510010100);
    ObjectInvenItemLayer* cooks = shownList(objectList(12101));
    ObjectInvenItemLayer* store = shownList(objectList(12100));
    ObjectInvenItemLayer* keeps = shownList(objectList(12102));
    ObjectInvenItemLayer* farm = shownList(objectList(10100));
    ObjectInvenItemLayer* storeBg = shownList(objectList(14202));
    EnchantObjectInvenItemLayer* enchants = shownList(enchantList(12100));
    ObjectInvenItemLayer* later = objectList(12101);  // shown only afterwards

    // 530010100 belongs to 12101, so it joins that list and the whole-tab list 12100. The next
    // unit, 610010100, joins 12100 and 12102. Neither has an enchant record, so the enchant list
    // of the same tab stays as it was.
    hold(530010100);  // a cook station without an enchant record
    hold(610010100);  // a keep
    // Backgrounds are set through a storage of their own, yet the list of 14202 has to hear of it
    // in the same way.
    backgrounds()->setNum(201, 0, 1);
    EXPECT_EQ(shown(cooks), (std::vector<int>{510010100, 530010100})) << "appended after the first build";
    EXPECT_EQ(shown(store), (std::vector<int>{510010100, 530010100, 610010100}));
    EXPECT_EQ(shown(keeps), std::vector<int>{610010100});
    EXPECT_TRUE(shown(farm).empty());
    EXPECT_EQ(shown(storeBg), std::vector<int>{201});
    EXPECT_EQ(shown(enchants), std::vector<int>{510010100});
    EXPECT_TRUE(later->getItems().empty()) << "an unbuilt list builds nothing on a notice";

    // A count change: only the count.
    InvenListItem* card = cooks->getShownCard(530010100, 0);
    hold(530010100, 0, 5);
    EXPECT_EQ(cooks->getShownCard(530010100, 0), card);
    EXPECT_EQ(card->getNum(), 5);
    EXPECT_EQ(card->getNumLabel()->getString(), "*5");
    EXPECT_EQ(shown(cooks), (std::vector<int>{510010100, 530010100}));

    // A removal of another end time leaves the card of the same number.
    hold(510010100, now + 600);
    EXPECT_EQ(shown(cooks), (std::vector<int>{510010100, 530010100, 510010100}));
    // A count of 0 removes the unit. Matching by number alone would take the first card with it or
    // remove the wrong one.
    hold(510010100, now + 600, 0);
    EXPECT_EQ(shown(cooks), (std::vector<int>{510010100, 530010100}));
    EXPECT_NE(cooks->getShownCard(510010100, 0), nullptr);

    hold(510010100, 0, 0);
    EXPECT_EQ(shown(cooks), std::vector<int>{530010100});
    EXPECT_TRUE(shown(enchants).empty());
    // The list is built after all the changes, so it has to show what is held now, 530010100, and
    // nothing of the units that came and went.
    shownList(later);
    EXPECT_EQ(shown(later), std::vector<int>{530010100}) << "built from the storage when first shown";
}

TEST_F(StorageListTest, ARemovalKeepsTheScrollPosition) {
    const std::vector<int> cooks = {510010100, 510030100, 510040100, 510020100, 520010100,
                                    520020100, 530010100, 530020100, 540010100};
    for (int no : cooks) hold(no);
    ObjectInvenItemLayer* list = shownList(objectList(12101));
    ui::ListView* view = list->getListView();
    EXPECT_EQ(view->getPosition(), Vec2(48, 138));
    // The view starts at 48 and is 1824 wide, which leaves 48 free on the right of a width of
    // 1920.
    EXPECT_EQ(view->getContentSize(), Size(1920 - 96, 535));
    EXPECT_FLOAT_EQ(view->getItemsMargin(), 8);
    const float y = view->getInnerContainerPosition().y;
    // The offset has to stay valid after the removal. Eight cards at 348 apart need about 2776
    // points against a view of 1824, which leaves 952 to scroll, so -600 is in range and a changed
    // value can't be put down to clamping.
    view->setInnerContainerPosition(Vec2(-600, y));
    // The selected card is not the one removed below, so losing the selection is an effect of the
    // notice and not of the card's own removal.
    list->menuItemCallback(list->getShownCard(510020100, 0));
    ASSERT_NE(list->getSelectedItem(), nullptr);

    hold(540010100, 0, 0);  // the last card sold
    EXPECT_EQ(list->getSelectedItem(), nullptr) << "a notice clears the selection";
    EXPECT_EQ(shown(list).size(), cooks.size() - 1);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -600);
    // The strip was laid out again: the cards stand 348 apart.
    const auto& items = view->getItems();
    // The distance is the card width of 340 plus the margin of 8.
    EXPECT_FLOAT_EQ(items.at(1)->getPositionX() - items.at(0)->getPositionX(), 348);
}

TEST_F(StorageListTest, SelectingShowsOneCardsMenuAndAnExpiredCardOffersTheRebuy) {
    hold(510010100);
    hold(530010100);
    // A unit whose end time has passed still gets a card, and it is looked up by that past end
    // time.
    hold(520010100, now - 60);  // its time is over
    ObjectInvenItemLayer* list = shownList(objectList(12101));
    auto* a = dynamic_cast<ObjectInvenMenuItemObject*>(list->getShownCard(510010100, 0));
    auto* b = dynamic_cast<ObjectInvenMenuItemObject*>(list->getShownCard(530010100, 0));
    InvenListItem* expired = list->getShownCard(520010100, now - 60);
    ASSERT_TRUE(a && b && expired);
    // The sound counts below start from here, so whatever building the list wrote to the journal
    // doesn't count.
    TestDriver::clearJournal();

    list->menuItemCallback(a);
    EXPECT_EQ(list->getSelectedItem(), a);
    EXPECT_TRUE(a->getMenuNode()->isVisible());
    // Selecting b has to close the menu of a, so one menu at most is open. Each of the two
    // selections plays the sound once, which makes the count 2.
    list->menuItemCallback(b);
    EXPECT_EQ(list->getSelectedItem(), b);
    EXPECT_FALSE(a->getMenuNode()->isVisible());
    EXPECT_TRUE(b->getMenuNode()->isVisible());
    EXPECT_EQ(sounds(32), 2);

    ASSERT_TRUE(expired->isTimeOver());
    // An expired card takes another path: it opens the popup and returns without touching the
    // selection, so b stays selected with its menu open.
    list->menuItemCallback(expired);
    EXPECT_EQ(list->getSelectedItem(), b) << "never selected";
    EXPECT_NE(findInRunningScene<TimeOverRebuyInvenPopupLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 2) << "no sound";

    // Leaving the scene clears the selection and hides the open menu. The list and its cards are
    // still held, so they can be checked afterwards.
    list->removeFromParent();  // its sub-tab left
    EXPECT_EQ(list->getSelectedItem(), nullptr);
    EXPECT_FALSE(b->getMenuNode()->isVisible());
}

TEST_F(StorageListTest, TheSortButtonOpensTheSortPopup) {
    ObjectInvenItemLayer* list = shownList(objectList(12101));
    EnchantObjectInvenItemLayer* enchants = shownList(enchantList(12101));
    ASSERT_EQ(list->getSortMenu()->getChildrenCount(), 1u);
    // The two storages place the button differently, so a change to one position must not be
    // carried over to the other.
    EXPECT_EQ(list->getSortMenu()->getChildren().at(0)->getPosition(), Vec2(32, 8));
    EXPECT_EQ(enchants->getSortMenu()->getChildren().at(0)->getPosition(), Vec2(57, 23));
    TestDriver::clearJournal();
    // The callback has to work without a sender.
    list->menuSortCallback(nullptr);
    EXPECT_NE(findInRunningScene<InvenSortLayer>(), nullptr);
    EXPECT_EQ(sounds(32), 1);
}

TEST_F(StorageListTest, TheFigureLineFollowsTheInfoType) {
    // In this order: purify 1234, popularity 77, cook tables 3 of 5, keep tables 2 of 4. The
    // values all differ, so a line that reads the wrong figure shows up.
    area->setFigures(1234, 77, 3, 5, 2, 4);
    DownDic* dic = DownDic::getInstance();
    // The words come from the dictionary, so the test follows the loaded text. The figure has a
    // thousands separator, 1234 becoming 1,234.
    const std::string purify = std::string(dic->get("mnginfo_purify")) + " : 1,234";
    // The info type is the sub-category less 12190. Types 1 and 2 share the purify line, and 0 and
    // 6 have an empty one.
    const struct {
        int sub;
        std::string line;
    } cases[] = {
        {12190, ""},
        {12191, purify},
        {12192, purify},
        {12193, std::string(dic->get("mnginfo_cooktable")) + " : 3 / 5"},
        {12194, std::string(dic->get("mnginfo_keeptable")) + " : 2 / 4"},
        {12195, std::string(dic->get("mnginfo_popular")) + " : 77"},
        {12196, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        ObjectInvenItemLayer* list = shownList(objectList(c.sub));
        // The label exists even when its line is empty, as for types 0 and 6.
        ASSERT_NE(list->getInfoLabel(), nullptr);
        EXPECT_EQ(list->getInfoLabel()->getString(), c.line);
        // The added category rows are named after their type, so 12193 has the title i3.
        EXPECT_EQ(list->getTitleLabel()->getString(), "i" + std::to_string(c.sub - 12190));
        list->removeFromParent();
    }
    // The line follows a notice; the enchant storage has none.
    ObjectInvenItemLayer* list = shownList(objectList(12191));
    // The figure changes first and the held unit then sends the notice, so the label has to show 5
    // by the time it is read.
    area->setPurify(5);
    hold(510010100);
    EXPECT_EQ(list->getInfoLabel()->getString(), std::string(dic->get("mnginfo_purify")) + " : 5");
    EXPECT_EQ(shownList(enchantList(12191))->getInfoLabel(), nullptr);
}

TEST_F(StorageListTest, ATabHasASubTabPerCategoryRow) {
    // The callbacks may be null as long as no card action is used, as here.
    ObjectInvenTabLayer* tab = keep(ObjectInvenTabLayer::create(121, nullptr, nullptr, nullptr));
    ASSERT_NE(tab, nullptr);
    std::vector<int> tags;
    for (Layer* list : tab->tabs().layers()) {
        tags.push_back(list->getTag());
        EXPECT_NE(dynamic_cast<ObjectInvenItemLayer*>(list), nullptr);
    }
    // The sub-tabs come in rising order of their number, the added rows 12190 to 12196 included.
    // The first, 12100, is the one open at the start.
    EXPECT_EQ(tags, (std::vector<int>{12100, 12101, 12102, 12190, 12191, 12192, 12193, 12194, 12195, 12196}));
    EXPECT_EQ(tab->tabs().menu()->getChildrenCount(), tags.size());
    EXPECT_EQ(tab->tabs().currentLayer()->getTag(), 12100);
    // Sub-tabs are switched by the sub-category number, which each list carries as its tag, and
    // not by their position.
    tab->switchTabByTag(12102);
    EXPECT_EQ(tab->tabs().currentLayer()->getTag(), 12102);

    EnchantObjectInvenTabLayer* enchantTab = keep(EnchantObjectInvenTabLayer::create(101, nullptr));
    ASSERT_NE(enchantTab, nullptr);
    tags.clear();
    for (Layer* list : enchantTab->tabs().layers()) {
        tags.push_back(list->getTag());
        EXPECT_NE(dynamic_cast<EnchantObjectInvenItemLayer*>(list), nullptr);
    }
    EXPECT_EQ(tags, (std::vector<int>{10100, 10101}));
}

TEST_F(StorageListTest, TheEnchantPickHandsTheIdToTheDelegateAndCloses) {
    hold(3001);
    hold(510010100, now + 900);
    hold(110010100);
    // Declared outside the loop so that it sees both rounds. The round without a delegate must add
    // nothing, which leaves exactly one pick at the end.
    Picks picks;
    for (const bool withDelegate : {true, false}) {
        SCOPED_TRACE(withDelegate);
        // The window is not passed to keep, so the scene holds it. Once the pick has closed it,
        // window, page, list and card must not be used again.
        EnchantObjectInvenLayer* window = EnchantObjectInvenLayer::create(withDelegate ? &picks : nullptr);
        ASSERT_NE(window, nullptr);
        scene->addChild(window);
        TestDriver::step();
        std::vector<int> tabs;
        for (Layer* page : window->tabs().layers()) tabs.push_back(page->getTag());
        EXPECT_EQ(tabs, (std::vector<int>{101, 121}));
        window->switchTabByTag(121);
        auto* page = dynamic_cast<EnchantObjectInvenTabLayer*>(window->tabs().currentLayer());
        ASSERT_NE(page, nullptr);
        auto* list = dynamic_cast<EnchantObjectInvenItemLayer*>(page->tabs().currentLayer());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getTag(), 12100);
        EXPECT_EQ(shown(list), (std::vector<int>{3001, 510010100}));
        auto* card = dynamic_cast<EnchantObjectInvenMenuItem*>(list->getShownCard(3001, 0));
        ASSERT_NE(card, nullptr);
        list->menuItemCallback(card);
        const std::vector<MenuItem*> buttons = buttonsOf(card->getMenuNode());
        ASSERT_EQ(buttons.size(), 1u);
        // Cleared after the card was selected, so the count below covers the button alone.
        TestDriver::clearJournal();
        buttons[0]->activate();
        EXPECT_EQ(findInRunningScene<EnchantObjectInvenLayer>(), nullptr) << "the list is gone";
        EXPECT_EQ(sounds(32), 1);
    }
    // The id is the number, a colon and the end time, which is 0 for a unit without one.
    EXPECT_EQ(picks.ids, std::vector<std::string>{"3001:0"});
    ASSERT_EQ(picks.lists.size(), 1u);
}

}  // namespace

namespace {

TEST_F(StorageListTest, EnchantStorageScreenshot) {
    for (int no : {510010100, 510030100, 3001}) hold(no);
    // This unit has 90 minutes left, so the picture has a timed card next to those without an end
    // time.
    hold(510040100, now + 5400);
    Picks picks;
    EnchantObjectInvenLayer* window = EnchantObjectInvenLayer::create(&picks);
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->switchTabByTag(121);
    TestDriver::step();
    auto* page = dynamic_cast<EnchantObjectInvenTabLayer*>(window->tabs().currentLayer());
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<EnchantObjectInvenItemLayer*>(page->tabs().currentLayer());
    ASSERT_NE(list, nullptr);
    auto* card = dynamic_cast<EnchantObjectInvenMenuItem*>(list->getShownCard(510030100, 0));
    ASSERT_NE(card, nullptr);
    list->menuItemCallback(card);
    // The menu was just made by the selection, so a step is needed for it to be drawn before the
    // picture is taken.
    TestDriver::step();
    screenshot("enchant_object_inven");

    // The enchant button at the card's bottom centre, the selected main tab.
    const std::vector<MenuItem*> buttons = buttonsOf(card->getMenuNode());
    ASSERT_EQ(buttons.size(), 1u);
    const Vec2 at = popuptest::centreOf(buttons[0]);
    EXPECT_NEAR(at.x, popuptest::centreOf(card).x, 1);
    // Compares the pixel on the screen with the one of the button itself at the same point. They
    // differ when something else is drawn over the button.
    EXPECT_EQ(TestDriver::pixelAt(at), TestDriver::nodePixelAt(buttons[0], at));
    auto* tab = dynamic_cast<MenuItemToggle*>(window->tabs().currentButton());
    ASSERT_NE(tab, nullptr);
    // Index 1 is the second face of the toggle, the one for a chosen tab.
    EXPECT_EQ(tab->getSelectedIndex(), 1u);
    const Vec2 tabAt = popuptest::centreOf(tab);
    // getSelectedItem gives the face the toggle shows at the moment, so the screen is compared
    // with that face and not with the one for an unchosen tab.
    EXPECT_EQ(TestDriver::pixelAt(tabAt), TestDriver::nodePixelAt(tab->getSelectedItem(), tabAt));
}

}  // namespace
