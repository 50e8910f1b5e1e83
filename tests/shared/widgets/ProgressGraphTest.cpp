// The score-history panel on the root: the scaling of the graph (points and line) for short and long
// histories, the histories with nothing to scale against (only the base line), the texts, and a drawing
// that never carries over from one opening to the next.
#include <cmath>

#include "runtime/display/Graphics.h"
#include "runtime/display/TextField.h"
#include "shared/widgets/ScoreHistoryPanel.h"
#include "tests/shared/widgets/WidgetFixture.h"

namespace lark::test {
namespace {

using Op = rt::GraphicsCommand::Op;

struct Pt {
    double x, y;
    bool operator==(const Pt& o) const { return std::abs(x - o.x) < 1e-9 && std::abs(y - o.y) < 1e-9; }
};
std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << ", " << p.y << ")"; }

class ProgressGraph : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        panel = create<ScoreHistoryPanel>("progress_2104");
        panel->setName("mcProgress");
        root->addChild(panel);
        settle();
    }
    static Value history(std::initializer_list<Value> scores) { return Value::newArray(scores); }
    // Opens the panel for `game` as the shell does.
    void open(double game) { root->call("showProgress", {Value(game)}); }

    rt::MovieClipPtr graph() const { return panel->child<rt::MovieClip>("graph1"); }
    std::vector<Pt> points() const {
        std::vector<Pt> out;
        for (const auto& c : graph()->children()) out.push_back({c->x(), c->y()});
        return out;
    }
    // The pen's path: where it starts and every point it draws to.
    std::vector<Pt> path() const {
        std::vector<Pt> out;
        for (const auto& c : graph()->graphics().commands())
            if (c.op == Op::MoveTo || c.op == Op::LineTo) out.push_back({c.a[0], c.a[1]});
        return out;
    }
    std::string text(const char* field) const { return panel->child<rt::TextField>(field)->text(); }
    // Everything drawn is a finite number (no division by zero reached the drawing).
    void expectFinite() const {
        for (const auto& c : graph()->graphics().commands())
            for (double a : c.a) EXPECT_TRUE(std::isfinite(a));
        for (const auto& p : points()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    void expectBaseLineOnly() const {
        ASSERT_TRUE(graph());
        EXPECT_TRUE(points().empty());
        EXPECT_EQ(path(), (std::vector<Pt>{{0, 0}, {390, 0}}));
        expectFinite();
    }

    std::shared_ptr<ScoreHistoryPanel> panel;
};

TEST_F(ProgressGraph, WaitsClosedUntilTheShellOpensIt) {
    player.frames(3);
    EXPECT_EQ(panel->currentFrame(), ScoreHistoryPanel::kClosed);
    EXPECT_FALSE(graph());
}

TEST_F(ProgressGraph, ScoresAreScaledAgainstTheHighestOverTheFullWidth) {
    struct Case {
        std::vector<double> scores;
        std::vector<Pt> at;
        const char* played;
    };
    const Case cases[] = {
        {{0, 80}, {{0, 0}, {390, -220}}, "1x"},
        {{0, 50, 100}, {{0, 0}, {195, -110}, {390, -220}}, "2x"},
        // A latest score equal to an earlier highest stands at the top as well.
        {{0, 100, 40, 100}, {{0, 0}, {130, -220}, {260, -88}, {390, -220}}, "3x"},
        // Only a store gone wrong lacks the initial 0 (one point, at the top) or holds a score below 0 (drawn
        // on the base line).
        {{60}, {{0, -220}}, "0x"},
        {{0, -50, 100}, {{0, 0}, {195, 0}, {390, -220}}, "2x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        std::vector<Value> scores(c.scores.begin(), c.scores.end());
        root->set("progress12", Value::newArray(scores));
        open(12);
        ASSERT_EQ(panel->currentFrame(), ScoreHistoryPanel::kOpen);
        EXPECT_EQ(points(), c.at);
        // The pen starts on the first point and draws to every point in turn.
        std::vector<Pt> pen{c.at.front()};
        pen.insert(pen.end(), c.at.begin(), c.at.end());
        EXPECT_EQ(path(), pen);
        EXPECT_EQ(text("tf_played"), c.played);
        const auto& style = graph()->graphics().commands().front();
        EXPECT_EQ(style.op, Op::LineStyle);
        EXPECT_EQ(style.a[0], 3);
        EXPECT_EQ(style.color, 0x0099FFu);
        press(childOf(panel, "btnExit"));
        EXPECT_EQ(panel->currentFrame(), ScoreHistoryPanel::kClosed);
    }
}

TEST_F(ProgressGraph, ALongHistoryIsSpreadEvenlyWithTheHighestAtTheTop) {
    std::vector<Value> scores{Value(0)};
    for (int i = 1; i <= 120; ++i) scores.push_back(Value((i * 37) % 101 * 10));  // highest 1000
    root->set("progress7", Value::newArray(scores));
    open(7);
    auto at = points();
    ASSERT_EQ(at.size(), scores.size());
    for (std::size_t i = 0; i < at.size(); ++i) {
        EXPECT_NEAR(at[i].x, 390.0 * static_cast<double>(i) / 120, 1e-9);
        EXPECT_NEAR(at[i].y, scores[i].toNumber() / 1000 * -220, 1e-9);
        EXPECT_GE(at[i].y, -220);
        EXPECT_LE(at[i].y, 0);
    }
    EXPECT_EQ(text("tf_played"), "120x");
    expectFinite();
}

TEST_F(ProgressGraph, NothingToScaleAgainstDrawsOnlyTheBaseLineWithTheTexts) {
    store("larkspoonpro").set("g12", Value(0));
    struct Case {
        const char* name;
        Value scores;
        const char* played;
    };
    const Case cases[] = {
        {"no result", history({0}), "0x"},
        {"all zeros", history({0, 0, 0}), "2x"},
        {"not numbers", history({Value("abc"), Value(nullptr), Value()}), "2x"},
        {"below zero", history({0, -5}), "1x"},
        {"no history", Value(), "0x"},
        {"not an array", Value("0,5"), "0x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root->set("progress12", c.scores);
        open(12);
        expectBaseLineOnly();
        EXPECT_EQ(text("tf_played"), c.played);
        EXPECT_EQ(text("tf_best"), "0");
        panel->closeMe();
    }
}

TEST_F(ProgressGraph, AGameWithoutHistoryOpensSafely) {
    for (double game : {100.0, std::nan(""), -3.0, 1e9}) {
        open(game);
        expectBaseLineOnly();
        EXPECT_EQ(text("tf_played"), "0x");
        panel->closeMe();
    }
}

TEST_F(ProgressGraph, ShowsTheStoredBestOrZeroWhenThereIsNone) {
    root->set("progress12", history({0, 40}));
    store("larkspoonpro").set("g12", Value(3400));
    open(12);
    EXPECT_EQ(text("tf_best"), "3400");
    panel->closeMe();
    store("larkspoonpro").asObject()->remove("g12");
    open(12);
    EXPECT_EQ(text("tf_best"), "0");
}

TEST_F(ProgressGraph, EachOpeningShowsOnlyTheHistoryAskedFor) {
    root->set("progress12", history({0, 50, 100}));
    root->set("progress13", history({0}));
    open(12);
    ASSERT_EQ(points().size(), 3u);
    press(childOf(panel, "btnExit"));
    open(13);
    expectBaseLineOnly();
    panel->closeMe();

    // Drawn again on the same open panel (the area is kept): the earlier drawing is gone first.
    open(12);
    panel->initProgress(12);
    EXPECT_EQ(points().size(), 3u);
    EXPECT_EQ(path().size(), 4u);
    panel->initProgress(13);
    expectBaseLineOnly();
}

TEST_F(ProgressGraph, CloseActsOnThePress) {
    root->set("progress12", history({0, 10}));
    open(12);
    down(childOf(panel, "btnExit"));
    EXPECT_EQ(panel->currentFrame(), ScoreHistoryPanel::kClosed);
    player.up(0, 0);
}

}  // namespace
}  // namespace lark::test
