// Symbol `homewor_mcHomework_80`: the challenges panel, the root's `mcChallenge`: the challenge list in pages
// of eight (kept in the store "CHALLENGES_finalss", refreshed from the services each time the panel is
// placed), the finished marks, the start of a challenge through the shell, and the reward total with its
// submit or leaderboard button.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class ChallengesPanel : public rt::MovieClip {
public:
    ChallengesPanel();
    ~ChallengesPanel() override;

    // The game number under which the reward total goes to the leaderboard.
    static constexpr double kTotalGame = 200;
    // The total button `btnTick`: send the total, or open its ranking once it is sent.
    enum TotalButtonFrame { kTotalSubmit = 1, kTotalRanking = 2 };
    // The background `bc` of a challenge row.
    enum RowFrame { kRowOpen = 1, kRowFinished = 2 };

    // Fields, in declaration order.
    double posX = 0;                 // where the next row goes
    double counter = 0;              // rows in the current line (two a line)
    double posY = 0;
    double currentPage = 0;          // the index of the page's first challenge: a multiple of eight
    rt::SharedObjectPtr sopic;       // the store "CHALLENGES_finalss"
    std::string challenges;          // the list in use
    rt::Value arr_challenges;        // its pieces
    rt::URLRequest url2;             // the request of the list from the services
    rt::URLLoaderPtr loader2;        // its loader
    std::string dynamic_challenges;  // the list the services sent last
    double overall = 0;              // the reward total shown

    rt::MovieClipPtr mcInfo() const { return child<rt::MovieClip>("mcInfo"); }
    rt::MovieClipPtr btnTick() const { return child<rt::MovieClip>("btnTick"); }
    rt::MovieClipPtr mcLoading() const { return child<rt::MovieClip>("mcLoading"); }
    rt::DisplayObjectPtr btnNext() const { return getChildByName("btnNext"); }
    rt::DisplayObjectPtr btnPrev() const { return getChildByName("btnPrev"); }
    rt::DisplayObjectContainerPtr holder() const { return child<rt::DisplayObjectContainer>("holder"); }

    void setUp();
    void loadPreAd();
    void loaderComplete2(rt::Event* e);
    void handleLoadError2(rt::Event* e);
    void setInfo();
    void setNext(rt::Event* e);
    void setPrev(rt::Event* e);
    void startChallenge(rt::Event* e);
    void hideChallenge(rt::Event* e);
    // Offers the total for sending, or its ranking once sent; the shell calls it by name after a send.
    void checkTotal();
    void submitTotal(rt::Event* e);
    std::string getName(const rt::Value& game) const;

private:
    void clearRows();
    void leftStage(rt::Event& e);
};

}  // namespace lark
