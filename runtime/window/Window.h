// The program's window: shows the stage scaled to fit with letterbox bars (sharp on HiDPI screens, drawn at
// the window's pixel size), and turns mouse, touch, keyboard and text input into calls on the input router.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <string>

#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace rt {

class InputRouter;

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens a resizable window for a stage of stageW × stageH, initially `scale` times that size. False,
    // with the reason on standard error, when no window can be made (no display).
    bool open(const std::string& title, int stageW, int stageH, double scale = 1);
    // Handles the pending events, passing input to `router`. False once the window has been closed.
    bool pollEvents(InputRouter& router);
    // Draws the stage at the window's pixel size and shows it.
    void present(const Stage& stage);
    void setClipboard(const std::string& text);
    void close();
    bool isOpen() const { return window_ != nullptr; }
    Renderer& renderer() { return renderer_; }
    SDL_Window* handle() const { return window_; }
    bool handCursorShown() const { return cursor_ == Cursor::Hand; }

    // Where the stage sits in the drawable (pixels), and how big a stage pixel is there.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
        double scale = 1;
    };
    Placement placement() const;
    // Window coordinates (as SDL reports the pointer) to stage coordinates.
    Point toStage(double windowX, double windowY) const;

private:
    void updateCursor(InputRouter& router);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* beam_ = nullptr;
    enum class Cursor { Arrow, Hand, Beam } cursor_ = Cursor::Arrow;
    Renderer renderer_;
    int stageW_ = 400, stageH_ = 700;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool closed_ = false;
    bool videoStarted_ = false;
};

}  // namespace rt
