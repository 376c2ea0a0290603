/*
 * Renders short clips with Synth and judges them by what can be measured in the samples, not by
 * comparing them with stored audio. Single notes are built as Tone layers by held and go through
 * Synth::render; music is built as a Song and goes through Synth::renderLoop. The results are then
 * read back as pitch by pitchBetween, as loudness by peak and rms, and as length in frames or
 * seconds. Tolerances follow from the measuring window or from a frame or two of rounding. The one
 * piece of shared state is the game's Rand, which rendering must leave untouched.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestUtil.h"
#include "engine/audio/Synth.h"
#include "engine/core/Random.h"

using namespace duel;
using namespace duel::audiotest;

namespace {
constexpr int kRate = Synth::kRate;
// With no decay and full sustain the level stays at 1 between two very short ramps, so a
// measurement taken inside the note sees the oscillator alone.
constexpr Envelope kFlat{.attack = 0.002f, .decay = 0.f, .sustain = 1.f, .release = 0.01f};

// Rising zero crossings per second in [from, to) seconds: the pitch.
float pitchBetween(const AudioClip& c, float from, float to) {
  // The window must lie inside the clip, as nothing here checks the bounds.
  int a = static_cast<int>(from * kRate), b = static_cast<int>(to * kRate), n = 0;
  // A cycle has one rising crossing, so counting them counts cycles. The result moves in steps of
  // 1 / (to - from): over 0.3 s one crossing more or less is 3.3 Hz, over 0.1 s it is 10 Hz, and
  // the tolerances of the callers must allow for that.
  for (int i = a + 1; i < b; ++i)
    if (c.samples[i - 1] < 0.f && c.samples[i] >= 0.f) ++n;
  return n / (to - from);
}

Tone held(Wave w, float hz, float seconds) {
  return {.wave = w, .hz = hz, .length = seconds, .envelope = kFlat};
}
}  // namespace

TEST(Synth, EveryOscillatorSoundsAtItsFrequency) {
  for (Wave w : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
    SCOPED_TRACE(static_cast<int>(w));
    AudioClip c = Synth::render("t", {held(w, 440.f, 0.5f)});
    EXPECT_NEAR(pitchBetween(c, 0.1f, 0.4f), 440.f, 8.f);
  }
}

TEST(Synth, ASweepGlidesExponentiallyFromStartToEnd) {
  Tone t = held(Wave::Sine, 200.f, 1.f);
  t.endHz = 800.f;
  AudioClip c = Synth::render("sweep", {t});
  // The pitch at time t is 200 * 4^t, and a window is compared with the pitch at its centre: at
  // 0.05 s that is about 214 Hz, at 0.95 s about 746 Hz. A straight-line glide would give 500 Hz
  // in the middle instead of 400.
  EXPECT_NEAR(pitchBetween(c, 0.0f, 0.1f), 200.f * std::pow(4.f, 0.05f), 12.f);
  EXPECT_NEAR(pitchBetween(c, 0.45f, 0.55f), 400.f, 15.f);  // half-way in time is half-way in octaves
  EXPECT_NEAR(pitchBetween(c, 0.9f, 1.0f), 800.f * std::pow(4.f, -0.05f), 25.f);
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
  const Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  struct Case {
    float t, held, level;
  };
  // Attack is a straight line, but release falls with the square of the time left: at 1.2 s, half
  // of the 0.4 s release has passed, so the level is 0.5 * 0.5^2 = 0.125. The last case does the
  // same from the 0.5 that a half-finished attack had reached.
  for (Case c : {Case{-0.1f, 1.f, 0.f}, Case{0.f, 1.f, 0.f}, Case{0.05f, 1.f, 0.5f}, Case{0.1f, 1.f, 1.f},
                 Case{0.3f, 1.f, 0.5f}, Case{0.8f, 1.f, 0.5f}, Case{1.2f, 1.f, 0.5f * 0.25f}, Case{1.4f, 1.f, 0.f},
                 Case{0.05f, 0.05f, 0.5f},  // released during the attack: falls from where it was
                 Case{0.25f, 0.05f, 0.5f * 0.25f}}) {
    SCOPED_TRACE(testing::Message() << "t=" << c.t << " held=" << c.held);
    EXPECT_NEAR(e.level(c.t, c.held), c.level, 1e-4);
  }
  // Stages of zero length must not divide by zero. The note is at full level from its first
  // instant, and at t == held it is already released.
  const Envelope none{.attack = 0.f, .decay = 0.f, .sustain = 1.f, .release = 0.f};
  EXPECT_FLOAT_EQ(none.level(0.f, 1.f), 1.f);
  EXPECT_FLOAT_EQ(none.level(1.f, 1.f), 0.f);
}

TEST(Synth, LowPassTamesHighFrequencies) {
  Tone bright = held(Wave::Sine, 8000.f, 0.3f);
  Tone dull = bright;
  dull.lowPassHz = 500.f;
  // Rendered together with a loud low tone so the scaling to peak does not hide the filter.
  Tone bass = held(Wave::Sine, 100.f, 0.3f);
  // Measures how much a layer changes the bass once both clips are brought to peak 1. The
  // difference holds the layer itself and the drop of the bass under the higher common peak; both
  // shrink as the layer gets quieter.
  auto level = [&](const Tone& t) {
    AudioClip c = Synth::render("x", {bass, t});
    AudioClip ref = Synth::render("x", {bass});
    const float kc = 1.f / c.peak(), kr = 1.f / ref.peak();
    std::vector<float> diff(c.samples.size());
    // The index is good for both clips because bass and layer last equally long, so adding the
    // layer does not lengthen the clip.
    for (std::size_t i = 0; i < diff.size(); ++i) diff[i] = c.samples[i] * kc - ref.samples[i] * kr;
    return rms(diff);
  };
  EXPECT_LT(level(dull), level(bright) * 0.2f);
}

TEST(Synth, ClipsAreScaledToTheirPeakWithSilentEnds) {
  struct Case {
    float asked, got;
  };
  // A request above the limit is clamped: 1.5 comes out as Synth::kMaxPeak.
  for (Case c : {Case{0.5f, 0.5f}, Case{0.7f, 0.7f}, Case{1.5f, Synth::kMaxPeak}}) {
    SCOPED_TRACE(c.asked);
    AudioClip clip = Synth::render("x", {held(Wave::Square, 300.f, 0.2f)}, c.asked);
    EXPECT_NEAR(clip.peak(), c.got, 1e-5);
    EXPECT_EQ(clip.samples.front(), 0.f);
    EXPECT_EQ(clip.samples.back(), 0.f);
  }
}

TEST(Synth, LengthFollowsTheLongestLayer) {
  Tone late = held(Wave::Sine, 300.f, 0.2f);
  late.at = 0.5f;
  AudioClip c = Synth::render("x", {held(Wave::Sine, 300.f, 0.1f), late});
  EXPECT_NEAR(c.length(), 0.5 + 0.2 + kFlat.release, 2.0 / kRate);
  // The first layer has died away by 0.11 s and the second starts at 0.5 s, so the stretch between
  // must be silent.
  EXPECT_LT(peak({c.samples.begin() + int(0.2f * kRate), c.samples.begin() + int(0.45f * kRate)}), 0.01f);
  EXPECT_TRUE(Synth::render("empty", {}).samples.empty());
  // A pluck is over when its decay is, however long the note is held.
  Tone pluck{.hz = 300.f, .length = 2.f, .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.f, .release = 0.5f}};
  EXPECT_NEAR(Synth::render("pluck", {pluck}).length(), 0.11, 2.0 / kRate);
}

TEST(Synth, NoiseIsRepeatableAndLeavesTheGameRandomAlone) {
  Tone n = held(Wave::Noise, 6000.f, 0.2f);
  Rand::seed(99);
  // The first draw after seeding is the reference. After reseeding, two renders must not use up a
  // draw, or the next one would differ.
  std::uint64_t expected = Rand::next();
  Rand::seed(99);
  AudioClip a = Synth::render("n", {n});
  AudioClip b = Synth::render("n", {n});
  EXPECT_EQ(Rand::next(), expected);
  EXPECT_EQ(a.samples, b.samples);
  n.seed = 2;
  EXPECT_NE(Synth::render("n", {n}).samples, a.samples);
}

TEST(Synth, NoiseHasNoPitchButItsFrequencySetsItsBrightness) {
  auto crossings = [](float hz) {
    AudioClip c = Synth::render("n", {held(Wave::Noise, hz, 0.5f)});
    return pitchBetween(c, 0.05f, 0.45f);
  };
  EXPECT_GT(crossings(8000.f), 2.f * crossings(500.f));
}

namespace {
// Four beats make 2 s. The note, 69 or 440 Hz, starts at 1.5 s, so its release has to run past the
// end of the loop.
Song oneNoteAtTheEnd() {
  Song s;
  s.bpm = 120.f;  // half a second a beat
  s.instruments = {{.wave = Wave::Sine, .envelope = {.attack = 0.01f, .decay = 0.f, .sustain = 1.f, .release = 0.3f}}};
  s.tracks = {{{Note::kRest, 3.f}, {69, 1.f, 0}}};
  return s;
}
}  // namespace

TEST(Synth, ALoopIsExactlyItsBeatsLongAndItsTailWrapsToTheStart) {
  Song s = oneNoteAtTheEnd();
  AudioClip loop = Synth::renderLoop("loop", s);
  EXPECT_EQ(loop.frames(), 2 * kRate);
  // The note is held to 1.925 s and releases for 0.3 s: its tail sounds at the start.
  EXPECT_GT(peak({loop.samples.begin(), loop.samples.begin() + kRate / 10}), 0.05f);
  // The wrapped tail ends at 2.225 - 2 = 0.225 s, well before this window.
  EXPECT_LT(peak({loop.samples.begin() + kRate / 2, loop.samples.begin() + kRate}), 0.01f);
  float joinStep = std::abs(loop.samples.front() - loop.samples.back());
  float largestStep = 0.f;
  for (std::size_t i = 1; i < loop.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
  // The jump from the last sample back to the first may be no bigger than one inside the loop,
  // otherwise the seam would click.
  EXPECT_LE(joinStep, largestStep);
  EXPECT_NEAR(pitchBetween(loop, 1.6f, 1.9f), 440.f, 10.f);
}

TEST(Synth, AShortTrackRepeatsToFillTheLoop) {
  Song s;
  s.bpm = 120.f;
  s.instruments = {{.wave = Wave::Sine, .hz = 600.f, .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.f, .release = 0.01f}}};
  // The resting track sets the length of four beats; the one-beat track has to play four times to
  // fill it.
  s.tracks = {{{Note::kRest, 4.f}}, {{Note::kOwnPitch, 1.f, 0}}};
  AudioClip loop = Synth::renderLoop("ticks", s);
  ASSERT_EQ(loop.frames(), 2 * kRate);
  for (int beat = 0; beat < 4; ++beat) {
    SCOPED_TRACE(beat);
    auto at = loop.samples.begin() + beat * kRate / 2;
    EXPECT_GT(peak({at, at + kRate / 40}), 0.3f);                 // a tick on every beat
    EXPECT_LT(peak({at + kRate / 8, at + kRate / 2 - 10}), 0.01f);  // and quiet between
  }
  EXPECT_NEAR(pitchBetween(loop, 0.f, 0.04f), 600.f, 60.f);  // the instrument's own pitch
}

TEST(Synth, ABrokenSongGivesAnEmptyOrPartialLoopInsteadOfACrash) {
  Song none;
  EXPECT_TRUE(Synth::renderLoop("none", none).samples.empty());
  Song stopped = oneNoteAtTheEnd();
  stopped.bpm = 0.f;
  EXPECT_TRUE(Synth::renderLoop("stopped", stopped).samples.empty());
  Song wrongInstrument = oneNoteAtTheEnd();
  // Only instrument 0 exists. The note is skipped, yet its beats still count towards the length.
  wrongInstrument.tracks[0][1].instrument = 5;
  AudioClip quiet = Synth::renderLoop("wrong", wrongInstrument);
  EXPECT_EQ(quiet.frames(), 2 * kRate);
  EXPECT_EQ(quiet.peak(), 0.f);
  Song backwards = oneNoteAtTheEnd();
  // If the length were subtracted, the loop would shrink from four beats to one, 0.5 s.
  backwards.tracks[0].push_back({69, -3.f, 0});  // a negative length counts as none
  EXPECT_EQ(Synth::renderLoop("backwards", backwards).frames(), 2 * kRate);
}
