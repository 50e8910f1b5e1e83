// A sound of the document, made by its class name: each sound class of the games (`Ding`, `wrong`, ...)
// is a Sound bound to the document's entry of that name, whose description the synthesiser renders.
// A name the document does not define gives a sound that never plays; nothing is guessed for it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"
#include "runtime/timeline/Document.h"

namespace rt {

class Sound : public EventDispatcher {
public:
    explicit Sound(const std::string& className);
    ~Sound() override;

    // Plays from `startTime` ms; `loops` counts the plays (0 and 1 both play once). Returns the channel,
    // or null when the sound is not in the document or every mixer channel is taken.
    std::shared_ptr<SoundChannel> play(double startTime = 0, int loops = 0, const SoundTransform* t = nullptr);
    double length() const;  // ms; 0 for a sound the document does not define
    bool defined() const { return def_.has_value(); }
    const std::string& name() const { return name_; }

    // The current document's description of a sound, or nothing when it has none.
    static std::optional<SoundDef> definition(const std::string& className);

    Value get(const std::string& name) const override;               // length
    Value call(const std::string& name, const Args& args) override;  // play(startTime, loops, {volume, pan})
    std::string className() const override { return name_; }

private:
    std::string name_;
    // A copy: the document may be replaced while the sound lives.
    std::optional<SoundDef> def_;
};

using SoundPtr = std::shared_ptr<Sound>;

}  // namespace rt
