// The share message both share buttons build: the score as its field shows it, the application's title
// and where to get the application.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"

namespace lark {

class ScoreShare {
public:
    static std::string message(const std::string& score, const std::string& title, const std::string& link);
    // Shares the message about the text of `field`, a text field of `button`'s parent (an empty score when
    // there is none). The program's share substitute puts it on the clipboard.
    static void shareFrom(const rt::DisplayObject& button, const std::string& field, const std::string& title);
};

}  // namespace lark
