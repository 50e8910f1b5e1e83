/*
 * Tests how a Window shows a Stage on an SDL off-screen window and passes SDL events to it through
 * an InputRouter. The fixture opens a 400x700 window for a 400x700 stage holding a 50x50 red
 * button at (100, 100), and the helpers queue synthetic SDL events that only the next pollEvents
 * call handles. The tests cover letterbox placement and window-to-stage mapping, the rendered
 * pixels, and mouse, finger, key, text and quit events. A final test makes calls on a window that
 * was never opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/input/InputRouter.h"
#include "runtime/window/Window.h"

namespace rt {
namespace {

// Windows made by SDL's off-screen driver: no display needed, pixels readable.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The video driver and render hints are set before window.open, so the window and renderer
        // it creates use them and their pixels can be read back.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_TRUE(window.open("test", 400, 700, 1));
        button->graphics().beginFill(0xff0000);
        button->graphics().drawRect(0, 0, 50, 50);
        // The comma operator runs both setters as one statement.
        button->setX(100), button->setY(100);
        // buttonMode is what makes hovering the button expect the hand cursor in the pointer test.
        button->buttonMode = true;
        stage->addChild(button);
    }
    void TearDown() override {
        window.close();
        unsetenv("SDL_VIDEODRIVER");
    }
    void resize(int w, int h) {
        SDL_SetWindowSize(window.handle(), w, h);
        SDL_PumpEvents();
    }
    void push(SDL_Event e) { SDL_PushEvent(&e); }
    // Motion and button events keep their coordinates in different members of the SDL_Event union,
    // so the type chooses which one to fill; windowID ties the event to this window.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window.handle());
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window.handle());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        push(e);
    }
    // Reads one pixel as ARGB8888 with a 4-byte pitch, then masks off alpha so that checks compare
    // 0xRRGGBB.
    std::uint32_t pixel(int x, int y) {
        std::uint32_t p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(window.handle()), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return p & 0xffffff;
    }

    Window window;
    StagePtr stage = std::make_shared<Stage>(400, 700, 40);
    SpritePtr button = make<Sprite>();
    InputRouter router{stage};
};

TEST_F(WindowTest, StageFitsTheWindowBetweenBars) {
    struct Case {
        int w, h;
        Window::Placement expected;
    };
    // Each case expects the stage scaled by the smaller ratio and centred. At 800x700 the scale is
    // min(2, 1) = 1, so x = (800 - 400) / 2 = 200. At 400x1000, y = (1000 - 700) / 2 = 150. At
    // 1000x1400 the scale is min(2.5, 2) = 2, giving 800x1400 at x = (1000 - 800) / 2 = 100.
    for (const Case& c : std::vector<Case>{{400, 700, {0, 0, 400, 700, 1}},
                                           {800, 700, {200, 0, 400, 700, 1}},
                                           {400, 1000, {0, 150, 400, 700, 1}},
                                           {1000, 1400, {100, 0, 800, 1400, 2}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        resize(c.w, c.h);
        Window::Placement p = window.placement();
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
        EXPECT_DOUBLE_EQ(p.scale, c.expected.scale);
        // A window point built from the placement must map back to the same stage point at every
        // scale.
        Point s = window.toStage(p.x + 125 * p.scale, p.y + 10 * p.scale);
        EXPECT_NEAR(s.x, 125, 1e-9);
        EXPECT_NEAR(s.y, 10, 1e-9);
    }
    resize(800, 700);
    window.present(*stage);
    // At 800x700 the stage covers window x 200..600, so x 100 and 700 fall on the bars and x 400
    // is inside the stage. The button's stage x 100..150 appears at window x 300..350.
    EXPECT_EQ(pixel(100, 350), 0x000000u);  // bar
    EXPECT_EQ(pixel(400, 350), 0xffffffu);  // stage background
    EXPECT_EQ(pixel(200 + 125, 125), 0xff0000u);
    EXPECT_EQ(pixel(700, 350), 0x000000u);
}

TEST_F(WindowTest, PointerKeysAndTextReachTheStage) {
    resize(800, 700);
    std::vector<double> downs;
    button->addEventListener(MouseEvent::MOUSE_DOWN, "t", [&](Event& e) {
        downs.push_back(static_cast<MouseEvent&>(e).stageX);
    });
    std::vector<std::pair<unsigned, unsigned>> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, "t", [&](Event& e) {
        auto& k = static_cast<KeyboardEvent&>(e);
        keys.emplace_back(k.keyCode, k.charCode);
    });

    mouse(SDL_MOUSEMOTION, 200 + 125, 125);
    ASSERT_TRUE(window.pollEvents(router));
    EXPECT_TRUE(window.handCursorShown());
    mouse(SDL_MOUSEBUTTONDOWN, 200 + 125, 125);
    mouse(SDL_MOUSEBUTTONUP, 200 + 125, 125);
    // Stage x 300 lies outside the button's 100..150, so this press must not add to downs.
    mouse(SDL_MOUSEBUTTONDOWN, 200 + 300, 125);  // on the stage, not the button
    ASSERT_TRUE(window.pollEvents(router));
    ASSERT_EQ(downs.size(), 1u);
    // stageX is in stage coordinates: window x 325 minus the 200-pixel bar.
    EXPECT_DOUBLE_EQ(downs[0], 125);
    mouse(SDL_MOUSEMOTION, 200 + 300, 125);
    window.pollEvents(router);
    EXPECT_FALSE(window.handCursorShown());

    // One finger is the pointer; its position is a fraction of the window.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // (200 + 110) / 800 times the 800-pixel width is window x 310, which is stage x 110. The float
    // conversion is why the check uses a tolerance.
    f.tfinger.x = float((200 + 110) / 800.0), f.tfinger.y = float(110 / 700.0);
    push(f);
    window.pollEvents(router);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_NEAR(downs[1], 110, 0.01);

    SDL_Event k{};
    k.type = SDL_KEYDOWN;
    k.key.keysym.sym = SDLK_a;
    k.key.keysym.scancode = SDL_SCANCODE_A;
    k.key.keysym.mod = KMOD_LSHIFT;
    push(k);
    window.pollEvents(router);
    ASSERT_EQ(keys.size(), 1u);
    // With left shift held, the a key gives keyCode 65 and charCode 'A'.
    EXPECT_EQ(keys[0], std::make_pair(65u, unsigned('A')));

    auto input = make<TextField>();
    input->type = "input";
    stage->addChild(input);
    // Text events go to the focused field, so the field must be focused before the event is
    // pushed.
    stage->setFocus(input);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The UTF-8 string, with a two-byte letter, fits in SDL's fixed text buffer.
    std::strcpy(t.text.text, "жa");
    push(t);
    window.pollEvents(router);
    EXPECT_EQ(input->text(), "жa");

    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    // pollEvents returns true until it handles SDL_QUIT, and false from then on.
    EXPECT_FALSE(window.pollEvents(router));
}

// A window that was never opened reports false from pollEvents, and present, setClipboard and
// close must return without failing.
TEST(Window, ClosedWindowIsHarmless) {
    Window w;
    StagePtr stage = std::make_shared<Stage>();
    InputRouter router(stage);
    EXPECT_FALSE(w.isOpen());
    EXPECT_FALSE(w.pollEvents(router));
    w.present(*stage);
    w.setClipboard("text");
    w.close();
}

}  // namespace
}  // namespace rt
