// Services games call on the root by name: sound with the mute rule, the mute button, shuffling, leaving a
// game for the result screen, and saving the boards of the resumable games.
#include <cmath>

#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/value/Array.h"
#include "runtime/value/Math.h"
#include "runtime/value/Strings.h"
#include "runtime/value/Trace.h"
#include "shared/tween/TweenEngine.h"
#include "shell/MainTimeline.h"

namespace lark {

namespace {

// The capital letters the word-search grids fill their free cells with when the word list is Russian.
const char* const kRussianLetters = "Я,Ш,Е,Р,Т,Ы,У,И,О,П,Ю,Щ,Э,А,С,Д,Ф,Г,Ч,Й,К,Л,Ь,Ж,З,Х,Ц,В,Б,Н,М";

}  // namespace

void MainTimeline::playSound(const Value& sound, const Value& volume, const Value& loops, const Value& startTime) {
    if (stored("mute") == Value(1)) return;
    auto s = sound.as<rt::Sound>();
    if (!s) return;
    double start = startTime.toNumber();
    auto channel = s->play(std::isfinite(start) ? start : 0, loops.toInt());
    if (!channel) return;
    channel->setSoundTransform(rt::SoundTransform(volume.toNumber()));
}

void MainTimeline::mute(rt::Event*) {
    auto btn = getChildByName("btnMute");
    if (audio == 1) {
        audio = 0;
        if (btn) btn->setAlpha(0.5);
        if (sopic) sopic->data()->set("mute", Value(1));
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(0, 0));
    } else {
        audio = 1;
        if (btn) btn->setAlpha(1);
        if (sopic) sopic->data()->set("mute", Value(0));
        rt::SoundMixer::setSoundTransform(rt::SoundTransform(1, 0));
    }
    // Not flushed here: the next flush of the main store (or the program's orderly end) writes it.
}

void MainTimeline::setMute() {
    auto btn = getChildByName("btnMute");
    if (btn) {
        btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &MainTimeline::mute);
        if (auto sprite = std::dynamic_pointer_cast<rt::Sprite>(btn)) sprite->buttonMode = true;
        if (auto box = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(btn)) box->setMouseChildren(false);
        if (auto mc = std::dynamic_pointer_cast<rt::MovieClip>(btn)) mc->gotoAndStop(Value(1));
    }
    bool silent = rt::SoundMixer::soundTransform().volume == 0;
    if (btn) btn->setAlpha(silent ? 0.5 : 1);
    audio = silent ? 0 : 1;
    if (auto cover = getChildByName("kryt")) addChild(cover);
}

double MainTimeline::randomSort(const Value&, const Value&) { return rt::Math::random() < 0.5 ? -1 : 1; }

std::string MainTimeline::getLetterRuss() {
    auto letters = rt::Array::make();
    for (const std::string& l : rt::str::split(kRussianLetters, ",")) letters->push(Value(l));
    russ = Value(letters);
    // The tolerant sort: a comparator that answers at random still gives a permutation.
    letters->sort([this](const Value& a, const Value& b) { return randomSort(a, b); });
    return letters->at(0).toString();
}

void MainTimeline::exitGame(rt::Event*) {
    TweenEngine::removeAllTweens();
    Value game = get("game");
    if (game.isObject()) {
        game.call("removeListeners", {});
        // A game without a score holder leaves `score` as it is rather than booking NaN.
        double held = game.get("score").get("value").toNumber();
        if (std::isfinite(held)) score = held;
    }
    gotoAndStop(Value("over"));
}

void MainTimeline::endGame(rt::Event*) { get("game").get("game").call("endGame", {}); }

void MainTimeline::showZedazudOptions(rt::Event*) {
    Value dialog = get("game").get("dialogSave");
    dialog.set("visible", Value(true));
    // Over the tiles, which the game adds above its own children.
    auto game = clip("game");
    if (auto d = dialog.as<rt::DisplayObject>(); game && d && d->parentRaw() == game.get()) game->addChild(d);
    dialog.call("gotoAndStop", {Value(kOpen)});
}

void MainTimeline::saveGame11(const Value& value, const Value& slot, const Value& score, const Value& n) {
    if (!savedGames) return;
    auto data = savedGames->data();
    data->set("g11_" + slot.toString(), value);
    data->set("score11", score);
    if (n.toNumber() == 1) data->set("freshSave", Value(1));
    savedGames->flush();
}

void MainTimeline::saveWordTower(const Value& board, const Value& score, const Value& skips) {
    if (!savedGames) return;
    auto data = savedGames->data();
    data->set("wordtower_freshsave", Value(1));
    data->set("wordtower", board);
    data->set("wordtower_score", score);
    data->set("wordtower_skips", skips);
    rt::trace(board.get("length"));
    savedGames->flush();
}

void MainTimeline::saveDiamondsBest(const Value& best) {
    if (!sopic) return;
    if (storedNumber("g109") < best.toNumber()) sopic->data()->set("g109", best);
    sopic->flush();
}

}  // namespace lark
