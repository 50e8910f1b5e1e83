/*
 * A loading clip whose fill-frame script stops it and asks its host browser, when it has one, to
 * fill the thumbnails. Its last frame only stops.
 */
#include "menus/CategoryLoader.h"

#include "menus/CategoryBrowser.h"

namespace lark {

RT_SYMBOL_AS(CategoryLoader, "placeHolder_79");

CategoryLoader::CategoryLoader() {
    addFrameScript(kFill, [this] { fillBrowser(); });
    addFrameScript(kLast, [this] { stop(); });
}

void CategoryLoader::fillBrowser() {
    stop();
    if (auto browser = host<CategoryBrowser>()) browser->startShowing();
}

}  // namespace lark
