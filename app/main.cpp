// The desktop program: opens the application's document in a window (or runs it headless for scripted
// plays and screenshots) and ends by writing every open local store.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>
#include <thread>

#include "runtime/clock/Clock.h"
#include "runtime/clock/Timer.h"
#include "runtime/input/InputRouter.h"
#include "runtime/curl/CurlLibrary.h"
#include "runtime/net/NetSettings.h"
#include "runtime/player/HeadlessPlayer.h"
#include "runtime/player/ProgramOptions.h"
#include "runtime/player/ScriptRunner.h"
#include "runtime/sdl/SdlLibrary.h"
#include "runtime/sound/Audio.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/Document.h"
#include "runtime/timeline/FrameLoop.h"
#include "runtime/value/Trace.h"
#include "runtime/window/Window.h"

namespace {

constexpr const char* kProgram = "larkspoon";

int fail(const std::string& message) {
    std::cerr << kProgram << ": " << message << std::endl;
    return 1;
}

// --check-document: everything a start reads only on first use is read and checked now.
int checkDocument(const rt::ProgramOptions& o) {
    std::shared_ptr<rt::Document> doc;
    try {
        doc = rt::Document::load(o.document);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::vector<std::string> problems = doc->problems();
    for (const std::string& p : problems) std::cerr << kProgram << ": " << p << "\n";
    std::size_t symbols = doc->symbolNames().size(), sounds = doc->soundNames().size();
    if (!problems.empty()) {
        std::cerr << kProgram << ": " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
                  << " in the document " << o.document << std::endl;
        return 1;
    }
    std::cout << "document " << o.document << ": " << doc->files().size() << " files, " << symbols << " symbols, "
              << sounds << " sounds, no problems" << std::endl;
    return 0;
}

// Runs the script and the frames asked for, then writes the screenshot.
int runHeadless(rt::HeadlessPlayer& player, const rt::ProgramOptions& o) {
    if (!o.script.empty()) {
        rt::ScriptRunner runner(player, std::cout, std::cerr, std::string(kProgram) + ": ");
        if (runner.runFile(o.script) != 0) return 1;
    }
    if (o.frames > 0) player.frames(o.frames);
    if (!o.screenshot.empty()) player.screenshot(o.screenshot);
    return 0;
}

// The window's loop: input, due timers and frames on the wall clock, a fresh picture after every frame.
int runWindow(rt::HeadlessPlayer& player, const rt::ProgramOptions& o) {
    // The stage is drawn by Cairo on the CPU; the window only shows the picture. SDL's software renderer
    // does that without opening OpenGL, which costs hundreds of milliseconds before the first frame where
    // no graphics card is at hand (a virtual display compiles Mesa's shaders). SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    rt::Window window;
    const rt::StagePtr& stage = player.stage();
    if (!window.open("Larkspoon", static_cast<int>(stage->stageWidth()), static_cast<int>(stage->stageHeight()),
                     o.scale))
        return fail("cannot open a window (is a display available? --headless runs without one)");
    rt::trace("window open for a stage of", stage->stageWidth(), "x", stage->stageHeight());
    rt::FrameLoop& loop = player.loop();
    std::uint64_t shown = ~std::uint64_t(0);
    window.present(*stage);
    rt::trace("first frame shown");
    while (window.pollEvents(player.input())) {
        double now = rt::Clock::current().now();
        loop.tick(now);
        rt::sound::update();
        if (loop.frameCount() != shown) {
            shown = loop.frameCount();
            window.present(*stage);
        }
        if (o.frames >= 0 && loop.frameCount() >= static_cast<std::uint64_t>(o.frames)) break;
        // Sleep until the next timer or frame is due, waking early for input.
        double next = std::min(rt::Timer::nextDue(), now + loop.frameInterval());
        double waitMs = std::clamp(next - rt::Clock::current().now(), 0.0, loop.frameInterval());
        SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs));
    }
    if (!o.screenshot.empty()) player.screenshot(o.screenshot);
    window.close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    rt::ProgramOptions o;
    std::string error;
    if (!o.parse(argc, argv, error)) {
        std::cerr << kProgram << ": " << error << "\nTry '" << kProgram << " --help'." << std::endl;
        return 2;
    }
    if (o.help) {
        std::cout << rt::ProgramOptions::helpText(kProgram);
        return 0;
    }
    rt::setTraceEnabled(o.trace);
    if (o.checkDocument) return checkDocument(o);
    if (!o.dataDir.empty()) rt::SharedObject::setDataFolder(o.dataDir);
    rt::NetSettings::instance().configure(o.servicesUrl, rt::SharedObject::dataFolder());

    // URL loading's libraries (and the window's) are opened on another core while the document boots.
    std::thread libraries([headless = o.headless] {
        rt::CurlLibrary::open();
        if (!headless) rt::SdlLibrary::open();
    });
    struct JoinFirst {
        std::thread& t;
        ~JoinFirst() { t.join(); }
    } joinFirst{libraries};

    rt::HeadlessPlayer player;
    rt::HeadlessPlayer::Config config;
    config.document = o.document;
    config.seed = o.seedGiven ? o.seed
                              : static_cast<std::uint64_t>(
                                    std::chrono::system_clock::now().time_since_epoch().count());
    config.realClock = !o.headless;
    // A headless run is for scripts and pictures: it never makes a sound.
    rt::Audio::init(o.mute || o.headless);
    int status = 0;
    try {
        player.boot(config);
    } catch (const std::exception& e) {
        rt::Audio::shutdown();
        return fail(std::string("cannot start the document: ") + e.what());
    }
    try {
        status = o.headless ? runHeadless(player, o) : runWindow(player, o);
    } catch (const std::exception& e) {
        status = fail(e.what());
    }
    // An orderly end writes every open store, as the platform did when the application closed.
    player.shutdown();
    rt::Audio::shutdown();
    return status;
}
