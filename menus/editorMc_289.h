// The multiplayer player editor, the root's `mcPlayers` on the help screen and on the frame "multi": five
// name fields typed with 26 on-screen letter keys, back-space, erase-all, a help overlay, close and play.
// Every change is saved at once to the store "names"; the play button checks the names (at least two, no
// two alike) and opens the turn page of its child `info`.
#pragma once

#include <array>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class editorMc_289 : public rt::MovieClip {
public:
    editorMc_289();

    rt::Value charkeys;  // Array of the 27 key letters; entry 0 is ""
    rt::Value c;
    rt::Value current;   // the selected name field
    rt::Value i;
    double co = 0;

    void frame1();
    void frame2();
    void writeChar(rt::MouseEvent& e);
    void chooseField(rt::MouseEvent& e);
    void erase(rt::MouseEvent& e);
    void eraseAll(rt::MouseEvent& e);
    void showHelp(rt::MouseEvent& e);
    void playMe(rt::MouseEvent& e);
    void closeMe(rt::MouseEvent& e);
    void closeInfo(rt::Event* e = nullptr);
    void checkCorrectLength(const rt::Value& field);
    void showFinalNames();
    void showInfo(int kind);
    // The help overlay on the first opening ever (the store's `players` missing); the shell calls it when
    // it shows the editor.
    void checkFirstUse();

    static constexpr int kMaxLetters = 10;
    static constexpr int kFields = 5;
    static const std::array<const char*, 27>& keyLetters();
    // "1 PLAYER", "2 PLAYERS", ...
    static std::string countText(int n);

    std::string className() const override { return "editorMc_289"; }

private:
    std::shared_ptr<rt::DisplayObjectContainer> field(int n) const;
    static rt::TextFieldPtr nameOf(const std::shared_ptr<rt::DisplayObjectContainer>& field);
    std::shared_ptr<rt::DisplayObjectContainer> selected() const;
    void setCount(int n);
};

}  // namespace lark
