// The challenges panel, the root's `mcChallenge`: the challenge list in pages of eight (kept in the store
// "CHALLENGES_finalss", refreshed from the services each time the panel is placed), the finished marks, the
// start of a challenge through the shell, and the reward total with its submit or leaderboard button.
#pragma once

#include <string>

#include "runtime/events/Event.h"
#include "runtime/net/URLLoader.h"
#include "runtime/net/URLRequest.h"
#include "runtime/store/SharedObject.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class MainTimeline;

class homewor_mcHomework_80 : public rt::MovieClip {
public:
    homewor_mcHomework_80();
    ~homewor_mcHomework_80() override;

    // Fields, in declaration order.
    double posX = 0;
    double counter = 0;
    double posY = 0;
    double currentPage = 0;
    rt::SharedObjectPtr sopic;
    std::string challenges;
    rt::Value arr_challenges;
    rt::URLRequest url2;
    rt::URLLoaderPtr loader2;
    std::string dynamic_challenges;
    double overall = 0;

    void frame1();
    void loadPreAd();
    void loaderComplete2(rt::Event* e);
    void handleLoadError2(rt::Event* e);
    void setInfo();
    void setNext(rt::Event* e);
    void setPrev(rt::Event* e);
    void startChallenge(rt::Event* e);
    void hideChallenge(rt::Event* e);
    void checkTotal();
    void submitTotal(rt::Event* e);
    std::string getName(const rt::Value& game) const;

    std::string className() const override { return "homewor_mcHomework_80"; }

private:
    std::shared_ptr<MainTimeline> shell() const;
    void clearRows();
    void leftStage(rt::Event& e);
};

}  // namespace lark
