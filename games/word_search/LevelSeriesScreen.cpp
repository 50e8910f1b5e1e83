/*
 * The level-select screen of the numbered series, which also owns the series' local store. Frame 1
 * opens the store and fills in any missing keys. Frame 2 loads the category bank, restores the
 * page and wires the page, mode, background, mute, exit and results buttons. setInfo fills each
 * page of holder buttons from the bank and the stored best of each level. A pressed button sets
 * level and moves to "game", where the puzzle reads level, a, words and cat from this screen and
 * books its result back through saveDone.
 */
#include "games/word_search/LevelSeriesScreen.h"

#include <cmath>

#include "games/word_search/LevelSeriesButton.h"
#include "games/word_search/NumberedCategoryBank.h"
#include "games/word_search/WordSearchSounds.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/value/Strings.h"
#include "shared/sounds/ClickSoundWS.h"
#include "shared/stageclips/ClipAccess.h"
#include "shell/MainTimeline.h"

namespace lark {

RT_SYMBOL_AS(LevelSeriesScreen, "ws400_150_1544");

namespace {

constexpr std::uint32_t kDarkOverall = 0xFFFFFF, kDarkPage = 0x00CC99;
constexpr double kDimmed = 0.3;

}  // namespace

LevelSeriesScreen::LevelSeriesScreen() {
    addFrameScript(kStore, [this] { frame1(); });
    addFrameScript(kLevels, [this] { frame2(); });
}

rt::Value LevelSeriesScreen::stored(const std::string& key) const {
    // Without a store every key reads as an empty value.
    return sopic_ws400 ? sopic_ws400->data()->get(key) : rt::Value();
}

double LevelSeriesScreen::storedNumber(const std::string& key) const { return stored(key).toNumber(); }

std::shared_ptr<LevelSeriesButton> LevelSeriesScreen::levelButton(int k) const {
    auto h = holder();
    return h ? h->child<LevelSeriesButton>("b" + std::to_string(k)) : nullptr;
}

// With P levels to a page, finishing level P gives ceil(1) + 1 = page 2, and level P + 1 also
// gives page 2, so the screen reopens where play goes on. Finishing 0 gives page 1, and the result
// never passes kPages.
double LevelSeriesScreen::pageAfter(double finished) {
    double p = std::ceil(finished / kPerPage);
    if (std::fmod(finished, kPerPage) == 0) p += 1;
    return std::min(p, kPages);
}

double LevelSeriesScreen::usablePage(const rt::Value& v) {
    const double p = v.toNumber();
    // A page that is not a whole number from 1 to kPages, NaN included, falls back to 1.
    return std::isfinite(p) && p == std::floor(p) && p >= 1 && p <= kPages ? p : 1;
}

// ---- frame 1: the store ----

void LevelSeriesScreen::frame1() {
    sopic_ws400 = rt::SharedObject::getLocal("zm8eccbdvii");
    auto data = sopic_ws400->data();
    // A store with no "maxlevel" is new. It gets total 0 and sets every level key from 0 to
    // kLevels to never finished.
    if (data->get("maxlevel").isUndefined()) {
        data->set("maxlevel", rt::Value(NumberedCategoryBank::kLevels));
        data->set("total", rt::Value(0));
        for (int i = 0; i <= NumberedCategoryBank::kLevels; ++i)
            data->set("level" + std::to_string(i), rt::Value(kNeverFinished));
        sopic_ws400->flush();
    }
    // Each of these keys gets its default of 1 on its own, so a store missing one of them gains it
    // and keeps the others.
    for (const char* key : {"bg", "page", "relax"}) {
        if (!data->get(key).isUndefined()) continue;
        data->set(key, rt::Value(1));
        sopic_ws400->flush();
    }
    // Plays on to frame 2.
    play();
}

// ---- frame 2: the level screen ----

void LevelSeriesScreen::frame2() {
    // The bank is rebuilt and words and cat are cleared each time frame 2 runs; the puzzle's frame
    // 1 fills them again.
    a = NumberedCategoryBank::make();
    level = 1;
    page = usablePage(stored("page"));
    totalPages = kPages;
    words.clear();
    cat.clear();
    gameMode = 1;
    if (auto b = button("btnPrev")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::setPagePrev);
    if (auto b = button("btnNext")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::setPageNext);
    initLevels();
    stop();
    if (storedNumber("bg") == kDark) {
        if (auto f = tf_overall()) f->setTextColor(kDarkOverall);
        if (auto f = tf_page()) f->setTextColor(kDarkPage);
    }
    overall = storedNumber("total");
    setTextIf(tf_overall(), "OVERALL: " + rt::numberToString(overall));
    if (auto b = button("btnRes100")) {
        b->set("num", rt::Value(kGame));
        b->setMouseChildren(false);
        b->buttonMode = true;
        if (auto* root = MainTimeline::of(*this)) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, root, &MainTimeline::showRes);
    }
    // Runs after overall is read, since it compares against it.
    checkTotal();
    if (auto b = button("btnExit")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::exitMenu);
    if (auto b = button("btnLight")) b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::setBc);
    if (auto b = button("btnRelax")) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::setRelax);
        if (storedNumber("relax") == kRelaxed) b->setAlpha(kDimmed);
    }
    setMute();
}

void LevelSeriesScreen::initLevels() {
    showIf(button("btnPrev"), false);
    showIf(button("btnNext"), false);
    // Page 1 shows only next, the last page only prev, and pages in between show both.
    if (page != totalPages) showIf(button("btnNext"), true);
    if (page != 1) showIf(button("btnPrev"), true);
    setInfo();
}

void LevelSeriesScreen::setInfo() {
    setTextIf(tf_page(), rt::numberToString(page) + "/" + rt::numberToString(totalPages));
    // The page goes into the store's data here without a flush; it is written to disk by the next
    // flush.
    if (sopic_ws400) sopic_ws400->data()->set("page", rt::Value(page));
    const bool relaxed = storedNumber("relax") == kRelaxed;
    const int first = static_cast<int>((page - 1) * kPerPage) + 1;
    for (int i = first; i < first + static_cast<int>(kPerPage); ++i) {
        // Level i on page p uses button i mod P, with a multiple of P using button P; so on page
        // 2, levels P + 1 to 2P use b1 to bP.
        const int k = i % static_cast<int>(kPerPage) == 0 ? static_cast<int>(kPerPage) : i % static_cast<int>(kPerPage);
        auto b = levelButton(k);
        if (!b) continue;
        // The old name's scroll stops before the new name is set, and startTimer then starts a
        // scroll only if the new name needs one.
        b->endTimer();
        const std::string name = rt::str::toUpperCase(a[i][2].toString());
        setTextIf(b->tf_cat(), name);
        setTextIf(b->tf_level(), "#" + std::to_string(i));
        b->word = name;
        b->startTimer();
        b->setMouseChildren(false);
        b->num = i;
        // A missing or unreadable state counts as never finished; any number but -1 and -2 is a best, 0 too.
        rt::Value v = stored("level" + std::to_string(i));
        if (!v.isNumber() || !std::isfinite(v.number())) v = rt::Value(kNeverFinished);
        setTextIf(b->tf_best(), rt::numberToString(v.number()));
        if (v.number() == kNeverFinished) setTextIf(b->tf_best(), "0");
        // Never finished shows 0 with mark frame 1. kFinishedNoBonus also shows 0 below, but with
        // the finished mark.
        if (auto mark = b->bc()) mark->gotoAndStop(rt::Value(v.number() == kNeverFinished ? 1 : 2));
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::startLevel);
        if (v.number() == kFinishedNoBonus) setTextIf(b->tf_best(), "0");
        // Relaxed play shows no bests.
        if (relaxed) setTextIf(b->tf_best(), "");
    }
}

void LevelSeriesScreen::setPagePrev(rt::Event*) {
    playClick();
    page = std::max(1.0, page - 1);
    initLevels();
}

void LevelSeriesScreen::setPageNext(rt::Event*) {
    playClick();
    page = std::min(totalPages, page + 1);
    initLevels();
}

void LevelSeriesScreen::startLevel(rt::Event* e) {
    if (!e || !e->currentTarget) return;
    // currentTarget is the button the listener sits on, so num is that button's level.
    level = e->currentTarget->get("num").toNumber();
    gameMode = level;
    gotoAndStop(rt::Value("game"));
}

void LevelSeriesScreen::saveDone(double finished, double score) {
    if (!sopic_ws400) return;
    auto data = sopic_ws400->data();
    data->set("page", rt::Value(pageAfter(finished)));
    const std::string key = "level" + rt::numberToString(finished);
    // The first finish of a level adds kFirstFinish to the total and marks the level finished
    // without a bonus.
    if (data->get(key).toNumber() == kNeverFinished) {
        data->set("total", rt::Value(data->get("total").toNumber() + kFirstFinish));
        data->set(key, rt::Value(kFinishedNoBonus));
    }
    // In normal play every finish adds its bonus to the total, while the level's best only rises.
    // With a best of 30, a bonus of 45 adds 45 and makes 45 the best; a later 20 adds 20 and the
    // best stays 30.
    if (data->get("relax").toNumber() == kNormal) {
        // A bonus that hints took below 0 books as 0: it never lowers the total nor reads as "never finished".
        const double bonus = std::max(0.0, score);
        data->set("total", rt::Value(data->get("total").toNumber() + bonus));
        if (data->get(key).toNumber() < bonus) data->set(key, rt::Value(bonus));
    }
    sopic_ws400->flush();
}

void LevelSeriesScreen::checkTotal() {
    auto b = button("btnSubmit");
    if (!b) return;
    // `best` is compared as stored; nothing writes it, so the button stays hidden.
    if (stored("best").toNumber() < overall) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::submitTotal);
        b->buttonMode = true;
    } else {
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::submitTotal);
        b->setVisible(false);
    }
    // A total of 0 hides the button whatever the comparison above decided.
    if (overall == 0) {
        b->setVisible(false);
        b->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::submitTotal);
    }
}

void LevelSeriesScreen::submitTotal(rt::Event*) {
    playClick();
    if (auto* root = MainTimeline::of(*this)) root->submit(rt::Value(overall));
}

void LevelSeriesScreen::setBc(rt::Event*) {
    playClick();
    if (!sopic_ws400) return;
    // Each press swaps between light and dark.
    const double bg = storedNumber("bg") == kLight ? kDark : kLight;
    sopic_ws400->data()->set("bg", rt::Value(bg));
    if (auto b = bc()) b->gotoAndStop(rt::Value(bg));
    sopic_ws400->flush();
    // Frames 1 and 2 run again, and every clip shows the new background.
    prevFrame();
}

void LevelSeriesScreen::setRelax(rt::Event*) {
    playClick();
    if (!sopic_ws400) return;
    const bool relaxing = storedNumber("relax") == kNormal;
    sopic_ws400->data()->set("relax", rt::Value(relaxing ? kRelaxed : kNormal));
    if (auto b = button("btnRelax")) b->setAlpha(relaxing ? kDimmed : 1);
    sopic_ws400->flush();
    // Stepping back reruns the store and screen set-up, so the bests and the button's dimming
    // follow the new mode.
    prevFrame();
}

void LevelSeriesScreen::exitMenu(rt::Event*) {
    if (auto* root = MainTimeline::of(*this)) root->gotoAndStop(rt::Value("menu"));
}

void LevelSeriesScreen::mute(rt::Event*) {
    auto* root = MainTimeline::of(*this);
    if (!root) return;
    auto b = button("btnMute");
    // audio 1 means sound is on, so a press then silences. The choice goes into the root's store
    // as "mute" without a flush, and the global mixer volume changes with it.
    const bool silence = root->audio == 1;
    root->audio = silence ? 0 : 1;
    if (b) b->setAlpha(silence ? 0.5 : 1);
    if (root->sopic) root->sopic->data()->set("mute", rt::Value(silence ? 1 : 0));
    rt::SoundMixer::setSoundTransform(rt::SoundTransform(silence ? 0 : 1, 0));
}

void LevelSeriesScreen::setMute() {
    auto b = button("btnMute");
    if (b) {
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LevelSeriesScreen::mute);
        b->buttonMode = true;
        b->setMouseChildren(false);
        b->gotoAndStop(rt::Value(1));
    }
    // The button and the root's audio flag follow the global mixer's volume, not a stored value.
    const bool sounding = rt::SoundMixer::soundTransform().volume != 0;
    if (b) b->setAlpha(sounding ? 1 : 0.5);
    if (auto* root = MainTimeline::of(*this)) root->audio = sounding ? 1 : 0;
}

// Every click plays at half volume.
void LevelSeriesScreen::playClick() { playSound(rt::Value(std::make_shared<ClickSoundWS>()), rt::Value(0.5)); }

void LevelSeriesScreen::playSound(const rt::Value& sound, const rt::Value& volume, const rt::Value& loops,
                                  const rt::Value& startTime) {
    WordSearchSounds::direct(sound, volume, loops, startTime);
}

}  // namespace lark
