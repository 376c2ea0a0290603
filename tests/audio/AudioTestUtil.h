#pragma once
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace duel::audiotest {

// A plain sine, built by hand so the mixer's tests do not lean on the synth.
inline ClipPtr sineClip(float hz, float seconds, float amplitude = 0.5f) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "sine";
  clip->samples.resize(static_cast<std::size_t>(std::lround(seconds * AudioClip::kSampleRate)));
  for (std::size_t i = 0; i < clip->samples.size(); ++i)
    clip->samples[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / AudioClip::kSampleRate));
  return clip;
}

inline float rms(const std::vector<float>& v) {
  double sum = 0.0;
  for (float s : v) sum += double(s) * s;
  return v.empty() ? 0.f : static_cast<float>(std::sqrt(sum / v.size()));
}

inline float peak(const std::vector<float>& v) {
  float p = 0.f;
  for (float s : v) p = std::max(p, std::abs(s));
  return p;
}

inline std::vector<float> mixFrames(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  mixer.mix(out.data(), frames);
  return out;
}

// Puts the run's mixer back to a quiet, full-volume state between tests.
inline void resetRunMixer() {
  auto& m = AudioMixer::get();
  m.stopAll();
  m.setVolume(1.f);
  mixFrames(m, 2 * AudioMixer::kRampFrames);  // let the fades finish
  m.update(0.0);
}

}  // namespace duel::audiotest
