// The word-list language chooser, the root's `mcLang` on the help frame of the word-search games 2, 8 and
// 39. Frame 1 (closed) shows the flag of the stored language in `flags` (frame n: language n); a press on
// it opens frame 2, the list of the 22 language buttons `btn1` to `btn22` (frame 2 of a button: chosen) and
// `btnExit`. A choice is stored at once in the store "language" (`currentLang`) and written out.
#pragma once

#include <limits>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class lang_Symbol2_284 : public rt::MovieClip {
public:
    lang_Symbol2_284();

    static constexpr int kLanguages = 22;

    rt::Value i;                                                    // loop counter
    double tot = std::numeric_limits<double>::quiet_NaN();         // number of languages: 22
    double currentLang = std::numeric_limits<double>::quiet_NaN();  // the language marked in the list

    void frame1();
    void frame2();
    // Shows the flag of `lang` and makes the flag open the list. The help frame calls this on a chooser
    // it has just placed, before the chooser's own frame 1 has run, so it sets up everything the closed
    // page needs by itself. A value that is no language number shows language 1.
    void initFlag(const rt::Value& lang);
    void setLang(rt::MouseEvent& e);
    void chooseLang(rt::MouseEvent& e);
    void exitMe(rt::MouseEvent& e);
    void initLang(const rt::Value& lang);

    std::string className() const override { return "lang_Symbol2_284"; }

private:
    rt::Value languageStore() const;  // the root's store "language" (`myLang`), undefined without one
};

}  // namespace lark
