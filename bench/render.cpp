// One frame of a busy game screen drawn at 400 x 700: 300 display objects (letter tiles with text, nested
// and rotated panels, curved and translucent shapes, wrapped text). Prints the median time per frame.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Renderer.h"

namespace {

using namespace rt;

// Builds a text field with one default format and a fixed box, then sets its text; the format and
// box are applied before the text. The alignment is left unless a caller passes another, as the
// tiles and button labels do with "center".
TextFieldPtr text(const std::string& s, double size, std::uint32_t color, double w, double h,
                  const std::string& align = "left") {
    auto tf = make<TextField>();
    TextFormat f;
    f.font = "Arial";
    f.size = size;
    f.color = color;
    f.align = align;
    tf->setDefaultTextFormat(f);
    tf->setBox(w, h);
    tf->setText(s);
    return tf;
}

// Counts an object and everything below it: any DisplayObjectContainer adds the recursive counts
// of its children, and any other object counts as one. Called on the stage, the result includes
// the stage itself, which is why callers subtract 1.
int count(const DisplayObject& o) {
    int n = 1;
    if (auto* box = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& c : box->children()) n += count(*c);
    return n;
}

// Builds the whole scene once; the benchmark then only draws it. Every position, size and colour
// is fixed, so each run draws the same tree.
StagePtr buildScreen() {
    auto stage = std::make_shared<Stage>(400, 700, 40);
    auto root = make<Sprite>();
    stage->addChild(root);
    auto back = make<Shape>();
    back->graphics().beginFill(0xf4f0e6);
    back->graphics().drawRect(0, 0, 400, 700);
    root->addChild(back);

    // 48 letter tiles: a container, its rounded face with an outline, its letter.
    const std::string letters = "АБВГДЕЖЗИКЛМНОПРСТУФΑΒΓΔΕΖΗΘabcdefghijklmnopqrstu";
    // Eight tiles to a row on a 47 px pitch: tile 9 sits at x = 14 + 1·47 = 61, y = 120 + 1·47 =
    // 167. Every third tile (i % 3 == 0) gets the tinted face, and the letters cycle A to Z.
    for (int i = 0; i < 48; ++i) {
        auto tile = make<Sprite>();
        tile->setX(14 + (i % 8) * 47);
        tile->setY(120 + (i / 8) * 47);
        auto face = make<Shape>();
        face->graphics().lineStyle(2, 0x35608a);
        face->graphics().beginFill(i % 3 ? 0xffffff : 0xdde8f4);
        face->graphics().drawRoundRect(0, 0, 42, 42, 12);
        face->graphics().endFill();
        tile->addChild(face);
        auto letter = text(std::string(1, 'A' + i % 26), 24, 0x1d2b3a, 42, 36, "center");
        letter->setY(4);
        tile->addChild(letter);
        root->addChild(tile);
    }

    // Four nested, rotated and scaled panels with art and captions.
    for (int p = 0; p < 4; ++p) {
        auto panel = make<Sprite>();
        panel->setX(20 + (p % 2) * 190);
        panel->setY(420 + (p / 2) * 120);
        // The four panels turn by -4, -1, 2 and 5 degrees.
        panel->setRotation(p * 3 - 4);
        panel->setScaleX(0.95);
        panel->setScaleY(0.95);
        auto bg = make<Shape>();
        bg->graphics().lineStyle(1, 0x444444);
        bg->graphics().beginFill(0xfff7d6);
        bg->graphics().drawRoundRect(0, 0, 170, 100, 16);
        panel->addChild(bg);
        for (int k = 0; k < 10; ++k) {
            auto s = make<Shape>();
            auto& g = s->graphics();
            // The fill colour steps by 0x0a0a00 per shape at 0.8 alpha, and k % 3 picks a circle,
            // an ellipse or an open curve in turn.
            g.beginFill(0x3a7bd5 + k * 0x0a0a00, 0.8);
            if (k % 3 == 0) g.drawCircle(15 + k * 15, 20, 8);
            else if (k % 3 == 1) g.drawEllipse(8 + k * 15, 30, 14, 9);
            else {
                g.moveTo(8 + k * 15, 50);
                g.curveTo(15 + k * 15, 35, 22 + k * 15, 50);
            }
            panel->addChild(s);
        }
        for (int k = 0; k < 5; ++k) {
            auto caption = text("Word " + std::to_string(p * 5 + k), 14, 0x222222, 80, 20);
            caption->setX(4 + (k % 2) * 84);
            caption->setY(56 + (k / 2) * 14);
            panel->addChild(caption);
        }
        root->addChild(panel);
    }

    // Forty translucent stars drawn with curves.
    for (int i = 0; i < 40; ++i) {
        auto star = make<Shape>();
        auto& g = star->graphics();
        g.lineStyle(1, 0xaa7700);
        g.beginFill(0xffcc33, 0.7);
        g.moveTo(0, -10);
        for (int k = 1; k <= 5; ++k) {
            // Five curves, each with its control point at the origin, ending alternately right-up
            // and left-down.
            g.curveTo(0, 0, k % 2 ? 10 : -10, k % 2 ? -3 : 8);
        }
        g.endFill();
        // Two rows of twenty stars, 19 px apart, each turned 17 degrees more than the one before.
        star->setX(10 + (i % 20) * 19);
        star->setY(20 + (i / 20) * 25);
        star->setRotation(i * 17);
        star->setAlpha(0.7);
        root->addChild(star);
    }

    // Twenty wrapped, multi-line texts.
    for (int i = 0; i < 20; ++i) {
        auto tf = text("Choose the word that is spelled correctly and tap it " + std::to_string(i), 12,
                       0x333333, 95, 44);
        tf->wordWrap = true;
        tf->multiline = true;
        tf->setText(tf->text());
        tf->setX((i % 4) * 100);
        tf->setY(72 + (i / 4) * 6);
        root->addChild(tf);
    }

    // Five chains of nesting, each level turned and scaled a little more.
    for (int c = 0; c < 5; ++c) {
        // Each chain adds a top sprite and four levels, each a child of the last, so 25 objects in
        // all. Because the transforms compound, the deepest level is turned 40 degrees and scaled
        // 0.9⁴ ≈ 0.66.
        DisplayObjectContainerPtr parent = root;
        auto top = make<Sprite>();
        top->setX(40 + c * 75);
        top->setY(660);
        parent->addChild(top);
        parent = top;
        for (int d = 0; d < 4; ++d) {
            auto level = make<Sprite>();
            level->setRotation(10);
            level->setScaleX(0.9);
            level->setScaleY(0.9);
            level->graphics().beginFill(0x55aa55 + d * 0x101010);
            level->graphics().drawRect(-12, -12, 24, 24);
            parent->addChild(level);
            parent = level;
        }
    }
    // Fill up to exactly 300 with a few buttons' labels.
    while (count(*stage) - 1 < 300) {
        auto label = text("OK", 16, 0xffffff, 40, 22, "center");
        label->setX(count(*stage) % 10 * 40);
        label->setY(690);
        root->addChild(label);
    }
    return stage;
}

void BM_RenderFrame(benchmark::State& state) {
    StagePtr stage = buildScreen();
    Renderer renderer;
    renderer.setBackground(0xffffff);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 700);
    // The first frame lays the text out; frames after it reuse the layouts, as a running game does.
    cairo_t* warm = cairo_create(surface);
    renderer.drawStage(warm, *stage);
    cairo_destroy(warm);
    for (auto _ : state) {
        // A new cairo context each frame on the same surface. The flush and ClobberMemory keep the
        // drawn pixels from being treated as unused.
        cairo_t* cr = cairo_create(surface);
        renderer.drawStage(cr, *stage);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    // Reports the objects below the stage, matching the 300 the screen was built to.
    state.counters["objects"] = count(*stage) - 1;
    cairo_surface_destroy(surface);
}
// Fifteen repetitions reported as aggregates only, so the median per frame is read from them.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
