/*
 * Checks the built-in sounds and the bank that hands them out. The stock tests read the samples
 * themselves and look at level, length, clean ends and the join of the music loop. The bank tests
 * follow clips by name: a recipe runs at most once for a name, bad requests leave nothing behind,
 * and unused clips can be released. The bank is shared by the whole process, so the clips made
 * here have names of their own, starting with "test.".
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestUtil.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

using namespace duel;
using namespace duel::audiotest;

TEST(StockSounds, EveryClipIsCleanAndPleasant) {
  auto& bank = SoundBank::get();
  for (StockSound s : kAllStockSounds) {
    const std::string name = stockSoundName(s);
    SCOPED_TRACE(name);
    ClipPtr clip = bank.stock(s);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, name);
    EXPECT_EQ(bank.find(name), clip);
    // More than 441 frames, which is a hundredth of a second.
    ASSERT_GT(clip->frames(), AudioClip::kSampleRate / 100);
    double sum = 0.0;
    for (float x : clip->samples) {
      // A single NaN would spoil the sum, so the test stops at the first bad sample.
      ASSERT_TRUE(std::isfinite(x));
      sum += x;
    }
    EXPECT_LT(clip->peak(), 0.9f);
    // The lower limit catches a sound that came out nearly silent.
    EXPECT_GT(clip->peak(), 0.3f);
    EXPECT_LT(std::abs(sum / clip->frames()), 0.005);  // no DC offset
    // Starts and ends at rest, so neither the first nor the last sample clicks.
    EXPECT_LT(std::abs(clip->samples.front()), 0.01f);
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f);
  }
}

TEST(StockSounds, EffectsAreShortAndTheMusicIsALoopOfEightToSixteenSeconds) {
  auto& bank = SoundBank::get();
  for (StockSound s : kAllStockSounds) {
    if (s != StockSound::MenuMusic) {
      EXPECT_LT(bank.stock(s)->length(), 2.0) << stockSoundName(s);
    }
  }
  ClipPtr music = bank.stock(StockSound::MenuMusic);
  EXPECT_GE(music->length(), 8.0);
  EXPECT_LE(music->length(), 16.0);
}

TEST(StockSounds, TheMusicLoopsWithoutAStepAtTheJoin) {
  const auto& m = SoundBank::get().stock(StockSound::MenuMusic)->samples;
  std::vector<float> steps;
  for (std::size_t i = 1; i < m.size(); ++i) steps.push_back(std::abs(m[i] - m[i - 1]));
  std::sort(steps.begin(), steps.end());
  // The step that 99 percent of all steps do not exceed. The jump from the last sample back to the
  // first must be no larger, so the join sounds like any other place in the music.
  const float typical = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(m.front() - m.back()), typical);
  // No lasting silence either: every second of the loop has music in it.
  for (std::size_t at = 0; at + AudioClip::kSampleRate <= m.size(); at += AudioClip::kSampleRate)
    EXPECT_GT(rms({m.begin() + at, m.begin() + at + AudioClip::kSampleRate}), 0.02f) << at;
}

TEST(StockSounds, ARerunMakesTheSameSamples) {
  // Renders each sound anew and compares it exactly with the bank's copy, so any noise in a recipe
  // has to come out the same on every run.
  for (StockSound s : {StockSound::Splash, StockSound::MenuMusic})
    EXPECT_EQ(makeStockSound(s).samples, SoundBank::get().stock(s)->samples) << stockSoundName(s);
}

TEST(SoundBank, MakeRunsARecipeOnceAndSharesTheClipByName) {
  auto& bank = SoundBank::get();
  int runs = 0;
  auto recipe = [&] {
    ++runs;
    // The name given here does not survive: the bank puts its own on the clip, as checked below.
    return Synth::render("ignored", {{.hz = 520.f, .length = 0.1f, .envelope = {}}});
  };
  ClipPtr a = bank.make("test.boing", recipe);
  ClipPtr b = bank.make("test.boing", recipe);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->name, "test.boing");
  EXPECT_EQ(bank.find("test.boing"), a);
  // Runs stays at 1 after this, so the recipe was not even tried for the taken name.
  EXPECT_EQ(bank.make("click", recipe), bank.stock(StockSound::Click));  // a taken name keeps its clip
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(bank.find("test.nothing"), nullptr);
}

TEST(SoundBank, BadRequestsAreRefusedWithAMessage) {
  auto& bank = SoundBank::get();
  DebugLog::clear();
  // Taken before the bad requests to show that a refusal adds no entry to the bank.
  std::size_t before = bank.size();
  EXPECT_EQ(bank.make("", [] { return AudioClip{}; }), nullptr);
  EXPECT_EQ(bank.make("test.norecipe", nullptr), nullptr);
  EXPECT_EQ(bank.size(), before);
  EXPECT_TRUE(DebugLog::contains("SoundBank: a clip needs a name"));
  EXPECT_TRUE(DebugLog::contains("SoundBank: no recipe for clip test.norecipe"));
}

TEST(SoundBank, ReleasingUnusedClipsKeepsStockAndHeldOnes) {
  auto& bank = SoundBank::get();
  auto recipe = [] { return Synth::render("x", {{.hz = 300.f, .length = 0.05f, .envelope = {}}}); };
  ClipPtr held = bank.make("test.held", recipe);
  // Nobody keeps this pointer, so only the bank owns the clip and it may go.
  bank.make("test.dropped", recipe);
  bank.releaseUnused();
  EXPECT_EQ(bank.find("test.held"), held);
  EXPECT_EQ(bank.find("test.dropped"), nullptr);
  // Stock clips stay although this test holds none of them.
  for (StockSound s : kAllStockSounds) EXPECT_TRUE(bank.find(stockSoundName(s))) << stockSoundName(s);
}
