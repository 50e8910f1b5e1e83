// Turns raw pointer and key input (from the window or the headless player) into the display list's mouse,
// keyboard and text events: targeting by the stage's hit test, bubbling, over/out and roll tracking,
// click pairing, keyboard focus and typing into input text fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"

namespace rt {

class TextField;

class InputRouter {
public:
    explicit InputRouter(StagePtr stage);

    // Pointer input in stage coordinates (the window maps its pixels to the stage first).
    void pointerMove(double stageX, double stageY);
    void pointerDown(double stageX, double stageY);
    void pointerUp(double stageX, double stageY);
    // Keys carry the language's key codes (letters 65-90, digits 48-57, Enter 13, Backspace 8, Space 32,
    // Escape 27, arrows 37-40) and the character code (0 when the key types nothing).
    void keyDown(unsigned keyCode, unsigned charCode = 0);
    void keyUp(unsigned keyCode, unsigned charCode = 0);
    // Text typed (after keyboard layout and composition), inserted into the focused input field.
    void textInput(const std::string& utf8);

    // The pointer left the window: the object under it gets its out/roll-out events.
    void pointerLeave();

    // The object under the pointer as last seen (null: the stage or nothing), e.g. for the hand cursor.
    DisplayObjectPtr hovered() const { return over_.lock(); }
    // True when the hovered object or one of its ancestors is a Sprite with buttonMode and useHandCursor.
    bool wantsHandCursor() const;

    const StagePtr& stage() const { return stage_; }

    // Key codes the router itself acts on.
    static constexpr unsigned KEY_BACKSPACE = 8;
    static constexpr unsigned KEY_ENTER = 13;

private:
    DisplayObjectPtr targetAt(double stageX, double stageY);
    void track(const DisplayObjectPtr& now, double stageX, double stageY);
    void sendMouse(const std::string& type, const DisplayObjectPtr& target, double stageX, double stageY,
                   bool bubbles = true, const DisplayObjectPtr& related = nullptr);
    void sendKey(const std::string& type, unsigned keyCode, unsigned charCode);
    std::shared_ptr<TextField> focusedInput() const;

    StagePtr stage_;
    std::weak_ptr<DisplayObject> over_;  // target under the pointer at the last pointer event
    std::weak_ptr<DisplayObject> down_;  // target of the last press, for click pairing
    bool downOnStage_ = false;           // the last press hit nothing (the stage was its target)
    bool buttonDown_ = false;
};

}  // namespace rt
