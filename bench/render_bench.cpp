// Drawing one 1920x1080 frame of the running scene: 500 sprites (some tinted, rotated or
// translucent) and 100 labels (Latin and Hangul, some outlined), and the same frame drawn by a
// minimal cairo program (same pictures, same matrices) as the reference of the same run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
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

// The scene the benchmarks draw, on the running director.
Scene* buildScene(const std::string& picture) {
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
    return scene;
}

// The same frame as a minimal cairo program draws it: each sprite's picture (tinted copies made
// up front) painted with its matrix, each label painted from a picture of it made up front.
class PlainCairoFrame {
public:
    explicit PlainCairoFrame(Scene* scene) {
        std::unique_ptr<Renderer> probe(Renderer::createForFrame());
        _width = probe->getWidth();
        _height = probe->getHeight();
        _base = probe->getBaseTransform();
        std::vector<Node*> nodes(scene->getChildren().begin(), scene->getChildren().end());
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](Node* a, Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        for (Node* n : nodes) {
            if (auto* layer = dynamic_cast<LayerColor*>(n)) {
                Color3B c = layer->getColor();
                _background = Color4F(c.r / 255.f, c.g / 255.f, c.b / 255.f, 1);
            } else if (auto* s = dynamic_cast<Sprite*>(n)) {
                addSprite(s);
            } else if (auto* l = dynamic_cast<Label*>(n)) {
                addLabel(l);
            }
        }
    }
    ~PlainCairoFrame() {
        for (Item& i : _items) cairo_surface_destroy(i.surface);
    }

    cairo_surface_t* draw() const {
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
        cairo_t* cr = cairo_create(frame);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_set_source_rgba(cr, _background.r, _background.g, _background.b, _background.a);
        cairo_paint(cr);
        for (const Item& i : _items) {
            cairo_set_matrix(cr, &i.matrix);
            cairo_pattern_t* p = cairo_pattern_create_for_surface(i.surface);
            cairo_pattern_set_filter(p, i.label ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
            cairo_set_source(cr, p);
            if (i.alpha >= 1)
                cairo_paint(cr);
            else
                cairo_paint_with_alpha(cr, i.alpha);
            cairo_pattern_destroy(p);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        return frame;
    }

private:
    struct Item {
        cairo_surface_t* surface;
        cairo_matrix_t matrix;
        double alpha;
        bool label;
    };

    void addSprite(Sprite* s) {
        cairo_surface_t* surface = s->getTexture()->getSurface();
        const Rect& rect = s->getTextureRect();
        if (s->getColor() != Color3B::WHITE)
            surface = Renderer::tintedCopy(surface, rect, s->getColor());
        else
            cairo_surface_reference(surface);
        cairo_matrix_t m = Renderer::toCairo(_base * s->getNodeToWorldTransform());
        cairo_matrix_translate(&m, 0, rect.size.height);
        cairo_matrix_scale(&m, 1, -1);
        _items.push_back({surface, m, s->getOpacity() / 255.0, false});
    }

    void addLabel(Label* l) {
        // A picture of the label's screen area (with room for its outline), painted 1:1.
        Rect box = (_base * l->getNodeToWorldTransform()).applyToRect(Rect(Vec2(), l->getContentSize()));
        int left = int(box.getMinX()) - 8, top = int(box.getMinY()) - 8;
        int w = int(box.size.width) + 16, h = int(box.size.height) + 16;
        Renderer picture(w, h, AffineTransform::translation(-left, -top) * _base);
        picture.clear(Color4F(0, 0, 0, 0));
        picture.drawNode(l, l->getParent()->getNodeToWorldTransform());
        cairo_matrix_t m;
        cairo_matrix_init_translate(&m, left, top);
        _items.push_back({cairo_surface_reference(picture.getSurface()), m, 1.0, true});
    }

    int _width = 0, _height = 0;
    AffineTransform _base;
    Color4F _background;
    std::vector<Item> _items;
};

}  // namespace

static void BM_RenderFrame500Sprites100Labels(benchmark::State& state) {
    std::string dir = TestDriver::reset();
    buildScene(writePicture(dir));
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

// Frames drawn alternately by the engine and by the minimal cairo program, so that both see the
// same machine; the counters give each one's mean CPU time and their ratio (goal: ratio <= 1.3).
static void BM_RenderFrameAgainstPlainCairo(benchmark::State& state) {
    std::string dir = TestDriver::reset();
    Scene* scene = buildScene(writePicture(dir));
    PlainCairoFrame plain(scene);
    // Thread CPU time: on a shared machine, time spent preempted would blur the ratio.
    auto now = [] {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return double(ts.tv_sec) + ts.tv_nsec * 1e-9;
    };
    double engineSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        double t0 = now();
        std::unique_ptr<Renderer> frame(Director::getInstance()->renderScene());
        benchmark::DoNotOptimize(frame->pixelAt(960, 540));
        double t1 = now();
        cairo_surface_t* reference = plain.draw();
        benchmark::DoNotOptimize(cairo_image_surface_get_data(reference));
        double t2 = now();
        cairo_surface_destroy(reference);
        engineSeconds += t1 - t0;
        plainSeconds += t2 - t1;
    }
    double n = double(state.iterations());
    state.counters["engine_ms"] = engineSeconds / n * 1e3;
    state.counters["cairo_ms"] = plainSeconds / n * 1e3;
    state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0;
    TestDriver::reset();
}
BENCHMARK(BM_RenderFrameAgainstPlainCairo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
