#pragma once
#include <memory>
#include <string>
#include <vector>

namespace duel {

// A sound: mono float samples at 44100 Hz, made by the synth at start-up.
struct AudioClip {
  static constexpr int kSampleRate = 44100;

  std::string name;
  std::vector<float> samples;

  int frames() const { return static_cast<int>(samples.size()); }
  double length() const { return static_cast<double>(samples.size()) / kSampleRate; }  // seconds
  float peak() const;  // largest absolute sample
};

// Clips are shared: the bank, the sources and the playing voices hold them.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace duel
