/*
 * Shared play of the tile word builders: a tap moves a tile from its row to the next slot or out
 * of the word, and each change rebuilds `word`, `wordScore` and the readiness the game shows.
 * `poradi` and `current` move together, with `current` staying one more than the number of tiles
 * in `poradi`. Subclasses give the length bonus, the readiness display, tile acceptance, booking
 * and the clock step. `resetBoard` makes the clock, which runs only between `startClock` and
 * `stopClock`.
 */
#include "games/letter_building/WordBuilderGame.h"

#include <algorithm>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/display/Stage.h"
#include "shared/dictionary/Words1Holder.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/WordCheck.h"
#include "shared/sounds/PlaceSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

namespace {
// Start offset handed to each place sound played when tiles leave the word.
constexpr double kPlaceSoundStartMs = 100;
}

WordBuilderGame::WordBuilderGame(int tiles, double dimAlpha) : tiles_(tiles), dimAlpha_(dimAlpha) {
    // Fields are published by name for timeline and root scripts; `tm` reads as an empty value
    // until `resetBoard` makes it, and writes to it are ignored.
    expose("word", word);
    expose("current", current);
    expose("wordScore", wordScore);
    expose("score", score);
    expose("found", found);
    expose("vowels", vowels);
    expose("limit", limit);
    expose("gameMode", gameMode);
    exposeGetSet("tm", [this] { return tm ? rt::Value(tm) : rt::Value(); }, [](const rt::Value&) {});
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &WordBuilderGame::onRemovedFromStage);
}

std::string WordBuilderGame::letterOf(const rt::MovieClipPtr& t) {
    auto tf = t ? t->child<rt::TextField>("tf_letter") : nullptr;
    return tf ? tf->text() : std::string();
}

double WordBuilderGame::getPoints(const std::string& letter) { return LetterPointsTable::english().points(letter); }

std::string WordBuilderGame::getLetteren() { return LetterFrequencyTable::english().draw(); }

bool WordBuilderGame::relaxed() const {
    auto* root = MainTimeline::of(*this);
    return root && root->getRelax();
}

const WordList& WordBuilderGame::words1() const {
    auto holder = child<Words1Holder>("words");
    // A missing holder, or a holder without a list, yields the shared fallback list, so callers
    // always get a reference.
    return holder && holder->words1 ? *holder->words1 : LetterGameClips::noWords();
}

bool WordBuilderGame::isFound(const std::string& w) const {
    return std::find(a_words.begin(), a_words.end(), w) != a_words.end();
}

double WordBuilderGame::valueOf(const std::vector<rt::MovieClipPtr>& letters) const {
    double sum = 0;
    // Example: tiles worth 1, 1 and 3 give 5 plus `lengthBonus(3)`.
    for (const auto& t : letters) sum += getPoints(letterOf(t));
    return sum + lengthBonus(static_cast<int>(letters.size()));
}

bool WordBuilderGame::checkWord() { return WordCheck::anyCase(word, words1(), LetterGameClips::words2(*this)); }

void WordBuilderGame::showCurrent() {
    setTextIf(tf_current(), wordScore == 0 ? std::string() : "+" + LetterGameClips::number(wordScore));
}

void WordBuilderGame::resetBoard() {
    current = 1;
    word.clear();
    score = 0;
    found = 0;
    a_words.clear();
    wordScore = 0;
    // A fresh 1000 ms clock, not started and with no handler yet; `startClock` adds both.
    tm = std::make_shared<rt::Timer>(1000);
    vowels = 0;
    poradi.clear();
}

// ---- wiring ----

void WordBuilderGame::wireTiles() {
    // Tile numbers run from 1 to `tiles_`, and a missing tile is skipped. The home place is read
    // here, so this must run while every tile stands in its row, because `inRow` compares a tile's
    // y against `posY`.
    for (int i = 1; i <= tiles_; ++i) {
        auto t = tile(i);
        if (!t) continue;
        t->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordBuilderGame::typeLetter);
        t->buttonMode = true;
        // Without this, a press could target a child such as `tf_letter` or `mcX` instead of the
        // tile, and `typeLetter` would not move the tile.
        t->setMouseChildren(false);
        t->set("posY", rt::Value(t->y()));
        t->set("posX", rt::Value(t->x()));
        t->addEventListener(rt::MouseEvent::ROLL_OVER, this, &WordBuilderGame::showX);
        t->addEventListener(rt::MouseEvent::ROLL_OUT, this, &WordBuilderGame::removeX);
    }
}

void WordBuilderGame::startClock() {
    if (!tm) return;
    tm->addEventListener(rt::TimerEvent::TIMER, this, &WordBuilderGame::countdown);
    tm->start();
}

void WordBuilderGame::stopClock() {
    if (!tm) return;
    tm->removeEventListener(rt::TimerEvent::TIMER, this, &WordBuilderGame::countdown);
    tm->stop();
}

void WordBuilderGame::removeListeners() {
    stopClock();
    // Only the press handler is taken off the tiles; the roll-over marks stay wired.
    TweenEngine::removeAllTweens();
    for (int i = 1; i <= tiles_; ++i)
        if (auto t = tile(i)) t->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordBuilderGame::typeLetter);
}

void WordBuilderGame::onRemovedFromStage(rt::Event& e) {
    // Events whose target is another object are ignored, so only the game's own removal stops the
    // clock and the tile tweens.
    if (e.target.get() != this) return;
    stopClock();
    for (int i = 1; i <= tiles_; ++i)
        if (auto t = tile(i)) TweenEngine::removeTweens(rt::Value(t));
}

// ---- the word ----

void WordBuilderGame::typeLetter(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    if (!t) return;
    // A tile in its row goes to the next slot if the game accepts it. Any other tile, whether in
    // the word or still flying, is taken out of the word if it is there, and is sent home.
    if (inRow(*t)) {
        if (acceptTile()) createWord(t);
        return;
    }
    findInWord(t);
    deleteLetter(t);
}

void WordBuilderGame::createWord(const rt::MovieClipPtr& t) {
    // A missing slot leaves the tile where it is, but the tile is still counted into the word.
    if (auto s = slot(static_cast<int>(current)))
        LetterGameTween::to(rt::Value(t), {{"x", s->x()}, {"y", s->y()}}, kTileSeconds);
    current += 1;
    word += letterOf(t);
    poradi.push_back(t);
    wordScore = valueOf(poradi);
    showCurrent();
    showReadiness(checkWord(), isFound(word));
}

void WordBuilderGame::findInWord(const rt::MovieClipPtr& t) {
    auto it = std::find(poradi.begin(), poradi.end(), t);
    if (it != poradi.end()) posun(static_cast<std::size_t>(it - poradi.begin()));
}

void WordBuilderGame::posun(std::size_t index) {
    // Example: with tiles A B C D and index 1, D flies to C's place and C flies to B's, then B is
    // dropped, leaving A C D and `current` one lower. Each tile takes the position its neighbour
    // has at this moment, so a neighbour still in flight hands over a mid-flight position.
    current -= 1;
    for (std::size_t v = poradi.size() - 1; v > index; --v) {
        const auto& to = poradi[v - 1];
        LetterGameTween::to(rt::Value(poradi[v]), {{"x", to->x()}, {"y", to->y()}}, kTileSeconds);
    }
    poradi.erase(poradi.begin() + static_cast<std::ptrdiff_t>(index));
    newWord();
}

void WordBuilderGame::newWord() {
    word.clear();
    // Only `word` and the readiness are rebuilt here; the value is redone by `deleteLetter`, which
    // `typeLetter` calls after this.
    for (const auto& t : poradi) word += letterOf(t);
    showReadiness(checkWord(), isFound(word));
}

void WordBuilderGame::tweenHome(const rt::MovieClipPtr& t) {
    std::weak_ptr<void> alive = lifeToken();
    LetterGameTween::to(rt::Value(t), {{"x", t->get("posX").toNumber()}, {"y", t->get("posY").toNumber()}},
                        kTileSeconds, alive, [this, t] { hideX(t); });
}

void WordBuilderGame::deleteLetter(const rt::MovieClipPtr& t) {
    LetterGameClips::sendTo(t->child<rt::MovieClip>("mcX"), rt::Value(kMarkOff));
    LetterGameClips::play<PlaceSound>(*this, 1, kPlaceSoundStartMs);
    // When called from `typeLetter`, `poradi` no longer holds this tile, so the new value covers
    // only the remaining letters.
    wordScore = valueOf(poradi);
    showCurrent();
    tweenHome(t);
}

void WordBuilderGame::showX(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    auto first = slot(1);
    if (t && first && t->y() == first->y()) LetterGameClips::sendTo(t->child<rt::MovieClip>("mcX"), rt::Value(kMarkOn));
}

void WordBuilderGame::removeX(rt::Event* e) {
    auto t = e ? std::dynamic_pointer_cast<rt::MovieClip>(e->target) : nullptr;
    if (t) LetterGameClips::sendTo(t->child<rt::MovieClip>("mcX"), rt::Value(kMarkOff));
}

void WordBuilderGame::hideX(const rt::MovieClipPtr& t) {
    if (t) LetterGameClips::sendTo(t->child<rt::MovieClip>("mcX"), rt::Value(kMarkOff));
}

void WordBuilderGame::erase(rt::Event*) { eraseWord(); }

void WordBuilderGame::eraseWord() {
    for (int i = 1; i <= tiles_; ++i) {
        auto t = tile(i);
        if (!t) continue;
        LetterGameTween::to(rt::Value(t), {{"x", t->get("posX").toNumber()}, {"y", t->get("posY").toNumber()}},
                            kTileSeconds);
        LetterGameClips::sendTo(t->child<rt::MovieClip>("mcX"), rt::Value(kMarkOff));
    }
    if (current > 1) LetterGameClips::play<PlaceSound>(*this, 1, kPlaceSoundStartMs);
    poradi.clear();
    current = 1;
    word.clear();
    if (auto tick = mcTick()) tick->setAlpha(dimAlpha_);
    wordScore = 0;
    setTextIf(tf_current(), "");
}

}  // namespace lark
