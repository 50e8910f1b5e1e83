/*
 * Arms a press on the clip itself in frame 1; the press sends the root's mcPrivacy, when it is a
 * clip, to the subclass's page.
 */
#include "menus/SettingsPanelButton.h"

#include "shared/widgets/HostLink.h"

namespace lark {

SettingsPanelButton::SettingsPanelButton() {
    addFrameScript(1, [this] { addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &SettingsPanelButton::openPage); });
}

void SettingsPanelButton::openPage(rt::MouseEvent&) {
    if (auto panel = HostLink::rootField(*this, "mcPrivacy").as<rt::MovieClip>()) panel->gotoAndStop(page());
}

}  // namespace lark
