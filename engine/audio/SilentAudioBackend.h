#pragma once
#include "engine/audio/AudioBackend.h"

namespace duel {

// No device: for tests and --headless. Voices still start, play through in
// game time and end, so the mixer's bookkeeping matches a real run.
class SilentAudioBackend : public AudioBackend {
 public:
  const char* name() const override { return "silent"; }
  bool hasDevice() const override { return false; }
  void advance(AudioMixer& mixer, double gameTime) override;

 private:
  double lastTime_ = -1.0;  // below 0: not yet started
};

}  // namespace duel
