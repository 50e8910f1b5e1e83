// Symbol `lang_Symbol2_284`: the word-list language chooser, the root's `mcLang` on the help frame of the
// word-search games 2, 8 and 39. Its closed frame shows the flag of the stored language in `flags` (frame
// n: language n); a press on it opens the list of the 22 language buttons `btn1` to `btn22` and `btnExit`.
// A choice is stored at once in the store "language" (`currentLang`) and written out.
#pragma once

#include <limits>
#include <string>

#include "runtime/events/Event.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class LanguageChooser : public rt::MovieClip {
public:
    LanguageChooser();

    static constexpr int kLanguages = 22;

    enum Frame { kClosed = 1, kList = 2 };
    // The two looks of a language button.
    enum LanguageButtonFrame { kLanguageOff = 1, kLanguageChosen = 2 };

    rt::Value i;                                                    // the list's loop counter
    double tot = std::numeric_limits<double>::quiet_NaN();         // number of languages: 22
    double currentLang = std::numeric_limits<double>::quiet_NaN();  // the language marked in the list

    rt::MovieClipPtr flags() const { return child<rt::MovieClip>("flags"); }
    rt::MovieClipPtr languageButton(double n) const { return child<rt::MovieClip>("btn" + rt::numberToString(n)); }
    rt::DisplayObjectPtr btnExit() const { return getChildByName("btnExit"); }

    void showClosed();
    void showList();
    // Shows the flag of `lang` and makes the flag open the list. The help frame calls this by name on a
    // chooser it has just placed, before the chooser's own frame 1 has run, so it sets up everything the
    // closed page needs by itself. A value that is no language number shows language 1.
    void initFlag(const rt::Value& lang);
    void setLang(rt::MouseEvent& e);
    void chooseLang(rt::MouseEvent& e);
    void exitMe(rt::MouseEvent& e);
    void initLang(const rt::Value& lang);

private:
    rt::SharedObjectPtr languageStore() const;  // the root's store "language" (`myLang`), null without one
    rt::Value storedLanguage() const;           // its `currentLang`, undefined without the store
};

}  // namespace lark
