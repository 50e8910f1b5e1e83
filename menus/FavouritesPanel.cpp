#include "menus/FavouritesPanel.h"

#include <cmath>

#include "menus/GameTitles.h"
#include "shared/widgets/HostLink.h"
#include "runtime/display/TextField.h"

namespace lark {

RT_SYMBOL_AS(FavouritesPanel, "mcSlots_118");

FavouritesPanel::FavouritesPanel() {
    expose("allowSave", allowSave);
    exposeGetSet(
        "slots", [this] { return slots ? rt::Value(slots) : rt::Value(nullptr); },
        [this](const rt::Value& v) { slots = v.as<rt::SharedObject>(); });
    method("initExit", [this](const rt::Args&) { return initExit(), rt::Value(); });
    addFrameScript(1, [this] { setUp(); });
}

void FavouritesPanel::setUp() {
    allowSave = true;
    slots = rt::SharedObject::getLocal("slotss");
    rt::Value data = slots->dataValue();
    // Two groups: slots 1 to 5 without a flush, then slots 6 and 7 with one.
    if (data.get("s1").isNullish())
        for (const char* key : {"s1", "s2", "s3", "s4", "s5"}) data.set(key, rt::Value(0));
    if (data.get("s6").isNullish()) {
        data.set("s6", rt::Value(0));
        data.set("s7", rt::Value(0));
        slots->flush();
    }
    setSlots();
}

void FavouritesPanel::setSlots() {
    rt::Value data = slots ? slots->dataValue() : rt::Value();
    for (int i = 1; i <= kSlots; ++i) {
        auto slot = this->slot(i);
        if (!slot) continue;
        auto tf = slot->child<rt::TextField>("tf");
        double game = data.get("s" + std::to_string(i)).toNumber();
        // A stored number that is no game (9999, -4, from a damaged store) shows as the empty slot it acts as.
        if (!GameTitles::isGame(game)) {
            if (tf) {
                tf->setText("EMPTY SLOT");
                tf->setTextColor(kEmptyColour);
            }
            slot->set("gameMode", rt::Value(0));
        } else {
            slot->set("gameMode", rt::Value(game));
            if (tf) {
                tf->setText(getName(rt::Value(game)));
                tf->setTextColor(kSavedColour);
            }
        }
        if (auto bc = slot->child<rt::MovieClip>("bc")) bc->gotoAndStop(rt::Value(i));
        slot->buttonMode = true;
        slot->setMouseChildren(false);
        slot->set("num", rt::Value(i));
        slot->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &FavouritesPanel::saveMe);
    }
}

void FavouritesPanel::saveMe(rt::MouseEvent& e) {
    auto slot = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(e.currentTarget);
    if (!slot) return;
    double game = slot->get("gameMode").toNumber();
    auto info = this->info();
    bool playMode = info && info->currentFrame() == kInfoPlayMode;
    if (playMode || !allowSave) {
        // A launcher: an empty slot does nothing.
        if (game != 0 && GameTitles::isGame(game)) HostLink::call(*this, "playFromSaved", {rt::Value(game)});
        return;
    }
    double current = NAN;
    if (auto root = HostLink::root(*this)) current = root->get("gameMode").toNumber();
    // Only a game can be kept; the result screen always has one, so this guards stray states only.
    // A slot only ever holds a game number: a total such as 100, or a value from a damaged store, would send
    // the root to a frame that does not exist.
    if (!GameTitles::isGame(current) || !slots) return;
    slots->dataValue().set("s" + slot->get("num").toString(), rt::Value(current));
    slot->set("gameMode", rt::Value(current));
    if (auto text = slot->child<rt::TextField>("tf")) {
        text->setText(getName(rt::Value(current)));
        text->setTextColor(kSavedColour);
    }
    slots->flush();
    if (info) info->gotoAndStop(rt::Value(kInfoSaved));
    allowSave = false;
}

std::string FavouritesPanel::getName(const rt::Value& n) const { return GameTitles::getName(n, GameTitles::Set::Full); }

void FavouritesPanel::initExit() {
    if (auto exit = getChildByName("btnExit"))
        exit->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &FavouritesPanel::closeSlots);
}

void FavouritesPanel::closeSlots(rt::MouseEvent&) { setVisible(false); }

}  // namespace lark
