/*
 * Tests the mixer on its own and then the backends that pull sound from it. Most mixer tests play
 * hand-built sines, mix a known number of frames and compare peak, RMS or voice counts with values
 * worked out by hand. The silent backend has no device, so it moves voices on by game time through
 * update, skipping samples instead of mixing them. The SDL tests choose an audio driver through an
 * environment variable and expect SDL's audio to be shut down again afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AudioTestUtil.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

using namespace duel;
using namespace duel::audiotest;

namespace {
// Samples in one second, which also makes it the length of the longest stretch in the skipping
// test.
constexpr int kRate = AudioMixer::kSampleRate;
// 441 Hz is exactly 100 samples a period, so whole periods fit any 100-frame window.
constexpr float kHz = 441.f;

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
  std::string name;
  // Empty when the variable was not set at all, in which case the destructor removes it again.
  std::optional<std::string> old;
  ScopedEnv(std::string n, const char* value) : name(std::move(n)) {
    // The old value is copied before setenv runs, because the pointer from getenv may not survive
    // the change.
    if (const char* v = std::getenv(name.c_str())) old = v;
    setenv(name.c_str(), value, 1);
  }
  ~ScopedEnv() {
    if (old) setenv(name.c_str(), old->c_str(), 1);
    else unsetenv(name.c_str());
  }
};
}  // namespace

TEST(Mixer, KnownSineHasItsRmsAndPeak) {
  AudioMixer m;
  // After the clip and its volume come two flags: loop, then one-shot.
  m.play(sineClip(kHz, 1.f, 0.5f), 1.f, true, false);
  // 4400 frames are 44 whole periods, so the RMS is the amplitude over the square root of 2, about
  // 0.354, with no part period to shift it.
  auto out = mixFrames(m, 4400);
  EXPECT_NEAR(rms(out), 0.5f / std::sqrt(2.f), 1e-3);
  EXPECT_NEAR(peak(out), 0.5f, 1e-3);
}

TEST(Mixer, VoicesAddAndTheirVolumesScaleThem) {
  AudioMixer m;
  m.play(sineClip(kHz, 1.f, 0.5f), 0.5f, true, false);
  m.play(sineClip(kHz, 1.f, 0.5f), 0.25f, true, false);  // in phase with the first
  EXPECT_NEAR(peak(mixFrames(m, 4400)), 0.5f * 0.75f, 1e-3);
}

TEST(Mixer, GlobalVolumeScalesTheOutput) {
  struct Case {
    float set;
    float expectGain;
  };
  // The last two cases lie out of range and are held: 2 acts as 1 and -1 as 0.
  for (Case c : {Case{1.f, 1.f}, Case{0.5f, 0.5f}, Case{0.f, 0.f}, Case{2.f, 1.f}, Case{-1.f, 0.f}}) {
    SCOPED_TRACE(c.set);
    AudioMixer m;
    m.play(sineClip(kHz, 1.f, 0.5f), 1.f, true, false);
    m.setVolume(c.set);
    mixFrames(m, 2 * AudioMixer::kRampFrames);  // the volume glides to its new value
    auto out = mixFrames(m, 4400);
    EXPECT_NEAR(rms(out), c.expectGain * 0.5f / std::sqrt(2.f), 1e-3);
  }
}

TEST(Mixer, VolumeChangesGlideInsteadOfStepping) {
  AudioMixer m;
  m.play(sineClip(kHz, 1.f, 0.8f), 1.f, true, false);
  mixFrames(m, 400);
  m.setVolume(0.f);
  auto out = mixFrames(m, AudioMixer::kRampFrames * 2);
  // Half-way through the glide the sound is still there, after it it is gone.
  EXPECT_GT(peak({out.begin(), out.begin() + AudioMixer::kRampFrames / 2}), 0.3f);
  // Exactly zero, not just near it: the glide has to land on its target.
  EXPECT_EQ(peak({out.begin() + AudioMixer::kRampFrames, out.end()}), 0.f);
}

TEST(Mixer, ABadVolumeKeepsTheLastGoodOne) {
  AudioMixer m;
  m.setVolume(0.4f);
  m.setVolume(std::nanf(""));
  // Infinity is refused like NaN, not held to 1 as a finite number that is too large would be.
  m.setVolume(INFINITY);
  EXPECT_FLOAT_EQ(m.volume(), 0.4f);
}

TEST(Mixer, AVoiceEndsWithItsClipAndALoopWrapsSeamlessly) {
  AudioMixer m;
  VoiceId once = m.play(sineClip(kHz, 0.01f), 1.f, false, false);  // 441 frames
  // Leaves one of the 441 frames unplayed, so the voice must still count as playing. The next two
  // frames run past the end.
  mixFrames(m, 440);
  EXPECT_TRUE(m.isPlaying(once));
  mixFrames(m, 2);
  EXPECT_FALSE(m.isPlaying(once));
  EXPECT_EQ(m.voiceCount(), 0);

  AudioMixer l;
  l.play(sineClip(100.f, 0.01f), 1.f, true, false);  // one whole period of 441 frames
  // The extra 17 frames end this block in the middle of the clip, so the next call must go on from
  // there and not from the clip's start.
  auto a = mixFrames(l, 441 * 3 + 17);
  auto b = mixFrames(l, 441 * 3);
  EXPECT_EQ(l.voiceCount(), 1);
  a.insert(a.end(), b.begin(), b.end());
  // From the second period on, each sample is compared with the one a full period earlier, which
  // covers the wraps and the join between the two blocks.
  for (std::size_t i = 441; i < a.size(); ++i) ASSERT_NEAR(a[i], a[i - 441], 1e-5) << i;
}

TEST(Mixer, StopFadesOutWithoutAClickAndFreesTheVoice) {
  AudioMixer m;
  VoiceId v = m.play(sineClip(kHz, 1.f, 0.8f), 1.f, true, false);
  // 425 frames are four and a quarter periods, which is where the crest lies.
  auto before = mixFrames(m, 425);  // stop near a crest, where cutting would click hardest
  m.stop(v);
  // A stopped voice no longer counts as playing, even though it keeps its place until the fade is
  // done.
  EXPECT_FALSE(m.isPlaying(v));
  EXPECT_EQ(m.voiceCount(), 1);  // still fading
  auto after = mixFrames(m, AudioMixer::kRampFrames + 10);
  // Starts with the step between the two blocks, where a sudden cut would show.
  float largestStep = std::abs(after[0] - before.back());
  for (std::size_t i = 1; i < after.size(); ++i) largestStep = std::max(largestStep, std::abs(after[i] - after[i - 1]));
  EXPECT_LT(largestStep, 0.05f);  // a sine of 0.8 at 441 Hz moves at most 0.05 a sample
  EXPECT_EQ(after.back(), 0.f);
  EXPECT_EQ(m.voiceCount(), 0);
}

TEST(Mixer, ManyLoudVoicesAreClampedToTheOutputRange) {
  AudioMixer m;
  // Eight voices in phase would add up to a crest of 6.4.
  for (int i = 0; i < 8; ++i) m.play(sineClip(kHz, 1.f, 0.8f), 1.f, true, false);
  auto out = mixFrames(m, 1000);
  EXPECT_FLOAT_EQ(peak(out), 1.f);
}

TEST(Mixer, WhenFullTheOldestOneShotMakesRoom) {
  AudioMixer m;
  auto clip = sineClip(kHz, 1.f);
  VoiceId music = m.play(clip, 1.f, true, false);
  std::vector<VoiceId> shots;
  // Together with the music, the first kMaxVoices - 1 shots fill the mixer, and each of the other
  // five has to push one out.
  for (int i = 0; i < AudioMixer::kMaxVoices - 1 + 5; ++i) shots.push_back(m.play(clip, 1.f, false, true));
  // Fading voices are counted too, so a voice that is pushed out gives up its place at once.
  EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
  // The music is older than every shot but is not a one-shot, so it is passed over.
  EXPECT_TRUE(m.isPlaying(music));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(m.isPlaying(shots[i])) << i;
  for (std::size_t i = 5; i < shots.size(); ++i) EXPECT_TRUE(m.isPlaying(shots[i])) << i;
}

TEST(Mixer, WhenEveryVoiceLoopsANewOneIsRefused) {
  AudioMixer m;
  auto clip = sineClip(kHz, 1.f);
  for (int i = 0; i < AudioMixer::kMaxVoices; ++i) ASSERT_NE(m.play(clip, 1.f, true, false), 0u);
  // An id of 0 means that no voice was started.
  EXPECT_EQ(m.play(clip, 1.f, true, false), 0u);
  EXPECT_EQ(m.play(clip, 1.f, false, true), 0u);
  EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
}

TEST(Mixer, NothingToPlayGivesNoVoice) {
  AudioMixer m;
  EXPECT_EQ(m.play(nullptr, 1.f, false, false), 0u);
  // Looping is asked for on purpose: a clip without samples has nothing to wrap round to.
  EXPECT_EQ(m.play(std::make_shared<AudioClip>(), 1.f, true, false), 0u);
  m.stop(0);
  // Stopping an id that was never handed out does nothing.
  m.stop(12345);
  EXPECT_EQ(m.voiceCount(), 0);
  EXPECT_EQ(peak(mixFrames(m, 64)), 0.f);
}

TEST(SilentBackend, PlaysVoicesThroughInGameTimeWithoutADevice) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  AudioMixer m;
  EXPECT_FALSE(m.backend().hasDevice());
  // Sets the clock's starting point; each later update moves the voices on by the time since the
  // one before.
  m.update(0.0);
  VoiceId v = m.play(sineClip(kHz, 0.25f), 1.f, false, false);
  VoiceId loop = m.play(sineClip(kHz, 0.25f), 1.f, true, false);
  m.update(0.2);
  EXPECT_TRUE(m.isPlaying(v));
  // 0.3 s in all is past the 0.25 s clip, while the loop wraps and carries on.
  m.update(0.3);
  EXPECT_FALSE(m.isPlaying(v));
  m.update(5.0);
  EXPECT_TRUE(m.isPlaying(loop));
  EXPECT_EQ(m.voiceCount(), 1);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SilentBackend, AClockThatStartsAgainMovesNothing) {
  AudioMixer m;
  m.update(10.0);
  VoiceId v = m.play(sineClip(kHz, 0.25f), 1.f, false, false);
  // A step back in time moves no voice but becomes the new starting point. If 10 s stayed the
  // reference, the updates at 0.2 and 0.3 would not move the voice either and it would not end.
  m.update(0.0);  // a new engine: its run clock starts at 0 again
  EXPECT_TRUE(m.isPlaying(v));
  m.update(0.2);
  EXPECT_TRUE(m.isPlaying(v));
  m.update(0.3);
  EXPECT_FALSE(m.isPlaying(v));
}

// Skipping unheard samples must leave the voices where mixing them would:
// the same voices sounding after each stretch, and the same sound after it.
TEST(SilentBackend, SkippingSamplesEndsAndGlidesVoicesAsMixingThem) {
  AudioMixer mixed, skipped;
  // Each mixer hands out its own ids, so they are kept by mixer and then by voice.
  VoiceId ids[2][4];
  AudioMixer* both[2] = {&mixed, &skipped};
  for (int m = 0; m < 2; ++m) {
    ids[m][0] = both[m]->play(sineClip(kHz, 0.01f), 1.f, false, false);  // 441 samples, then it ends
    ids[m][1] = both[m]->play(sineClip(kHz, 0.02f), 0.5f, true, false);  // wraps every 882
    ids[m][2] = both[m]->play(sineClip(kHz * 2, 1.f), 0.8f, false, false);
    ids[m][3] = both[m]->play(sineClip(kHz, 1.f), 1.f, true, false);
  }
  struct Stretch {
    const char* what;
    long samples;
    // Run on both mixers ahead of the stretch; left empty when nothing changes.
    std::function<void(AudioMixer&, VoiceId*)> before;
  };
  // The stretches build on one another, so their order matters. The short voice is at 100 of its
  // 441 samples after the first and ends within the second, where the 882-sample loop also wraps.
  const Stretch stretches[] = {
      {"the first ramps in", 100, {}},
      {"the short one ends inside", 1000, {}},
      {"a stop fades over a ramp", 300, [](AudioMixer& m, VoiceId* v) { m.stop(v[2]); }},
      {"a volume glides", 257, [](AudioMixer& m, VoiceId* v) { m.setVoiceVolume(v[3], 0.1f); }},
      {"the global volume glides", 5000, [](AudioMixer& m, VoiceId*) { m.setVolume(0.3f); }},
      {"a second of loops", kRate, {}},
  };
  // Holds one second, the longest stretch; a longer one would need a larger buffer.
  std::vector<float> scratch(kRate);
  for (const Stretch& st : stretches) {
    SCOPED_TRACE(st.what);
    for (int m = 0; m < 2; ++m)
      if (st.before) st.before(*both[m], ids[m]);
    mixed.mix(scratch.data(), static_cast<int>(st.samples));
    skipped.skip(st.samples);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mixed.isPlaying(ids[0][i]), skipped.isPlaying(ids[1][i])) << "voice " << i;
    EXPECT_EQ(mixed.voiceCount(), skipped.voiceCount());
  }
  // Agreement alone could mean that both are wrong, so the expected end states are checked as
  // well.
  EXPECT_FALSE(skipped.isPlaying(ids[1][0]));
  EXPECT_TRUE(skipped.isPlaying(ids[1][1]));
  // Real sound from both shows whether positions and gains match too, which the playing flags
  // cannot tell.
  const std::vector<float> a = mixFrames(mixed, 300), b = mixFrames(skipped, 300);
  for (int i = 0; i < 300; ++i) ASSERT_FLOAT_EQ(a[i], b[i]) << "sample " << i << " after the skips";
}

TEST(SdlBackend, WithoutAUsableDeviceTheGameGoesOnSilently) {
  DebugLog::clear();
  AudioMixer m;
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    m.setBackend(SdlAudioBackend::openOrSilent(m));
  }

  EXPECT_FALSE(m.backend().hasDevice());
  EXPECT_STREQ(m.backend().name(), "silent");
  // Falling back must log a single line, which is why the log was cleared at the start.
  ASSERT_EQ(DebugLog::lines().size(), 1u);
  // Only the beginning is compared, since the reason in brackets comes from the system.
  EXPECT_EQ(DebugLog::lines()[0].rfind("Sound is off: no audio device could be opened (", 0), 0u);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // nothing left half open
  // The silent replacement still has to run voices through, so a 0.1 s clip is over by 0.2 s.
  m.update(0.0);
  VoiceId v = m.play(sineClip(kHz, 0.1f), 1.f, false, false);
  m.update(0.2);
  EXPECT_FALSE(m.isPlaying(v));
}

TEST(SdlBackend, OpensAndClosesTheDummyDevice) {
  {
    // Declared before the mixer, so the old driver setting returns only after the mixer is gone.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioMixer m;
    std::string error;
    auto backend = SdlAudioBackend::open(m, error);
    ASSERT_TRUE(backend) << error;
    EXPECT_TRUE(backend->hasDevice());
    m.setBackend(std::move(backend));
    m.play(sineClip(kHz, 0.5f), 1.f, true, false);  // the device thread may mix it meanwhile
    // Passing null does not leave the mixer without a backend: backend() can still be called and
    // reports no device.
    m.setBackend(nullptr);                            // closes the device before the mixer goes
    EXPECT_FALSE(m.backend().hasDevice());
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Without a sound card the sound library SDL uses would write its own error
// lines to the terminal; the player sees our one line and nothing else.
TEST(SdlBackend, AMachineWithoutASoundCardPrintsOneLine) {
  // A writable array, because mkstemp replaces the X's with the name it picked.
  char path[] = "/tmp/duelbox-stderr-XXXXXX";
  int file = mkstemp(path);
  ASSERT_GE(file, 0);
  // Pushes out text that is already buffered, so it does not end up in the file.
  std::fflush(stderr);
  // The redirect works on descriptor 2 itself, so it also catches what a library writes without
  // going through our log. The copy is needed to bring the terminal back.
  int saved = dup(2);
  dup2(file, 2);
  {
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    AudioMixer m;
    m.setBackend(SdlAudioBackend::openOrSilent(m));
    m.setBackend(nullptr);
  }
  // Anything still buffered has to reach the file before descriptor 2 points to the terminal
  // again.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string printed;
  char buf[4096];
  // Writing moved the shared file position to the end, so reading has to start by going back.
  lseek(file, 0, SEEK_SET);
  for (ssize_t n; (n = read(file, buf, sizeof buf)) > 0;) printed.append(buf, static_cast<std::size_t>(n));
  close(file);
  unlink(path);
  // A machine with a card opens it and prints nothing.
  if (!printed.empty()) {
    EXPECT_EQ(printed.rfind("Sound is off: ", 0), 0u) << printed;
    // A line from the sound library would add a second newline.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
  }
}
