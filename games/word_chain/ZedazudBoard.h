// Symbol `Gamecopy_507`: game 11 (ZEDAZUD), a word-chain board of 7 columns by 11 rows of 60 pixels that stands
// directly on the root's frame (the root holds what a host holds elsewhere). Tiles carry one of four colours;
// a path may only take tiles of its first tile's colour group (`val`, 1 for all here) and the points of a word
// are the length bonus plus each letter's points times the combo (path tiles in the first tile's colour).
// Points are shown live, with a light while the path spells a word. An accepted word's tiles leave one by one
// (a shatter, a pop sound, a flying score label; the first also a banner with the word and the records);
// after the last one the tiles above fall and the holes get new tiles that wait off the board, 700 pixels to
// the right, unless the word had a combo of 3 or more, which calls in as many waiting tiles as it had
// letters: a board played without combos drains. No clock; the root's exit button opens the dialog (save,
// end, back); a saved game is offered at the next start.
//
// Unlike a plain copy of the design: a press or a path never enters a cell that is empty between a release
// and its refill; each word's exit keeps its own counts, length and combo; a save during an exit first lets
// every waiting tile leave and refills, then saves the whole board with each tile at its cell; the dialog's
// save button waits for the first accepted word like the board's own; a path is judged as it stands at the
// release; a stored board that is not 308 values of tiles is never offered.
#pragma once

#include <list>
#include <memory>

#include "games/word_chain/WordChainBoard.h"
#include "games/word_chain/ZedazudWordExit.h"

namespace lark {

class ZedazudBoard : public WordChainBoard {
public:
    ZedazudBoard();

    // ---- children placed by the document ----
    rt::MovieClipPtr mcScore() const { return child<rt::MovieClip>("mcScore"); }
    rt::MovieClipPtr mcc() const { return child<rt::MovieClip>("mcc"); }
    rt::MovieClipPtr mcH() const { return child<rt::MovieClip>("mcH"); }
    rt::MovieClipPtr mcAdd() const { return child<rt::MovieClip>("mcAdd"); }
    rt::MovieClipPtr mcL() const { return child<rt::MovieClip>("mcL"); }
    rt::MovieClipPtr holder() const { return child<rt::MovieClip>("holder"); }
    rt::MovieClipPtr inter() const { return child<rt::MovieClip>("inter"); }
    rt::MovieClipPtr comborecord() const { return child<rt::MovieClip>("comborecord"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::TextFieldPtr tf_time() const { return child<rt::TextField>("tf_time"); }

    enum RecordFrame { kRecordCombo = 2 };
    enum LightFrame { kLightOff = 1, kLightWord = 2 };
    enum MarkFrame { kMarkOff = 1, kMarkOnPath = 2 };

    double rand = 1;          // range of a cell's `val`
    double initBarva = 1;     // colour of the path's first tile
    double colorSelected = 0;  // `val` of the path's first tile
    double globpoints = 0;    // points of the last accepted word
    double bestpoints = 0;    // best word points of this game
    double comboR = 0;        // best combo of this game
    double step = 0, currentstep = 0;  // tiles gone / scheduled of the latest word
    double maxk = 0;          // drop height of the tiles called in

    // The length bonus of a path of `tiles` tiles.
    static double lengthBonus(int tiles);

    bool checkWord() const override;
    void removeListeners() override;
    void saveGame(rt::Event* e = nullptr) override;
    void initGame() override;
    void explode(const rt::MovieClipPtr& tile, double x, double y, const std::shared_ptr<ZedazudWordExit>& exit);
    void showDestructEffect(double x, double y, const rt::MovieClipPtr& tile,
                            const std::shared_ptr<ZedazudWordExit>& exit);
    void showNew(const ZedazudWordExit& exit);
    void removeEffect2(const rt::DisplayObjectPtr& clip);
    double generujNahodneCislo(double low, double high);
    void scaleC();
    // Lets every waiting tile leave at once and refills (before a save).
    void finishExits();
    std::size_t exitsInFlight() const { return exits_.size(); }

protected:
    void setUp() override;
    rt::MovieClipPtr makeTile() const override;
    void beforeBuild(bool) override {}
    std::shared_ptr<WordChainCell> buildCell(int col, int row, bool resuming) override;
    void afterBuild() override;
    bool canJoin(const WordChainCell& c) const override;
    void onPathStarted(WordChainCell& c) override;
    void onJoined(WordChainCell& c) override;
    void onLeft(WordChainCell& c) override;
    void rebuildPreview() override;
    void showPoints() override;
    void judgeRelease() override;
    void resetTiles() override;
    void clearPathLine() override;
    std::string drawLetter() override;
    double letterPoints(const std::string& letter) const override;
    SaveKeys saveKeys() const override { return {"saved7", "score7", "freshsave2", 308}; }
    bool validSavedExtras(const rt::Value&) const override { return true; }
    double savedColour(const WordChainCell& c) const override;
    void stopTweens() override;

private:
    std::string rootLang() const;
    void putOnTop(const rt::DisplayObjectPtr& clip);
    void colourTile(WordChainCell& c, double colour);
    void showWordBanner(double x, double y, const ZedazudWordExit& exit);
    void showSaveButtons();

    std::shared_ptr<rt::Sprite> line_;  // `canvas`: the path line, put above the tiles at each path start
    std::list<std::shared_ptr<ZedazudWordExit>> exits_;
};

}  // namespace lark
