// What games 9 (WORD FLOOD) and 10 (WORD MANIA) share: letter tiles tapped into a word shown in `tf_word`,
// its value in `tf_current`, the score in `tf_score`, the submit button `btnSubmit` (frame 2 while the word
// is a dictionary word), the list of booked words, and the same dictionary test and letter tables: a word of
// three letters or more from the holder `words` in lower case, else (four letters or more) from the root's
// words2 in lower or upper case; letters drawn by the English table that never draws Q (E takes its band)
// and scored by the points table.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"
#include "shared/dictionary/WordList.h"

namespace lark {

class TypedLettersGame : public rt::MovieClip {
public:
    enum SubmitFrame { kNoWord = 1, kWord = 2 };

    rt::TextFieldPtr tf_word() const { return child<rt::TextField>("tf_word"); }
    rt::TextFieldPtr tf_current() const { return child<rt::TextField>("tf_current"); }
    rt::TextFieldPtr tf_score() const { return child<rt::TextField>("tf_score"); }
    rt::MovieClipPtr btnSubmit() const { return child<rt::MovieClip>("btnSubmit"); }
    rt::MovieClipPtr mcEnd() const { return child<rt::MovieClip>("mcEnd"); }

    std::string word;                   // the typed word (the text of `tf_word`)
    double score = 0;
    std::vector<std::string> a_words;   // every booked word, in order

    bool checkWord() const;
    static std::string getLetteren();
    static double getPointsen(const std::string& letter);

    virtual void typeLetter(rt::Event* e) = 0;
    virtual void submitWord(rt::Event* e = nullptr) = 0;
    virtual void erase(rt::Event* e = nullptr) = 0;
    virtual void pauseGame(rt::Event* e = nullptr) = 0;
    virtual void finish(rt::Event* e = nullptr) = 0;
    virtual void exit(rt::Event* e = nullptr) = 0;

protected:
    TypedLettersGame();
    bool relaxed() const;
    // Sends the submit button to frame 2 when the word is accepted, else frame 1.
    void showSubmit(bool accepted);
    // Hands the score to the root and shows the result screen.
    void handOver();

private:
    const WordList& words1() const;
};

}  // namespace lark
