/*
 * Owns the SDL window, renderer and cursors. Each frame, the stage is drawn into a Cairo image
 * that is copied to a streaming texture, and SDL input events become pointer and key calls on the
 * input router. open must succeed before present or pollEvents do anything. close releases
 * everything and the destructor runs it again, so it must tolerate a second call. placement ties
 * drawing to input: present centres the stage with its fit scale, and toStage undoes the same
 * offset and scale.
 */
#include "runtime/window/Window.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "runtime/display/TextField.h"
#include "runtime/input/InputRouter.h"
#include "runtime/net/Share.h"
#include "runtime/window/KeyMap.h"

namespace rt {

Window::Window() = default;

Window::~Window() { close(); }

bool Window::open(const std::string& title, int stageW, int stageH, double scale) {
    // Opening twice keeps the first window. A scale of 0, a negative scale or NaN becomes 1 and is
    // then held to 0.1–8, so a 400 × 700 stage at scale 2 opens an 800 × 1400 window.
    if (window_) return true;
    stageW_ = std::max(1, stageW);
    stageH_ = std::max(1, stageH);
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    scale = std::clamp(scale, 0.1, 8.0);
    // Touch is handled as touch; mouse events SDL would synthesise from it would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::cerr << "larkspoon: cannot open a window: " << SDL_GetError() << "\n";
        return false;
    }
    // Set before the window is made, so that a failure below still lets close() shut the subsystem
    // it started.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(std::lround(stageW_ * scale)), int(std::lround(stageH_ * scale)),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!window_ || !sdl_) {
        std::cerr << "larkspoon: cannot open a window: " << SDL_GetError() << "\n";
        close();
        return false;
    }
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    beam_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
    cursor_ = Cursor::Arrow;
    SDL_StartTextInput();
    // The share substitute puts shared text on this window's clipboard.
    Share::setClipboard([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    closed_ = false;
    return true;
}

void Window::close() {
    // The texture is freed before its renderer, and the renderer before its window. Each pointer
    // is reset so a later close frees nothing twice.
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) cairo_surface_destroy(surface_);
    for (SDL_Cursor* c : {arrow_, hand_, beam_})
        if (c) SDL_FreeCursor(c);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr, surface_ = nullptr, arrow_ = hand_ = beam_ = nullptr, sdl_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) {
        Share::setClipboard(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    videoStarted_ = false;
}

Window::Placement Window::placement() const {
    Placement p;
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (w <= 0 || h <= 0) return p;
    // Fits the whole stage and centres it. A 1000 × 1000 drawable with a 400 × 700 stage gives
    // scale ≈ 1.43 and a 571 × 1000 picture, with bars at x = (1000 − 571) / 2 = 214.
    p.scale = std::min(double(w) / stageW_, double(h) / stageH_);
    p.width = std::max(1, int(std::lround(stageW_ * p.scale)));
    p.height = std::max(1, int(std::lround(stageH_ * p.scale)));
    p.x = (w - p.width) / 2;
    p.y = (h - p.height) / 2;
    return p;
}

Point Window::toStage(double windowX, double windowY) const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    // On HiDPI screens the drawable has more pixels than the window has points.
    double rx = ww > 0 ? double(pw) / ww : 1, ry = wh > 0 ? double(ph) / wh : 1;
    Placement p = placement();
    // Converts window points to drawable pixels, removes the letterbox offset and divides out the
    // stage scale. In the example above, drawable x 214 becomes stage x 0.
    return Point((windowX * rx - p.x) / p.scale, (windowY * ry - p.y) / p.scale);
}

void Window::present(const Stage& stage) {
    if (!sdl_) return;
    Placement p = placement();
    if (p.width <= 0 || p.height <= 0) return;
    int tw = 0, th = 0;
    if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
    // Texture and surface are rebuilt only when the picture's pixel size changes, as after a
    // resize. If the texture cannot be made, texture_ stays null and the next call tries again.
    if (!texture_ || tw != p.width || th != p.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        if (surface_) cairo_surface_destroy(surface_);
        // Cairo's ARGB32 and SDL's ARGB8888 are the same native-endian 32-bit pixels.
        texture_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p.width, p.height);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        if (!texture_) {
            std::cerr << "larkspoon: " << SDL_GetError() << "\n";
            return;
        }
        // With blending off, the texture's pixels replace the black clear under them instead of
        // mixing with it.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    cairo_t* cr = cairo_create(surface_);
    // Drawn at the rounded width's scale, so the stage fills the texture exactly.
    renderer_.drawStage(cr, stage, double(p.width) / stageW_);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_Rect dst{p.x, p.y, p.width, p.height};
    SDL_RenderCopy(sdl_, texture_, nullptr, &dst);
    SDL_RenderPresent(sdl_);
}

bool Window::pollEvents(InputRouter& router) {
    if (!window_) return false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                else if (e.window.event == SDL_WINDOWEVENT_LEAVE && !fingerDown_) router.pointerLeave();
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL derived from touch are skipped, because the finger events
                // below already carry the touch.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                {
                    Point s = toStage(e.motion.x, e.motion.y);
                    router.pointerMove(s.x, s.y);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    Point s = toStage(e.button.x, e.button.y);
                    if (e.type == SDL_MOUSEBUTTONDOWN) router.pointerDown(s.x, s.y);
                    else router.pointerUp(s.x, s.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger is the pointer; other fingers are ignored until it lifts.
                if (e.type == SDL_FINGERDOWN && !fingerDown_) fingerDown_ = true, finger_ = e.tfinger.fingerId;
                else if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // Finger positions are fractions of the window, so they are scaled to window
                // points before toStage.
                Point s = toStage(e.tfinger.x * ww, e.tfinger.y * wh);
                if (e.type == SDL_FINGERDOWN) {
                    // The move comes before the press so the router knows what lies under the
                    // finger when it is pressed.
                    router.pointerMove(s.x, s.y);
                    router.pointerDown(s.x, s.y);
                } else if (e.type == SDL_FINGERMOTION) {
                    router.pointerMove(s.x, s.y);
                } else {
                    router.pointerUp(s.x, s.y);
                    fingerDown_ = false;
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                unsigned key = KeyMap::keyCode(e.key.keysym.sym, e.key.keysym.scancode);
                unsigned ch = KeyMap::charCode(e.key.keysym.sym, e.key.keysym.mod);
                if (e.type == SDL_KEYDOWN) router.keyDown(key, ch);
                else router.keyUp(key, ch);
                break;
            }
            case SDL_TEXTINPUT:
                router.textInput(e.text.text);
                break;
            default:
                break;
        }
    }
    updateCursor(router);
    return !closed_;
}

void Window::updateCursor(InputRouter& router) {
    Cursor want = Cursor::Arrow;
    // The router's request for a hand wins over the text beam for a hovered input field.
    if (router.wantsHandCursor()) {
        want = Cursor::Hand;
    } else if (auto tf = std::dynamic_pointer_cast<TextField>(router.hovered()); tf && tf->type == "input") {
        want = Cursor::Beam;
    }
    // SDL is asked to switch cursors only when the wanted kind changes.
    if (want == cursor_) return;
    cursor_ = want;
    // Some video drivers have no system cursors; the window then keeps whatever pointer it has.
    if (SDL_Cursor* c = want == Cursor::Hand ? hand_ : want == Cursor::Beam ? beam_ : arrow_) SDL_SetCursor(c);
}

void Window::setClipboard(const std::string& text) {
    // Does nothing before the video subsystem is up. A clipboard failure is reported but not
    // returned.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        std::cerr << "larkspoon: clipboard: " << SDL_GetError() << "\n";
}

}  // namespace rt
