#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace duel {

// The kept scene calls this in the same frame too; the second call finds no
// time passed and only tidies up.
void AudioSystem::onInput() { AudioMixer::get().update(scene_.engine().clock.runTime); }

}  // namespace duel
