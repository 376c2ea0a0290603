/*
 * Drives AudioSource components through a test harness and checks both what a source reports and
 * how many voices the mixer holds. The two can differ: isPlaying follows the source's own clip,
 * while the voice count also includes one-shots and voices still fading out. Time moves in two
 * ways, by stepping harness frames or by mixing samples directly. All tests share the one mixer
 * from AudioMixer::get(), so the fixture quiets it before and after each of them.
 */
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

using namespace duel;
using namespace duel::audiotest;

namespace {

// Holds the two clips and builds the usual scene. The clips differ in length, 0.5 s and 0.1 s, so
// a test can tell from the time that has passed which of them was playing.
class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override { resetRunMixer(); }
  void TearDown() override { resetRunMixer(); }

  // A scene with one source named "S" on a half-second clip; the first frame is run.
  AudioSource& sourceScene(Harness& h, bool loop = false) {
    // The source is added but not started, so each test decides when its clock begins.
    h.loadScene([&](Scene& s) { s.create("S")->add<AudioSource>(halfSecond, 1.f, loop); });
    h.step();
    // The reference is good only while this scene is loaded and the source is not destroyed.
    return *h.findComponent<AudioSource>();
  }
  AudioMixer& mixer() { return AudioMixer::get(); }

  ClipPtr halfSecond = sineClip(441.f, 0.5f);
  ClipPtr tenth = sineClip(882.f, 0.1f);
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForTheClipsLengthInGameTime) {
  Harness h;
  // Ten frames of 0.05 s make up the half-second clip exactly, which puts its end on a frame
  // border.
  h.frameTime = 0.05f;
  AudioSource& src = sourceScene(h);
  EXPECT_FALSE(src.isPlaying());
  src.play();
  EXPECT_TRUE(src.isPlaying());
  h.step(9);  // 0.45 s
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 1);
  h.step();  // 0.5 s: the clip is over
  EXPECT_FALSE(src.isPlaying());
  h.step();  // the silent backend has caught up with the game time
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverWithOneVoice) {
  Harness h;
  h.frameTime = 0.05f;
  AudioSource& src = sourceScene(h);
  src.play();
  h.step(4);  // 0.2 s: the first play has 0.3 s left
  src.play();
  h.step();  // a frame later the first voice has faded out: one voice sounds
  EXPECT_EQ(mixer().voiceCount(), 1);
  h.step(6);  // 0.55 s after the first play, 0.35 s after the second
  // The first play would have ended at 0.5 s, so only the restart can explain a source that still
  // plays at 0.55 s.
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 1);
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
  Harness h;
  AudioSource& src = sourceScene(h, true);
  src.play();
  // Ten times the clip's length, so a voice that did not loop would be long gone.
  h.run(5.f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 1);
  src.stop();
  EXPECT_FALSE(src.isPlaying());
  // The source reports the stop at once, but the voice needs this frame to fade out before the
  // mixer drops it.
  h.step();
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, LoopAndClipChangesApplyFromTheNextPlay) {
  Harness h;
  AudioSource& src = sourceScene(h, true);
  src.play();
  src.setLoop(false);
  src.setClip(tenth);
  h.run(1.f);
  EXPECT_TRUE(src.isPlaying());  // still the looping half second
  src.play();
  // Long enough for the 0.1 s clip to end but not the half-second one, so a false below shows that
  // both the new clip and the loop change took effect.
  h.run(0.2f);
  EXPECT_FALSE(src.isPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysOverTheClipAndKeepsIt) {
  Harness h;
  h.frameTime = 0.05f;
  AudioSource& src = sourceScene(h);
  src.play();
  h.step();
  src.playOneShot(tenth, 0.5f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 2);
  // Three frames are 0.15 s, past the 0.1 s one-shot, while the clip has reached only 0.2 s of its
  // 0.5 s.
  h.step(3);  // the one-shot is over, the clip goes on
  EXPECT_TRUE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 1);
}

TEST_F(AudioSourceTest, AOneShotAloneDoesNotCountAsPlaying) {
  Harness h;
  AudioSource& src = sourceScene(h);
  src.playOneShot(tenth);
  src.playOneShot(tenth);
  EXPECT_FALSE(src.isPlaying());
  // One-shots get a voice each and do not replace one another, unlike repeated calls to play.
  EXPECT_EQ(mixer().voiceCount(), 2);
  src.stop();  // stop silences the one-shots too
  h.step();
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsItsVoices) {
  enum class How { DisableSource, DeactivateEntity, DeactivateParent, DestroySource, DestroyEntity };
  // The mixer is not reset between these passes, so each has to end with no voices or the count in
  // the next one is off.
  for (How how : {How::DisableSource, How::DeactivateEntity, How::DeactivateParent, How::DestroySource,
                  How::DestroyEntity}) {
    SCOPED_TRACE(static_cast<int>(how));
    Harness h;
    h.loadScene([&](Scene& s) {
      // The parent is there for DeactivateParent, where the source's own entity is never touched.
      Entity* parent = s.create("P");
      // The looping clip cannot end by itself, so only the chosen action can silence it.
      s.create("S", parent)->add<AudioSource>(halfSecond, 1.f, true);
    });
    h.step();
    Ref<AudioSource> src(h.findComponent<AudioSource>());
    src->play();
    src->playOneShot(tenth);
    h.step();
    // Makes sure there is something to stop: the looping clip and the one-shot, which outlasts the
    // single frame just run.
    ASSERT_EQ(mixer().voiceCount(), 2);
    switch (how) {
      case How::DisableSource: src->setEnabled(false); break;
      case How::DeactivateEntity: h.find("S")->setActive(false); break;
      case How::DeactivateParent: h.find("P")->setActive(false); break;
      case How::DestroySource: src->destroy(); break;
      case How::DestroyEntity: h.find("S")->destroy(); break;
    }
    h.step(2);
    EXPECT_EQ(mixer().voiceCount(), 0);
    // The destroy cases can leave the Ref empty, so the source is asked only while it exists.
    if (src) {
      EXPECT_FALSE(src->isPlaying());
    }
  }
}

TEST_F(AudioSourceTest, ASourceThatIsNotLivePlaysNothing) {
  Harness h;
  AudioSource& src = sourceScene(h);
  src.setEnabled(false);
  src.play();
  // One-shots are refused under the same condition as the clip.
  src.playOneShot(tenth);
  EXPECT_FALSE(src.isPlaying());
  src.setEnabled(true);  // enabling does not bring back what was refused
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothing) {
  Harness h;
  AudioSource& src = sourceScene(h);
  src.setClip(nullptr);
  src.play();
  src.playOneShot(nullptr);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, VolumeReachesWhatIsAlreadyPlaying) {
  Harness h;
  AudioSource& src = sourceScene(h, true);
  src.play();
  src.playOneShot(halfSecond, 0.5f);  // in phase with the clip: 1 + 0.5
  mixFrames(mixer(), 100);
  // The clips have a crest of 0.5, so the sum peaks at 0.5 + 0.25 = 0.75. 400 frames are four
  // whole periods of 441 Hz, so the window is sure to contain a crest.
  EXPECT_NEAR(peak(mixFrames(mixer(), 400)), 0.5f * 1.5f, 1e-3);
  // No frame is stepped after this, so setVolume itself has to pass the change on to the voices.
  src.setVolume(0.2f);
  // Lets the glide to the new volume finish before the next peak is measured, which should be
  // 0.15.
  mixFrames(mixer(), 2 * AudioMixer::kRampFrames);
  EXPECT_NEAR(peak(mixFrames(mixer(), 400)), 0.5f * 0.2f * 1.5f, 1e-3);
}

TEST_F(AudioSourceTest, VolumeIsKeptInRangeAndABadOneIsRefused) {
  Harness h;
  AudioSource& src = sourceScene(h);
  // Numbers outside the range move to its nearest end; NaN has no nearest end, so the last good
  // value stays.
  src.setVolume(3.f);
  EXPECT_EQ(src.volume(), 1.f);
  src.setVolume(-1.f);
  EXPECT_EQ(src.volume(), 0.f);
  src.setVolume(0.3f);
  src.setVolume(std::nanf(""));
  EXPECT_FLOAT_EQ(src.volume(), 0.3f);
  EXPECT_EQ(DebugLog::count("AudioSource: a volume must be a number from 0 to 1; kept 0.300000"), 1u);
}

TEST_F(AudioSourceTest, TheKeptSceneDoesNotMakeVoicesRunTwiceAsFast) {
  Harness h;
  h.frameTime = 0.05f;
  // Puts a source into a second live scene. If each scene moved the mixer on, 0.3 s of game time
  // would count as 0.6 s and the half-second clip would already be over. This source is never
  // played, so it adds no voice.
  h.engine().keptScene().create("Music")->add<AudioSource>(halfSecond, 1.f, true);
  AudioSource& src = sourceScene(h);
  src.play();
  h.step(6);  // 0.3 s of game time
  EXPECT_EQ(mixer().voiceCount(), 1);
  h.step(5);
  EXPECT_EQ(mixer().voiceCount(), 0);
}

TEST_F(AudioSourceTest, LoadingAnotherSceneSilencesTheOldOneAndFreesItsSources) {
  // Counts are compared with this starting value, so the test does not depend on how many sources
  // exist already.
  const int before = AudioSource::liveCount();
  {
    Harness h;
    AudioSource& src = sourceScene(h, true);
    src.play();
    EXPECT_EQ(AudioSource::liveCount(), before + 1);
    // The old scene's source is destroyed here, which leaves src dangling; from here on only the
    // counts and the mixer are read.
    h.loadScene([](Scene&) {}, 101, "Empty");
    EXPECT_EQ(AudioSource::liveCount(), before);
    mixFrames(mixer(), 2 * AudioMixer::kRampFrames);
    EXPECT_EQ(mixer().voiceCount(), 0);
  }
  EXPECT_EQ(AudioSource::liveCount(), before);
}

namespace {
// Like a button whose click handler makes the scene's first sound while the
// frame's input is being handled.
struct ClickSpawnsASound : SceneSystem {
  Scene& scene;
  ClipPtr clip;
  explicit ClickSpawnsASound(Scene& s) : scene(s) {}
  void onInput() override {
    if (!clip) return;
    // The exchange empties clip, so the early return above ends later calls and just one sound is
    // spawned.
    scene.create("Spawned")->add<AudioSource>(std::exchange(clip, nullptr))->play();
  }
};
struct AnotherSystem : SceneSystem {
  explicit AnotherSystem(Scene&) {}
};
}  // namespace

TEST_F(AudioSourceTest, ASourceMadeWhileInputIsHandledIsSafe) {
  Harness h;
  h.loadScene([&](Scene& s) {
    s.system<ClickSpawnsASound>().clip = halfSecond;
    s.system<AnotherSystem>();  // input still goes on to it after the click
  });
  // The first frame spawns the sound, and the further ones show that the scene still runs and the
  // source still plays.
  h.step(3);
  auto* src = h.findComponent<AudioSource>();
  ASSERT_TRUE(src);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(mixer().voiceCount(), 1);
}
