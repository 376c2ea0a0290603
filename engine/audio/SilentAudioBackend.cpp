#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace duel {

void SilentAudioBackend::advance(AudioMixer& mixer, double gameTime) {
  // A new engine starts its clock at 0 again: pick up from there.
  if (lastTime_ < 0.0 || gameTime < lastTime_) {
    lastTime_ = gameTime;
    return;
  }
  const long long frames =
      std::llround(gameTime * AudioMixer::kSampleRate) - std::llround(lastTime_ * AudioMixer::kSampleRate);
  lastTime_ = gameTime;
  mixer.skip(static_cast<long>(frames));  // nobody listens: no samples to make
}

}  // namespace duel
