/*
 * Checks the rules a MovieClip follows as its timeline moves: which children a frame creates or
 * removes, the order frame scripts run in, when queued frame-1 scripts run or are dropped, and how
 * labels, play state and bad frame requests behave. makeHost builds a Host clip by code, whose
 * frame-1 scripts wait until MovieClip::flushPendingScripts. shownHost gives a playing Host
 * already on frame 1 with an empty log. Frame scripts write "instance:frame" entries to log(), and
 * Probe::actions attaches extra code to a given entry. The later tests cover placement properties,
 * the symbol registry and calls by name.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/value/Array.h"
#include "runtime/value/Trace.h"
#include "tests/runtime/timeline/TimelineFixture.h"

namespace rt::test {
namespace {

using Log = std::vector<std::string>;

using FrameRulesTest = TimelineTest;

TEST_F(FrameRulesTest, CodeMadeClipHasFrameOneChildrenAtOnceAndQueuesItsScripts) {
    auto h = makeHost();
    EXPECT_EQ(childNames(*h), (Log{"bg", "kidA", "caption"}));
    auto kidA = h->child<MovieClip>("kidA");
    ASSERT_TRUE(kidA);
    EXPECT_EQ(childNames(*kidA), (Log{"dot", "leaf"}));
    EXPECT_TRUE(log().empty()) << "frame-1 scripts wait for the flush";
    EXPECT_TRUE(h->frameScriptPending());

    // The flush runs the host's script, then kidA's, then kidA's leaf's. A second flush adds
    // nothing.
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log(), (Log{"host:1", "kidA:1", "leaf:1"})) << "parent first, then children in placement order";
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log().size(), 3u) << "a queued script runs once";
}

TEST_F(FrameRulesTest, GotoRightAfterConstructionDropsTheQueuedFrameOneScript) {
    auto h = makeHost();
    h->gotoAndStop(2);
    // gotoAndStop(2) runs frame 2 at once: host:2 first, then the queued frame-1 scripts of kidA
    // and its leaf, then those of the new kidB and its leaf. The host's own queued host:1 is
    // dropped.
    EXPECT_EQ(log(), (Log{"host:2", "kidA:1", "leaf:1", "kidB:1", "leaf:1"}));
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log().size(), 5u) << "host:1 must never run once the clip was sent elsewhere";
    EXPECT_EQ(h->currentFrame(), 2);
    EXPECT_FALSE(h->isPlaying());
}

TEST_F(FrameRulesTest, ParentScriptRunsBeforeTheNewChildrenFrameOneScripts) {
    auto h = shownHost();
    h->gotoAndStop(4);
    // From frame 1 to 4, kidA's span has ended. kidB and kidC are both new and run after host:4,
    // each followed by its leaf.
    EXPECT_EQ(log(), (Log{"host:4", "kidB:1", "leaf:1", "kidC:1", "leaf:1"}));
}

TEST_F(FrameRulesTest, ParentSendingANewChildElsewhereRunsThatFrameAndDropsItsFrameOneScript) {
    auto h = shownHost();
    Probe::actions()["host:2"] = [](Probe& self) { self.child<MovieClip>("kidB")->gotoAndStop("won"); };
    h->gotoAndStop(2);
    // host:2's action sends the just-built kidB to its label won at frame 3. kidB runs only that
    // frame, and its frame-1 script and its leaf's never run.
    EXPECT_EQ(log(), (Log{"host:2", "kidB:3"}));
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log(), (Log{"host:2", "kidB:3"}));
    auto kidB = h->child<MovieClip>("kidB");
    EXPECT_EQ(kidB->currentFrame(), 3);
    EXPECT_EQ(childNames(*kidB), (Log{"dot"})) << "kidB's leaf spans frame 1 only";
}

TEST_F(FrameRulesTest, ReenteringASpanGivesFreshChildrenAndStayingInItKeepsThem) {
    auto h = shownHost();
    auto first = h->getChildByName("kidA");
    h->gotoAndStop(2);
    EXPECT_EQ(h->getChildByName("kidA"), first) << "still inside its span";
    h->gotoAndStop(3);
    EXPECT_EQ(h->getChildByName("kidA"), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    h->gotoAndStop(1);
    auto second = h->getChildByName("kidA");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // kidA spans frames 1-2. Going 1→2 keeps the same object, going to 3 detaches it, and
    // returning to 1 builds a new one that runs its frame-1 scripts again.
    EXPECT_EQ(log(), (Log{"host:2", "kidB:1", "leaf:1", "host:3", "host:1", "kidA:1", "leaf:1"}));
}

TEST_F(FrameRulesTest, CodeAddedChildrenAreNeverTouchedAndStayAboveTimelineChildren) {
    auto h = shownHost();
    auto extra = make<Sprite>();
    extra->setName("extra");
    h->addChild(extra);
    h->gotoAndStop(4);
    // Timeline children keep placement order among themselves while extra, added by code, stays
    // last and stays the same object.
    EXPECT_EQ(childNames(*h), (Log{"bg", "kidB", "caption", "kidC", "extra"}));
    h->gotoAndStop(1);
    EXPECT_EQ(childNames(*h), (Log{"bg", "kidA", "caption", "extra"}));
    EXPECT_EQ(h->getChildByName("extra"), extra);
}

TEST_F(FrameRulesTest, ATimelineChildRemovedByCodeComesBackOnlyAfterItsSpanEnds) {
    auto h = shownHost();
    h->removeChild(h->getChildByName("kidA"));
    // With kidA removed by code inside its span, frame 2 does not bring it back. Only leaving the
    // span (frame 3) and re-entering it (frame 1) recreates it.
    h->gotoAndStop(2);
    EXPECT_EQ(h->getChildByName("kidA"), nullptr);
    h->gotoAndStop(3);
    h->gotoAndStop(1);
    EXPECT_NE(h->getChildByName("kidA"), nullptr);
}

TEST_F(FrameRulesTest, AGotoToTheFrameAlreadyShownRunsNothing) {
    auto h = shownHost();
    auto before = h->children();
    // Frame 1 by number and by its label intro are both the frame already shown, so neither runs
    // scripts or changes children.
    h->gotoAndStop(1);
    h->gotoAndPlay("intro");
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(h->children(), before);
    EXPECT_TRUE(h->isPlaying()) << "gotoAndPlay still sets the play state";

    // A code-made clip sent to frame 1 keeps its queued script.
    auto fresh = makeHost();
    fresh->setName("fresh");
    fresh->gotoAndStop(1);
    EXPECT_TRUE(log().empty());
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log(), (Log{"fresh:1", "kidA:1", "leaf:1"}));
}

// Describes one goto issued from within a frame script. expected is the whole log after the outer
// gotoAndStop(2), and finalFrame is the frame the host ends on.
struct NestedCase {
    const char* what;
    std::string trigger;  // "<instance>:<frame>" whose script issues the goto
    Value target;
    Log expected;
    int finalFrame;
};

class NestedGotoTest : public TimelineTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(NestedGotoTest, RunsEveryStepOnceForTheFrameFinallyShown) {
    const NestedCase& c = GetParam();
    auto h = shownHost();
    Value target = c.target;
    // The trigger's script issues a second gotoAndStop while the outer one is still running, which
    // is the nesting under test.
    Probe::actions()[c.trigger] = [h, target](Probe&) { h->gotoAndStop(target); };
    h->gotoAndStop(2);
    EXPECT_EQ(log(), c.expected) << c.what;
    EXPECT_EQ(h->currentFrame(), c.finalFrame);
    MovieClip::flushPendingScripts();
    EXPECT_EQ(log(), c.expected) << "nothing left over for the flush";
}

// The label end is frame 5, where kidB has no placement, so in the second case kidB's queued
// script is dropped. In the third case kidB's frame-1 script jumps the host to 4 before kidB's
// leaf runs. kidB is still placed on 4, so that leaf's queued script runs last, after kidC's.
INSTANTIATE_TEST_SUITE_P(
    Cases, NestedGotoTest,
    ::testing::Values(
        NestedCase{"parent script jumps on: children of both entries run after the newest script",
                   "host:2", 4, {"host:2", "host:4", "kidB:1", "leaf:1", "kidC:1", "leaf:1"}, 4},
        NestedCase{"the jump removes a child created a moment ago: its queued script is dropped",
                   "host:2", "end", {"host:2", "host:5", "kidC:1", "leaf:1"}, 5},
        NestedCase{"a new child's script sends the parent on: the old entry does not resume",
                   "kidB:1", 4, {"host:2", "kidB:1", "host:4", "kidC:1", "leaf:1", "leaf:1"}, 4},
        NestedCase{"a goto back to the frame being entered runs nothing more",
                   "host:2", 2, {"host:2", "kidB:1", "leaf:1"}, 2}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(FrameRulesTest, AGotoFromAListenerWhileChildrenAreBuiltAbandonsTheOldFrame) {
    auto h = shownHost();
    bool once = false;
    // The listener fires as frame 2's children are attached and jumps to 5 when kidB arrives. The
    // target check skips the other children, and once keeps the jump from repeating during the
    // build for frame 5.
    h->addEventListener(Event::ADDED, "jump", [&](Event& e) {
        if (once || e.target.get() != h->getChildByName("kidB").get()) return;
        once = true;
        h->gotoAndStop(5);
    });
    h->gotoAndStop(2);
    EXPECT_EQ(log(), (Log{"host:5", "kidC:1", "leaf:1"})) << "frame 2's script must not run after frame 5's";
    EXPECT_EQ(h->currentFrame(), 5);
    EXPECT_EQ(childNames(*h), (Log{"bg", "caption", "kidC"}));
    h->removeEventListener(Event::ADDED, "jump");
}

TEST_F(FrameRulesTest, EndlessGotosBetweenFrameScriptsStopWithATraceLine) {
    auto h = shownHost();
    Probe::actions()["host:2"] = [](Probe& self) { self.gotoAndStop(3); };
    Probe::actions()["host:3"] = [](Probe& self) { self.gotoAndStop(2); };
    // host:2 and host:3 send the clip to each other with no end. The runtime cuts the chain off
    // and leaves a trace line saying it is nested too deeply.
    h->gotoAndStop(2);
    EXPECT_FALSE(traces.empty());
    EXPECT_NE(traces.back().find("nested too deeply"), std::string::npos);
}

TEST_F(FrameRulesTest, LabelsAndCurrentLabel) {
    struct Row {
        int frame;
        const char* label;
        const char* frameLabel;
    };
    auto h = shownHost();
    for (Row r : {Row{1, "intro", "intro"}, Row{2, "intro", ""}, Row{3, "play", "play"}, Row{4, "play", ""},
                  Row{5, "end", "end"}}) {
        h->gotoAndStop(r.frame);
        // currentLabel is the last label at or before the frame, while currentFrameLabel is only a
        // label on that exact frame. Read by name, a missing frame label is null.
        EXPECT_EQ(h->currentLabel(), r.label) << "frame " << r.frame;
        EXPECT_EQ(h->currentFrameLabel(), r.frameLabel) << "frame " << r.frame;
    }
    EXPECT_EQ(h->currentLabels(),
              (std::vector<std::pair<std::string, int>>{{"intro", 1}, {"play", 3}, {"end", 5}}));
    h->gotoAndStop(2);
    EXPECT_TRUE(h->get("currentFrameLabel").isNull());
    EXPECT_EQ(h->get("currentLabel").toString(), "intro");

    auto still = SymbolRegistry::instance().create("Still");
    EXPECT_TRUE(still->get("currentLabel").isNull()) << "a clip without labels has no current label";
}

TEST_F(FrameRulesTest, UnknownFramesAndLabelsAreATraceLineAndNothingElse) {
    auto h = shownHost();
    h->gotoAndStop(3);
    h->play();
    log().clear();
    traces.clear();
    // Five bad targets are each tried with both gotos, giving 10 trace lines: an unknown label, 0,
    // 6 past the five frames, an undefined value and NaN. Frame 3 and the play state stay as they
    // were, and the first line names the label and the symbol Host.
    for (Value bad : {Value("nope"), Value(0), Value(6), Value(), Value(std::nan(""))}) {
        h->gotoAndStop(bad);
        h->gotoAndPlay(bad);
    }
    EXPECT_EQ(h->currentFrame(), 3);
    EXPECT_TRUE(h->isPlaying());
    EXPECT_TRUE(log().empty());
    ASSERT_EQ(traces.size(), 10u);
    EXPECT_NE(traces[0].find("nope"), std::string::npos);
    EXPECT_NE(traces[0].find("Host"), std::string::npos);
}

TEST_F(FrameRulesTest, FramesByNumberLabelOrNumericText) {
    auto h = shownHost();
    h->gotoAndStop("play");
    EXPECT_EQ(h->currentFrame(), 3);
    h->gotoAndStop("4");
    EXPECT_EQ(h->currentFrame(), 4);
    // A numeric string is taken as a frame number, and 2.7 lands on frame 2.
    h->gotoAndStop(2.7);
    EXPECT_EQ(h->currentFrame(), 2);
}

TEST_F(FrameRulesTest, PlayingLoopsAndStopsAtTheEndsWhenStepped) {
    auto h = shownHost();
    EXPECT_TRUE(h->isPlaying());
    h->advance();
    EXPECT_EQ(h->currentFrame(), 2);
    h->gotoAndPlay(5);
    h->advance();
    EXPECT_EQ(h->currentFrame(), 1) << "a playing clip loops to frame 1";
    h->stop();
    h->advance();
    EXPECT_EQ(h->currentFrame(), 1);

    h->gotoAndStop(5);
    h->play();
    // nextFrame on the last frame stays put and stops play. prevFrame on the first frame also
    // stays put.
    h->nextFrame();
    EXPECT_EQ(h->currentFrame(), 5);
    EXPECT_FALSE(h->isPlaying());
    h->gotoAndStop(1);
    h->prevFrame();
    EXPECT_EQ(h->currentFrame(), 1);
    h->nextFrame();
    EXPECT_EQ(h->currentFrame(), 2);
    h->prevFrame();
    EXPECT_EQ(h->currentFrame(), 1);

    auto one = std::dynamic_pointer_cast<MovieClip>(SymbolRegistry::instance().create("Still"));
    int calls = 0;
    one->addFrameScript(1, [&] { ++calls; });
    MovieClip::flushPendingScripts();
    // Advancing a one-frame clip keeps it on frame 1 and does not rerun its frame script, which
    // ran once at the flush.
    one->advance();
    EXPECT_EQ(one->currentFrame(), 1);
    EXPECT_EQ(calls, 1) << "a one-frame clip that plays stays where it is";
}

TEST_F(FrameRulesTest, ScriptsReachTheTimelineByName) {
    auto h = shownHost();
    // call and get reach the same timeline operations and state by name, passing arguments and
    // results as Values.
    h->call("gotoAndStop", {Value("play")});
    EXPECT_EQ(h->get("currentFrame").toNumber(), 3);
    EXPECT_EQ(h->get("totalFrames").toNumber(), 5);
    EXPECT_EQ(h->get("currentLabel").toString(), "play");
    EXPECT_FALSE(h->get("isPlaying").toBoolean());
    h->call("play", {});
    EXPECT_TRUE(h->get("isPlaying").toBoolean());
    h->call("nextFrame", {});
    EXPECT_EQ(h->currentFrame(), 4);
    h->call("prevFrame", {});
    h->call("gotoAndPlay", {Value(5)});
    EXPECT_EQ(h->currentFrame(), 5);
    h->call("stop", {});
    EXPECT_FALSE(h->isPlaying());
    h->set("currentFrame", 1);
    EXPECT_EQ(h->currentFrame(), 5) << "read-only";
    EXPECT_EQ(h->get("kidC").as<MovieClip>(), h->child<MovieClip>("kidC")) << "children by instance name";
}

TEST_F(FrameRulesTest, PlacementsSetTransformOptionsTintFiltersAndDynamicProperties) {
    auto board = std::dynamic_pointer_cast<MovieClip>(SymbolRegistry::instance().create("Board"));
    ASSERT_TRUE(board);
    // Board's placements become its children in placement order, and each one carries the
    // properties its fixture entry sets.
    EXPECT_EQ(childNames(*board), (Log{"btnGo", "tf_score", "frame", "photo"}));

    auto btn = board->child<MovieClip>("btnGo");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->symbolName(), "Still");
    EXPECT_DOUBLE_EQ(btn->x(), 12.5);
    EXPECT_DOUBLE_EQ(btn->y(), -4);
    EXPECT_DOUBLE_EQ(btn->scaleX(), 2);
    EXPECT_DOUBLE_EQ(btn->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(btn->rotation(), 90);
    EXPECT_DOUBLE_EQ(btn->alpha(), 0.25);
    EXPECT_FALSE(btn->visible());
    EXPECT_TRUE(btn->buttonMode);
    EXPECT_FALSE(btn->mouseEnabled());
    EXPECT_FALSE(btn->mouseChildren());
    // The tint shows in the colour transform: color reads back the tint and redMultiplier drops to
    // 0.
    EXPECT_EQ(btn->colorTransform().color(), 0x102030u);
    EXPECT_EQ(btn->colorTransform().redMultiplier, 0);
    ASSERT_EQ(btn->filters().size(), 1u);
    EXPECT_EQ(btn->filters()[0].kind, "glow");
    EXPECT_EQ(btn->filters()[0].color, 0xffffffu);
    EXPECT_DOUBLE_EQ(btn->filters()[0].blurX, 6);
    EXPECT_DOUBLE_EQ(btn->filters()[0].strength, 2);
    EXPECT_EQ(btn->get("num").toNumber(), 7);
    EXPECT_EQ(btn->get("letter").toString(), "q");
    EXPECT_TRUE(btn->get("correct").toBoolean());
    // An array dynamic property reads as its elements joined by commas.
    EXPECT_EQ(btn->get("pair").toString(), "1,b");
    EXPECT_EQ(btn->get("info").get("level").toNumber(), 2);

    auto tf = board->child<TextField>("tf_score");
    ASSERT_TRUE(tf);
    EXPECT_EQ(tf->text(), "0 points");
    EXPECT_EQ(tf->type, "input");
    EXPECT_EQ(tf->maxChars, 5);
    EXPECT_EQ(tf->restrict, "0-9");
    EXPECT_TRUE(tf->border);
    EXPECT_TRUE(tf->background);
    EXPECT_EQ(tf->backgroundColor, 0xffffeeu);
    EXPECT_DOUBLE_EQ(tf->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(tf->boxHeight(), 30);
    EXPECT_DOUBLE_EQ(tf->x(), 5);
    const TextFormat& f = tf->defaultTextFormat();
    EXPECT_EQ(f.size.value_or(0), 20);
    EXPECT_EQ(f.color.value_or(0), 0x2e5e8cu);
    EXPECT_EQ(f.font.value_or(""), "Arial");
    EXPECT_EQ(f.align.value_or(""), "center");
    EXPECT_TRUE(f.bold.value_or(false));

    auto shape = std::dynamic_pointer_cast<Shape>(board->getChildByName("frame"));
    ASSERT_TRUE(shape);
    const auto& cmds = shape->graphics().commands();
    // Six drawing steps become six commands, and the line style keeps its caps and joints as text.
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_EQ(cmds[0].op, GraphicsCommand::Op::LineStyle);
    EXPECT_EQ(cmds[0].caps, "none");
    EXPECT_EQ(cmds[0].joints, "miter");
    EXPECT_EQ(cmds[3].op, GraphicsCommand::Op::CurveTo);
    EXPECT_EQ(cmds[4].op, GraphicsCommand::Op::RoundRect);
    EXPECT_EQ(cmds[5].op, GraphicsCommand::Op::Ellipse);

    auto photo = std::dynamic_pointer_cast<Bitmap>(board->getChildByName("photo"));
    ASSERT_TRUE(photo);
    // The bitmap path is resolved against the fixture document's folder.
    EXPECT_EQ(photo->get("bitmapPath").toString(), fixtureDocPath() + "/img/photo.png");
    EXPECT_DOUBLE_EQ(photo->x(), 3);
}

// Differs from MovieClip only in className, so the test can tell which class a symbol produced.
class MenuClip : public MovieClip {
public:
    std::string className() const override { return "MenuClip"; }
};

TEST_F(FrameRulesTest, TheRegistryMakesRegisteredClassesPlainClipsOrNothing) {
    auto saved = Document::current();
    Document::setCurrent(Document::parse(R"({"symbols": {"menu": {"class": "MenuClip", "frames": 2},
                                                         "plain": {"frames": 3}}})",
                                         "reg.json"));
    auto& reg = SymbolRegistry::instance();
    reg.add("MenuClip", [] { return std::make_shared<MenuClip>(); });
    reg.add("Loose", [] { return std::make_shared<Sprite>(); });

    // menu names MenuClip as its class, so create returns that class bound to menu's two frames.
    // plain names no class and gets a plain three-frame MovieClip. Loose has no symbol but builds
    // from its registered class, and an unknown name gives nullptr.
    auto menu = std::dynamic_pointer_cast<MenuClip>(reg.create("menu"));
    ASSERT_TRUE(menu) << "a symbol makes the class it names";
    EXPECT_EQ(menu->symbolName(), "menu") << "the class's clip binds to the symbol being made";
    EXPECT_EQ(menu->totalFrames(), 2);

    auto plain = std::dynamic_pointer_cast<MovieClip>(reg.create("plain"));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->className(), "MovieClip");
    EXPECT_EQ(plain->totalFrames(), 3);

    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(reg.create("Loose"))) << "a bare class by its name";
    EXPECT_EQ(reg.create("nothing"), nullptr);

    auto later = make<MovieClip>();
    EXPECT_EQ(later->symbolName(), "") << "the symbol being made is not left over for the next clip";
    Document::setCurrent(saved);
}

class NamedIntro : public MovieClip {};
class NamedGame : public MovieClip {};
// Registers NamedIntro for that symbol name. NamedGame is left unregistered.
RT_SYMBOL_AS(NamedIntro, "Symbol16copy2_test");

TEST_F(FrameRulesTest, AClassAnswersTheSymbolItIsRegisteredUnderAndReachesItsHostByType) {
    auto saved = Document::current();
    Document::setCurrent(Document::parse(R"({"symbols": {"Symbol16copy2_test": {"frames": 2}}})", "named.json"));
    auto intro = SymbolRegistry::instance().create("Symbol16copy2_test");
    ASSERT_TRUE(std::dynamic_pointer_cast<NamedIntro>(intro)) << "the symbol makes the class registered for it";
    EXPECT_EQ(intro->className(), "Symbol16copy2_test") << "className() answers the registered symbol";
    EXPECT_EQ(make<NamedGame>()->className(), "MovieClip") << "an unregistered class answers its base";

    // host<T>() finds the nearest container of the type, however deep the clip sits.
    auto game = make<NamedGame>();
    auto panel = make<MovieClip>();
    game->addChild(panel);
    panel->addChild(intro);
    // intro's parent panel is a MovieClip but not a NamedGame, so the search climbs on to game.
    EXPECT_EQ(intro->host<NamedGame>(), game);
    EXPECT_EQ(intro->host<MovieClip>(), panel);
    EXPECT_EQ(game->host<NamedGame>(), nullptr) << "a clip is not its own host";
    Document::setCurrent(saved);
}

TEST_F(FrameRulesTest, ACallByNameToAMissingMemberLeavesATraceLine) {
    std::vector<std::string> lines;
    setTraceSink([&](const std::string& l) { lines.push_back(l); });
    auto clip = make<MovieClip>();
    clip->method("startLimit", [](const Args&) { return Value(1); });
    // A defined method answers without a trace line. The misspelled name returns undefined and
    // leaves one trace line naming it.
    EXPECT_EQ(clip->call("startLimit", {}).toNumber(), 1);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(clip->call("startLimt", {}).isUndefined()) << "a missing member still does nothing";
    setTraceSink(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("startLimt"), std::string::npos) << lines[0];
}

TEST_F(FrameRulesTest, TheDocumentGivesTheFramesARestingClipStopsOn) {
    auto doc = Document::parse(R"({"symbols": {"a": {"frames": 5, "rests": [1, 4]}}})", "rests.json");
    EXPECT_EQ(doc->symbol("a")->rests, (std::vector<int>{1, 4}));
    // Each rest frame must lie within 1..frames. A frame past the end, an empty list or a bare
    // number makes parse throw.
    for (const char* bad : {R"({"symbols": {"a": {"frames": 5, "rests": [6]}}})",
                            R"({"symbols": {"a": {"frames": 5, "rests": []}}})",
                            R"({"symbols": {"a": {"frames": 5, "rests": 2}}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Document::parse(bad, "rests.json"), DocumentError);
    }
}

TEST_F(FrameRulesTest, ClipsWithoutTimelineStillRunTheirQueuedScript) {
    auto clip = make<MovieClip>();
    // A clip made without a symbol has one frame and no definition, yet a script added for frame 1
    // still runs at the flush. make<MovieClip>("Kid") binds to Kid's three frames and builds its
    // frame-1 children.
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_EQ(clip->symbolDef(), nullptr);
    int runs = 0;
    clip->addFrameScript(1, [&] { ++runs; });
    MovieClip::flushPendingScripts();
    EXPECT_EQ(runs, 1);

    auto kid = make<MovieClip>("Kid");
    EXPECT_EQ(kid->totalFrames(), 3);
    EXPECT_EQ(childNames(*kid), (Log{"dot", "leaf"}));
}

TEST_F(FrameRulesTest, AClipDroppedBeforeTheFlushIsSkipped) {
    {
        auto h = makeHost();
    }
    // h is destroyed before the flush, and the queue runs nothing for it.
    MovieClip::flushPendingScripts();
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace rt::test
