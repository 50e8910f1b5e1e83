/*
 * Builds a word-search board on a host clip and runs the drag that selects words on it.
 * startWordSearch places the word list at random in a column-first matrix, makes one cell sprite
 * per square plus the word labels, and registers a stage mouse-up listener. Presses and hovers on
 * letter cells set startPoint and endPoint, and the release judges the straight run between them.
 * Hooks let a host supply tiles, read the selection, judge it and hear of finds, in place of
 * getSelectedWord and checkWord. cleanUp removes the board, and detach, also run by the
 * destructor, removes the stage listener.
 */
#include "games/word_search/WordSearchGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "runtime/display/Stage.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// Marks a square no word has taken yet; each such square gets a filler letter once placement ends.
constexpr const char* kEmptyCell = "*";

// The characters of a word, one per UTF-16 unit (one per Latin, Greek or Cyrillic letter).
std::vector<std::string> wordUnits(const std::string& word) {
    std::vector<std::string> out;
    const int n = rt::str::length(word);
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) out.push_back(rt::str::charAt(word, i));
    return out;
}

int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

// Advances the background clip one frame and returns the matching choice, wrapping after the last
// frame. With 4 frames, frame 4 goes to 1 and returns 1, while frame 2 goes to 3 and returns
// chosen + 1.
double WordSearchGrid::stepBackground(rt::MovieClip& bc, double chosen) {
    if (bc.currentFrame() == bc.totalFrames()) {
        bc.gotoAndStop(rt::Value(1));
        return 1;
    }
    bc.nextFrame();
    return chosen + 1;
}

// An undefined value, as in a fresh store, shows frame 1.
double WordSearchGrid::showStoredBackground(const rt::SharedObject& store, const rt::MovieClipPtr& bc) {
    const rt::Value stored = store.data()->get("chosenBc");
    const double chosen = stored.isUndefined() ? 1 : stored.toNumber();
    if (bc) bc->gotoAndStop(rt::Value(chosen));
    return chosen;
}

// Returns 1 when there is no root or no language store.
double WordSearchGrid::listLanguage(const rt::DisplayObject& host) {
    auto* root = MainTimeline::of(host);
    return root && root->myLang ? root->myLang->data()->get("currentLang").toNumber() : 1;
}

// Puts one plain, unfiltered column of labels at y 3000, so they are laid out but not placed among
// the board's squares.
void WordSearchGrid::Settings::parkLabels() {
    labelColumns = 1;
    labelX = 100;
    labelY = 3000;
    labelWidth = 400;
    labelRowGap = 0;
    labelEmbedFonts = false;
    labelAdvanced = false;
    labelFilterSource.clear();
}

rt::TextFormat WordSearchGrid::centred(const std::string& font, double size, std::uint32_t color, bool bold) {
    rt::TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = "center";
    return f;
}

// lifeToken lets the grid tell when its host is gone; hostField and startWordSearch check it
// before touching host_.
WordSearchGrid::WordSearchGrid(rt::MovieClip& host, Settings s, Hooks h)
    : settings(std::move(s)), hooks(std::move(h)), host_(&host), hostLife_(host.lifeToken()) {}

WordSearchGrid::~WordSearchGrid() { detach(); }

rt::TextFieldPtr WordSearchGrid::hostField(const std::string& name) const {
    if (name.empty() || hostLife_.expired()) return nullptr;
    return host_->child<rt::TextField>(name);
}

void WordSearchGrid::startWordSearch() {
    // Does nothing once the host is gone.
    if (hostLife_.expired()) return;
    arr_letters.clear();
    cellPoints_.clear();

    gameSprite = rt::make<rt::Sprite>();
    gameSprite->setName("gameSprite");
    host_->addChild(gameSprite);
    oldOutlineSprite = rt::make<rt::Sprite>();
    oldOutlineSprite->setName("oldOutlineSprite");
    outlineSprite = rt::make<rt::Sprite>();
    outlineSprite->setName("outlineSprite");
    letterSprites = rt::make<rt::Sprite>();
    letterSprites->setName("letterSprites");
    wordsSprite = rt::make<rt::Sprite>();
    wordsSprite->setName("wordsSprite");
    // Bands lie under the letters, the labels on top.
    for (const auto& layer : {oldOutlineSprite, outlineSprite, letterSprites, wordsSprite}) gameSprite->addChild(layer);

    // Letters are placed before any cell is built, since every cell needs its letter.
    const auto letters = placeLetters();
    std::vector<rt::Filter> letterFilters;
    // Letters copy the filters of the named host text field when that field exists.
    if (auto source = hostField(settings.letterFilterSource)) letterFilters = source->filters();

    // Column first: grid[x][y] is column x, row y.
    grid.assign(settings.puzzleSize, {});
    for (unsigned x = 0; x < settings.puzzleSize; ++x) {
        grid[x].reserve(settings.puzzleSizeY);
        for (unsigned y = 0; y < settings.puzzleSizeY; ++y) {
            auto cell = makeCell(x, y, letters[x][y], letterFilters);
            letterSprites->addChild(cell);
            grid[x].push_back(cell);
        }
    }
    // One listener for the whole stage: a second grid of the same host registers the same pair once.
    if (auto stage = host_->stage()) {
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, this, &WordSearchGrid::mouseRelease);
        stage_ = stage;
    }
    // Labels come after placement because they list usedWords.
    layOutLabels();
    dragMode = "none";
    numFound = 0;
}

// A cell holds its tile first and, for a letter, the text field on top. With spacing 61 and offset
// (25, 215), cell (2, 3) sits at (147, 398).
rt::SpritePtr WordSearchGrid::makeCell(unsigned x, unsigned y, const std::string& letter,
                                       const std::vector<rt::Filter>& filters) {
    const double left = settings.offset.x + settings.spacing * x, top = settings.offset.y + settings.spacing * y;
    auto cell = rt::make<rt::Sprite>();
    cell->setName("c" + std::to_string(x) + "_" + std::to_string(y));
    const bool blank = letter == kBlank;
    if (hooks.tile) {
        if (auto tile = hooks.tile()) {
            tile->setX(left);
            tile->setY(top);
            // Tile frame 2 shows a blank and frame 1 a letter.
            tile->gotoAndStop(rt::Value(blank ? 2 : 1));
            cell->addChild(tile);
        }
    }
    // A blank cell is no letter: it takes no press and never joins a selection.
    if (blank) return cell;
    auto field = rt::make<rt::TextField>();
    field->setDefaultTextFormat(settings.letterFormat);
    field->setX(left);
    field->setY(top + settings.letterShiftY);
    field->setBox(settings.spacing, settings.spacing);
    field->setText(letter);
    arr_letters.push_back(field);
    if (settings.letterColor) field->setTextColor(*settings.letterColor);
    field->antiAliasType = "advanced";
    field->embedFonts = settings.letterEmbedFonts;
    field->selectable = false;
    if (!filters.empty()) field->setFilters(filters);
    cell->addChild(field);
    // Only letter cells enter cellPoints_ and take presses and hovers, so a blank never becomes an
    // end of a selection.
    cellPoints_[cell.get()] = rt::Point(x, y);
    cell->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &WordSearchGrid::clickLetter);
    cell->addEventListener(rt::MouseEvent::MOUSE_OVER, this, &WordSearchGrid::overLetter);
    return cell;
}

// Without Blank it returns a random capital A-Z, character code 65 plus floor(random x 26); a draw
// of 0.5 gives 78, N. By language, lists 9 and 16 take root->getLetterRuss() instead.
std::string WordSearchGrid::fillerLetter() const {
    if (settings.filler == Filler::Blank) return kBlank;
    std::string letter = rt::str::fromCharCode(65 + std::floor(rt::Math::random() * 26));
    if (settings.filler == Filler::ByLanguage) {
        if (auto* root = MainTimeline::of(*host_)) {
            const double lang = listLanguage(*host_);
            if (lang == 9 || lang == 16) letter = root->getLetterRuss();
        }
    }
    return letter;
}

// Each pass picks a word, a start cell and a direction. The word is written only if every letter
// lands on the board, on an empty square or the same letter, so words may cross. The loop ends
// when the candidates run out, settings.attempts passes are spent or wordCap words are placed.
std::vector<std::vector<std::string>> WordSearchGrid::placeLetters() {
    const int cols = static_cast<int>(settings.puzzleSize), rows = static_cast<int>(settings.puzzleSizeY);
    std::vector<std::vector<std::string>> m(settings.puzzleSize, std::vector<std::string>(settings.puzzleSizeY, kEmptyCell));
    std::vector<std::string> candidates = wordList;
    usedWords.clear();
    int budget = settings.attempts;
    while (!candidates.empty()) {
        if (budget < 1) break;
        --budget;
        if (usedWords.size() >= settings.wordCap) break;
        // Five draws on every pass, in this order.
        const auto n = static_cast<std::size_t>(std::floor(rt::Math::random() * candidates.size()));
        const std::string word = rt::str::toUpperCase(candidates[n]);
        const int x = static_cast<int>(std::floor(rt::Math::random() * cols));
        const int y = static_cast<int>(std::floor(rt::Math::random() * rows));
        // dx and dy are each -1, 0 or 1. The pair (0, 0) gives no direction but still spends a
        // pass.
        const int dx = static_cast<int>(std::floor(rt::Math::random() * 3)) - 1;
        const int dy = static_cast<int>(std::floor(rt::Math::random() * 3)) - 1;
        if (dx == 0 && dy == 0) continue;
        const auto units = wordUnits(word);
        bool fits = true;
        for (std::size_t i = 0; i < units.size() && fits; ++i) {
            const int cx = x + dx * static_cast<int>(i), cy = y + dy * static_cast<int>(i);
            // Example: a 3-letter word starting at column 7 and going right on 9 columns needs
            // column 9, past the last, so it does not fit.
            if (cx < 0 || cx >= cols || cy < 0 || cy >= rows) fits = false;
            else if (m[cx][cy] != kEmptyCell && m[cx][cy] != units[i]) fits = false;
        }
        if (!fits) continue;
        for (std::size_t i = 0; i < units.size(); ++i) m[x + dx * i][y + dy * i] = units[i];
        // The placed word leaves the candidates, so one list entry is hidden at most once;
        // usedWords keeps it in upper case.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(n));
        usedWords.push_back(word);
        if (hooks.placed) hooks.placed(x, y, word);
    }
    // Squares no word took get filler.
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows; ++y)
            if (m[x][y] == kEmptyCell) m[x][y] = fillerLetter();
    return m;
}

// Labels fill columns left to right, then rows. With 2 columns, label 5 goes to column 1, row 2,
// at (labelX + labelWidth, labelY + 2 x labelRowGap). A column count of 0 counts as 1.
void WordSearchGrid::layOutLabels() {
    labels.clear();
    // With listWords off the list stays empty, so labelsFor finds nothing.
    if (!settings.listWords) return;
    std::vector<rt::Filter> filters;
    if (auto source = hostField(settings.labelFilterSource)) filters = source->filters();
    const std::size_t columns = std::max<std::size_t>(settings.labelColumns, 1);
    for (std::size_t i = 0; i < usedWords.size(); ++i) {
        auto label = rt::make<rt::TextField>();
        label->setDefaultTextFormat(settings.letterFormat2);
        label->setBox(settings.labelWidth, settings.spacing);
        label->setX(settings.labelX + settings.labelWidth * static_cast<double>(i % columns));
        label->setY(settings.labelY + settings.labelRowGap * std::floor(static_cast<double>(i / columns)));
        if (settings.labelAdvanced) label->antiAliasType = "advanced";
        label->embedFonts = settings.labelEmbedFonts;
        if (!filters.empty()) label->setFilters(filters);
        label->setText(usedWords[i]);
        label->selectable = false;
        label->setName("w" + std::to_string(i));
        wordsSprite->addChild(label);
        labels.push_back(label);
    }
}

void WordSearchGrid::clickLetter(rt::MouseEvent& e) {
    // currentTarget is the cell sprite holding the listener, which is the key in cellPoints_, even
    // when the press lands on its tile or letter.
    auto* target = dynamic_cast<rt::DisplayObject*>(e.currentTarget.get());
    startPoint = findGridPoint(target);
    // A tap judges the pressed cell alone, never a segment to where an earlier drag ended.
    endPoint = startPoint;
    dragMode = "drag";
    if (hooks.pressed) hooks.pressed();
}

// Acts only during a drag. Each hovered letter cell becomes the end, and a straight run shows its
// word and outline. A host's takeOnOver can accept the word on hover and end the drag without a
// release.
void WordSearchGrid::overLetter(rt::MouseEvent& e) {
    if (dragMode != "drag") return;
    endPoint = findGridPoint(dynamic_cast<rt::DisplayObject*>(e.currentTarget.get()));
    const bool valid = isValidRange(startPoint, endPoint);
    std::string word;
    if (valid) {
        word = selection();
        if (auto res = hostField(settings.selectionField)) res->setText(word);
    }
    if (hooks.over) hooks.over(valid, word);
    if (valid && hooks.takeOnOver && hooks.takeOnOver(word)) {
        release();
        dragMode = "none";
        return;
    }
    // The outline is cleared on every hover and redrawn only for a straight run.
    if (!outlineSprite) return;
    outlineSprite->graphics().clear();
    if (valid) drawOutline(*outlineSprite, *startPoint, *endPoint, settings.lineColor);
}

void WordSearchGrid::mouseRelease(rt::MouseEvent&) { release(); }

// dragMode makes this run once per drag, whichever comes first of the stage mouse-up and
// takeOnOver.
void WordSearchGrid::release() {
    if (dragMode != "drag") return;
    dragMode = "none";
    if (outlineSprite) outlineSprite->graphics().clear();
    if (auto res = hostField(settings.selectionField)) res->setText("");
    // The host hears of the release before any judging, even for a run that is not straight.
    if (hooks.released) hooks.released();
    // After cleanUp there is no grid: the drag only ends.
    if (grid.empty() || !isValidRange(startPoint, endPoint)) return;
    const std::string word = selection();
    // A judge hook decides alone; without one, checkWord matches the word against usedWords.
    if (hooks.judge) {
        if (hooks.judge(word)) foundWord(word);
        return;
    }
    checkWord(word);
}

std::string WordSearchGrid::selection() const { return hooks.select ? hooks.select() : getSelectedWord(); }

std::optional<rt::Point> WordSearchGrid::findGridPoint(const rt::DisplayObject* target) const {
    auto it = cellPoints_.find(target);
    if (it == cellPoints_.end()) return std::nullopt;
    return it->second;
}

// Straight means the same column, the same row or a 45-degree diagonal. (1, 1) to (4, 4) is valid,
// but (1, 1) to (4, 3) is not, as 3 is not 2. A point paired with itself is valid, so a tap judges
// one letter.
bool WordSearchGrid::isValidRange(const std::optional<rt::Point>& p1, const std::optional<rt::Point>& p2) {
    if (!p1 || !p2) return false;
    if (p1->x == p2->x || p1->y == p2->y) return true;
    return std::abs(p2->x - p1->x) == std::abs(p2->y - p1->y);
}

void WordSearchGrid::drawOutline(rt::Sprite& target, const rt::Point& from, const rt::Point& to, std::uint32_t) {
    if (settings.colors.empty()) return;
    const double cx = settings.spacing / 2 + settings.offset.x, cy = settings.spacing / 2 + settings.offset.y;
    auto& g = target.graphics();
    g.lineStyle(settings.outlineSize, settings.colors[currColor % settings.colors.size()], settings.bandAlpha,
                settings.bandPixelHinting, "normal", settings.bandCaps, "", 3);
    g.moveTo(cx + settings.spacing * from.x, cy + settings.spacing * from.y + settings.bandShift);
    g.lineTo(cx + settings.spacing * to.x, cy + settings.spacing * to.y + settings.bandShift);
}

// Returns null outside the board and for a blank cell, which has no text field; the search passes
// over the tile added before the field.
rt::TextFieldPtr WordSearchGrid::letterField(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(grid.size()) || y >= static_cast<int>(grid[x].size())) return nullptr;
    const auto& cell = grid[x][y];
    for (int i = 0; i < cell->numChildren(); ++i)
        if (auto field = std::dynamic_pointer_cast<rt::TextField>(cell->getChildAt(i))) return field;
    return nullptr;
}

std::string WordSearchGrid::letterAt(int x, int y) const {
    auto field = letterField(x, y);
    return field ? field->text() : "";
}

// Walks one cell per letter and does not stop at blanks, whose letterAt is empty.
std::string WordSearchGrid::getSelectedWord() const {
    if (!startPoint || !endPoint) return "";
    const double dx = endPoint->x - startPoint->x, dy = endPoint->y - startPoint->y;
    const int n = static_cast<int>(std::max(std::abs(dx), std::abs(dy))) + 1;
    std::string word;
    for (int i = 0; i < n; ++i)
        word += letterAt(static_cast<int>(startPoint->x) + sign(dx) * i, static_cast<int>(startPoint->y) + sign(dy) * i);
    return word;
}

// Erases the first match, so each hidden copy of a word is found once; a miss does nothing.
void WordSearchGrid::checkWord(const std::string& word) {
    for (std::size_t i = 0; i < usedWords.size(); ++i) {
        if (rt::str::toUpperCase(usedWords[i]) != word) continue;
        usedWords.erase(usedWords.begin() + static_cast<std::ptrdiff_t>(i));
        foundWord(word);
        return;
    }
}

// The found run goes on the lower layer, which hover clears never touch, and the next word takes
// the next colour. numFound rises before hooks.found, so the host sees the new count.
void WordSearchGrid::foundWord(const std::string& word) {
    if (oldOutlineSprite && startPoint && endPoint)
        drawOutline(*oldOutlineSprite, *startPoint, *endPoint, settings.lineColor);
    if (!settings.colors.empty()) currColor = (currColor + 1) % settings.colors.size();
    numFound += 1;
    if (hooks.found) hooks.found(word);
}

std::vector<rt::TextFieldPtr> WordSearchGrid::labelsFor(const std::string& word) const {
    std::vector<rt::TextFieldPtr> out;
    for (const auto& label : labels)
        if (rt::str::toUpperCase(label->text()) == word) out.push_back(label);
    return out;
}

// With grid empty, a later release only ends the drag; startWordSearch builds a fresh board.
void WordSearchGrid::cleanUp() {
    if (gameSprite) {
        if (auto parent = gameSprite->parent()) parent->removeChild(gameSprite);
    }
    gameSprite.reset();
    grid.clear();
    cellPoints_.clear();
}

// The stage is held weakly. A stage already gone needs no removal, and a second call finds nothing
// to remove.
void WordSearchGrid::detach() {
    if (auto stage = stage_.lock()) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, this, &WordSearchGrid::mouseRelease);
    stage_.reset();
}

}  // namespace lark
