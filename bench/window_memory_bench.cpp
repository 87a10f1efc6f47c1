// What a window keeps in memory, against the pictures it shows, in one run. A list of 30 rows on one
// stretched background picture: the heap the rows hold, per row, against the bytes of the decoded
// picture (the goal: under a tenth; a picture copied per row is 1 or more). The interface sheet of
// the storage window: what stays on the heap two frames after a sprite of every frame of the sheet
// was shown and taken off, against the bytes of the pages it loaded (the goal: under a tenth; pages
// kept by the frame cache are about 1).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "WindowBenchSetup.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

using namespace engine;

namespace {

constexpr int kRows = 30;
const char kRowPicture[] = "download/files/gc/img/franchise/rank_slot.png";
const char kSheet[] = "ui_image/ui_inven.plist";

// Bytes the allocator has handed out and not had back.
double heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
}

double pictureBytes(Texture2D* t) {
    return t ? 4.0 * t->getPixelsWide() * t->getPixelsHigh() : 0;
}

void ListRowsOnOnePicture(benchmark::State& state) {
    Scene* scene = benchwindow::runEmptyScene({});
    Texture2D* picture = TextureCache::getInstance()->addImage(kRowPicture);
    if (!scene || !picture) {
        state.SkipWithError("the row picture is missing");
        return;
    }
    picture->retain();  // the reference: decoded once, outside the rows
    double held = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        std::vector<Node*> rows;
        for (int i = 0; i < kRows; ++i) {
            Scale9Sprite* row = Scale9Sprite::create(kRowPicture);
            row->setContentSize(Size(1540, 159));
            row->setPosition(960, 80 + 160 * (i % 6));
            scene->addChild(row);
            rows.push_back(row);
        }
        TestDriver::step();
        held = heapInUse() - before;
        for (Node* row : rows) row->removeFromParent();
        TestDriver::step();
    }
    state.counters["row_bytes"] = held / kRows;
    state.counters["row_to_picture"] = held / kRows / pictureBytes(picture);
    picture->release();
    TestDriver::reset();
}
BENCHMARK(ListRowsOnOnePicture)->Unit(benchmark::kMicrosecond);

void SheetPagesAfterTheWindowCloses(benchmark::State& state) {
    Scene* scene = benchwindow::runEmptyScene({kSheet});
    const std::string plist = DownFileUtils::getInstance()->getUiPath(kSheet);
    const ValueMap sheet = FileUtils::getInstance()->getValueMapFromFile(plist);
    auto frames = sheet.find("frames");
    if (!scene || frames == sheet.end() || frames->second.getType() != Value::Type::MAP) {
        state.SkipWithError("the storage sheet is missing");
        return;
    }
    std::vector<std::string> names;
    for (auto& kv : frames->second.asValueMap()) names.push_back(kv.first);
    double kept = 0, pages = 0;
    for (auto _ : state) {
        const double before = heapInUse();
        std::vector<Sprite*> shown;
        std::vector<Texture2D*> loaded;
        for (const std::string& name : names) {
            Sprite* s = Sprite::createWithSpriteFrameName(name);
            if (!s) continue;
            scene->addChild(s);
            shown.push_back(s);
            Texture2D* t = s->getTexture();
            if (t && std::find(loaded.begin(), loaded.end(), t) == loaded.end()) loaded.push_back(t);
        }
        TestDriver::step();
        pages = 0;
        for (Texture2D* t : loaded) pages += pictureBytes(t);
        for (Sprite* s : shown) s->removeFromParent();
        TestDriver::step(2);
        kept = heapInUse() - before;
    }
    state.counters["page_bytes"] = pages;
    state.counters["kept_to_pages"] = pages > 0 ? kept / pages : 0;
    TestDriver::reset();
}
BENCHMARK(SheetPagesAfterTheWindowCloses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
