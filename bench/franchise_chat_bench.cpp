// The franchise chat holding 500 message rows taking a poll of 5 new rows, each built by the chat
// and inserted at the top of its list (each insertion a relayout), against the same 5 rows appended
// at the list's end, in one run. The goal: inserting at the top at most twice appending.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "WindowBenchSetup.h"
#include "engine/Director.h"
#include "engine/Ref.h"
#include "engine/TestDriver.h"
#include "engine/network/HttpClient.h"
#include "franchise/FranChiseMessage.h"
#include "gamecenter/layerUtil/GCScrollView.h"
#include "gamecenter/util/GCTextDb.h"

using namespace engine;

namespace {

constexpr int kRows = 500;
constexpr int kPoll = 5;

Json::Value messageRow(int no) {
    Json::Value row(Json::objectValue);
    row["no"] = std::to_string(no);
    row["user_id"] = "member-" + std::to_string(no % 30);
    row["nickname"] = "Chef " + std::to_string(no % 30);
    row["msg"] = no % 3 ? "See you at the next delivery!"
                        : "Two more orders and the gold star is ours, who takes the soup?";
    row["button_flag"] = no % 7 ? "1" : "0";
    row["regdate"] = "00:00:00:02:15:00";
    return row;
}

// The chat on an empty scene with 500 rows in its list, laid out once and at its top, with the
// framework's texts its rows and buttons show; null when it could not be built. Its requests fail at
// once and no frame runs while it is timed.
FranChiseMessage* chatWith500() {
    Scene* scene = benchwindow::runEmptyScene({}, benchwindow::placeFrameworkTexts);
    if (!scene || GCTextDb::getInstance()->getGameCenterText(88).empty()) return nullptr;
    HttpClient::getInstance()->setTestMode(true);
    FranChiseMessage* chat = FranChiseMessage::create();
    if (!chat) return nullptr;
    scene->addChild(chat);
    GCScrollView* list = chat->getMessageList();
    for (int no = kRows; no >= 1; --no) list->getItems().pushBack(chat->addMessageListNode(messageRow(no)));
    list->reloadItem();
    list->scrollTop();
    return chat;
}

void takePoll(benchmark::State& state, bool atTop) {
    FranChiseMessage* chat = chatWith500();
    if (!chat) {
        state.SkipWithError("the chat or its texts could not be built");
        return;
    }
    GCScrollView* list = chat->getMessageList();
    std::vector<Json::Value> poll;
    for (int k = 0; k < kPoll; ++k) poll.push_back(messageRow(kRows + kPoll - k));
    std::vector<Node*> added;
    const auto takeOne = [&] {
        added.clear();
        // A poll's rows go in last first, so that the reply's first row ends at the top.
        for (int k = kPoll - 1; k >= 0; --k) {
            Node* row = chat->addMessageListNode(poll[static_cast<size_t>(k)]);
            added.push_back(row);
            if (atTop)
                list->addItem(row, 0);
            else
                list->addItem(row);
        }
    };
    const auto forget = [&] {
        for (Node* row : added) list->getItems().eraseObject(row);
    };
    // One poll untimed first: the first rows of a process fill the font and picture caches, which
    // would otherwise count against whichever case runs first.
    takeOne();
    forget();
    for (auto _ : state) {
        takeOne();
        state.PauseTiming();
        forget();
        state.ResumeTiming();
    }
    state.counters["rows"] = list->getItemSize() + kPoll;
    TestDriver::reset();
    AutoreleasePool::instance().clear();
}

void BM_ChatPollInsertedAtTop(benchmark::State& state) {
    takePoll(state, true);
}
void BM_ChatPollAppendedAtEnd(benchmark::State& state) {
    takePoll(state, false);
}

}  // namespace

BENCHMARK(BM_ChatPollInsertedAtTop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChatPollAppendedAtEnd)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
