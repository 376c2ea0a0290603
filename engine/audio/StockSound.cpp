/*
 * Describes the stock sounds as layers of simple tones and noise and leaves the samples to Synth.
 * makeStockSound() picks the builder; builders share no changing state here, so SoundBank can run
 * the music's on a worker thread. Nothing is kept: a second call does the work again, and
 * SoundBank holds the results. Fields in the lists must stand in the order their struct declares
 * them, and those left out take its defaults.
 */
#include "engine/audio/StockSound.h"

#include "engine/audio/Synth.h"

namespace duel {

namespace {

// A plucked envelope: instant attack, a fall to silence, a short tail.
constexpr Envelope pluck(float decay, float release = 0.02f) {
  return {.attack = 0.002f, .decay = decay, .sustain = 0.f, .release = release};
}

// The triangle at 950 lies an octave below the 1900 from which the first layer falls.
AudioClip click() {
  return Synth::render("click", {
      {.hz = 1900.f, .endHz = 1100.f, .length = 0.012f, .envelope = pluck(0.012f, 0.01f)},
      {.wave = Wave::Triangle, .hz = 950.f, .length = 0.02f, .gain = 0.5f, .envelope = pluck(0.02f)},
  }, 0.45f);
}

// 1760 is twice 880: an octave on top, quieter and shorter, so it colours mainly the start.
AudioClip countTick() {
  return Synth::render("count", {
      {.hz = 880.f, .length = 0.08f, .envelope = {.attack = 0.002f, .decay = 0.06f, .sustain = 0.35f, .release = 0.08f}},
      {.hz = 1760.f, .length = 0.03f, .gain = 0.3f, .envelope = pluck(0.04f)},
  }, 0.6f);
}

// Both tones share one envelope and vibrato rate, so the octave at 5000 wavers in step with the
// 2500 below it.
AudioClip whistle() {
  const Envelope blow{.attack = 0.02f, .decay = 0.05f, .sustain = 0.85f, .release = 0.06f};
  return Synth::render("whistle", {
      {.hz = 2500.f, .length = 0.42f, .envelope = blow, .vibratoHz = 32.f, .vibratoDepth = 0.035f},
      {.hz = 5000.f, .length = 0.42f, .gain = 0.12f, .envelope = blow, .vibratoHz = 32.f, .vibratoDepth = 0.035f},
      {.wave = Wave::Noise, .hz = 7000.f, .length = 0.42f, .gain = 0.1f, .envelope = blow, .seed = 7},
  }, 0.6f);
}

AudioClip fanfare() {
  std::vector<Tone> layers;
  const Envelope brass{.attack = 0.01f, .decay = 0.08f, .sustain = 0.7f, .release = 0.06f};
  const int rising[] = {72, 76, 79};  // C, E, G, then the high C is held
  // Notes start at 0, 0.11 and 0.22 and last 0.08 each. The triangle at f / 2 doubles each an
  // octave down.
  for (int i = 0; i < 3; ++i) {
    float f = Synth::noteHz(rising[i]);
    layers.push_back({.wave = Wave::Square, .hz = f, .at = 0.11f * i, .length = 0.08f, .gain = 0.5f,
                      .envelope = brass, .lowPassHz = 3500.f});
    layers.push_back({.wave = Wave::Triangle, .hz = f / 2, .at = 0.11f * i, .length = 0.08f, .gain = 0.4f,
                      .envelope = brass});
  }
  const Envelope held{.attack = 0.015f, .decay = 0.15f, .sustain = 0.6f, .release = 0.4f};
  // 0.33 is 3 × 0.11, the next step of the rise, so a new spacing above means a new start here.
  // The top C has twice the gain of the G and E, so the tune stays in front.
  for (int pitch : {84, 79, 76}) {
    layers.push_back({.wave = Wave::Square, .hz = Synth::noteHz(pitch), .at = 0.33f, .length = 0.55f,
                      .gain = pitch == 84 ? 0.5f : 0.25f, .envelope = held, .vibratoHz = 5.5f,
                      .vibratoDepth = 0.006f, .lowPassHz = 3000.f});
  }
  layers.push_back({.wave = Wave::Triangle, .hz = Synth::noteHz(48), .at = 0.33f, .length = 0.55f, .gain = 0.5f,
                    .envelope = held});
  return Synth::render("fanfare", layers, 0.75f);
}

AudioClip pop() {
  return Synth::render("pop", {
      {.hz = 380.f, .endHz = 1300.f, .length = 0.035f, .envelope = pluck(0.05f, 0.02f)},
      {.wave = Wave::Noise, .hz = 4000.f, .length = 0.008f, .gain = 0.25f, .envelope = pluck(0.008f, 0.005f)},
  }, 0.6f);
}

AudioClip hit() {
  return Synth::render("hit", {
      {.wave = Wave::Noise, .hz = 3500.f, .endHz = 900.f, .length = 0.05f, .gain = 0.7f,
       .envelope = pluck(0.05f, 0.02f), .seed = 11},
      {.hz = 190.f, .endHz = 80.f, .length = 0.08f, .envelope = pluck(0.09f, 0.03f)},
  }, 0.75f);
}

// The first note slips one semitone, 67 to 66, the second four, 62 to 58. The second starts at
// 0.16, which is 0.04 after the first one's length is up.
AudioClip miss() {
  const Envelope soft{.attack = 0.01f, .decay = 0.1f, .sustain = 0.5f, .release = 0.08f};
  return Synth::render("miss", {
      {.wave = Wave::Saw, .hz = Synth::noteHz(67), .endHz = Synth::noteHz(66), .length = 0.12f, .gain = 0.6f,
       .envelope = soft, .lowPassHz = 1400.f},
      {.wave = Wave::Saw, .hz = Synth::noteHz(62), .endHz = Synth::noteHz(58), .at = 0.16f, .length = 0.22f,
       .gain = 0.6f, .envelope = soft, .vibratoHz = 6.f, .vibratoDepth = 0.01f, .lowPassHz = 1200.f},
  }, 0.6f);
}

// The two rising blips start at 0.04 and 0.12, inside the 0.3 of noise, the later one higher and
// quieter.
AudioClip splash() {
  return Synth::render("splash", {
      {.wave = Wave::Noise, .hz = 6000.f, .endHz = 700.f, .length = 0.3f,
       .envelope = {.attack = 0.008f, .decay = 0.25f, .sustain = 0.15f, .release = 0.2f}, .seed = 23},
      {.hz = 500.f, .endHz = 1400.f, .at = 0.04f, .length = 0.03f, .gain = 0.3f, .envelope = pluck(0.04f)},
      {.hz = 700.f, .endHz = 1800.f, .at = 0.12f, .length = 0.025f, .gain = 0.22f, .envelope = pluck(0.035f)},
  }, 0.65f);
}

// Attack 0.16 plus decay 0.06 equals the length of 0.22, so the noise swells for most of the sound
// while its frequency climbs.
AudioClip whoosh() {
  return Synth::render("whoosh", {
      {.wave = Wave::Noise, .hz = 300.f, .endHz = 2800.f, .length = 0.22f,
       .envelope = {.attack = 0.16f, .decay = 0.06f, .sustain = 0.6f, .release = 0.16f}, .lowPassHz = 5000.f,
       .seed = 31},
  }, 0.55f);
}

// The pitch jumps five semitones, 83 to 88. The second note starts at 0.075, just after the first
// one's 0.07, and has the long decay and release that let it ring.
AudioClip coin() {
  return Synth::render("coin", {
      {.wave = Wave::Square, .hz = Synth::noteHz(83), .length = 0.07f, .gain = 0.5f,
       .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.8f, .release = 0.01f}, .lowPassHz = 6000.f},
      {.wave = Wave::Square, .hz = Synth::noteHz(88), .at = 0.075f, .length = 0.05f, .gain = 0.5f,
       .envelope = {.attack = 0.002f, .decay = 0.3f, .sustain = 0.f, .release = 0.25f}, .lowPassHz = 6000.f},
  }, 0.6f);
}

// The noise leads and the tone is held to 0.6; thud() turns this round, with a low tone in front
// and noise at 0.35.
AudioClip slap() {
  return Synth::render("slap", {
      {.wave = Wave::Noise, .hz = 9000.f, .endHz = 2500.f, .length = 0.04f, .envelope = pluck(0.045f, 0.015f),
       .seed = 41},
      {.hz = 320.f, .endHz = 130.f, .length = 0.05f, .gain = 0.6f, .envelope = pluck(0.06f, 0.02f)},
  }, 0.8f);
}

AudioClip thud() {
  return Synth::render("thud", {
      {.hz = 130.f, .endHz = 45.f, .length = 0.16f, .envelope = pluck(0.18f, 0.05f)},
      {.wave = Wave::Noise, .hz = 600.f, .length = 0.03f, .gain = 0.35f, .envelope = pluck(0.035f, 0.01f),
       .seed = 53},
  }, 0.8f);
}

// Eight bars in C major at 128 beats a minute, 15 s: C G Am F, C G F G. The
// last bar rests on the dominant so the loop falls back into its first bar.
AudioClip menuMusic() {
  // Indices into song.instruments, so both lists must keep the same order. Lead, Arp and Bass
  // leave hz out because their notes carry the pitch; the drums set their own.
  enum { Lead, Arp, Bass, Kick, Hat, Snare };
  Song song;
  song.bpm = 128.f;
  song.instruments = {
      {.wave = Wave::Square, .gain = 0.32f,
       .envelope = {.attack = 0.006f, .decay = 0.12f, .sustain = 0.55f, .release = 0.07f}, .vibratoHz = 5.f,
       .vibratoDepth = 0.004f, .lowPassHz = 2600.f},
      {.wave = Wave::Triangle, .gain = 0.22f, .envelope = {.attack = 0.004f, .decay = 0.2f, .sustain = 0.f, .release = 0.05f}},
      {.wave = Wave::Triangle, .gain = 0.5f, .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f}},
      {.hz = 140.f, .endHz = 48.f, .gain = 0.6f, .envelope = {.attack = 0.002f, .decay = 0.14f, .sustain = 0.f, .release = 0.03f}},
      {.wave = Wave::Noise, .hz = 9000.f, .gain = 0.1f, .envelope = {.attack = 0.001f, .decay = 0.035f, .sustain = 0.f, .release = 0.01f}},
      {.wave = Wave::Noise, .hz = 2600.f, .endHz = 1500.f, .gain = 0.22f, .envelope = {.attack = 0.001f, .decay = 0.09f, .sustain = 0.f, .release = 0.02f}},
  };
  const int R = Note::kRest;
  std::vector<Note> lead;
  // Pitch, then length in beats. Each row is a bar and must add up to 4, as the first does: 1 +
  // 0.5 + 0.5 + 1 + 1. Eight bars are 32 beats, and 32 × 60 / 128 gives the 15 s.
  const std::pair<int, float> tune[] = {
      {76, 1}, {79, .5f}, {81, .5f}, {79, 1}, {76, 1},    // C
      {74, 1}, {71, .5f}, {74, .5f}, {79, 2},             // G
      {72, 1}, {76, .5f}, {81, .5f}, {79, 1}, {76, 1},    // Am
      {77, 1}, {76, .5f}, {74, .5f}, {72, 2},             // F
      {76, .5f}, {76, .5f}, {79, 1}, {84, 1}, {79, 1},    // C
      {83, 1}, {81, .5f}, {79, .5f}, {74, 2},             // G
      {81, 1}, {79, .5f}, {77, .5f}, {76, 1}, {72, 1},    // F
      {74, 1}, {R, 1}, {67, .5f}, {69, .5f}, {71, .5f}, {R, .5f},  // G, and back to the top
  };
  for (auto [pitch, beats] : tune) lead.push_back({pitch, beats, Lead});

  struct Chord { int root; int tones[3]; };
  // One chord per bar, in the order of the tune's rows. The tones stay between 57 and 67, so the
  // arpeggio moves little from chord to chord while the bass follows the root.
  const Chord chords[] = {{48, {60, 64, 67}}, {43, {59, 62, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}},
                          {48, {60, 64, 67}}, {43, {59, 62, 67}}, {41, {57, 60, 65}}, {43, {59, 62, 67}}};
  std::vector<Note> arp, bass;
  for (const Chord& c : chords) {
    // Eight half beats here and four whole ones in the bass both fill the bar. The bass plays
    // root, fifth, octave, fifth: 48, 55, 60, 55 for C.
    for (int i : {0, 1, 2, 1, 0, 1, 2, 1}) arp.push_back({c.tones[i], 0.5f, Arp});
    for (int step : {0, 7, 12, 7}) bass.push_back({c.root + step, 1.f, Bass});
  }
  const int O = Note::kOwnPitch;
  // Each drum line is one bar of 4 beats: kick on 1 and 3, hat on the off-beats, snare on 2 and 4.
  song.tracks = {
      lead, arp, bass,
      {{O, 2.f, Kick}, {O, 2.f, Kick}},
      {{R, .5f}, {O, .5f, Hat}, {R, .5f}, {O, .5f, Hat}, {R, .5f}, {O, .5f, Hat}, {R, .5f}, {O, .5f, Hat}},
      {{R, 1.f}, {O, 1.f, Snare}, {R, 1.f}, {O, 1.f, Snare}},
  };
  return Synth::renderLoop("music", song, 0.55f);
}

}  // namespace

// Repeats the names passed to Synth::render above. SoundBank files a clip under the clip's own
// name but matches requests against this one, so change both together.
const char* stockSoundName(StockSound s) {
  switch (s) {
    case StockSound::Click: return "click";
    case StockSound::CountTick: return "count";
    case StockSound::Whistle: return "whistle";
    case StockSound::Fanfare: return "fanfare";
    case StockSound::Pop: return "pop";
    case StockSound::Hit: return "hit";
    case StockSound::Miss: return "miss";
    case StockSound::Splash: return "splash";
    case StockSound::Whoosh: return "whoosh";
    case StockSound::Coin: return "coin";
    case StockSound::Slap: return "slap";
    case StockSound::Thud: return "thud";
    case StockSound::MenuMusic: return "music";
  }
  // Reached only by a value outside the cases; SoundBank::find() compares the result with a
  // string, so it must not be null.
  return "?";
}

AudioClip makeStockSound(StockSound s) {
  switch (s) {
    case StockSound::Click: return click();
    case StockSound::CountTick: return countTick();
    case StockSound::Whistle: return whistle();
    case StockSound::Fanfare: return fanfare();
    case StockSound::Pop: return pop();
    case StockSound::Hit: return hit();
    case StockSound::Miss: return miss();
    case StockSound::Splash: return splash();
    case StockSound::Whoosh: return whoosh();
    case StockSound::Coin: return coin();
    case StockSound::Slap: return slap();
    case StockSound::Thud: return thud();
    case StockSound::MenuMusic: return menuMusic();
  }
  return {};
}

}  // namespace duel
