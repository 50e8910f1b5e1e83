// Symbol `editorMc_289`: the multiplayer player editor, the root's `mcPlayers` on the help screen and on the
// frame "multi": five name fields typed with 26 on-screen letter keys, back-space, erase-all, a help overlay,
// close and play. Every change is saved at once to the store "names"; the play button checks the names (at
// least two, no two alike) and opens the turn page of its child `info`.
#pragma once

#include <array>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PlayerEditor : public rt::MovieClip {
public:
    PlayerEditor();

    // "reset" shows the editor anew: its script goes back to "editor", whose set-up runs again.
    enum Frame { kEditor = 1, kReset = 2 };
    // The background `bc` of a name field (frame 1 shows the field's hint `info`) and its tick `mcTick`.
    enum FieldFrame { kFieldIdle = 1, kFieldSelected = 2, kFieldNotUnique = 3 };
    enum TickFrame { kTickEmpty = 1, kTicked = 2 };
    // What the turn panel `info` is opened for.
    enum Message { kTooFewPlayers = 1, kNamesNotUnique = 2, kReady = 3 };

    rt::Value charkeys;  // Array of the 27 key letters; entry 0 is ""
    rt::Value c;         // set to 1 at set-up and not read again
    rt::Value current;   // the selected name field
    rt::Value i;         // the set-up's loop counter
    double co = 0;       // the number of stored names the set-up has shown

    rt::MovieClipPtr info() const { return child<rt::MovieClip>("info"); }
    rt::DisplayObjectPtr mcHelp() const { return getChildByName("mcHelp"); }
    rt::TextFieldPtr tf_count() const { return child<rt::TextField>("tf_count"); }
    rt::SpritePtr key(int n) const { return child<rt::Sprite>("btn" + std::to_string(n)); }

    void setUp();
    void writeChar(rt::MouseEvent& e);
    void chooseField(rt::MouseEvent& e);
    void erase(rt::MouseEvent& e);
    void eraseAll(rt::MouseEvent& e);
    void showHelp(rt::MouseEvent& e);
    void playMe(rt::MouseEvent& e);
    void closeMe(rt::MouseEvent& e);
    // Closes the turn panel `info` back to its message page.
    void closeInfo();
    void checkCorrectLength(const rt::Value& field);
    void showFinalNames();
    void showInfo(Message kind);
    // The help overlay on the first opening ever (the store's `players` missing); the shell calls it by name
    // when it shows the editor.
    void checkFirstUse();

    static constexpr int kMaxLetters = 10;
    static constexpr int kFields = 5;
    static const std::array<const char*, 27>& keyLetters();
    // "1 PLAYER", "2 PLAYERS", ...
    static std::string countText(int n);

private:
    std::shared_ptr<rt::DisplayObjectContainer> field(int n) const;
    static rt::TextFieldPtr nameOf(const std::shared_ptr<rt::DisplayObjectContainer>& field);
    std::shared_ptr<rt::DisplayObjectContainer> selected() const;
    void setCount(int n);
};

}  // namespace lark
