/*
 * One level of the numbered series on the level screen's timeline. Frame 1 copies the chosen
 * level's words and category out of the screen's bank into the screen. Frame 2 sets up the shared
 * grid engine with a stretched hard look, builds the level with a bonus of 100 and wires exit.
 * Frame 3 loops back to frame 1 for a rebuild. Found words dim their tile rows, and once none are
 * left the completion books the result on the screen and fills the panel according to whether the
 * level was the last or the mode is relaxed.
 */
#include "games/word_search/LevelSeriesPuzzle.h"

#include "games/word_search/LevelDonePanel.h"
#include "games/word_search/LevelSeriesScreen.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/value/Array.h"
#include "runtime/value/Strings.h"
#include "shared/clips/PlaceHolderw.h"
#include "shared/sounds/Closed.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(LevelSeriesPuzzle, "gameWs_150_1560");

namespace {

constexpr double kTilesLeft = 10, kTilesTop = 80, kTilesWrap = 370, kTilePitch = 18, kLineGap = 5, kWordGap = 6;
constexpr int kTileColours = 5;

}  // namespace

LevelSeriesPuzzle::LevelSeriesPuzzle() {
    addFrameScript(kPreload, [this] { frame1(); });
    addFrameScript(kSetUp, [this] { frame2(); });
    addFrameScript(kRestart, [this] { frame3(); });
}

std::shared_ptr<LevelSeriesScreen> LevelSeriesPuzzle::screen() const { return host<LevelSeriesScreen>(); }

double LevelSeriesPuzzle::stored(const std::string& key) const {
    auto s = screen();
    return s ? s->storedNumber(key) : rt::Value().toNumber();
}

std::string LevelSeriesPuzzle::titleOf(const std::string& category) {
    // A 25-character category becomes its first 20 characters plus "...", 23 in all; one of 20 or
    // fewer is kept whole.
    if (rt::str::length(category) <= static_cast<int>(kTitleLength)) return category;
    return rt::str::substr(category, 0, static_cast<int>(kTitleLength)) + "...";
}

// ---- frame 1: the level's words ----

void LevelSeriesPuzzle::frame1() {
    gameMode = 1;
    level = 1;
    maxLevels = 120;
    auto s = screen();
    if (!s) return;
    // A level the bank does not hold (the file missing) reads as a level without words.
    auto bank = s->a.asArray();
    // The level is used as a bank index only when it is inside the bank's range.
    const bool held = bank && s->level >= 0 && s->level < static_cast<double>(bank->length());
    rt::Value entry = held ? bank->at(static_cast<std::size_t>(s->level)) : rt::Value();
    // An entry that is not an array becomes three empty strings, so indexes 1 (the words) and 2
    // (the category) read as empty text.
    if (!entry.asArray()) entry = rt::Value::newArray({rt::Value(""), rt::Value(""), rt::Value("")});
    // The words stay one comma-separated text here; frame 2 splits it.
    s->words = rt::str::toUpperCase(entry[1].toString());
    s->cat = rt::str::toUpperCase(entry[2].toString());
}

// ---- frame 2: the set-up ----

void LevelSeriesPuzzle::frame2() {
    const bool dark = stored("bg") == LevelSeriesScreen::kDark;
    if (dark) {
        if (auto f = tf_res()) f->setTextColor(kDarkSelection);
        if (auto f = tf_limit()) f->setTextColor(kDarkText);
        if (auto f = tf_name()) f->setTextColor(kDarkText);
    }
    // Relaxed play hides the bonus counter's field.
    if (stored("relax") == LevelSeriesScreen::kRelaxed) showIf(tf_limit(), false);
    Look look = lookOf("HARD");
    look.offset = rt::Point(24, 230);
    // The hard look is kept but moved, and it allows up to 14 words in place of its own limit.
    look.wordLimit = 14;
    WordSearchGrid::Settings s = settingsOf(look);
    // Only the row count is changed; the column count comes from the look.
    s.puzzleSizeY = 11;
    s.letterFormat = WordSearchGrid::centred("Futura-bold", 25, 0x444444, false);
    // On the dark background the letters are white; with no colour set, the letter format's own
    // grey is used.
    s.letterColor = dark ? std::optional<std::uint32_t>(kDarkText) : std::nullopt;
    // The drag's selection is shown in the title field, which is why pressed and released clear it
    // and put the title back.
    s.selectionField = "tf_name";
    grid_->settings = s;
    lengthLimit = look.lengthLimit;
    wordLimit = look.wordLimit;
    diff = "HARD";
    hints_nr = 0;
    auto sc = screen();
    wordlist1 = rt::str::split(sc ? sc->words : "", ",");
    // Rows are pushed onto allwords as they are laid out, so a rebuild must start with an empty
    // list.
    allwords.clear();
    setTextIf(tf_level(), rt::numberToString(level) + "/" + rt::numberToString(maxLevels));
    setTextIf(tf_name(), titleOf(sc ? sc->cat : ""));
    buildLevel(kStartBonus);
    // Shows the starting bonus at once, before the first tick.
    showLimit();
    if (auto b = btnExit()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesPuzzle::exit);
        b->buttonMode = true;
    }
    // The panel stays hidden until endGame shows it.
    showIf(mcDone(), false);
}

// Going back to "preload" makes frame 1 read the screen's level again, which nextLevel may have
// raised.
void LevelSeriesPuzzle::frame3() { gotoAndPlay(rt::Value("preload")); }

void LevelSeriesPuzzle::layOutWordList() {
    auto list = grid_->wordsSprite;
    if (!list) return;
    double x = kTilesLeft, y = kTilesTop;
    int wraps = 0, colour = 0;
    for (std::size_t i = 0; i < grid_->usedWords.size(); ++i) {
        const std::string& word = grid_->usedWords[i];
        auto row = std::make_shared<rt::MovieClip>();
        // Colour goes up before the tiles use it, so the first row has colour 1. After colour 5 it
        // resets to 0, so the rows cycle through frames 1 to 5.
        colour += 1;
        const int n = rt::str::length(word);
        for (int j = 0; j < n; ++j) {
            auto tile = std::make_shared<PlaceHolderw>();
            row->addChild(tile);
            if (auto face = tile->bc()) face->gotoAndStop(rt::Value(colour));
            tile->setX(kTilePitch * j);
            setTextIf(tile->tf_letter(), rt::str::charAt(word, j));
        }
        row->setX(x);
        // A row that would pass the wrap edge starts a new line at the left. The line drops by
        // this row's height plus the gap, and the next row goes just after it.
        if (x + row->width() > kTilesWrap) {
            y += row->height() + kLineGap;
            row->setX(kTilesLeft);
            x = kTilesLeft + row->width() + kWordGap;
            wraps += 1;
        } else {
            x += row->width() + kWordGap;
        }
        if (colour == kTileColours) colour = 0;
        row->setY(y);
        // The word is stored on the row so that wordFound can match it later.
        row->set("word", rt::Value(word));
        allwords.push_back(row);
        list->addChild(row);
        row->setVisible(false);
        // Rows start hidden and appear one by one, row i after i × 0.1 s.
        revealLater(row, static_cast<double>(i) * 0.1);
    }
    // Long lists move up, the longest also shrink, so that they stay above the grid.
    if (wraps == 4) list->setY(list->y() - 10);
    // Only lists that wrap exactly four or five times are adjusted.
    if (wraps == 5) {
        list->setY(list->y() - 8);
        list->setScaleX(0.9);
        list->setScaleY(0.9);
    }
}

void LevelSeriesPuzzle::pressed() { setTextIf(tf_name(), ""); }

void LevelSeriesPuzzle::released() {
    auto sc = screen();
    setTextIf(tf_name(), titleOf(sc ? sc->cat : ""));
}

void LevelSeriesPuzzle::wordFound(const std::string& word) {
    showLimit();
    for (const auto& row : allwords)
        if (rt::str::toUpperCase(row->get("word").toString()) == word) row->setAlpha(0.1);
    // The last find does not end the level at once: showCompl follows half a second later.
    if (grid_->usedWords.empty()) scheduleCompletion();
}

void LevelSeriesPuzzle::showCompl() {
    WordSearchSounds::onRoot(*this, std::make_shared<Closed>(), 2);
    endGame();
}

void LevelSeriesPuzzle::endGame() {
    setTextIf(tf_name(), "COMPLETE");
    setTextIf(tf_res(), "");
    // Starts the backdrop pulse, which grows to 1.03 over half a second and shrinks back, over and
    // over, until the tweens are removed.
    scale2();
    auto panel = mcDone();
    if (panel) {
        panel->setVisible(true);
        // Adding the panel again puts it above the puzzle's other children.
        addChild(panel);
    }
    auto sc = screen();
    // The result is booked before "total" is read, so the total shown and saved includes this
    // level.
    if (sc) sc->saveDone(sc->level, limit);
    stopBonus();
    const double total = stored("total");
    if (panel) {
        // Only the level equal to the stored "maxlevel" counts as the last one.
        if (sc && sc->level == stored("maxlevel")) {
            setTextIf(panel->tt(), "GAME COMPLETE");
            panel->nextLeaves();
            setTextIf(panel->tf_score(), rt::numberToString(total));
        } else if (stored("relax") == LevelSeriesScreen::kRelaxed) {
            setTextIf(panel->tt(), "LEVEL COMPLETE");
            setTextIf(panel->tf_score(), "-");
        } else {
            setTextIf(panel->tf_score(), rt::numberToString(total));
        }
    }
    if (auto* root = MainTimeline::of(*this)) root->saveGame(total, LevelSeriesScreen::kGame);
}

void LevelSeriesPuzzle::pulse(double scale, bool growing) {
    auto panel = mcDone();
    auto backdrop = panel ? panel->bc() : nullptr;
    if (!backdrop) return;
    rt::Value p = rt::Value::newObject();
    p.set("scaleX", scale);
    p.set("scaleY", scale);
    p.set("time", kPulseTime);
    p.set("transition", "linear");
    // A weak reference lets a puzzle that is gone stop the loop, because the callback then does
    // nothing.
    std::weak_ptr<rt::Object> self = weak_from_this();
    p.set("onComplete", rt::Value::function([self, growing](const rt::Args&) {
              if (auto puzzle = std::dynamic_pointer_cast<LevelSeriesPuzzle>(self.lock()))
                  growing ? puzzle->scaleBack2() : puzzle->scale2();
              return rt::Value();
          }));
    TweenEngine::addTween(rt::Value(backdrop), p);
}

void LevelSeriesPuzzle::scale2() { pulse(kPulseScale, true); }

void LevelSeriesPuzzle::scaleBack2() { pulse(1, false); }

void LevelSeriesPuzzle::exit(rt::Event*) {
    TweenEngine::removeAllTweens();
    auto panel = mcDone();
    // With the panel hidden the level is still running, so its counter is stopped and it is
    // cleaned up. With the panel shown, endGame has already stopped the counter.
    if (!panel || !panel->visible()) {
        stopBonus();
        TweenEngine::removeAllTweens();
        cleanUp();
    }
    if (auto sc = screen()) sc->gotoAndStop(rt::Value("menu"));
}

void LevelSeriesPuzzle::exitMenu(rt::Event*) {
    TweenEngine::removeAllTweens();
    auto sc = screen();
    if (!sc) return;
    sc->playClick();
    sc->gotoAndStop(rt::Value("menu"));
}

void LevelSeriesPuzzle::finalRestart() {
    TweenEngine::removeAllTweens();
    // The panel is taken off before the rebuild; on the way back round, frame 2 hides it again.
    if (auto panel = mcDone()) removeChild(panel);
    cleanUp();
    gotoAndStop(rt::Value("restart"));
}

void LevelSeriesPuzzle::playClick() {
    if (auto sc = screen()) sc->playClick();
}

void LevelSeriesPuzzle::nextLevel() {
    // frame 1 reads this raised level during the restart; a level past the end of the bank reads
    // as one without words.
    if (auto sc = screen()) sc->level += 1;
}

// The stored series total is submitted, not this level's bonus.
double LevelSeriesPuzzle::submittedScore() const { return stored("total"); }

void LevelSeriesPuzzle::dressPanel(LevelDonePanel& panel) {
    if (stored("bg") == LevelSeriesScreen::kDark) {
        if (auto f = panel.tf_score()) f->setTextColor(kDarkText);
    }
    // Relaxed play books no bonus, so the panel offers no submit.
    if (stored("relax") == LevelSeriesScreen::kRelaxed) showIf(panel.btnSubmit(), false);
}

}  // namespace lark
