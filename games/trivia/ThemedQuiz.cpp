/*
 * Runs one quiz from a settings row through three frame scripts. Frame 1 loads and shuffles the
 * bank and grows the loading bar, whose end jumps to the question frame. The question frame writes
 * the row at `current` onto up to three buttons, wires them and starts a one-second clock. The
 * next frame either raises `level` and returns to the question frame or hands the score to the
 * root. Answers go through chooseOption, and the settings' form decides how a question closes and
 * what the clock does at zero; every exit sets left_, which the handlers check first.
 */
#include "games/trivia/ThemedQuiz.h"

#include "games/trivia/QuizBank.h"

#include <algorithm>
#include <cmath>

#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/sounds/ComboSound.h"
#include "shared/sounds/wrong.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

std::string upperCased(const std::string& s) { return rt::str::toUpperCase(s); }

// What the player sees of a text: upper-cased, without the blanks at its ends.
std::string shownAs(const std::string& s) {
    // Only spaces are trimmed, after upper-casing: "  yes " becomes "YES", and a text of nothing
    // but spaces becomes "".
    std::string u = upperCased(s);
    const auto first = u.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return u.substr(first, u.find_last_not_of(' ') - first + 1);
}

// Element `k` of a bank row as text; "" where the row has none.
std::string rowCell(const rt::Value& row, int k) {
    // A nullish cell reads as empty text instead of going through toString.
    const rt::Value v = row[k];
    return v.isNullish() ? std::string() : v.toString();
}

// Parameters shared by every animation here: a duration in seconds and a linear transition, to
// which callers add the target properties and callbacks.
rt::Value linearTween(double seconds) {
    rt::Value p = rt::Value::newObject();
    p.set("time", rt::Value(seconds));
    p.set("transition", rt::Value("linear"));
    return p;
}

}  // namespace

// maxLevels and lives are set again in setUpGame and openQuestion; here they already hold the
// game's counts before frame 1 runs.
ThemedQuiz::ThemedQuiz(const ThemedQuizSettings& settings) : settings_(settings) {
    maxLevels = settings_.questions;
    lives = settings_.lives;
    // The root halts game 45 through this when a challenge target is reached.
    method("removeListeners", [this](const rt::Args&) {
        removeListeners();
        return rt::Value();
    });
    // Each entry to frame 1, 2 or 3 runs the matching step, so the timeline itself drives the
    // game.
    addFrameScript(kSetUp, [this] { setUpGame(); });
    addFrameScript(kQuestion, [this] { openQuestion(); });
    addFrameScript(kNext, [this] { moveOn(); });
    // Being taken off the stage marks the game left and stops its timers and tweens.
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &ThemedQuiz::leftStage);
}

// Both timers have listeners bound to this object, so they are stopped when it goes away.
ThemedQuiz::~ThemedQuiz() {
    if (tm) tm->stop();
    if (answerTimer_) answerTimer_->stop();
}

// ---- instances ----

rt::MovieClipPtr ThemedQuiz::heart(int i) const { return child<rt::MovieClip>("l" + std::to_string(i)); }

// Buttons are named from 1 (o1 to o3), while hearts are numbered from 0 (l0 to l4).
rt::MovieClipPtr ThemedQuiz::answerButton(int n) const { return child<rt::MovieClip>("o" + std::to_string(n)); }

rt::TextFieldPtr ThemedQuiz::answerText(const rt::MovieClipPtr& button) {
    return button ? button->child<rt::TextField>("tf_word") : nullptr;
}

rt::MovieClipPtr ThemedQuiz::answerBackground(const rt::MovieClipPtr& button) {
    return button ? button->child<rt::MovieClip>("bc") : nullptr;
}

// The per-button mark sits on the button itself, inside its background bc, or nowhere, as the
// game's layout says; a null button or a missing part gives null.
rt::MovieClipPtr ThemedQuiz::answerMark(const rt::MovieClipPtr& button) const {
    switch (settings_.buttonMark) {
    case ThemedQuizSettings::ButtonMark::OnButton: return button ? button->child<rt::MovieClip>("tick") : nullptr;
    case ThemedQuizSettings::ButtonMark::InBackground: {
        auto bc = answerBackground(button);
        return bc ? bc->child<rt::MovieClip>("tick") : nullptr;
    }
    case ThemedQuizSettings::ButtonMark::None: break;
    }
    return nullptr;
}

MainTimeline* ThemedQuiz::root() const { return MainTimeline::of(*this); }

// Without a root the game counts as not relaxed.
bool ThemedQuiz::relax() const {
    auto* r = root();
    return r && r->getRelax();
}

// ---- set-up ----

void ThemedQuiz::setUpGame() {
    // Resets every per-game value, so each entry to frame 1 starts a clean game with the settings'
    // lives and clock.
    score = 0;
    a_words = rt::Value::newArray();
    current = 0;
    level = 1;
    lives = settings_.lives;
    tempLimit = settings_.clockSeconds;
    a1 = QuizBank::make(settings_.bankFile);
    // The longest-text scan reads a1 in the bank's order, before initWords shuffles it.
    traceChosen();
    initWords();
    // The game waits on frame 1 until the loading bar's tween ends.
    stop();
    if (auto bar = scaler()) {
        // The bar grows from 0 to kBarWidth over barSeconds, then goStart moves to "game".
        bar->setWidth(0);
        rt::Value p = linearTween(settings_.barSeconds);
        p.set("width", rt::Value(kBarWidth));
        // The callback holds only a weak reference: if the quiz is gone before the bar ends, the
        // lock fails and nothing runs.
        std::weak_ptr<rt::Object> self = weak_from_this();
        p.set("onComplete", rt::Value::function([self](const rt::Args&) {
                  if (auto game = std::dynamic_pointer_cast<ThemedQuiz>(self.lock())) game->goStart();
                  return rt::Value();
              }));
        tween(bar, p);
    }
}

void ThemedQuiz::traceChosen() {
    const auto scan = settings_.chosenScan;
    if (scan == ThemedQuizSettings::ChosenScan::None) return;
    // Column 0 is the question, column 1 the right answer. Example: rows ["A?", "yes"] and
    // ["Bee?", "no"] with LongestQuestion trace "chosen:Bee?".
    const std::size_t column = scan == ThemedQuizSettings::ChosenScan::LongestQuestion ? 0 : 1;
    // With no rows, or no text longer than 0, chosen stays empty.
    int longest = 0;
    std::string chosen;
    if (auto rows = a1.asArray()) {
        for (const rt::Value& r : rows->items()) {
            const std::string text = rowCell(r, static_cast<int>(column));
            // Only a strictly longer text replaces the kept one: the first of equal lengths stays.
            if (rt::str::length(text) > longest) {
                longest = rt::str::length(text);
                chosen = text;
            }
        }
    }
    rt::traceLine("chosen:" + chosen);
}

void ThemedQuiz::initWords() {
    if (auto rows = a1.asArray()) {
        // The tolerant sort: a comparison that answers at random still gives a permutation.
        rows->sort([](const rt::Value& a, const rt::Value& b) { return randomSort(a, b); });
    }
    // row() and wrongAnswers read the rows through a_words, which is assigned only after the
    // shuffle.
    a_words = a1;
}

// -1 or 1 with equal odds; never 0, so no pair is ever reported equal.
double ThemedQuiz::randomSort(const rt::Value&, const rt::Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

void ThemedQuiz::goStart() {
    // A bar that ends after the game was left does not move the timeline.
    if (left_) return;
    gotoAndStop(rt::Value("game"));
}

// ---- the question screen ----

void ThemedQuiz::openQuestion() {
    if (left_) return;
    stop();
    // Per-question state: three buttons until initOptions counts the row, answering reopened, and
    // the first idioms flight goes to the right.
    total = 3;
    allow = true;
    smer = 1;
    maxLevels = settings_.questions;
    const bool relaxed = relax();
    if (relaxed) {
        showIf(tf_score(), false);
        showIf(tf_limit(), false);
        // The captions of the hidden clock and score go with them.
        showIf(getChildByName("tf_timeCaption"), false);
        showIf(getChildByName("tf_scoreCaption"), false);
        // Every heart the settings count is hidden, so relax mode shows no lives at all.
        for (int i = 0; i < settings_.lives; ++i) showIf(heart(i), false);
        if (auto mark = tick()) {
            // The shift is taken from the mark's current x each time the question frame opens.
            if (settings_.relaxMark == ThemedQuizSettings::RelaxMark::ShiftLeft) mark->setX(mark->x() - 100);
            if (settings_.relaxMark == ThemedQuizSettings::RelaxMark::Hide) mark->setVisible(false);
        }
    }
    initOptions();

    // The flowing form carries one clock through the whole game via tempLimit; the others restart
    // at clockSeconds. Example: flowing with 60 s, 12 s spent on question 1, so question 2 opens
    // at 48.
    limit = settings_.form == Form::Flowing ? tempLimit : settings_.clockSeconds;
    // Any earlier clock is stopped before the new one replaces it; countdown takes one second off
    // per tick.
    if (tm) tm->stop();
    tm = std::make_shared<rt::Timer>(1000, 0);
    tm->addEventListener(rt::TimerEvent::TIMER, this, &ThemedQuiz::countdown);
    // The starting time shows at once, before the first tick.
    setTextIf(tf_limit(), clockText(limit));
    tm->start();

    setLives();
    if (auto exit = btnExit()) {
        exit->addEventListener(rt::MouseEvent::MOUSE_UP, this, &ThemedQuiz::goExit);
        exit->buttonMode = true;
        exit->setMouseChildren(false);
    }
    // In challenge mode the root receives the score field itself, wrapped as a Value, not a
    // number.
    if (auto* r = root(); r && r->challenge) r->challScore = rt::Value(tf_score());
    if (settings_.form == Form::NextButton) {
        if (auto next = btnNext()) {
            // The next button stays hidden until the question closes; showNext shows it.
            next->setVisible(false);
            next->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ThemedQuiz::goNext);
        }
    }
    if (settings_.showMute) {
        if (auto* r = root()) showIf(r->getChildByName("btnMute"), true);
    }
}

rt::Value ThemedQuiz::row() const {
    auto rows = a_words.asArray();
    // An empty bank gives an empty row, which the callers read as empty cells.
    if (!rows || rows->length() == 0) return rt::Value::newArray();
    // current wraps around the bank: with 10 rows, current 12 shows row 2.
    return rows->at(static_cast<std::size_t>(current) % rows->length());
}

// Cell 1 of the row on screen is the right answer.
std::string ThemedQuiz::rightAnswer() const { return upperCased(rowCell(row(), 1)); }

std::vector<std::string> ThemedQuiz::wrongAnswers() const {
    rt::Value r = row();
    std::vector<std::string> out;
    if (settings_.form != Form::Idioms) {
        auto cells = r.asArray();
        // Every cell from index 2 on is a wrong answer, in stored order.
        for (std::size_t k = 2; cells && k < cells->length(); ++k)
            out.push_back(upperCased(rowCell(r, static_cast<int>(k))));
        return out;
    }
    // The idioms bank holds no wrong meanings: they are the meanings of the next two rows. A meaning that reads
    // as the right one (the bank's doubled row) or as the other wrong one is replaced by the meaning of the
    // next row after the question's three that reads differently from both.
    auto rows = a_words.asArray();
    if (!rows || rows->length() == 0) return out;
    const std::size_t n = rows->length();
    // Rows are counted from the question's row and wrap around the bank.
    auto meaningAt = [&](std::size_t k) {
        return upperCased(rowCell(rows->at((static_cast<std::size_t>(current) + k) % n), 1));
    };
    const std::string right = upperCased(rowCell(r, 1));
    std::string first = meaningAt(1), second = meaningAt(2);
    // Replacement candidates start after the question's three rows; next is shared by both
    // replacements.
    std::size_t next = 3;
    auto replacement = [&](const std::string& other) {
        for (; next < n; ++next) {
            std::string m = meaningAt(next);
            if (shownAs(m) != shownAs(right) && shownAs(m) != shownAs(other)) {
                // Moves past the row just taken, so the second replacement cannot reuse it.
                ++next;
                return m;
            }
        }
        // No suitable row left gives an empty answer. Example: a 2-row bank wraps meaningAt(2)
        // back to the question's own row, which reads as the right meaning, and since next starts
        // at 3 >= n the replacement is empty.
        return std::string();
    };
    if (shownAs(first) == shownAs(right)) first = replacement(second);
    // The second is checked against the first after the first may have been replaced.
    if (shownAs(second) == shownAs(right) || shownAs(second) == shownAs(first)) second = replacement(first);
    out.push_back(first);
    out.push_back(second);
    return out;
}

void ThemedQuiz::initOptions() {
    // Shown as, for example, "3/12".
    setTextIf(tf_level(), std::to_string(level) + "/" + std::to_string(maxLevels));
    // On the last question the next button turns to its finishing frame, which showNext later
    // reads to pay the lives bonus.
    if (settings_.form == Form::NextButton && level == maxLevels) {
        if (auto next = btnNext()) next->gotoAndStop(rt::Value(kFinishGame));
    }
    setTextIf(tf_score(), rt::numberToString(score));

    const rt::Value r = row();
    if (auto question = tf_text()) {
        question->setText(upperCased(rowCell(r, 0)));
        // Centres the question's text on kQuestionCentreY: a text 60 px high goes to y = -140 - 30
        // = -170.
        if (settings_.centreQuestion) question->setY(kQuestionCentreY - question->textHeight() / 2);
    }
    if (settings_.form == Form::Idioms) {
        if (auto card = bc1()) card->gotoAndStop(rt::Value(kIdiomCardShown));
        // An idiom always has the right meaning and two borrowed ones.
        total = 3;
    } else {
        // Two or three answers; a row the bank got wrong shows what it can and never more than three.
        auto cells = r.asArray();
        // Example: [q, right, w1] gives 2 buttons; [q, right, w1, w2, w3] gives 4, clamped to 3.
        total = cells ? std::clamp(static_cast<int>(cells->length()) - 1, 0, 3) : 0;
    }

    // Ceiling of a random draw times total: with total 3, a draw of 0.5 gives ceil(1.5) = 2, so o2
    // holds the right answer.
    const int right = static_cast<int>(std::ceil(rt::Math::random() * total));
    if (auto button = answerButton(right)) setTextIf(answerText(button), rightAnswer());
    const std::vector<std::string> wrongs = wrongAnswers();
    // With two answers o3 is hidden; the loop below never reaches it.
    if (total == 2) showIf(answerButton(3), false);

    std::size_t nextWrong = 0;
    // Wrong answers fill the other buttons in order; nextWrong counts only the wrong buttons.
    for (int i = 1; i <= total; ++i) {
        auto button = answerButton(i);
        if (!button) continue;
        button->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ThemedQuiz::chooseOption);
        button->buttonMode = true;
        button->setMouseChildren(false);
        button->set("num", rt::Value(i));
        if (auto word = answerText(button)) word->setAutoSize("center");
        // The lift is taken from the button's current y on each question.
        button->setY(button->y() - settings_.lift);
        // This sizes the right answer, whose text was written before the loop; a wrong button is
        // sized again once its own text is set.
        applyAnswerSize(button);
        if (i == right) {
            button->set("correct", rt::Value(1));
        } else {
            button->set("correct", rt::Value(0));
            const std::string text = nextWrong < wrongs.size() ? wrongs[nextWrong] : std::string();
            ++nextWrong;
            setTextIf(answerText(button), text);
            applyAnswerSize(button);
            // An empty wrong answer hides its button only where the settings ask for it.
            if (text.empty() && settings_.hideEmptyWrongAnswer) button->setVisible(false);
        }
        fitBackground(button);
    }

    auto o1 = answerButton(1), o2 = answerButton(2), o3 = answerButton(3);
    // Stacks the buttons after their texts and backgrounds are final. Example: o1 at y 0, height
    // 50, gap 10 puts o2 at y 60.
    if (o1 && o2) o2->setY(o1->y() + o1->height() + settings_.gap);
    if (o2 && o3) o3->setY(o2->y() + o2->height() + settings_.gap);
}

void ThemedQuiz::applyAnswerSize(const rt::MovieClipPtr& button) {
    // A size of 0 or less keeps the document's text size.
    if (settings_.answerTextSize <= 0) return;
    if (auto word = answerText(button)) {
        rt::TextFormat f;
        f.size = settings_.answerTextSize;
        word->setTextFormat(f);
    }
}

void ThemedQuiz::fitBackground(const rt::MovieClipPtr& button) {
    if (settings_.backgroundPadding <= 0) return;
    auto bc = answerBackground(button);
    auto word = answerText(button);
    if (!bc || !word) return;
    // Example: text 52 px high with padding 20 gives a 72 px background, and y = (72 - 48) * 0.5 -
    // 2 = 10.
    bc->setHeight(word->textHeight() + settings_.backgroundPadding);
    // The background's middle follows the text, which grows downwards; a tall one sits 2 px higher.
    bc->setY((bc->height() - kBackgroundBase) * 0.5 - (bc->height() > 70 ? 2 : 0));
}

// ---- answering ----

void ThemedQuiz::chooseOption(rt::Event* e) {
    if (left_ || !e) return;
    auto button = std::dynamic_pointer_cast<rt::MovieClip>(e->target);
    // Only a fully opaque button counts while allow is true, so buttons dimmed to 0.2 and every
    // press after a right answer are ignored.
    if (!button || button->alpha() != 1 || !allow) return;
    if (button->get("correct").toNumber() == 1) {
        if (settings_.rightPoints != 0) addScore(settings_.rightPoints);
        // The time bonus is the seconds left on the clock.
        if (settings_.timeBonus) addScore(limit);
        // Closes answering; countdown's next-button branch also returns early once allow is false.
        allow = false;
        if (settings_.dimOthersOnRight) {
            for (int i = 1; i <= 3; ++i)
                if (auto b = answerButton(i)) b->setAlpha(0.2);
            button->setAlpha(1);
        }
        markButton(button, "correct");
        if (auto mark = tick()) mark->gotoAndPlay(rt::Value(kMarkRightRun));
        if (answerTimer_) answerTimer_->stop();
        // Any earlier answer timer is stopped; a new timer of kAnswerDelayMs with count 1 calls
        // showNext.
        answerTimer_ = std::make_shared<rt::Timer>(kAnswerDelayMs, 1);
        answerTimer_->addEventListener(rt::TimerEvent::TIMER, this, &ThemedQuiz::showNext);
        answerTimer_->start();
        playSound(rt::Value(std::make_shared<ComboSound>()), settings_.rightVolume);
        return;
    }
    // A wrong answer leaves allow true, so the question stays open for another try.
    if (settings_.form == Form::Idioms) {
        flyOff(button);
    } else {
        markButton(button, "wrong");
        if (auto mark = tick()) mark->gotoAndPlay(rt::Value("wrong"));
        button->setAlpha(0.2);
    }
    playSound(rt::Value(std::make_shared<wrong>()), 1);
    // Whatever wrongPoints is, addScore keeps the score at 0 or above.
    addScore(settings_.wrongPoints);
    decreaseLife();
}

void ThemedQuiz::markButton(const rt::MovieClipPtr& button, const char* label) {
    if (auto mark = answerMark(button)) mark->gotoAndStop(rt::Value(label));
}

void ThemedQuiz::flyOff(const rt::MovieClipPtr& button) {
    // A flying button takes no further press: one mistake costs one life.
    button->setMouseEnabled(false);
    rt::Value p = linearTween(kFlySeconds);
    // Flights alternate sides: the first wrong button goes to x 1000, the next to -650, then back
    // to 1000.
    p.set("x", rt::Value(smer == 1 ? kFlyRightX : kFlyLeftX));
    smer = smer == 1 ? 0 : 1;
    tween(button, p);
}

void ThemedQuiz::addScore(double n) {
    score += n;
    // Example: a score of 5 with n = -10 becomes 0.
    if (score < 0) score = 0;
    setTextIf(tf_score(), rt::numberToString(score));
}

// ---- closing, the clock and the lives ----

void ThemedQuiz::showNext(rt::Event*) {
    if (left_) return;
    // Stops the clock before the question closes, whatever the form.
    removeListeners();
    switch (settings_.form) {
    case Form::NextButton: {
        // Keeps the clock value for the next screen and waits for a press on the next button,
        // which advances current in goNext.
        tempLimit = limit;
        auto next = btnNext();
        showIf(next, true);
        // The lives are paid only on the last question, when initOptions has put the button on
        // kFinishGame.
        if (next && next->currentFrame() == kFinishGame) payLivesBonus();
        break;
    }
    case Form::Flowing:
        tempLimit = limit;
        current += 1;
        gotoAndStop(rt::Value("next"));
        break;
    case Form::Idioms:
        // A question uses three rows: the idiom's own and the two that gave its wrong meanings.
        current += 3;
        gotoAndStop(rt::Value("next"));
        break;
    }
}

void ThemedQuiz::payLivesBonus() {
    // Example: 3 lives with livesBonus 20 add 60 points.
    addScore(lives * settings_.livesBonus);
    std::weak_ptr<rt::Object> self = weak_from_this();
    // Hearts 0 to lives-1 fly to the target; hidden ones are skipped.
    for (int i = 0; i < lives; ++i) {
        auto h = heart(i);
        if (!h || !h->visible()) continue;
        rt::Value p = linearTween(settings_.heartFlight);
        p.set("x", rt::Value(kHeartTargetX));
        p.set("y", rt::Value(kHeartTargetY));
        p.set("onComplete", rt::Value::function([self](const rt::Args& args) {
                  if (auto game = std::dynamic_pointer_cast<ThemedQuiz>(self.lock()))
                      game->hideHeart(args.empty() ? rt::Value() : args[0]);
                  return rt::Value();
              }));
        // The heart is passed as the callback's argument, so hideHeart knows which one landed.
        p.set("onCompleteParams", rt::Value::newArray({rt::Value(h)}));
        tween(h, p);
    }
}

void ThemedQuiz::hideHeart(const rt::Value& h) {
    // Any value that is not a display object is ignored.
    if (auto clip = h.as<rt::DisplayObject>()) clip->setVisible(false);
}

void ThemedQuiz::removeListeners() {
    // Only the flowing form sends the central mark back to idle here.
    if (settings_.form == Form::Flowing) {
        if (auto mark = tick()) mark->gotoAndStop(rt::Value(kMarkIdle));
    }
    // The answer timer is not touched here, so a right answer already given still reaches
    // showNext.
    if (tm) {
        tm->stop();
        tm->removeEventListener(rt::TimerEvent::TIMER, this, &ThemedQuiz::countdown);
    }
}

void ThemedQuiz::countdown(rt::Event*) {
    if (left_ || relax()) return;
    // The root's game number is never 1 while a quiz runs; the clocks keep the rule that they rest then.
    if (auto* r = root(); r && r->gameMode == 1) return;
    limit -= 1;
    setTextIf(tf_limit(), clockText(limit));
    // Only the moment the clock reaches 0 or below goes on.
    if (limit > 0) return;
    switch (settings_.form) {
    case Form::NextButton:
        // A question already answered right closes by its answer timer, not by the clock.
        if (!allow) return;
        // The clock's listener is removed first, so the timeout costs a life only once; showNext
        // then shows the next button.
        removeListeners();
        showNext();
        addScore(settings_.timeoutPoints);
        allow = false;
        decreaseLife();
        break;
    case Form::Flowing:
        removeListeners();
        // In the flowing form the game's single clock running out ends the game.
        goExit();
        break;
    case Form::Idioms:
        removeListeners();
        // A right answer given in the last moment still moves on; otherwise the question stays open.
        if (allow) decreaseLife();
        break;
    }
}

void ThemedQuiz::decreaseLife() {
    // In relax mode no life is lost.
    if (left_ || relax()) return;
    lives -= 1;
    // After the decrement, lives indexes the heart of the life just lost: from 5 lives, l4 goes.
    if (auto h = heart(lives)) {
        if (settings_.heartLoss == ThemedQuizSettings::HeartLoss::SlideUp) {
            rt::Value p = linearTween(0.5);
            p.set("y", rt::Value(h->y() - kHeartSlide));
            tween(h, p);
        } else {
            h->setVisible(false);
        }
    }
    // Heart l0 takes the last-life look as soon as one life is left.
    if (settings_.lastLife == ThemedQuizSettings::LastLifeLook::AtOnce && lives == 1) {
        if (auto h = heart(0)) h->gotoAndStop(rt::Value(kHeartLastLife));
    }
    // The last life gone ends the game.
    if (lives <= 0) {
        removeListeners();
        goExit();
    }
}

void ThemedQuiz::setLives() {
    if (relax()) return;
    // Shows exactly the hearts below lives; with 3 lives, l0 to l2 are shown and l3 and l4 hidden.
    for (int i = 0; i < settings_.lives; ++i) showIf(heart(i), i < lives);
    // Any last-life look other than None applies when the screen opens with one life left.
    if (settings_.lastLife != ThemedQuizSettings::LastLifeLook::None && lives == 1) {
        if (auto h = heart(0)) h->gotoAndStop(rt::Value(kHeartLastLife));
    }
}

// ---- moving on and leaving ----

void ThemedQuiz::goNext(rt::Event*) {
    if (left_) return;
    // The next button moves to the following row and replays the "next" frame.
    current += 1;
    gotoAndStop(rt::Value("next"));
}

void ThemedQuiz::moveOn() {
    if (left_) return;
    // Not yet the last question: count it and rebuild the question screen.
    if (level < maxLevels) {
        level += 1;
        gotoAndStop(rt::Value("game"));
        return;
    }
    // In the flowing form the seconds left are added straight to the score: 30 s left adds 30.
    if (settings_.form == Form::Flowing) score += limit;
    auto* r = root();
    // Without a root the game stays on this frame and is not marked left.
    if (!r) return;
    // Marked left before the root moves, so nothing of this game acts afterwards.
    left_ = true;
    r->score = score;
    if (settings_.setsFinished) r->finished = rt::Value(true);
    // Ends on the menu only when the settings allow it and the root is in relax mode.
    const bool toMenu = settings_.relaxEndsOnMenu && r->getRelax();
    r->gotoAndStop(rt::Value(toMenu ? "menu" : "over"));
}

void ThemedQuiz::goExit(rt::Event*) {
    if (left_) return;
    removeListeners();
    left_ = true;
    // Timers and tweens stop before the score is handed over and the root goes to "over".
    stopEverything();
    if (auto* r = root()) {
        r->score = score;
        r->gotoAndStop(rt::Value("over"));
    }
}

// ---- helpers ----

std::string ThemedQuiz::clockText(double seconds) const {
    return settings_.clockText ? convertToHHMMSS(seconds) : rt::numberToString(seconds);
}

// Example: 3725 s gives h 1, m 2, s 5, so "01:02:05"; 45 s gives "00:45", with the hour part left
// out when it is 0.
std::string ThemedQuiz::convertToHHMMSS(double seconds) {
    const double h = std::floor(seconds / 3600);
    const double m = std::floor(std::fmod(seconds, 3600) / 60);
    const double s = std::fmod(seconds, 60);
    std::string text = h != 0 ? doubleDigitFormat(h) + ":" : "";
    return text + doubleDigitFormat(m) + ":" + doubleDigitFormat(s);
}

std::string ThemedQuiz::doubleDigitFormat(double n) {
    const double whole = std::trunc(n);
    // Drops any fraction and pads 0 to 9 with a leading zero: 7.6 becomes "07", 12 stays "12".
    return (whole <= 9 ? "0" : "") + rt::numberToString(whole);
}

void ThemedQuiz::tween(const rt::DisplayObjectPtr& target, rt::Value params) {
    // A null target or a left game starts no tween; each started target is kept weakly so
    // stopEverything can drop its tweens.
    if (!target || left_) return;
    tweened_.push_back(target);
    TweenEngine::addTween(rt::Value(target), params);
}

void ThemedQuiz::playSound(const rt::Value& sound, double volume) {
    if (auto* r = root()) r->playSound(sound, rt::Value(volume), rt::Value(0));
}

void ThemedQuiz::stopEverything() {
    if (tm) {
        tm->stop();
        tm->removeEventListener(rt::TimerEvent::TIMER, this, &ThemedQuiz::countdown);
    }
    if (answerTimer_) {
        answerTimer_->stop();
        answerTimer_->removeEventListener(rt::TimerEvent::TIMER, this, &ThemedQuiz::showNext);
    }
    for (const auto& weak : tweened_)
        if (auto target = weak.lock()) TweenEngine::removeTweens(rt::Value(target));
    tweened_.clear();
}

void ThemedQuiz::leftStage(rt::Event& e) {
    // Only this clip's own removal counts; events whose target is another object are ignored.
    if (e.target.get() != this) return;
    left_ = true;
    stopEverything();
}

}  // namespace lark
