// Symbol `PhotoHolder`: a ready photo tile: shows the picture at an address (60 x 60, in its child `bc`) and
// opens a store link when pressed. Hidden when the picture cannot be loaded or its address is not http or
// https.
#pragma once

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/events/Event.h"
#include "runtime/net/Loader.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class PhotoHolder : public rt::MovieClip {
public:
    PhotoHolder();
    ~PhotoHolder() override;

    // Fields, in declaration order (`bc`, `btnGet`, `tf`, `tfd` are children of the artwork).
    rt::Value img;               // never set: the drawn picture is `image`
    std::string market;          // the store link a press opens
    rt::LoaderPtr imageLoader;   // the picture download
    rt::DisplayObjectPtr image;  // the drawn picture

    // Called by name by whoever places the tile (nothing in this program does yet).
    void loadImage(const std::string& url, const std::string& marketLink);
    void loadComplete(rt::Event* e);
    void errorHandler(rt::Event* e);
    void openLink(rt::Event* e);
};

}  // namespace lark
