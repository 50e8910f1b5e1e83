/*
 * Builds the editor each time its frame 1 runs: it labels the letter keys, fills the five name
 * fields from the root's customNames and wires every button to a handler on this clip. The field
 * held in `current` is the one the keys and back-space edit. Each edit retypes that field, updates
 * its tick and saves all non-empty fields back to the root. The play handler checks the saved
 * list, seeds the root's customScores and currentPlayer, and hands over to the `info` panel.
 */
#include "menus/PlayerEditor.h"

#include "menus/PlayerTurnPanel.h"
#include "menus/RootStore.h"
#include "shared/widgets/HostLink.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"

namespace lark {

RT_SYMBOL_AS(PlayerEditor, "editorMc_289");

PlayerEditor::PlayerEditor() {
    expose("charkeys", charkeys);
    expose("c", c);
    expose("current", current);
    expose("i", i);
    expose("co", co);
    // checkFirstUse is also registered as a callable method; it ignores any arguments and returns
    // undefined.
    method("checkFirstUse", [this](const rt::Args&) { return checkFirstUse(), rt::Value(); });
    // The editor frame runs the whole set-up, and the reset frame sends the clip straight back to
    // "editor" so that the set-up runs again.
    addFrameScript(kEditor, [this] { setUp(); });
    addFrameScript(kReset, [this] { gotoAndStop(rt::Value("editor")); });
}

// Entry 0 is empty so that entry n lines up with the set-up's loop counter n; entries 1 to 26
// follow the letter rows of a QWERTY keyboard.
const std::array<const char*, 27>& PlayerEditor::keyLetters() {
    static const std::array<const char*, 27> letters = {"",  "Q", "W", "E", "R", "T", "Y", "U", "I",
                                                         "O", "P", "A", "S", "D", "F", "G", "H", "J",
                                                         "K", "L", "Z", "X", "C", "V", "B", "N", "M"};
    return letters;
}

// Only n == 1 is singular: countText(0) gives "0 PLAYERS" and countText(2) gives "2 PLAYERS".
std::string PlayerEditor::countText(int n) { return std::to_string(n) + (n == 1 ? " PLAYER" : " PLAYERS"); }

std::shared_ptr<rt::DisplayObjectContainer> PlayerEditor::field(int n) const {
    return child<rt::DisplayObjectContainer>("f" + std::to_string(n));
}

rt::TextFieldPtr PlayerEditor::nameOf(const std::shared_ptr<rt::DisplayObjectContainer>& f) {
    // A missing field yields no text field, so callers can pass field(n) straight through without
    // checking it.
    return f ? f->child<rt::TextField>("tf") : nullptr;
}

std::shared_ptr<rt::DisplayObjectContainer> PlayerEditor::selected() const {
    // This is null when `current` holds no container, for instance when field 1 was missing at
    // set-up.
    return current.as<rt::DisplayObjectContainer>();
}

void PlayerEditor::setCount(int n) {
    if (auto count = tf_count()) count->setText(countText(n));
}

void PlayerEditor::setUp() {
    std::vector<rt::Value> letters;
    for (const char* l : keyLetters()) letters.emplace_back(l);
    // charkeys copies all 27 letters into a runtime Array, including the empty first entry.
    charkeys = rt::Value::newArray(std::move(letters));
    c = rt::Value(1);
    auto first = field(1);
    // Field 1 starts selected, both in `current` and in the look of its background.
    current = first ? rt::Value(first) : rt::Value(nullptr);
    if (first)
        if (auto bc = first->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(kFieldSelected));
    stop();
    // The count shows 0 until the loop below has counted the stored names.
    setCount(0);
    co = 0;

    auto root = HostLink::root(*this);
    rt::Value names = root ? root->get("customNames") : rt::Value();
    // i runs from 1 to 26. Key button n+1 gets letter n, so btn2 shows Q and btn27 shows M. Only n
    // up to kFields also sets up a name field.
    for (i = rt::Value(1); i.toNumber() < 27; i = rt::Value(i.toNumber() + 1)) {
        int n = i.toInt();
        if (auto key = this->key(n + 1)) {
            if (auto caption = key->child<rt::TextField>("key")) caption->setText(keyLetters()[n]);
            key->set("letter", rt::Value(keyLetters()[n]));
            // With mouse children off, a press on the key's caption counts as a press on the key
            // itself.
            key->setMouseChildren(false);
            key->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerEditor::writeChar);
        }
        if (n > kFields) continue;
        auto f = field(n);
        if (!f) continue;
        f->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerEditor::chooseField);
        f->setMouseChildren(false);
        f->set("num", rt::Value(n));
        auto tf = nameOf(f);
        // Typed directly, the name field accepts only Latin letters.
        if (tf) tf->restrict = "a-zA-Z";
        auto tick = f->child<rt::MovieClip>("mcTick");
        if (tick) tick->gotoAndStop(rt::Value(kTickEmpty));
        if (auto num = f->child<rt::TextField>("tf_num")) num->setText(std::to_string(n) + ".");
        // Entry n-1 of customNames fills field n. For example, ["ANNA","BEN"] fills and ticks
        // fields 1 and 2 and leaves co at 2, so the count reads "2 PLAYERS".
        rt::Value name = names[n - 1];
        if (!name.isNullish()) {
            if (tf) tf->setText(name.toString());
            if (tick) tick->gotoAndStop(rt::Value(kTicked));
            // Only an idle background (frame 1) carries the hint, so a selected field is left as
            // it is.
            if (auto bc = f->child<rt::MovieClip>("bc"); bc && bc->currentFrame() == kFieldIdle)
                if (auto hint = bc->child<rt::TextField>("info")) hint->setText("");
            co += 1;
        }
        setCount(static_cast<int>(co));
    }

    // Wires a mouse-down handler on the named child sprite and returns it, or null when the child
    // is absent.
    auto press = [this](const char* name, void (PlayerEditor::*handler)(rt::MouseEvent&)) {
        auto b = child<rt::Sprite>(name);
        if (b) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, handler);
        return b;
    };
    press("btnBack", &PlayerEditor::erase);
    // buttonMode is set only on the close button.
    if (auto close = press("btnClose", &PlayerEditor::closeMe)) close->buttonMode = true;
    press("btnPlay", &PlayerEditor::playMe);
    press("btnErase", &PlayerEditor::eraseAll);
    stop();

    // Between turns the shell keeps the turn page shown.
    bool betweenTurns = root && root->get("currentLabel").toString() == "multi";
    // Outside "multi", and also when no root is found, the turn panel starts hidden.
    if (auto info = this->info(); info && !betweenTurns) info->setVisible(false);

    // The help overlay always starts hidden here; checkFirstUse may show it again at once.
    if (auto help = mcHelp()) help->setVisible(false);
    // The editor is made hidden on the help screen; the first-use overlay waits until it is shown.
    if (visible()) checkFirstUse();

    press("btnHelp", &PlayerEditor::showHelp);
    // The overlay's own exit and close buttons use the same toggle, so pressing them while the
    // overlay shows hides it.
    if (auto help = child<rt::DisplayObjectContainer>("mcHelp")) {
        for (const char* name : {"btnExit", "btnClose"})
            if (auto b = help->getChildByName(name))
                b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &PlayerEditor::showHelp);
    }
}

// Shows the overlay once per stored profile. It acts only when the store "sopic" holds an object
// as data without `players`; it then writes players = 1 and flushes, so later calls return early.
void PlayerEditor::checkFirstUse() {
    auto store = RootStore::get(*this, "sopic");
    if (!store) return;
    rt::Value data = store->dataValue();
    if (!data.isObject() || !data.get("players").isNullish()) return;
    data.set("players", rt::Value(1));
    if (auto help = mcHelp()) help->setVisible(true);
    store->flush();
}

void PlayerEditor::writeChar(rt::MouseEvent& e) {
    // The letter comes from the key that carries the listener, stored on it as `letter` during
    // set-up.
    auto key = std::dynamic_pointer_cast<rt::DisplayObject>(e.currentTarget);
    auto tf = nameOf(selected());
    if (!key || !tf) return;
    std::string text = tf->text() + key->get("letter").toString();
    // Text is clipped to kMaxLetters characters: a press on a field holding "ABCDEFGHIJ" leaves it
    // unchanged.
    if (rt::str::length(text) > kMaxLetters) text = rt::str::substr(text, 0, kMaxLetters);
    tf->setText(text);
    // Each keystroke updates the tick and re-saves every name, so the root's list follows the
    // fields.
    checkCorrectLength(current);
    showFinalNames();
}

void PlayerEditor::erase(rt::MouseEvent&) {
    auto tf = nameOf(selected());
    if (!tf) return;
    int len = rt::str::length(tf->text());
    // Back-space on an empty field changes no text but still re-saves the names.
    if (len > 0) tf->setText(rt::str::substr(tf->text(), 0, len - 1));
    checkCorrectLength(current);
    showFinalNames();
}

// The tick comes from the field passed in, but the text comes from the selected field; both
// callers pass `current`, so the two agree. Frames 2 and 1 are the ticked and empty tick frames.
void PlayerEditor::checkCorrectLength(const rt::Value& f) {
    auto box = f.as<rt::DisplayObjectContainer>();
    auto tf = nameOf(selected());
    auto tick = box ? box->child<rt::MovieClip>("mcTick") : nullptr;
    if (tick) tick->gotoAndStop(rt::Value(tf && !tf->text().empty() ? 2 : 1));
}

void PlayerEditor::chooseField(rt::MouseEvent& e) {
    auto pressed = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(e.currentTarget);
    if (!pressed) return;
    current = rt::Value(pressed);
    // Every field first returns to idle, and filled fields lose the idle hint, so only the pressed
    // field ends up selected; this also clears any not-unique marks left by play.
    for (int n = 1; n <= kFields; ++n) {
        auto f = field(n);
        auto bc = f ? f->child<rt::MovieClip>("bc") : nullptr;
        if (!bc) continue;
        bc->gotoAndStop(rt::Value(kFieldIdle));
        auto tf = nameOf(f);
        if (tf && !tf->text().empty())
            if (auto hint = bc->child<rt::TextField>("info")) hint->setText("");
    }
    if (auto bc = pressed->child<rt::MovieClip>("bc")) {
        if (auto hint = bc->child<rt::TextField>("info")) hint->setText("");
        bc->gotoAndStop(rt::Value(kFieldSelected));
    }
}

// Names are collected in field order and empty fields are skipped, so gaps close up: fields
// "ANNA", empty, "BEN" save as ["ANNA","BEN"], and the next set-up shows BEN in field 2.
void PlayerEditor::showFinalNames() {
    std::vector<rt::Value> names;
    for (int n = 1; n <= kFields; ++n) {
        auto tf = nameOf(field(n));
        if (tf && !tf->text().empty()) names.emplace_back(tf->text());
    }
    setCount(static_cast<int>(names.size()));
    rt::Value list = rt::Value::newArray(std::move(names));
    auto root = HostLink::root(*this);
    if (!root) return;
    // customNames is replaced before saveNames receives the same array.
    root->set("customNames", list);
    root->call("saveNames", {list});
}

void PlayerEditor::eraseAll(rt::MouseEvent&) {
    if (auto root = HostLink::root(*this)) {
        // The root erases its saved names and both lists are emptied before the reset frame reruns
        // the set-up against them.
        root->call("eraseNames", {});
        root->set("customNames", rt::Value::newArray());
        root->set("customScores", rt::Value::newArray());
    }
    // This runs even without a root, so the editor still resets.
    gotoAndStop(rt::Value("reset"));
}

void PlayerEditor::showHelp(rt::MouseEvent&) {
    if (auto help = mcHelp()) help->setVisible(!help->visible());
}

void PlayerEditor::playMe(rt::MouseEvent&) {
    bool duplicates = false;
    // Every ordered pair of different fields is compared ignoring case, so "Ann" in field 1 and
    // "ANN" in field 3 mark both backgrounds not unique. Pairs whose first name is empty are
    // skipped.
    for (int a = 1; a <= kFields; ++a) {
        for (int b = 1; b <= kFields; ++b) {
            if (a == b) continue;
            auto fa = field(a), fb = field(b);
            auto ta = nameOf(fa), tb = nameOf(fb);
            if (!ta || !tb || ta->text().empty()) continue;
            if (rt::str::toUpperCase(ta->text()) != rt::str::toUpperCase(tb->text())) continue;
            for (const auto& f : {fa, fb})
                if (auto bc = f->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(kFieldNotUnique));
            duplicates = true;
        }
    }
    auto root = HostLink::root(*this);
    if (!root) return;
    // The count comes from the root's saved list, not from the fields, and too few players is
    // reported before duplicates.
    rt::Value names = root->get("customNames");
    int count = names.isArray() ? names.get("length").toInt() : 0;
    if (count < 2) {
        showInfo(kTooFewPlayers);
    } else if (duplicates) {
        showInfo(kNamesNotUnique);
    } else {
        std::vector<rt::Value> pairs;
        // Each saved name starts with a score of 0, and play begins with player 0 on the turn
        // page.
        for (int k = 0; k < count; ++k) pairs.push_back(rt::Value::newArray({names[k], rt::Value(0)}));
        root->set("customScores", rt::Value::newArray(std::move(pairs)));
        root->set("currentPlayer", rt::Value(0));
        showInfo(kReady);
    }
}

void PlayerEditor::showInfo(Message kind) {
    auto info = this->info();
    if (!info) return;
    if (auto help = info->child<rt::TextField>("help"))
        help->setText(kind == kTooFewPlayers     ? "PLEASE ENTER AT LEAST 2 PLAYERS!"
                      : kind == kNamesNotUnique ? "PLEASE ENTER UNIQUE NAMES!"
                                                : "");
    if (kind == kReady) info->gotoAndStop(rt::Value(PlayerTurnPanel::kTurn));
    info->setVisible(true);
}

void PlayerEditor::closeInfo() {
    auto info = this->info();
    if (!info) return;
    // The panel returns to its message page before hiding, so the next showInfo finds it there.
    info->gotoAndStop(rt::Value(PlayerTurnPanel::kMessage));
    info->setVisible(false);
}

void PlayerEditor::closeMe(rt::MouseEvent&) {
    auto root = HostLink::root(*this);
    if (!root) return;
    // The label is read before hideMulti runs; only a close from "multi" also sends the root to
    // "menu".
    bool betweenTurns = root->get("currentLabel").toString() == "multi";
    root->call("hideMulti", {rt::Value(nullptr)});
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(root);
    if (clip && betweenTurns) clip->gotoAndStop(rt::Value("menu"));
}

}  // namespace lark
