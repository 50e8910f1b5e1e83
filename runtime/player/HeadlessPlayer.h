// The player tests and scripted runs use: boots a document on the virtual clock with a chosen data folder
// and seed, then presses, drags and types on objects found by instance path, advances frames or
// milliseconds and reads any field. Input goes through the same InputRouter as the window's, and text
// measures with the same layout the renderer draws. The program's window boots through it too, on the
// real clock, and drives its frame loop itself.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "runtime/value/Value.h"

namespace rt {

class Clock;
class Document;
class EventDispatcher;
class FrameLoop;
class InputRouter;
class Renderer;

class HeadlessPlayer {
public:
    struct Config {
        std::string document;  // a document file or folder
        std::string dataDir;   // where local stores live; empty: leave the data folder as it is
        std::uint64_t seed = 1;
        bool realClock = false;  // the program's window: time is the wall clock; frames() and wait() refuse
    };

    HeadlessPlayer();
    ~HeadlessPlayer();  // shuts down when still running
    HeadlessPlayer(const HeadlessPlayer&) = delete;
    HeadlessPlayer& operator=(const HeadlessPlayer&) = delete;

    // Loads the document, creates the stage and the root, runs the root's first frame scripts.
    // Throws DocumentError for a document that does not load, PlayerError when there is no root to make.
    void boot(const Config& config);
    // Flushes every open store and stops every timer. Called by the destructor when not done before.
    void shutdown();
    bool running() const { return booted_; }

    // Objects and values by instance path ("modes.btn12", "game.tf_score.text", "score").
    DisplayObjectPtr find(const std::string& path) const;  // null when nothing is there
    DisplayObjectPtr require(const std::string& path) const;  // throws PlayerError when nothing is there
    Value read(const std::string& path) const;  // throws PlayerError when the path finds nothing

    // Pointer input, hit-tested as a real pointer: the target is whatever is on top at that point.
    void press(const std::string& path);  // down, up (and click) at the object's centre
    void pressAt(double stageX, double stageY);
    void down(double stageX, double stageY);
    void up(double stageX, double stageY);
    void moveTo(double stageX, double stageY);
    // Presses on the first object and moves through the centres of the others, holding the button.
    void drag(const std::vector<std::string>& paths);
    // Lets the button go over the object's centre.
    void release(const std::string& path);
    // The centre of an object's bounds in stage coordinates; throws PlayerError when it is not on stage.
    Point centreOf(const std::string& path) const;

    // A key press (down and up). Without a character code one is derived from the key (65 types "a");
    // a key that types a character also types it into the focused input field.
    void key(unsigned keyCode, std::optional<unsigned> charCode = std::nullopt);
    // Types each character as a key press.
    void type(const std::string& text);

    void frames(int n);
    void wait(double ms);
    // The root clip goes to a label (or a frame number written in digits); throws PlayerError when the
    // root has no such label.
    void gotoLabel(const std::string& label);
    // Writes a PNG of the stage as it is now, at the stage's size. Throws PlayerError when it cannot be written.
    void screenshot(const std::string& file);

    const StagePtr& stage() const { return stage_; }
    DisplayObjectPtr root() const { return root_; }
    InputRouter& input() { return *input_; }
    FrameLoop& loop() { return *loop_; }
    Renderer& renderer() { return *renderer_; }
    const std::shared_ptr<Document>& document() const { return document_; }

private:
    void requireRunning() const;
    void requireVirtualClock() const;
    std::shared_ptr<Document> document_;
    std::shared_ptr<Clock> clock_;
    bool virtualTime_ = true;
    bool booted_ = false;
    std::unique_ptr<Renderer> renderer_;
    std::shared_ptr<EventDispatcher> soundPump_;
    StagePtr stage_;
    DisplayObjectPtr root_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<FrameLoop> loop_;
};

}  // namespace rt
