// Symbol `leaderboard`: the leaderboard panel the shell opens over the menu or the result screen, created by
// this name and recognised by it. Its submit page has an on-screen keyboard for the nickname, the consent
// dialog and the send button; its results page the all time, today and yesterday lists of the shell's
// current game number. Each panel has loaders of its
// own, so a late reply reaches only the panel that asked; a submission counts only once the service has
// answered it with a success status.
#pragma once

#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class leaderboard : public rt::MovieClip {
public:
    leaderboard();

    static constexpr int kNickLength = 20;

    enum Page { kSubmitPage = 1, kResultsPage = 2 };
    // The tabs `btn1` (all time), `btn2` (today) and `btn3` (yesterday) of the results page.
    enum TabFrame { kTabChosen = 1, kTabOther = 2 };

    // ---- fields ----
    rt::Value charkeys;  // Array of the 27 key letters; entry i belongs to key btn(i + 1)
    rt::URLLoaderPtr myLoaderRes;               // the list requests of the results page
    std::vector<rt::DisplayObjectPtr> entries;  // the rows of the list shown
    double counter = 1;                         // the rank of the next row
    double spacerY = 0;                         // where the next row goes

    rt::TextFieldPtr tf_name() const { return child<rt::TextField>("tf_name"); }
    rt::MovieClipPtr mcLoading() const { return child<rt::MovieClip>("mcLoading"); }
    rt::MovieClipPtr consent() const { return child<rt::MovieClip>("consent"); }
    rt::MovieClipPtr tab(int n) const { return child<rt::MovieClip>("btn" + std::to_string(n)); }

    // ---- submit page ----
    void writeChar(rt::Event* e);
    void erase(rt::Event* e = nullptr);
    void submitResult(double score, const std::string& nickname);
    void handleLoadSuccessful(rt::Event* e = nullptr);
    void handleLoadError(rt::Event* e = nullptr);
    void submitMe(rt::Event* e = nullptr);
    // The consent dialog's yes; tests call it by name.
    void finalSubmit(rt::Event* e = nullptr);
    void closeConsent(rt::Event* e = nullptr);

    // ---- results page ----
    void connectionFailed(rt::Event* e = nullptr);
    void onResLoad(rt::Event* e = nullptr);
    void removeEntries();
    void loadAll(rt::Event* e = nullptr);
    void loadToday(rt::Event* e = nullptr);
    void loadYesterday(rt::Event* e = nullptr);

    void armSubmitPage();
    void showResultsPage();
    // The close and play-again buttons: the root closes the panel, or plays the game again.
    void closePanel(rt::Event* e);
    void playAgain(rt::Event* e);

    // A stored or typed nickname within the length the service takes.
    static std::string cutNick(const std::string& nick);

private:
    void load(const std::string& datum, int tab);
    void recordStatus(rt::Event* e);

    rt::URLLoaderPtr submitLoader_;
    int submitStatus_ = 0;
    bool sent_ = false;
    // What the request under way sends, booked only when it succeeds.
    double sentScore_ = 0;
    double sentGame_ = 0;
};

}  // namespace lark
