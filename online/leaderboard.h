// The leaderboard panel the shell opens over the menu or the result screen. Frame 1 is the submit page
// (an on-screen keyboard for the nickname, the consent dialog, the send button), frame 2 the results page
// (all time, today and yesterday lists of the shell's current game number). Each panel has loaders of its
// own, so a late reply reaches only the panel that asked; a submission counts only once the service has
// answered it with a success status.
#pragma once

#include <string>
#include <vector>

#include "runtime/net/URLLoader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class MainTimeline;

class leaderboard : public rt::MovieClip {
public:
    leaderboard();

    static constexpr int kNickLength = 20;

    // ---- fields ----
    rt::Value charkeys;  // Array of the 27 key letters; entry i belongs to key btn(i + 1)
    rt::URLLoaderPtr myLoaderRes;
    std::vector<rt::DisplayObjectPtr> entries;
    double counter = 1;
    double spacerY = 0;

    // ---- submit page ----
    void writeChar(rt::Event* e);
    void erase(rt::Event* e = nullptr);
    void submitResult(double score, const std::string& nickname);
    void handleLoadSuccessful(rt::Event* e = nullptr);
    void handleLoadError(rt::Event* e = nullptr);
    void submitMe(rt::Event* e = nullptr);
    void finalSubmit(rt::Event* e = nullptr);
    void closeConsent(rt::Event* e = nullptr);

    // ---- results page ----
    void connectionFailed(rt::Event* e = nullptr);
    void onResLoad(rt::Event* e = nullptr);
    void removeEntries();
    void loadAll(rt::Event* e = nullptr);
    void loadToday(rt::Event* e = nullptr);
    void loadYesterday(rt::Event* e = nullptr);

    void frame1();
    void frame2();

    // A stored or typed nickname within the length the service takes.
    static std::string cutNick(const std::string& nick);

    std::string className() const override { return "leaderboard"; }

private:
    std::shared_ptr<MainTimeline> shell() const;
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
