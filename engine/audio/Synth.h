#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace duel {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Attack, decay, sustain, release. The note rises to full in `attack`, falls
// to `sustain` in `decay`, holds while the note is down and dies away in
// `release` after it. All in seconds; sustain 0 gives a plucked sound.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.08f;
  float sustain = 0.6f;
  float release = 0.08f;

  float level(float t, float held) const;  // t seconds after the note began, held seconds down
  float audibleFor(float held) const;       // seconds until it is silent for good
};

// One layer of a sound: an oscillator through an envelope, optionally swept
// in pitch and low-passed. Noise has no pitch: its frequency is its
// brightness (a low-pass cutoff), so a sweep changes its colour.
struct Tone {
  Wave wave = Wave::Sine;
  float hz = 440.f;
  float endHz = 0.f;         // frequency at the note's end, reached exponentially; 0 keeps hz
  float at = 0.f;            // start within the clip, seconds
  float length = 0.1f;       // seconds the note is held; the envelope's release follows
  float gain = 1.f;
  Envelope envelope;
  float vibratoHz = 0.f;     // pitch wobble rate
  float vibratoDepth = 0.f;  // pitch wobble as a fraction of the frequency
  float lowPassHz = 0.f;     // one-pole low-pass after the oscillator; 0: none
  std::uint32_t seed = 1;    // the noise sequence (our own, not the game's random)

  float end() const { return at + envelope.audibleFor(length); }
};

// A note of a song: a MIDI pitch (60 is middle C), its length in beats and
// the song's instrument that plays it.
struct Note {
  static constexpr int kRest = -1;      // silence for its beats
  static constexpr int kOwnPitch = 0;   // the instrument's own frequency (drums)
  int pitch = kRest;
  float beats = 1.f;
  int instrument = 0;
};

// A short piece for a loop. Every track starts at the beginning; a track
// shorter than the longest one repeats until the loop is full.
struct Song {
  float bpm = 120.f;
  float gate = 0.85f;            // share of its beats a note is held
  std::vector<Tone> instruments; // templates: a note replaces hz, keeping the sweep's ratio
  std::vector<std::vector<Note>> tracks;

  float beats() const;  // the loop's length: the longest track
  float seconds() const { return beats() * 60.f / bpm; }
};

// Our sound synthesiser. Everything it makes is deterministic: the same
// recipe gives the same samples on every run.
class Synth {
 public:
  static constexpr int kRate = AudioClip::kSampleRate;
  static constexpr float kMaxPeak = 0.89f;  // no clip is louder than this

  static float noteHz(int midiPitch);

  // Mixes the layers into one clip as long as its longest layer, removes any
  // DC offset, fades its first and last milliseconds and scales it so that
  // its loudest sample is `peak` (at most kMaxPeak).
  static AudioClip render(std::string name, const std::vector<Tone>& layers, float peak = 0.7f);

  // Renders the song as a loop of exactly its length: notes that ring past
  // the end carry on at the start, so the end joins the start without a step.
  static AudioClip renderLoop(std::string name, const Song& song, float peak = 0.6f);
};

}  // namespace duel
