#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace duel {

void SilentAudioBackend::advance(AudioMixer& mixer, double gameTime) {
  // A new engine starts its clock at 0 again: pick up from there.
  if (lastTime_ < 0.0 || gameTime < lastTime_) {
    lastTime_ = gameTime;
    return;
  }
  long long frames = std::llround(gameTime * AudioMixer::kSampleRate) - std::llround(lastTime_ * AudioMixer::kSampleRate);
  lastTime_ = gameTime;
  while (frames > 0) {
    int chunk = static_cast<int>(std::min<long long>(frames, static_cast<long long>(scratch_.size())));
    mixer.mix(scratch_.data(), chunk);
    frames -= chunk;
  }
}

}  // namespace duel
