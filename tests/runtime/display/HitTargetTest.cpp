/*
 * Checks which object stage->hitTarget reports for a point, using a small fixed scene that is
 * rebuilt for every case. The table test applies one tweak per case to a fresh Scene and compares
 * the target's name: mouse flags, visibility, alpha, masks, scale or reparenting. Later tests
 * cover rotation and stacking order, and calling hitTarget on a container rather than the stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/display/TextField.h"
#include "tests/runtime/display/DisplayTestUtil.h"

namespace rt {
namespace {

using test::rectShape;
using test::rectSprite;

// stage
//   back    sprite, filled 0,0 .. 400,300
//   btn     sprite at 100,100 (no graphics of its own)
//     bg    shape 0,0 .. 100,50
//     label text field at 10,10, box 80 × 30
struct Scene {
    // Members are initialised in declaration order before the constructor body runs, so every
    // object already exists when the body names and links them.
    StagePtr stage = make<Stage>();
    SpritePtr back = rectSprite("back", 0, 0, 400, 300);
    SpritePtr btn = make<Sprite>();
    ShapePtr bg = rectShape("bg", 0, 0, 100, 50);
    TextFieldPtr label = make<TextField>();
    Scene() {
        stage->setName("stage");
        btn->setName("btn");
        btn->setX(100);
        btn->setY(100);
        label->setName("label");
        label->setX(10);
        label->setY(10);
        label->setBox(80, 30);
        stage->addChild(back);
        stage->addChild(btn);
        btn->addChild(bg);
        btn->addChild(label);
    }
    // Turns a null target into the string "null", so each expectation is a plain string comparison
    // that prints readably when it fails.
    std::string hit(double x, double y) {
        auto t = stage->hitTarget(x, y);
        return t ? t->name() : "null";
    }
};

TEST(HitTargetTest, TargetingRules) {
    // onLabel lies in label's stage area 110..190 × 110..140. onBgOnly is on bg (100..200 ×
    // 100..150) but left of and above label. offEverything is below back, which ends at y 300.
    const double onLabel[2] = {150, 125}, onBgOnly[2] = {105, 105}, offEverything[2] = {300, 600};
    struct Case {
        const char* what;
        std::function<void(Scene&)> setup;
        const double* at;
        const char* expected;
    };
    const Case cases[] = {
        {"the topmost interactive object", [](Scene&) {}, onLabel, "label"},
        {"a shape counts for its container", [](Scene&) {}, onBgOnly, "btn"},
        {"mouseChildren off makes the container the target", [](Scene& s) { s.btn->setMouseChildren(false); },
         onLabel, "btn"},
        {"a field with mouseEnabled off lets its container take it",
         [](Scene& s) { s.label->setMouseEnabled(false); }, onLabel, "btn"},
        {"mouseEnabled off on a container: children still targets",
         [](Scene& s) { s.btn->setMouseEnabled(false); }, onLabel, "label"},
        {"mouseEnabled off on a container: its own art lets the pointer through",
         [](Scene& s) { s.btn->setMouseEnabled(false); }, onBgOnly, "back"},
        {"mouseEnabled and mouseChildren off: the whole branch is transparent",
         [](Scene& s) {
             s.btn->setMouseEnabled(false);
             s.btn->setMouseChildren(false);
         },
         onLabel, "back"},
        {"invisible branches are skipped", [](Scene& s) { s.btn->setVisible(false); }, onLabel, "back"},
        {"an invisible child is skipped", [](Scene& s) { s.label->setVisible(false); }, onLabel, "btn"},
        {"alpha 0 still takes the pointer", [](Scene& s) { s.btn->setAlpha(0); }, onLabel, "label"},
        {"the stage when nothing else is hit", [](Scene&) {}, offEverything, "stage"},
        {"a mask clips hits outside it",
         [](Scene& s) {
             auto m = rectShape("mask", 100, 100, 20, 20);  // covers only the top-left corner of btn
             s.stage->addChild(m);
             s.btn->setMask(m);
         },
         onLabel, "back"},
        {"inside the mask hits as usual",
         [](Scene& s) {
             // This mask spans 140..180 × 115..155 on the stage, which contains onLabel at
             // 150,125.
             auto m = rectShape("mask", 140, 115, 40, 40);
             s.stage->addChild(m);
             s.btn->setMask(m);
         },
         onLabel, "label"},
        {"a mask is never a target itself",
         [](Scene& s) {
             // This sprite covers offEverything, but as back's mask it is not a target itself. The
             // point also lies outside back's art, so the stage is reported.
             auto m = rectSprite("maskSprite", 0, 0, 400, 700);
             s.stage->addChild(m);
             s.back->setMask(m);
         },
         offEverything, "stage"},
        {"mouseChildren off on an outer clip wins over an inner clip",
         [](Scene& s) {
             // btn moves under outer, and outer's mouseChildren off makes outer answer for the
             // whole branch, label included.
             auto outer = make<Sprite>();
             outer->setName("outer");
             s.stage->addChild(outer);
             outer->addChild(s.btn);
             outer->setMouseChildren(false);
         },
         onLabel, "outer"},
        {"scaled to nothing is not hit", [](Scene& s) { s.btn->setScaleX(0); }, onLabel, "back"},
    };
    // Each case gets its own Scene, so one case's setup never leaks into the next.
    for (const auto& k : cases) {
        Scene s;
        k.setup(s);
        EXPECT_EQ(s.hit(k.at[0], k.at[1]), k.expected) << k.what;
    }
}

TEST(HitTargetTest, FollowsTransformsAndStackingOrder) {
    Scene s;
    auto top = rectSprite("top", 0, 0, 50, 50);
    top->setRotation(45);  // a diamond-ish square pivoting on 0,0
    top->setX(150);
    top->setY(100);
    s.stage->addChild(top);
    // Inverse-rotating 150,130 about 150,100 by 45° gives about 21.2, 21.2, which is inside the 50
    // × 50 square. Doing the same to 180,115 gives about 31.8, -10.6, which is outside it.
    EXPECT_EQ(s.hit(150, 130), "top");   // inside the rotated square
    EXPECT_EQ(s.hit(180, 115), "label");  // outside it, on the label below
    // Index 0 puts top below back and btn, so the label answers again.
    s.stage->setChildIndex(top, 0);
    EXPECT_EQ(s.hit(150, 130), "label");  // now under everything
}

TEST(HitTargetTest, ContainerOffStageAnswersForItsOwnBranch) {
    Scene s;
    // Called on btn, the search covers only btn's branch but still takes stage coordinates:
    // 150,125 is label's stage area, not a btn-local point. When nothing in the branch is hit, the
    // answer is nullptr rather than btn.
    EXPECT_EQ(s.btn->hitTarget(150, 125)->name(), "label");
    EXPECT_EQ(s.btn->hitTarget(300, 600), nullptr);
}

}  // namespace
}  // namespace rt
