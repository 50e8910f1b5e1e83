// The on-screen keyboard under a recording host: the order of its keys for each `keyboard` value, and every
// press reaching the host's `typeChar` with the key itself (carrying its letter) as the pressed object.
#include "runtime/display/TextField.h"
#include "shared/widgets/LetterKeyboard.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

class Keyboard : public WidgetFixture {
protected:
    // The host on the root, the keyboard its child, both scripts run.
    void build(const Value& layout) {
        host = std::make_shared<RecordingClip>(log);
        if (!layout.isUndefined()) host->set("keyboard", layout);
        host->record("typeChar", [](const rt::Args& a) {
            return a.at(0).get("name").toString() + ":" + a.at(0).get("letter").toString();
        });
        host->setY(400);
        root->addChild(host);
        keys = create<LetterKeyboard>("letters_630");
        host->addChild(keys);
        settle();
    }
    // The labels of the keys prefix1..prefix26 (or from `first`), read off their text fields.
    std::string labels(const std::string& prefix, int first, const char* field) const {
        std::string out;
        for (int n = first; n < first + 26; ++n) {
            auto key = keys->child<rt::MovieClip>(prefix + std::to_string(n));
            auto tf = key ? key->child<rt::TextField>(field) : nullptr;
            out += tf ? tf->text() : "?";
        }
        return out;
    }

    std::vector<std::string> log;
    std::shared_ptr<RecordingClip> host;
    std::shared_ptr<LetterKeyboard> keys;
};

TEST_F(Keyboard, TheHostsLayoutChoosesTheBoardAndTheOrder) {
    struct Case {
        Value layout;
        int frame;
        std::string order;
    };
    constexpr int kLetters = LetterKeyboard::kLetterBoard, kQwerty = LetterKeyboard::kQwertyBoard;
    const Case cases[] = {
        {Value(), kLetters, LetterKeyboard::ALPHABETICAL},  {Value(1), kLetters, LetterKeyboard::ALPHABETICAL},
        {Value(7), kLetters, LetterKeyboard::ALPHABETICAL}, {Value(2), kLetters, LetterKeyboard::QWERTY},
        {Value("2"), kLetters, LetterKeyboard::QWERTY},     {Value(3), kQwerty, LetterKeyboard::QWERTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.toString());
        build(c.layout);
        player.frames(3);
        EXPECT_EQ(keys->currentFrame(), c.frame);
        std::string shown = c.frame == kLetters ? labels("letter", 1, "tf_letter") : labels("btn", 2, "key");
        EXPECT_EQ(shown, c.order);
        EXPECT_EQ(keys->letters.asArray()->join(""), c.order);
        root->removeChild(host);
    }
}

// Every key is pressed at its centre: each reaches the host once, as itself with its own letter, so the
// keys neither overlap nor hand over their labels.
TEST_F(Keyboard, EveryKeyOfTheFirstBoardHandsItsLetterToTheHost) {
    build(Value(2));
    std::vector<std::string> expected;
    for (int n = 1; n <= 26; ++n) {
        press(childOf(keys, "letter" + std::to_string(n)));
        expected.push_back("letter" + std::to_string(n) + ":" + std::string(1, LetterKeyboard::QWERTY[n - 1]));
    }
    EXPECT_EQ(log, expected);
}

TEST_F(Keyboard, EveryKeyOfTheSecondBoardHandsItsLetterToTheHostOnThePress) {
    build(Value(3));
    std::vector<std::string> expected;
    for (int n = 2; n <= 27; ++n) {
        auto key = childOf(keys, "btn" + std::to_string(n));
        down(key);
        expected.push_back("btn" + std::to_string(n) + ":" + std::string(1, LetterKeyboard::QWERTY[n - 2]));
        EXPECT_EQ(log, expected);  // already on the press
        up(key);
    }
    EXPECT_EQ(log, expected);
    // The key showing A.
    log.clear();
    press(childOf(keys, "btn12"));
    EXPECT_EQ(log, std::vector<std::string>{"btn12:A"});
}

TEST_F(Keyboard, TheTwoSpareKeysOfTheSecondBoardAreLeftAlone) {
    build(Value(3));
    for (const char* spare : {"btn0", "btn1"}) {
        auto key = childOf(keys, spare);
        EXPECT_TRUE(key->get("letter").isUndefined());
        EXPECT_FALSE(key->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
        press(key);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(Keyboard, AKeyboardWithoutAHostStillBuildsItsBoard) {
    keys = create<LetterKeyboard>("letters_630");
    root->addChild(keys);
    settle();
    EXPECT_EQ(labels("letter", 1, "tf_letter"), LetterKeyboard::ALPHABETICAL);
    press(childOf(keys, "letter1"));  // the root has no typeChar: nothing happens
}

}  // namespace
}  // namespace lark::test
