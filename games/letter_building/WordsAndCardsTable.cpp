/*
 * Runs the card table: kColumns columns, each a face-up top card over `kolik` face-down tiles,
 * whose open letters the player clicks into a word. Each column keeps its current open card in
 * "mc" and the num of its last used card in "removed"; `letters` holds the open cards' letters and
 * `selected` the clicked cards in word order. leaveAndReveal turns up the card beneath each used
 * card into a `turned` list, which dealVowels then rewrites against the vowels left in `letters`,
 * so it follows a word's leaveAndReveal calls. The clicks, erase and joker do nothing while
 * allowPlay is false.
 */
#include "games/letter_building/WordsAndCardsTable.h"

#include <algorithm>
#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/value/Math.h"
#include "shared/letters/LetterFrequencyTable.h"
#include "shared/letters/LetterPointsTable.h"
#include "shared/letters/VowelRule.h"
#include "shared/sounds/ClickSoundWS.h"
#include "shared/sounds/JokerSound2.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

namespace {
constexpr double kCardsSoundVolume = 0.6;
constexpr double kCardRise = 100, kScoreRise = 20, kCardLeaveSeconds = 0.5;
constexpr double kJokerFlipSeconds = 0.2, kJokerTurnSeconds = 0.3;
constexpr int kTopFewestVowels = 2, kTopMostVowels = 3;

// A card's colour is the frame of the clip "bc" inside its face clip "bc"; the result is null when
// the card or either clip is missing.
rt::MovieClipPtr colourClip(const rt::MovieClipPtr& card) {
    auto face = card ? card->child<rt::MovieClip>("bc") : nullptr;
    return face ? face->child<rt::MovieClip>("bc") : nullptr;
}
}  // namespace

// ---- cards ----

std::string WordsAndCardsTable::letterOf(const rt::MovieClipPtr& card) {
    auto tf = card ? card->child<rt::TextField>("tf_letter") : nullptr;
    return tf ? tf->text() : std::string();
}

void WordsAndCardsTable::setLetter(const rt::MovieClipPtr& card, const std::string& letter) {
    if (card) setTextIf(card->child<rt::TextField>("tf_letter"), letter);
}

int WordsAndCardsTable::colourOf(const rt::MovieClipPtr& card) { return LetterGameClips::frameOf(colourClip(card)); }

void WordsAndCardsTable::setColour(const rt::MovieClipPtr& card, double colour) {
    LetterGameClips::sendTo(colourClip(card), rt::Value(colour));
}

bool WordsAndCardsTable::faceDown(const rt::MovieClipPtr& card) {
    // A card counts as face down while its "blocker" child is visible; a card without a blocker
    // counts as face up.
    auto back = card ? card->getChildByName("blocker") : nullptr;
    return back && back->visible();
}

void WordsAndCardsTable::setFaceDown(const rt::MovieClipPtr& card, bool down) {
    if (card) showIf(card->getChildByName("blocker"), down);
}

void WordsAndCardsTable::highlight(const rt::MovieClipPtr& card, bool on) {
    // The selection look goes to two clips inside the colour clip, its own "bc" and "symbol", and
    // to the letter's text colour; turning it off restores kNormal and kNormalText.
    auto colour = colourClip(card);
    LetterGameClips::sendTo(colour ? colour->child<rt::MovieClip>("bc") : nullptr, rt::Value(on ? kSelected : kNormal));
    if (colour) LetterGameClips::sendTo(colour->child<rt::MovieClip>("symbol"), rt::Value(on ? kSelected : kNormal));
    if (auto tf = card ? card->child<rt::TextField>("tf_letter") : nullptr) tf->setTextColor(on ? kSelectedText : kNormalText);
}

// Math.random lies in [0, 1), so ceil(x * 4) gives 1 to 4, and the max turns a draw of exactly 0
// into 1; for example, 0.6 gives ceil(2.4) = 3.
double WordsAndCardsTable::drawColour() { return std::max(1.0, std::ceil(rt::Math::random() * 4)); }

std::string WordsAndCardsTable::getLetteren() { return LetterFrequencyTable::english().draw(); }

double WordsAndCardsTable::getPointsen(const std::string& letter) { return LetterPointsTable::english().points(letter); }

bool WordsAndCardsTable::jeSamohl(const std::string& letter) { return VowelRule::isVowel(letter); }

// ---- building the table ----

void WordsAndCardsTable::initFirstLetters() {
    // Redraws all `total` letters until 2 or 3 of them are vowels, since jeSamohl's bool adds 0 or
    // 1 per letter. With total 4, A, T, E, R (2 vowels) and A, E, I, R (3) are kept, while A, E,
    // I, O (4) or T, R, S, N (0) is redrawn.
    int vowels = 0;
    do {
        firstLetters.clear();
        vowels = 0;
        for (int i = 0; i < static_cast<int>(total); ++i) {
            firstLetters.push_back(getLetteren());
            vowels += jeSamohl(firstLetters.back());
        }
    } while (vowels < kTopFewestVowels || vowels > kTopMostVowels);
}

void WordsAndCardsTable::initCollumns() {
    // firstLetters is indexed by column, so `total` must be at least kColumns.
    initFirstLetters();
    for (int i = 1; i <= kColumns; ++i) {
        auto h = column(i);
        auto top = h ? h->child<LetterStack>("b1") : nullptr;
        if (!top) continue;
        // prevY and odstupY restart for each column, so every column stacks its tiles from y = 0
        // in steps of origOdstup: tile1 at origOdstup, tile2 at twice that, and so on.
        prevY = 0;
        odstupY = origOdstup;
        top->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsTable::clickTile);
        top->buttonMode = true;
        top->setMouseChildren(false);
        // num gives a card's depth in its column: the top card is 1 and tile s is s + 1.
        // leaveAndReveal uses it to find the card beneath and to spot the last one.
        top->set("num", rt::Value(1));
        top->set("sloupec", rt::Value(i));
        setLetter(top, firstLetters[static_cast<std::size_t>(i - 1)]);
        // "mc" names the column's current open card; clicks on the column's face-down cards are
        // redirected to it.
        h->set("mc", rt::Value(top));
        setColour(top, drawColour());
        // A "removed" value of 0 marks a column from which no card has been used yet.
        h->set("removed", rt::Value(0));
        std::vector<rt::MovieClipPtr> built{top};
        // Only the top card enters `letters` here; the face-down tiles join the pool when they are
        // turned up.
        letters.push_back(letterOf(top));
        for (int s = 1; s <= static_cast<int>(kolik); ++s) {
            auto c = std::make_shared<LetterStack>();
            h->addChild(c);
            c->set("num", rt::Value(s + 1));
            c->setName("tile" + std::to_string(s));
            c->setY(prevY + odstupY);
            prevY = c->y();
            setFaceDown(c, true);
            c->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordsAndCardsTable::clickTile);
            c->buttonMode = true;
            c->setMouseChildren(false);
            c->set("sloupec", rt::Value(i));
            // Face-down tiles carry this letter until leaveAndReveal gives them a drawn one as
            // they turn up.
            setLetter(c, "O");
            built.push_back(c);
        }
        setFaceDown(top, false);
        h->addChild(top);
        // Every card is re-added from the deepest tile back to the top card, so the top card is
        // added last; on the way, each card's back clip "styl" is sent to frame `styl`.
        for (auto it = built.rbegin(); it != built.rend(); ++it) {
            if (auto back = (*it)->child<rt::MovieClip>("blocker")) {
                auto mid = back->child<rt::MovieClip>("card");
                auto inner = mid ? mid->child<rt::MovieClip>("card") : nullptr;
                LetterGameClips::sendTo(inner ? inner->child<rt::MovieClip>("styl") : nullptr, rt::Value(styl));
            }
            h->addChild(*it);
        }
        // startClock is virtual and is called inside the column loop, once for each column built.
        startClock();
    }
}

// ---- the word ----

void WordsAndCardsTable::clickTile(rt::Event* e) {
    // Clicks count only while allowPlay is true. Each accepted click clears the word, score, combo
    // and bar label, then rebuilds them all from `selected` below.
    if (!allowPlay.toBoolean()) return;
    setTextIf(tf(), "");
    comboCount = 1;
    currentScore = 0;
    auto bar = barva();
    if (bar) setTextIf(bar->child<rt::TextField>("tf"), "");
    auto m = e ? std::dynamic_pointer_cast<LetterStack>(e->target) : nullptr;
    if (!m) return;
    // A face-down card stands for its column: the click goes to the column's open card in "mc", so
    // clicking anywhere on a stack picks that card.
    if (faceDown(m)) {
        auto h = column(m->get("sloupec").toInt());
        m = h ? h->get("mc").as<LetterStack>() : nullptr;
        if (!m) return;
    }
    highlight(m, true);
    LetterGameClips::play<ClickSoundWS>(*this, kCardsSoundVolume);
    // Clicking a card already chosen unselects it wherever it sits, and the later letters close
    // up; with S, E, A chosen, clicking E again leaves SA.
    auto it = std::find(selected.begin(), selected.end(), m);
    if (it == selected.end()) {
        selected.push_back(m);
    } else {
        highlight(m, false);
        selected.erase(it);
    }
    showIf(bar, !selected.empty());
    std::string word;
    // The first card's colour becomes bonusColor and the bar's colour, and each later card of that
    // colour adds 1 to comboCount. Cards coloured 2, 3, 2, 2 give comboCount 3, shown as "3X";
    // with no match, comboCount stays 1 and the label stays empty.
    for (std::size_t k = 0; k < selected.size(); ++k) {
        const auto& card = selected[k];
        if (k == 0) {
            bonusColor = colourOf(card);
            if (bar) {
                auto face = bar->child<rt::MovieClip>("bc");
                LetterGameClips::sendTo(face ? face->child<rt::MovieClip>("bc") : nullptr, rt::Value(bonusColor));
            }
        } else if (colourOf(card) == bonusColor) {
            comboCount += 1;
        }
        word += letterOf(card);
        // currentScore is the plain sum of the letters' points; the label below shows wordValue()
        // rather than this sum.
        currentScore += getPointsen(letterOf(card));
    }
    setTextIf(tf(), word);
    setTextIf(tf_current(), LetterGameClips::number(wordValue()) + "+");
    if (comboCount > 1 && bar) setTextIf(bar->child<rt::TextField>("tf"), LetterGameClips::number(comboCount) + "X");
    // The score label is hidden and Submit dimmed to alfa first, so both come back only when
    // checkWord accepts the rebuilt word.
    if (auto b = mcSubmit()) b->setAlpha(alfa);
    showIf(tf_current(), false);
    if (checkWord(word)) {
        if (auto t = tf_current()) {
            t->setY(scoreY);
            t->setVisible(true);
        }
        if (auto b = mcSubmit()) b->setAlpha(1);
    }
}

void WordsAndCardsTable::erasee(rt::Event*) {
    // The click sound plays even while allowPlay is false, because only eraseWord checks that
    // flag.
    LetterGameClips::play<ClickSoundWS>(*this, kCardsSoundVolume);
    eraseWord();
}

void WordsAndCardsTable::eraseWord(rt::Event*) {
    if (!allowPlay.toBoolean()) return;
    // Unhighlighting comes before the clear, since the cards would otherwise keep the selected
    // look after `selected` forgets them.
    for (const auto& card : selected) highlight(card, false);
    currentScore = 0;
    comboCount = 1;
    setTextIf(tf(), "");
    selected.clear();
    showIf(barva(), false);
    setTextIf(tf_current(), "");
    if (auto b = mcSubmit()) b->setAlpha(alfa);
}

// ---- cards leaving and turning ----

void WordsAndCardsTable::leaveAndReveal(const std::shared_ptr<LetterStack>& used,
                                        std::vector<std::shared_ptr<LetterStack>>& turned) {
    // Only one copy of the used card's letter leaves `letters`, so with two open E's, one E stays
    // in the pool.
    auto at = std::find(letters.begin(), letters.end(), letterOf(used));
    if (at != letters.end()) letters.erase(at);
    auto h = column(used->get("sloupec").toInt());
    const double n = used->get("num").toNumber();
    if (h) h->set("removed", rt::Value(n));
    // A num above kolik marks the column's last tile: it is hidden at once, with no animation and
    // nothing turned, and the column is left empty. With kolik 5, b1 (num 1) reveals tile1, while
    // tile5 (num 6) is the last card.
    if (n > kolik) {
        used->setVisible(false);
        return;
    }
    std::weak_ptr<void> alive = lifeToken();
    // The used card rises 100 and fades over 0.5 s before hideCard hides it; the score label rises
    // 20 over the same time.
    LetterGameTween::to(rt::Value(used), {{"y", used->y() - kCardRise}, {"alpha", 0}}, kCardLeaveSeconds, alive,
                        [this, used] { hideCard(used); });
    if (auto t = tf_current()) LetterGameTween::to(rt::Value(t), {{"y", t->y() - kScoreRise}}, kCardLeaveSeconds);
    // The card beneath is found by the used card's num, because tile n holds num n + 1.
    auto next = h ? h->child<LetterStack>("tile" + LetterGameClips::number(n)) : nullptr;
    if (!next) return;
    // Re-adding the revealed card and then the used one keeps the used card added last while it
    // rises away.
    h->addChild(next);
    h->addChild(used);
    setFaceDown(next, false);
    h->set("mc", rt::Value(next));
    setColour(next, drawColour());
    // The revealed card gets a random colour and letter at once; dealVowels may overwrite the
    // letter afterwards.
    setLetter(next, getLetteren());
    turned.push_back(next);
}

void WordsAndCardsTable::hideCard(const rt::MovieClipPtr& card) {
    if (card) card->setVisible(false);
    // Each finished leave animation puts the score label back at scoreY and empties it.
    if (auto t = tf_current()) {
        t->setY(scoreY);
        t->setText("");
    }
}

void WordsAndCardsTable::dealVowels(const std::vector<std::shared_ptr<LetterStack>>& turned) {
    int e = 0;
    // e counts the vowels among the open letters left after the used ones were removed and before
    // the turned cards join.
    for (const auto& l : letters) e += jeSamohl(l);
    // r is 1 or 2, and 2 deals one extra vowel.
    const int r = static_cast<int>(std::max(1.0, std::ceil(rt::Math::random() * 2)));
    std::vector<std::string> deal;
    // Draws a consonant for every turned card, redrawing any vowel.
    auto consonants = [&] {
        for (std::size_t j = 0; j < turned.size(); ++j) {
            std::string l;
            do l = getLetteren();
            while (jeSamohl(l));
            if (deal.size() <= j) deal.resize(j + 1);
            deal[j] = l;
        }
    };
    // vowelAt(k) puts a vowel on turned card k, replacing its consonant; the five vowels are
    // shuffled on each call, so two calls can deal the same vowel.
    auto vowelAt = [&](std::size_t k) {
        std::vector<std::string> five{"A", "E", "I", "O", "U"};
        LetterGameClips::shuffle(five);
        if (deal.size() <= k) deal.resize(k + 1);
        deal[k] = five[k];
    };
    // Fewer open vowels mean more dealt vowels: e = 0 gives 2 or 3, e = 1 gives 1 or 2, e = 2
    // gives 0 or 1, and e = 3 gives none. With e = 1, r = 2 and three turned cards, cards 0 and 1
    // get vowels and card 2 a consonant. From 4 up, the deal stays empty and the letters from
    // leaveAndReveal stand.
    switch (e) {
    case 0:
        consonants();
        vowelAt(0);
        vowelAt(1);
        if (r == 2) vowelAt(2);
        break;
    case 1:
        consonants();
        vowelAt(0);
        if (r == 2) vowelAt(1);
        break;
    case 2:
        consonants();
        if (r == 2) vowelAt(0);
        break;
    case 3:
        consonants();
        break;
    default:
        break;
    }
    // When more vowels were placed than cards turned, deal is longer than turned and its extra
    // entries go unused; every turned letter then joins `letters`.
    for (std::size_t j = 0; j < turned.size(); ++j) {
        if (!deal.empty()) setLetter(turned[j], deal[j]);
        letters.push_back(letterOf(turned[j]));
    }
    showIf(barva(), false);
    // selected is cleared here without unhighlighting its cards.
    selected.clear();
    currentScore = 0;
    comboCount = 1;
    setTextIf(tf(), "");
}

// ---- the joker ----

std::shared_ptr<LetterStack> WordsAndCardsTable::openCard(int i) const {
    // Returns the column's first face-up, visible card, checking b1 and then tile1 up to tile
    // kolik; the result is null when no card qualifies.
    auto h = column(i);
    if (!h) return nullptr;
    auto top = h->child<LetterStack>("b1");
    if (top && !faceDown(top) && top->visible()) return top;
    for (int s = 1; s <= static_cast<int>(kolik); ++s) {
        auto c = h->child<LetterStack>("tile" + std::to_string(s));
        if (c && !faceDown(c) && c->visible()) return c;
    }
    return nullptr;
}

void WordsAndCardsTable::randomletters(rt::Event*) {
    // The joker needs both flags. allowJoker then stays false until jokerFinished, after both 0.3
    // s button turns.
    if (!allowPlay.toBoolean() || !allowJoker.toBoolean()) return;
    eraseWord();
    // New first letters are drawn and the pool is rebuilt from them, so the open cards again hold
    // 2 or 3 vowels when every column still has one; a column with no open card skips its letter.
    initFirstLetters();
    letters.clear();
    std::weak_ptr<void> alive = lifeToken();
    for (int i = 1; i <= kColumns; ++i) {
        auto open = openCard(i);
        if (!open) continue;
        setLetter(open, firstLetters[static_cast<std::size_t>(i - 1)]);
        letters.push_back(letterOf(open));
        setFaceDown(open, true);
        // The empty tween only waits 0.2 s, after which showCard turns the card face up again with
        // its new letter.
        LetterGameTween::to(rt::Value(open), {}, kJokerFlipSeconds, alive, [this, open] { showCard(open); });
        setColour(open, drawColour());
    }
    // jokers drops by one; jokerBack hides the button once the count is 0.
    jokers -= 1;
    showIf(tf_current(), true);
    LetterGameClips::play<JokerSound2>(*this, kCardsSoundVolume);
    allowJoker = rt::Value(false);
    if (auto t = tf_current()) {
        t->setText("NEW CARDS!");
        // Stopping the label's tweens keeps a rise started by leaveAndReveal from carrying the
        // "NEW CARDS!" text away from scoreY.
        TweenEngine::removeTweens(rt::Value(t));
        t->setY(scoreY);
    }
    if (auto b = btnNew())
        LetterGameTween::to(rt::Value(b), {{"scaleX", 0}}, kJokerTurnSeconds, alive, [this, b] { jokerBack(b); });
}

void WordsAndCardsTable::showCard(const rt::MovieClipPtr& card) { setFaceDown(card, false); }

void WordsAndCardsTable::jokerBack(const rt::MovieClipPtr& button) {
    if (!button) return;
    // The count label reads like "2X"; at 0 the button is hidden but still runs its turn back and
    // frees the joker.
    if (jokers == 0) button->setVisible(false);
    setTextIf(button->child<rt::TextField>("tf"), LetterGameClips::number(jokers) + "X");
    std::weak_ptr<void> alive = lifeToken();
    LetterGameTween::to(rt::Value(button), {{"scaleX", 1}}, kJokerTurnSeconds, alive, [this] { jokerFinished(); });
}

void WordsAndCardsTable::jokerFinished() {
    // Clears the "NEW CARDS!" text and any word text, then allows the joker again.
    setTextIf(tf_current(), "");
    setTextIf(tf(), "");
    allowJoker = rt::Value(true);
}

}  // namespace lark
