// What the buttons that open a page of the settings panel share: each arms itself in its frame 1 (a press on
// the clip itself) and sends the root's `mcPrivacy` to its page. It does not stop there.
#pragma once

#include "runtime/events/Event.h"
#include "runtime/timeline/MovieClip.h"

namespace lark {

class SettingsPanelButton : public rt::MovieClip {
public:
    SettingsPanelButton();

    void openPage(rt::MouseEvent& e);

protected:
    // The frame number or label of the panel's page this button opens.
    virtual rt::Value page() const = 0;
};

}  // namespace lark
