#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace duel {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kFadeIn = 0.001f;   // seconds; enough to hide a step, short enough to keep a snap
constexpr float kFadeOut = 0.005f;
constexpr float kDcPole = 0.999f;   // DC blocker, about 7 Hz

// Our own noise, so that making sounds never moves the game's random sequence.
struct NoiseSource {
  std::uint32_t state;
  explicit NoiseSource(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
  float next() {  // -1 … 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (2.f / 16777216.f) - 1.f;
  }
};

// Coefficient of a one-pole low-pass at `hz` (a cheap, always stable form).
float onePole(double hz) {
  double w = kTwoPi * std::max(hz, 1.0) / Synth::kRate;
  return static_cast<float>(w / (1.0 + w));
}

// Softens the corner of a saw or square wave where it jumps, so bright
// notes do not alias into whistles.
float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.f;
  }
  if (t > 1.f - dt) {
    t = (t - 1.f) / dt;
    return t * t + t + t + 1.f;
  }
  return 0.f;
}

// sin(2π·phase) for a phase in 0 … 1, from a table: several times faster than
// std::sin and far more precise than the ear can tell.
float sineOf(float phase) {
  constexpr int kSize = 4096;
  static const auto table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return t;
  }();
  const float x = phase * kSize;
  const int i = std::clamp(static_cast<int>(x), 0, kSize - 1);
  return table[i] + (x - i) * (table[i + 1] - table[i]);
}

float wrapPhase(float p) { return p >= 1.f ? p - 1.f : p; }

// Adds one tone into `buf`. With `wrap`, what runs past the end continues at
// the start (the buffer is a loop).
void addTone(std::vector<float>& buf, const Tone& t, bool wrap) {
  const long n = static_cast<long>(buf.size());
  if (n == 0 || !(t.hz > 0.f)) return;
  const long start = std::lround(static_cast<double>(t.at) * Synth::kRate);
  const long count = static_cast<long>(std::ceil(static_cast<double>(t.envelope.audibleFor(t.length)) * Synth::kRate));
  const double sweepFrames = std::max(1.0, static_cast<double>(t.length) * Synth::kRate);
  const double ratio = t.endHz > 0.f ? static_cast<double>(t.endHz) / t.hz : 1.0;
  const double sweepStep = std::pow(ratio, 1.0 / sweepFrames);
  const float toneLp = t.lowPassHz > 0.f ? onePole(t.lowPassHz) : 1.f;
  const float vibratoInc = t.vibratoHz / Synth::kRate;
  constexpr float kSecondsPerFrame = 1.f / Synth::kRate;

  NoiseSource noise(t.seed);
  double baseInc = static_cast<double>(t.hz) / Synth::kRate;  // phase step, in cycles a frame
  float phase = 0.f, vibratoPhase = 0.f;
  float noiseLp = 0.f, toneState = 0.f;
  long idx = wrap ? ((start % n) + n) % n : start;
  for (long i = 0; i < count; ++i, ++idx) {
    if (idx >= n) {
      if (!wrap) break;
      idx = 0;
    }
    const float time = static_cast<float>(i) * kSecondsPerFrame;
    float inc = static_cast<float>(baseInc);
    if (t.vibratoDepth > 0.f) {
      inc *= 1.f + t.vibratoDepth * sineOf(vibratoPhase);
      vibratoPhase = wrapPhase(vibratoPhase + vibratoInc);
    }
    inc = std::min(inc, 0.5f);  // at most the highest frequency there is
    if (i < sweepFrames) baseInc *= sweepStep;
    if (idx < 0) {  // starts before the clip: only its later part is heard
      phase = wrapPhase(phase + inc);
      continue;
    }

    float s = 0.f;
    switch (t.wave) {
      case Wave::Sine:
        s = sineOf(phase);
        break;
      case Wave::Square:
        s = (phase < 0.5f ? 1.f : -1.f) + polyBlep(phase, inc) - polyBlep(wrapPhase(phase + 0.5f), inc);
        break;
      case Wave::Saw:
        s = 2.f * phase - 1.f - polyBlep(phase, inc);
        break;
      case Wave::Triangle:
        s = 1.f - 4.f * std::abs(wrapPhase(phase + 0.25f) - 0.5f);  // starts at 0, rising
        break;
      case Wave::Noise: {
        const float a = onePole(static_cast<double>(inc) * Synth::kRate);
        noiseLp += a * (noise.next() - noiseLp);
        s = noiseLp * std::sqrt((2.f - a) / a);  // keeps the loudness whatever the colour
        break;
      }
    }
    toneState += toneLp * (s - toneState);
    buf[idx] += toneState * t.gain * t.envelope.level(time, t.length);
    phase = wrapPhase(phase + inc);
  }
}

void removeDcOffset(std::vector<float>& buf) {
  float prevIn = 0.f, prevOut = 0.f;
  for (float& s : buf) {
    float out = s - prevIn + kDcPole * prevOut;
    prevIn = s;
    prevOut = out;
    s = out;
  }
}

// Raised-cosine fades that bring the first and the last sample to exactly 0.
void fadeEnds(std::vector<float>& buf) {
  const std::size_t n = buf.size();
  auto fade = [&](std::size_t len, auto index) {
    len = std::min(len, n);
    for (std::size_t i = 0; i < len; ++i)
      buf[index(i)] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / len));
  };
  fade(static_cast<std::size_t>(kFadeIn * Synth::kRate), [](std::size_t i) { return i; });
  fade(static_cast<std::size_t>(kFadeOut * Synth::kRate), [n](std::size_t i) { return n - 1 - i; });
}

void scaleToPeak(AudioClip& clip, float peak) {
  const float have = clip.peak();
  if (have <= 0.f) return;
  const float k = std::clamp(peak, 0.f, Synth::kMaxPeak) / have;
  for (float& s : clip.samples) s *= k;
}

}  // namespace

float Envelope::level(float t, float held) const {
  auto beforeRelease = [this](float x) {
    if (x < attack) return x / attack;
    x -= attack;
    if (x < decay) {
      float d = 1.f - x / decay;
      return sustain + (1.f - sustain) * d * d;  // falls fast, then settles, like a plucked string
    }
    return sustain;
  };
  if (t < 0.f) return 0.f;
  if (t < held) return beforeRelease(t);
  if (!(release > 0.f)) return 0.f;
  float r = (t - held) / release;
  if (r >= 1.f) return 0.f;
  float k = 1.f - r;
  return beforeRelease(std::max(held, 0.f)) * k * k;
}

float Envelope::audibleFor(float held) const {
  // A plucked note (no sustain) is silent once its decay is over, however long it is held.
  if (sustain <= 0.f && held >= attack + decay) return attack + decay;
  return std::max(held, 0.f) + std::max(release, 0.f);
}

float Song::beats() const {
  float longest = 0.f;
  for (auto& track : tracks) {
    float sum = 0.f;
    for (auto& n : track) sum += std::max(n.beats, 0.f);
    longest = std::max(longest, sum);
  }
  return longest;
}

float Synth::noteHz(int midiPitch) { return 440.f * std::exp2((midiPitch - 69) / 12.f); }

AudioClip Synth::render(std::string name, const std::vector<Tone>& layers, float peak) {
  float end = 0.f;
  for (auto& l : layers) end = std::max(end, l.end());
  AudioClip clip{std::move(name), std::vector<float>(static_cast<std::size_t>(std::ceil(end * kRate)))};
  for (auto& l : layers) addTone(clip.samples, l, false);
  removeDcOffset(clip.samples);
  fadeEnds(clip.samples);
  scaleToPeak(clip, peak);
  return clip;
}

AudioClip Synth::renderLoop(std::string name, const Song& song, float peak) {
  AudioClip clip{std::move(name), {}};
  const float loopBeats = song.beats();
  if (!(song.bpm > 0.f) || !(loopBeats > 0.f)) return clip;
  const float beatSeconds = 60.f / song.bpm;
  clip.samples.assign(static_cast<std::size_t>(std::lround(loopBeats * beatSeconds * kRate)), 0.f);

  for (auto& track : song.tracks) {
    float trackBeats = 0.f;
    for (auto& n : track) trackBeats += std::max(n.beats, 0.f);
    if (trackBeats <= 0.f) continue;
    std::uint32_t hit = 0;
    for (float beat = 0.f; beat < loopBeats - 1e-4f;) {
      for (auto& note : track) {
        if (beat >= loopBeats - 1e-4f) break;
        const float beats = std::max(note.beats, 0.f);
        if (note.pitch != Note::kRest && note.instrument >= 0 &&
            note.instrument < static_cast<int>(song.instruments.size())) {
          Tone t = song.instruments[note.instrument];
          if (note.pitch != Note::kOwnPitch) {
            const float ratio = t.endHz > 0.f && t.hz > 0.f ? t.endHz / t.hz : 0.f;
            t.hz = noteHz(note.pitch);
            t.endHz = t.hz * ratio;
          }
          t.at = beat * beatSeconds;
          t.length = beats * beatSeconds * song.gate;
          t.seed += ++hit;  // every drum hit its own grain
          addTone(clip.samples, t, true);
        }
        beat += beats;
      }
    }
  }

  double mean = 0.0;
  for (float s : clip.samples) mean += s;
  mean /= static_cast<double>(clip.samples.size());
  for (float& s : clip.samples) s -= static_cast<float>(mean);
  scaleToPeak(clip, peak);
  return clip;
}

}  // namespace duel
