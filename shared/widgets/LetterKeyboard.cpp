/*
 * Builds the key order as an array of one-letter strings, then labels and wires the keys of
 * whichever board frame is entered, handing presses to the host's typeChar by name.
 */
#include "shared/widgets/LetterKeyboard.h"

#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "shared/widgets/HostLink.h"

namespace lark {

RT_SYMBOL_AS(LetterKeyboard, "letters_630");

LetterKeyboard::LetterKeyboard() {
    expose("letters", letters);
    expose("i", i);
    expose("k", k);
    addFrameScript(kLetterBoard, [this] { wireLetterBoard(); });
    addFrameScript(kQwertyBoard, [this] { wireQwertyBoard(); });
}

// One entry per character of the text, so both orders give 26 entries.
rt::Value LetterKeyboard::order(const char* letters) {
    std::vector<rt::Value> out;
    for (const char* c = letters; *c; ++c) out.emplace_back(std::string(1, *c));
    return rt::Value::newArray(std::move(out));
}

void LetterKeyboard::wireKey(const std::string& keyName, const char* labelName, const rt::Value& letter) {
    auto key = child<rt::MovieClip>(keyName);
    if (!key) return;
    if (auto label = key->child<rt::TextField>(labelName)) label->setText(letter.toString());
    key->set("letter", letter);
    // The key itself is the event's target, never its label.
    key->setMouseChildren(false);
    // A keyboard without a parent gets labels but no press handling; wiring again on a re-entered
    // frame does not double the listener.
    if (auto host = parent()) HostLink::listen(*key, rt::MouseEvent::MOUSE_DOWN, host, "typeChar");
    key->buttonMode = true;
}

void LetterKeyboard::wireLetterBoard() {
    letters = order(ALPHABETICAL);
    rt::Value host = HostLink::host(*this);
    // Only the value 2 switches this board to QWERTY; any other value, a missing one included,
    // keeps alphabetical order.
    if (host.get("keyboard") == rt::Value(kQwertyFirstBoard)) letters = order(QWERTY);
    const int n = letters.get("length").toInt();
    for (int at = 0; at < n; ++at) {
        i = rt::Value(at);
        wireKey("letter" + std::to_string(at + 1), "tf_letter", letters[at]);
    }
    // Left at n, one past the last index wired.
    i = rt::Value(n);
    stop();
    // The stop comes first, so the clip rests on frame 1 unless `keyboard` is 3; nextFrame then
    // enters frame 2, whose script wires the QWERTY board.
    if (host.get("keyboard") == rt::Value(kQwertySecondBoard)) nextFrame();
}

void LetterKeyboard::wireQwertyBoard() {
    letters = order(QWERTY);
    const int n = letters.get("length").toInt();
    for (int at = 0; at < n; ++at) {
        k = rt::Value(at);
        // Names start at btn2, so index 0 (Q) labels btn2 and index 25 (M) labels btn27.
        wireKey("btn" + std::to_string(at + 2), "key", letters[at]);
    }
    k = rt::Value(n);
}

}  // namespace lark
