/*
 * Builds a score share message and hands it to the runtime's share call, reading the score from a
 * text field beside the pressed button.
 */
#include "online/ScoreShare.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/net/NetSettings.h"
#include "runtime/net/Share.h"

namespace lark {

std::string ScoreShare::message(const std::string& score, const std::string& title, const std::string& link) {
    return "I just scored " + score + " points in " + title + "! Can you beat my score? Download now: " + link;
}

void ScoreShare::shareFrom(const rt::DisplayObject& button, const std::string& field, const std::string& title) {
    std::string score;
    if (auto parent = button.parent())
        if (auto tf = parent->child<rt::TextField>(field)) score = tf->text();
    // With no parent or no such field, score stays empty and the message still goes out.
    const std::string text = message(score, title, rt::NetSettings::instance().storePage);
    rt::Share::share(text, rt::Value(), text, rt::Value());
}

}  // namespace lark
