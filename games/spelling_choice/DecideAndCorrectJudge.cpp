/*
 * Drives game 15's judge clip from three frame scripts: the intro's last frame stops the clip and
 * starts the host game, "restart" arms Yes and No and shows the host's guess, and the frame after
 * "guess" sends it back to rest there. Without a DecideAndCorrectGame host, nothing starts or
 * arms.
 */
#include "games/spelling_choice/DecideAndCorrectJudge.h"

#include "games/spelling_choice/DecideAndCorrectGame.h"

namespace lark {

RT_SYMBOL_AS(DecideAndCorrectJudge, "Symbol2copy21_618");

DecideAndCorrectJudge::DecideAndCorrectJudge() {
    addFrameScript(kIntroEnd, [this] { startAfterIntro(); });
    addFrameScript(kRestart, [this] { showGuess(); });
    addFrameScript(kBackToGuess, [this] { restOnGuess(); });
}

void DecideAndCorrectJudge::startAfterIntro() {
    stop();
    if (auto game = host<DecideAndCorrectGame>()) game->startGame2();
}

void DecideAndCorrectJudge::showGuess() {
    auto game = host<DecideAndCorrectGame>();
    if (!game) return;
    // Armed again at every entry; a listener already there is not added twice.
    for (auto [button, num] : {std::pair{btnYes(), 1}, std::pair{btnNo(), 0}}) {
        if (!button) continue;
        button->addEventListener(rt::MouseEvent::MOUSE_UP, game.get(), &DecideAndCorrectGame::checkCorrect);
        // checkCorrect reads `num` 1 as Yes and any other value as No.
        button->set("num", rt::Value(num));
        button->buttonMode = true;
    }
    if (auto field = tf_word()) field->setText(game->guess);
    play();
}

void DecideAndCorrectJudge::restOnGuess() { gotoAndStop(rt::Value("guess")); }

}  // namespace lark
