// The letter-grid engine of the word-search games, carried by each host game as a component. From the host's
// candidate words it hides up to `wordCap` words in straight lines (eight directions), fills every other
// cell, lists the hidden words and lets the player drag from a word's first letter to its last along a row,
// a column or a 45-degree diagonal. A thick band follows the drag; a released selection that spells a hidden
// word gets a permanent band in the next colour and goes to the host's `found` hook.
//
// Every host sets its own Settings (sizes, formats, attempt budget, word cap, filler, band style and shift,
// label layout, tiles under the letters) and Hooks (where a word was placed, what a drag over a cell shows,
// whether a drag takes a word at once, how a selection is read and judged, what a found word does).
// The display containers are named after their fields, and each cell container `c<x>_<y>`, so tests and
// scripts reach a cell as `game.gameSprite.letterSprites.c3_4`.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class WordSearchGrid : public rt::Object {
public:
    // How the cells left free by the hidden words are filled.
    enum class Filler {
        ByLanguage,  // A to Z, but the root's Cyrillic letters while the word-list language is 9 or 16
        Latin,       // always A to Z
        Blank,       // no letter: the cell stays blank (kBlank), without a field or listeners
    };
    static constexpr const char* kBlank = "qq";

    struct Settings {
        unsigned puzzleSize = 8;   // columns
        unsigned puzzleSizeY = 11; // rows
        double spacing = 45;       // cell pitch; also each cell field's width and height
        double outlineSize = 25;   // band thickness
        rt::Point offset{15, 155}; // top-left corner of cell (0, 0) in the host's coordinates
        rt::TextFormat letterFormat;
        rt::TextFormat letterFormat2;
        std::vector<std::uint32_t> colors;  // band colours, used in turn
        std::uint32_t lineColor = 0x66FF00; // handed to drawOutline, which draws in colors[currColor]
        int attempts = 1000;                // placement passes, each counted whether it places or not
        std::size_t wordCap = 12;           // at most this many hidden words
        Filler filler = Filler::ByLanguage;

        // Cells: a colour that overrides the format's, embedded fonts, a host field whose filters each copies.
        std::optional<std::uint32_t> letterColor = 0x000000;
        bool letterEmbedFonts = true;
        std::string letterFilterSource;
        double letterShiftY = 0;  // the field's offset below its cell's corner
        // The host field that shows the letters of a straight drag (and is cleared at its release).
        std::string selectionField = "tf_res";

        // Bands: alpha, pixel hinting, caps ("" is the runtime's round), and the vertical shift of both ends.
        double bandAlpha = 1;
        bool bandPixelHinting = false;
        std::string bandCaps;
        double bandShift = -5;

        // Word-list labels: `labelColumns` to a row, x = labelX + labelWidth * column, y = labelY + labelRowGap *
        // row, height `spacing`; filters copied from the host field `labelFilterSource` ("" copies none).
        std::size_t labelColumns = 4;
        double labelX = 0, labelY = 50, labelWidth = 95, labelRowGap = 25;
        bool labelEmbedFonts = true;
        bool labelAdvanced = true;  // advanced anti-aliasing
        std::string labelFilterSource = "tf_ex";
        bool listWords = true;  // false: no labels (the host lists the words its own way, or not at all)

        // The laid words wait in plain fields below the stage, one to a row: asked one at a time, never listed.
        void parkLabels();
    };

    struct Hooks {
        // A word was hidden with its first letter in cell (x, y).
        std::function<void(int x, int y, const std::string& word)> placed;
        // A drag entered a cell: `valid` tells whether the selection is straight; `selection` its letters
        // (empty when not valid). Runs after `tf_res` shows a valid selection, before the live band is drawn.
        std::function<void(bool valid, const std::string& selection)> over;
        // After `over`, for a straight selection: true ends the drag at once, as a release there would.
        std::function<bool(const std::string& selection)> takeOnOver;
        // Replaces getSelectedWord when a drag enters a cell and when it is released.
        std::function<std::string()> select;
        // Builds the tile that lies under a cell's letter (its frame 1) or fills a blank cell (its frame 2).
        std::function<rt::MovieClipPtr()> tile;
        // A hidden word was found: its permanent band is drawn, the colour has stepped on, `numFound` counts it.
        std::function<void(const std::string& word)> found;
        // Replaces the hidden-word test of a released selection: true when `selection` counts as found.
        std::function<bool(const std::string& selection)> judge;
        // A press on a cell started a drag; a release on the stage ended one (after the live band and the
        // selection field are cleared, before the selection is judged).
        std::function<void()> pressed;
        std::function<void()> released;
    };

    // The background button of the hosts: `bc` steps to its next picture, after the last back to the first;
    // the frame chosen now is returned (the host stores it).
    static double stepBackground(rt::MovieClip& bc, double chosen);
    // The background frame a host's store keeps under `chosenBc` (1 when it keeps none), shown on `bc`.
    static double showStoredBackground(const rt::SharedObject& store, const rt::MovieClipPtr& bc);
    // The word-list language the player chose (the root's store "language", 1 to 22); 1 off stage.
    static double listLanguage(const rt::DisplayObject& host);
    // A centred format of the grid's letters or labels.
    static rt::TextFormat centred(const std::string& font, double size, std::uint32_t color, bool bold);

    WordSearchGrid(rt::MovieClip& host, Settings settings, Hooks hooks = {});
    ~WordSearchGrid() override;

    Settings settings;
    Hooks hooks;

    // ---- state, named as the games address it ----
    std::vector<std::string> wordList;   // candidates, filled by the host before startWordSearch
    std::vector<std::string> usedWords;  // hidden words still to find, upper case, in placement order
    std::vector<std::vector<rt::SpritePtr>> grid;  // grid[x][y]: the cell container of column x, row y
    std::vector<rt::TextFieldPtr> arr_letters;     // every cell field, column by column, top to bottom
    std::vector<rt::TextFieldPtr> labels;          // the word-list labels, in usedWords order at build
    std::string dragMode = "none";                 // "none" or "drag"
    std::optional<rt::Point> startPoint, endPoint; // grid coordinates; empty until set
    int numFound = 0;
    std::size_t currColor = 0;  // index into colors; steps on per found word, kept across grids
    rt::SpritePtr gameSprite, oldOutlineSprite, outlineSprite, letterSprites, wordsSprite;

    // ---- operations ----
    // Builds the containers, places the words, creates cells and labels, arms the input.
    void startWordSearch();
    // Hides the words and fills the rest; sets usedWords. Letters by grid[x][y].
    std::vector<std::vector<std::string>> placeLetters();
    void clickLetter(rt::MouseEvent& e);
    void overLetter(rt::MouseEvent& e);
    void mouseRelease(rt::MouseEvent& e);
    std::optional<rt::Point> findGridPoint(const rt::DisplayObject* target) const;
    static bool isValidRange(const std::optional<rt::Point>& p1, const std::optional<rt::Point>& p2);
    void drawOutline(rt::Sprite& target, const rt::Point& from, const rt::Point& to, std::uint32_t colour);
    std::string getSelectedWord() const;
    // Removes the first hidden word equal to `word` and reports it found; nothing when none matches.
    void checkWord(const std::string& word);
    // The permanent band, the colour step and the count; then the host's `found` hook.
    void foundWord(const std::string& word);
    // Takes the grid display off the host and drops it.
    void cleanUp();
    // Takes the stage listener off: the host is leaving.
    void detach();

    // The letter field of a cell (null outside the grid or for a blank cell) and the letter it shows ("").
    rt::TextFieldPtr letterField(int x, int y) const;
    std::string letterAt(int x, int y) const;
    // Ends a drag where it stands, as a release on the stage does.
    void release();
    // The labels whose text in upper case equals `word`.
    std::vector<rt::TextFieldPtr> labelsFor(const std::string& word) const;
    std::string className() const override { return "WordSearchGrid"; }

private:
    rt::TextFieldPtr hostField(const std::string& name) const;
    std::string fillerLetter() const;
    std::string selection() const;
    void layOutLabels();
    rt::SpritePtr makeCell(unsigned x, unsigned y, const std::string& letter, const std::vector<rt::Filter>& filters);

    rt::MovieClip* host_;
    std::weak_ptr<void> hostLife_;
    std::weak_ptr<rt::DisplayObject> stage_;
    std::unordered_map<const rt::DisplayObject*, rt::Point> cellPoints_;
};

}  // namespace lark
