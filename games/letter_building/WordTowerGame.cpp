/*
 * Runs the word tower from frame 1: setUp resets the state, wires the buttons, then shows the save
 * dialog for a valid stored tower or calls generateFirst. Both routes end in buildMap, which hands
 * each cell to fillCell. The saved flag, set before loadGame, decides whether cells come from
 * stored codes or from new draws. samohlasky counts the vowels among playable tiles: tileTaken and
 * renewLetter lower it, and checkSamohlasky raises it as it draws. saveGame turns the grid into
 * cell codes for the root's store.
 */
#include "games/letter_building/WordTowerGame.h"

#include <cmath>

#include "games/letter_building/LetterGameClips.h"
#include "games/letter_building/LetterGameTween.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shared/letters/VowelRule.h"
#include "shared/sounds/StoneHit.h"
#include "shared/sounds/clickSound.h"
#include "shared/stageclips/ClipAccess.h"
#include "shared/tween/TweenEngine.h"

namespace lark {

RT_SYMBOL_AS(WordTowerGame, "_53_game_53_1073");

namespace {
// generateFirst redraws the whole first row until exactly this many of its letters are vowels.
constexpr int kTowerFirstRowVowels = 2;
constexpr double kTowerDropSeconds = 0.3;
constexpr double kTowerHelpSeconds = 0.5;
// In randomLetters, with 70 tiles, 59 removed still forces a balanced draw, while 60 removed lets
// any draw stand.
constexpr double kTowerMixKeepsAnyBelow = 10;  // with this many tiles left or fewer any mix draw stands
// checkSamohlasky draws from these six when fewer than two vowels are playable.
constexpr const char* kTowerVowels = "AEIOUY";
}  // namespace

WordTowerGame::WordTowerGame() {
    expose("samohlasky", samohlasky);
    expose("vowels", vowels);
    expose("skips", skips);
    expose("saved", saved);
    method("loadGame", [this](const rt::Args&) {
        loadGame();
        return rt::Value();
    });
    method("generateFirst", [this](const rt::Args&) {
        generateFirst();
        return rt::Value();
    });
    addFrameScript(1, [this] { setUp(); });
}

rt::Value WordTowerGame::stored(const std::string& key) const {
    auto* root = MainTimeline::of(*this);
    return root && root->savedGames ? root->savedGames->data()->get(key) : rt::Value();
}

// Accepts the number 0 or 1, or a letter A–Z followed by a digit 1–4, such as "K3"; "k3", "K5" and
// "K" fail.
bool WordTowerGame::validCell(const rt::Value& code) {
    if (code.isNumber()) return code.number() == 0 || code.number() == 1;
    if (!code.isString()) return false;
    const std::string& s = code.string();
    return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= '1' && s[1] <= '4';
}

// All 10 rows must be arrays of exactly 7 valid codes. A score or skips that is not a number
// becomes NaN and fails isfinite. The score must exceed 0 and skips must be a whole number from 0
// to 3, so 1.5 skips rejects the save.
bool WordTowerGame::validSave(const rt::Value& board, const rt::Value& score, const rt::Value& skips) {
    auto rows = board.asArray();
    if (!rows || rows->length() != kRows) return false;
    for (const auto& row : rows->items()) {
        auto cells = row.asArray();
        if (!cells || cells->length() != kColumns) return false;
        for (const auto& c : cells->items())
            if (!validCell(c)) return false;
    }
    const double s = score.isNumber() ? score.number() : NAN;
    const double k = skips.isNumber() ? skips.number() : NAN;
    return std::isfinite(s) && s > 0 && std::isfinite(k) && k >= 0 && k <= kSkips && k == std::floor(k);
}

bool WordTowerGame::savedTowerWaiting() const {
    return validSave(stored("wordtower"), stored("wordtower_score"), stored("wordtower_skips"));
}

void WordTowerGame::showSkips() {
    if (auto b = btnMix()) setTextIf(b->child<rt::TextField>("tf_skip"), "SKIPS " + LetterGameClips::number(skips));
}

// map starts as 10 rows of 7 codes of 1, with skips at 3 and saved false, before any board is
// built.
void WordTowerGame::setUp() {
    spacer = 2;
    map.assign(kRows, std::vector<rt::Value>(kColumns, rt::Value(1)));
    score = removed = currentScore = 0;
    bColor = combo = 1;
    word.clear();
    skips = kSkips;
    all.clear();
    retez.clear();
    firstLetters.clear();
    newLetters.clear();
    saved = rt::Value(false);
    if (auto b = bc()) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TileRowWordGame*>(this), &TileRowWordGame::erase);
    removeKostky();
    listenForKeys();
    for (const auto& b : {btnExit(), btnSubmit()}) {
        if (!b) continue;
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TileRowWordGame*>(this), &TileRowWordGame::submitGame);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    if (auto b = btnHide()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, static_cast<TileRowWordGame*>(this), &TileRowWordGame::hidePoints);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    if (auto b = btnMix()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerGame::mix);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    showSkips();
    if (auto b = btnHelp()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerGame::showHelp);
        b->buttonMode = true;
        b->setMouseChildren(false);
    }
    LetterGameClips::playFrom(efekt(), rt::Value("fade"));
    // The banner takes no mouse input, so taps reach what lies beneath it.
    if (auto c = mcCombo()) {
        c->setMouseEnabled(false);
        c->setMouseChildren(false);
    }
    setTextIf(tf_total(), "0");
    if (auto b = btnSave()) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerGame::saveGame);
        b->buttonMode = true;
        b->setMouseChildren(false);
        // Stays hidden until loadGame shows it.
        b->setVisible(false);
    }
    auto* root = MainTimeline::of(*this);
    // The dialog is offered only with a valid stored tower, a root, no multiplayer turn and no
    // challenge. The mute button stays hidden until the dialog's choice shows it again.
    if (savedTowerWaiting() && root && root->multiplayer != 1 && !root->challenge) {
        showIf(dialogSave(), true);
        LetterGameClips::showMute(*this, false);
    } else {
        showIf(dialogSave(), false);
        generateFirst();
    }
}

// Redraws all 7 letters until exactly two are vowels, so samohlasky enters buildMap at 2, matching
// row 0, the first playable row.
void WordTowerGame::generateFirst() {
    do {
        samohlasky = 0;
        firstLetters.clear();
        for (int i = 0; i < kColumns; ++i) {
            firstLetters.push_back(getLetteren());
            if (VowelRule::isVowel(firstLetters.back())) samohlasky += 1;
        }
    } while (samohlasky != kTowerFirstRowVowels);
    buildMap();
}

// A saved, non-empty string code splits into a letter and a colour f, hides the lock and counts a
// vowel: "E2" gives E, f "2" and samohlasky + 1. Otherwise a fresh tower takes row 0 from
// firstLetters and draws the other rows, a saved numeric code keeps its text, and f gets a new
// colour.
void WordTowerGame::fillCell(const std::shared_ptr<Tile53>& tile, int row, int column, const rt::Value& code) {
    if (saved.toBoolean() && code.isString() && !code.string().empty()) {
        const std::string letter = rt::str::substring(code.string(), 0, 1);
        setTextIf(tile->tf_letter(), letter);
        tile->set("f", rt::Value(rt::str::substring(code.string(), 1)));
        showIf(tile->mclock(), false);
        if (VowelRule::isVowel(letter)) samohlasky += 1;
        return;
    }
    if (!saved.toBoolean()) {
        const bool first = row == 0 && static_cast<std::size_t>(column) < firstLetters.size();
        setTextIf(tile->tf_letter(), first ? firstLetters[static_cast<std::size_t>(column)] : getLetteren());
    }
    tile->set("f", rt::Value(drawColour()));
}

// Keeps the playable vowel count near 2–3. Below 2 a vowel is forced and counted; above 3 draws
// repeat until a consonant comes; otherwise any letter is taken and counted if it is a vowel. At 3
// a drawn vowel makes 4, so the next call forces a consonant.
void WordTowerGame::checkSamohlasky(const std::shared_ptr<Tile53>& tile) {
    std::string letter;
    if (samohlasky < 2) {
        letter = std::string(1, kTowerVowels[static_cast<int>(std::floor(6 * rt::Math::random())) % 6]);
        samohlasky += 1;
    } else if (samohlasky > 3) {
        do letter = getLetteren();
        while (VowelRule::isVowel(letter));
    } else {
        letter = getLetteren();
        if (VowelRule::isVowel(letter)) samohlasky += 1;
    }
    setTextIf(tile->tf_letter(), letter);
}

// The taken vowel leaves the playable set before explode opens the tile beneath it.
void WordTowerGame::tileTaken(const std::shared_ptr<Tile53>& tile) {
    if (VowelRule::isVowel(letterOf(tile))) samohlasky -= 1;
    explode(tile);
}

// A tile on the last row returns before its effect plays. Otherwise the tile directly below it
// gets a letter from checkSamohlasky and loses its lock; for example, row 3 column 5 opens
// grid[4][5].
void WordTowerGame::explode(const std::shared_ptr<Tile53>& tile) {
    const int row = tile->get("posY").toInt(), col = tile->get("posX").toInt();
    if (row + 1 >= static_cast<int>(grid.size())) return;
    LetterGameClips::playFrom(tile->efekt(), rt::Value(2));
    if (col < 0 || static_cast<std::size_t>(col) >= grid[static_cast<std::size_t>(row + 1)].size()) return;
    auto below = grid[static_cast<std::size_t>(row + 1)][static_cast<std::size_t>(col)];
    checkSamohlasky(below);
    setLetter(below, letterOf(below));
    showIf(below->mclock(), false);
}

// The old vowel is taken off before the new draw adds its own, so the count follows the swap.
void WordTowerGame::renewLetter(const std::shared_ptr<Tile53>& tile) {
    if (VowelRule::isVowel(letterOf(tile))) samohlasky -= 1;
    checkSamohlasky(tile);
    setLetter(tile, letterOf(tile));
}

// With skips left, this erases the word, plays the banner's "new" notice and redraws only tiles
// with no visible lock and a non-zero scaleX. At 0 skips the button hides.
void WordTowerGame::mix(rt::Event*) {
    if (skips == 0) return;
    LetterGameClips::play<clickSound>(*this, 1);
    erase();
    LetterGameClips::play<StoneHit>(*this, 1);
    LetterGameClips::playFrom(mcCombo(), rt::Value("new"));
    newLetters.clear();
    for (const auto& t : all)
        if (!(t->mclock() && t->mclock()->visible()) && t->scaleX() != 0) newLetters.push_back(t);
    randomLetters();
    skips -= 1;
    showSkips();
    if (skips == 0) showIf(btnMix(), false);
}

void WordTowerGame::randomLetters() {
    // Fixed before drawing, so a late mix keeps its first draw whatever its vowels.
    const bool balance = removed < static_cast<double>(all.size()) - kTowerMixKeepsAnyBelow;
    do {
        vowels = 0;
        for (const auto& t : newLetters) {
            const std::string l = getLetteren();
            setLetter(t, l);
            t->set("f", rt::Value(drawColour()));
            LetterGameClips::sendTo(t->bc(), rt::Value(colourOf(t)));
            if (LetterGameClips::isPlainVowel(l)) vowels += 1;
        }
    } while ((vowels < 2 || vowels > 3) && balance);
    // Each redrawn tile keeps its y in py, jumps to 0 and drops back.
    for (const auto& t : newLetters) {
        const double py = t->y();
        t->set("py", rt::Value(py));
        t->setY(0);
        LetterGameTween::to(rt::Value(t), {{"y", py}}, kTowerDropSeconds);
    }
}

// A tile not at kTileScale saves as 0 even if it is locked, and a visible lock saves as 1. Any
// other tile saves as its letter plus its colour number, e.g. K with f 3 becomes "K3".
rt::Value WordTowerGame::cellCode(const Tile53& tile) {
    if (tile.scaleX() != kTileScale) return rt::Value(0);
    auto lock = tile.mclock();
    if (lock && lock->visible()) return rt::Value(1);
    auto tf = tile.tf_letter();
    return rt::Value((tf ? tf->text() : std::string()) + LetterGameClips::number(tile.get("f").toNumber()));
}

// Hands the board, score and skips to the root, then stops listening before going to the menu.
void WordTowerGame::saveGame(rt::Event*) {
    auto board = rt::Array::make();
    for (const auto& row : grid) {
        auto cells = rt::Array::make();
        for (const auto& t : row) cells->push(cellCode(*t));
        board->push(rt::Value(cells));
    }
    auto* root = MainTimeline::of(*this);
    if (root) root->saveWordTower(rt::Value(board), rt::Value(score), rt::Value(skips));
    stopListening();
    if (root) root->gotoAndStop(rt::Value("menu"));
}

// Checks the store again; a bad tower falls back to a fresh one with saved false. Otherwise map
// takes the stored rows, score and skips are restored, the save button appears, and buildMap feeds
// each code to fillCell.
void WordTowerGame::loadGame() {
    const rt::Value board = stored("wordtower");
    if (!validSave(board, stored("wordtower_score"), stored("wordtower_skips"))) {
        saved = rt::Value(false);
        LetterGameClips::showMute(*this, true);
        generateFirst();
        return;
    }
    saved = rt::Value(true);
    auto rows = board.asArray();
    map.clear();
    for (const auto& row : rows->items()) map.push_back(row.asArray()->items());
    score = stored("wordtower_score").toNumber();
    skips = stored("wordtower_skips").toNumber();
    showIf(btnSave(), true);
    showSkips();
    setTextIf(tf_total(), LetterGameClips::number(score));
    buildMap();
    LetterGameClips::showMute(*this, true);
}

void WordTowerGame::showHelp(rt::Event*) {
    auto panel = howto();
    if (!panel) return;
    panel->setY(kHelpShownY);
    panel->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerGame::closeHelp);
    panel->buttonMode = true;
}

// Slides the panel out of sight and removes the tap listener that showHelp added.
void WordTowerGame::closeHelp(rt::Event*) {
    auto panel = howto();
    if (!panel) return;
    LetterGameTween::to(rt::Value(panel), {{"y", kHelpHiddenY}}, kTowerHelpSeconds);
    panel->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordTowerGame::closeHelp);
}

}  // namespace lark
