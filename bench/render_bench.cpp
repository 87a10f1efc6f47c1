// Drawing one 1920x1080 frame of the running scene: 500 sprites (some tinted, rotated or
// translucent) and 100 labels (Latin and Hangul, some outlined).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

const char* kFont = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// A 64×64 picture with a soft-edged disc, written to the writable folder.
std::string writePicture(const std::string& dir) {
    std::string path = dir + "bench_sprite.png";
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    cairo_pattern_t* g = cairo_pattern_create_radial(32, 32, 4, 32, 32, 32);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.8, 0.2, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.6, 0.2, 0.1, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    return path;
}

}  // namespace

static void BM_RenderFrame500Sprites100Labels(benchmark::State& state) {
    std::string dir = TestDriver::reset();
    std::string picture = writePicture(dir);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    TestDriver::step();
    scene->addChild(LayerColor::create(Color4B(40, 90, 160, 255)));
    for (int i = 0; i < 500; ++i) {
        Sprite* s = Sprite::create(picture);
        s->setPosition(float((i * 37) % 1900 + 10), float((i * 53) % 1060 + 10));
        if (i % 5 == 1) s->setColor(Color3B(166, 166, 166));
        if (i % 7 == 2) s->setRotation(float(i % 90));
        if (i % 3 == 0) s->setOpacity(180);
        if (i % 11 == 0) s->setScale(1.5f);
        scene->addChild(s, i % 4);
    }
    for (int i = 0; i < 100; ++i) {
        std::string text =
            i % 2 ? "Score " + std::to_string(i * 1234) : "\xea\xb0\x80\xea\xb2\x8c " + std::to_string(i);
        Label* l = Label::createWithTTF(text, kFont, float(24 + i % 4 * 8));
        l->setPosition(float((i * 191) % 1800 + 60), float((i * 97) % 1000 + 40));
        l->setTextColor(Color4B(255, 255, 255, 255));
        if (i % 4 == 0) l->enableOutline(Color4B(0, 0, 0, 255), 3);
        scene->addChild(l, 5);
    }
    TestDriver::step();
    for (auto _ : state) {
        std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
        benchmark::DoNotOptimize(frame->pixelAt(960, 540));
    }
    state.counters["sprites"] = 500;
    state.counters["labels"] = 100;
    TestDriver::reset();
    AutoreleasePool::instance().clear();
}
BENCHMARK(BM_RenderFrame500Sprites100Labels)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
