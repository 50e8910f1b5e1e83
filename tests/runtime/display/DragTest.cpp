/*
 * Checks dragging a sprite whose parent is moved and scaled, so pointer positions must be turned
 * into the parent's space. The fixture puts piece inside board, and board sits at x 50 with scale
 * 2 on the stage. Sprite::dragged() is one value for the whole Sprite class, so TearDown stops the
 * drag. pointer() sets the stage pointer that startDrag reads, and Sprite::updateDrag then moves
 * the dragged sprite.
 */
#include <gtest/gtest.h>

#include "tests/runtime/display/DisplayTestUtil.h"

namespace rt {
namespace {

using test::rectSprite;

class DragTest : public ::testing::Test {
protected:
    // Board space to stage space here is stageX = 50 + 2·x and stageY = 2·y.
    void SetUp() override {
        stage->addChild(board);
        board->setX(50);
        board->setScaleX(2);  // drags are measured in the parent's space
        board->setScaleY(2);
        board->addChild(piece);
    }
    // The dragged sprite is tracked for the whole class, so a drag left running would carry into
    // the next test.
    void TearDown() override { piece->stopDrag(); }
    void pointer(double x, double y) {
        stage->pointerX = x;
        stage->pointerY = y;
    }
    StagePtr stage = make<Stage>();
    SpritePtr board = make<Sprite>();
    SpritePtr piece = rectSprite("piece", 10, 10, 20, 20);  // stage 70..110, 20..60
};

// The pointer at 80, 30 is (15, 15) in board space, 5, 5 from the piece's 10, 10. updateDrag(180,
// 130) gives (65, 65), and keeping the 5, 5 grab offset puts the piece at 60, 60.
TEST_F(DragTest, KeepsTheGrabOffset) {
    pointer(80, 30);  // 5, 5 inside the piece (board space)
    piece->startDrag();
    EXPECT_EQ(Sprite::dragged(), piece);
    Sprite::updateDrag(180, 130);  // 50 × 50 further in board space
    EXPECT_EQ(piece->x(), 60);
    EXPECT_EQ(piece->y(), 60);
    piece->stopDrag();
    EXPECT_EQ(Sprite::dragged(), nullptr);
    // After stopDrag, updateDrag no longer moves the piece.
    Sprite::updateDrag(0, 0);
    EXPECT_EQ(piece->x(), 60);
}

TEST_F(DragTest, LockCentreSnapsTheRegistrationPointToThePointer) {
    pointer(80, 30);
    piece->startDrag(true);
    // Locking the centre puts the registration point on the pointer, (80 - 50) / 2 = 15 and 30 / 2
    // = 15.
    EXPECT_EQ(piece->x(), 15);
    EXPECT_EQ(piece->y(), 15);
    Sprite::updateDrag(150, 100);
    EXPECT_EQ(piece->x(), 50);
    EXPECT_EQ(piece->y(), 50);
}

// The limits are in board space and apply to the piece's position, not to the pointer.
TEST_F(DragTest, BoundsClampThePosition) {
    struct Case {
        double px, py;  // pointer in stage space
        double x, y;    // expected piece position
    };
    const Rectangle limits(0, 0, 100, 40);
    pointer(70, 20);  // exactly the piece's registration point
    piece->startDrag(false, &limits);
    // With no grab offset, (150, 50) maps to (50, 25), inside the limits; (90, 60) maps to (20,
    // 60), and y is cut to 40 - wait, it maps to (20, 30), which fits as given; the far-off points
    // are clamped to 0, 0 and 100, 40.
    for (const auto& k : {Case{90, 60, 20, 30}, Case{-500, -500, 0, 0}, Case{900, 900, 100, 40}, Case{150, 50, 50, 25}}) {
        Sprite::updateDrag(k.px, k.py);
        EXPECT_EQ(piece->x(), k.x) << k.px << "," << k.py;
        EXPECT_EQ(piece->y(), k.y) << k.px << "," << k.py;
    }
    // A rectangle given with a negative size limits just the same.
    const Rectangle flipped(100, 40, -100, -40);
    piece->startDrag(false, &flipped);
    Sprite::updateDrag(-500, -500);
    EXPECT_EQ(piece->x(), 0);
}

// The drag does not keep the sprite alive: once the last outside reference goes, the sprite is
// freed and dragged() returns null.
TEST_F(DragTest, ADraggedSpriteThatDiesEndsTheDrag) {
    auto loose = rectSprite("loose", 0, 0, 10, 10);
    stage->addChild(loose);
    loose->startDrag();
    stage->removeChild(loose);
    std::weak_ptr<Sprite> w = loose;
    loose.reset();
    EXPECT_TRUE(w.expired());
    EXPECT_EQ(Sprite::dragged(), nullptr);
    Sprite::updateDrag(10, 10);  // nothing to move, nothing touched
}

// slot covers stage 200..300 at index 0, below board.
TEST_F(DragTest, DropTargetIsWhatLiesUnderTheSprite) {
    auto slot = rectSprite("slot", 200, 200, 100, 100);
    stage->addChildAt(slot, 0);
    pointer(70, 20);
    piece->startDrag();
    EXPECT_EQ(piece->dropTarget(), nullptr);  // nothing under it but the stage
    // There is no grab offset, so the pointer at 250, 250 puts the piece's stage box at 250..290,
    // over slot.
    Sprite::updateDrag(250, 250);
    EXPECT_EQ(piece->dropTarget(), slot);
    slot->setVisible(false);
    // An invisible sprite no longer counts as a drop target.
    EXPECT_EQ(piece->dropTarget(), nullptr);
}

}  // namespace
}  // namespace rt
