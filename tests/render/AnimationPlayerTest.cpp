/*
 * Checks keyframe playback on one sprite entity, with time advanced by hand so that expected poses
 * can be worked out from the keys. A test gives its clip to make, which builds the scene and uses
 * up the first frame; play comes after that, so later runs measure clip time from zero. The
 * results are read from the entity's transform, the renderer's tint or sprite, and the player's
 * own state. Event callbacks write to locals of the test, which stay alive while the harness runs.
 */
#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/AnimationPlayer.h"

using namespace duel;
using namespace duel::test;

namespace {

struct Animation : RenderTest {
  Entity* box = nullptr;
  AnimationPlayer* player = nullptr;
  SpriteRenderer* renderer = nullptr;

  // Takes the clip by value and moves it into the player, so callers pass it with std::move and
  // must not use it afterwards. The three pointers are set during loading and belong to the scene.
  void make(KeyframeClip clip) {
    load([&](Scene& s) {
      box = spriteAt(s, "Box", solidSprite(colors::white), {0, 0, 0});
      renderer = box->get<SpriteRenderer>();
      player = box->add<AnimationPlayer>();
      player->addClip(std::move(clip));
    });
    h.step();  // the scene's first frame has no time
  }
  Vec3 pos() const { return box->transform().localPosition(); }
};

}  // namespace

TEST_F(Animation, KeyedValuesAreInterpolatedBetweenKeys) {
  KeyframeClip c("Move");
  c.position(0.f, {0, 0, 0}).position(1.f, {4, -2, 0});
  // Taking the shortest turn, 0 and 360 degrees would be the same angle and the box would stand
  // still. Blending the plain numbers gives 180 at half time.
  c.rotationZ(0.f, 0.f).rotationZ(1.f, 360.f);
  c.scale(0.f, Vec3(1.f)).scale(1.f, Vec3(3.f));
  c.color(0.f, colors::red).color(1.f, colors::blue);
  make(std::move(c));
  ASSERT_TRUE(player->play("Move"));
  h.run(0.5f);
  EXPECT_NEAR(pos().x, 2.f, 1e-3f);
  EXPECT_NEAR(pos().y, -1.f, 1e-3f);
  EXPECT_NEAR(box->transform().localEuler().z, 180.f, 0.1f) << "Euler keys turn the long way round when asked";
  EXPECT_NEAR(box->transform().localScale().x, 2.f, 1e-3f);
  EXPECT_TRUE(near(renderer->tint(), Color::lerp(colors::red, colors::blue, 0.5f), 1e-3f));
  EXPECT_NEAR(player->normalizedTime(), 0.5f, 1e-3f);
}

TEST_F(Animation, AllThreeRotationAxesAndAlphaOnItsOwn) {
  KeyframeClip c("Turn");
  c.rotation(0.f, {0, 0, 0}).rotation(2.f, {40, 80, 120});
  // Red has a single colour key while alpha has its own two, so after 1 of 2 seconds alpha is 0.5
  // and the red channel is untouched.
  c.color(0.f, colors::red).alpha(0.f, 1.f).alpha(2.f, 0.f);
  make(std::move(c));
  player->play("Turn");
  h.run(1.f);
  Vec3 e = box->transform().localEuler();
  EXPECT_NEAR(e.x, 20.f, 0.05f);
  EXPECT_NEAR(e.y, 40.f, 0.05f);
  EXPECT_NEAR(e.z, 60.f, 0.05f);
  EXPECT_NEAR(renderer->tint().a, 0.5f, 1e-3f);
  EXPECT_NEAR(renderer->tint().r, colors::red.r, 1e-3f) << "alpha keys leave the colour";
}

TEST_F(Animation, EventsFireOncePerPassAlsoWhenAFrameSkipsOverThem) {
  int hits = 0, starts = 0;
  KeyframeClip c("Tick");
  c.position(0.f, Vec3(0.f)).position(1.f, Vec3(1.f));
  // An event at time 0 sits exactly where the head starts, so it has to fire on the first step
  // after play rather than wait to be crossed.
  c.event(0.f, [&] { ++starts; });
  c.event(0.3f, [&] { ++hits; });
  make(std::move(c));
  player->play("Tick");
  h.step();
  EXPECT_EQ(starts, 1);
  h.run(0.2f);
  EXPECT_EQ(hits, 0);
  h.run(0.2f);
  EXPECT_EQ(hits, 1);
  h.run(1.f);
  EXPECT_EQ(hits, 1) << "a clip that does not loop passes once";
  EXPECT_EQ(starts, 1);

  player->play("Tick");
  // The frame covers both event times, 0 and 0.3, so each counter goes from 1 to 2.
  h.stepFrame(0.33f);  // one long frame jumps from 0 to 0.33
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(starts, 2);
}

TEST_F(Animation, LoopingClipsFireTheirEventsOnEveryPass) {
  int hits = 0;
  KeyframeClip c("Spin", true);
  c.rotationZ(0.f, 0.f).rotationZ(0.5f, 90.f).event(0.25f, [&] { ++hits; });
  make(std::move(c));
  player->play("Spin");
  h.run(1.6f);  // passes at 0.25, 0.75, 1.25
  EXPECT_EQ(hits, 3);
  EXPECT_TRUE(player->isPlaying());
  // 1.6 seconds is three passes of 0.5 with 0.1 left over. The long frame below then moves the
  // head to about 0.43, past the event at 0.25 once more.
  EXPECT_NEAR(player->time(), 0.1f, 0.02f);
  h.stepFrame(1.f / 3.f);  // the longest frame carries it through most of a pass
  EXPECT_EQ(hits, 4);
}

TEST_F(Animation, SpeedZeroHoldsAndSpeedScalesTheHead) {
  KeyframeClip c("Move");
  c.position(0.f, Vec3(0.f)).position(1.f, {10, 0, 0});
  make(std::move(c));
  player->play("Move");
  h.run(0.2f);
  player->speed = 0.f;
  float held = pos().x;
  h.run(1.f);
  EXPECT_FLOAT_EQ(pos().x, held);
  EXPECT_TRUE(player->isPlaying());
  player->speed = -1.f;
  h.run(0.2f);
  EXPECT_FLOAT_EQ(pos().x, held) << "a negative speed holds too";
  player->speed = 2.f;
  h.run(0.2f);
  // At speed 2, 0.2 seconds advance the clip by 0.4, which is 4 units at 10 units a second. The
  // held second must not be caught up, or the box would be further along.
  EXPECT_NEAR(pos().x, held + 4.f, 0.02f);
  player->setEnabled(false);
  h.run(0.2f);
  EXPECT_NEAR(pos().x, held + 4.f, 0.02f) << "disabled holds the pose";
}

TEST_F(Animation, ANonLoopingClipStopsAtItsEndInTheLastPose) {
  bool ended = false;
  KeyframeClip c("Once");
  // The event lies on the clip's last instant, so it must still fire in the frame that ends
  // playback.
  c.position(0.f, Vec3(0.f)).position(0.5f, {2, 0, 0}).event(0.5f, [&] { ended = true; });
  make(std::move(c));
  player->play("Once");
  h.run(0.4f);
  EXPECT_TRUE(player->isPlaying());
  h.run(0.4f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(ended);
  EXPECT_FLOAT_EQ(pos().x, 2.f);
  EXPECT_FLOAT_EQ(player->normalizedTime(), 1.f);

  // reset goes back to the first pose and stops, whereas stop further down leaves the box where it
  // was, at about 0.8 after 0.2 seconds.
  player->reset();
  EXPECT_FLOAT_EQ(pos().x, 0.f);
  EXPECT_FALSE(player->isPlaying());
  player->play("Once");
  h.run(0.2f);
  player->stop();
  float x = pos().x;
  h.run(0.5f);
  EXPECT_FLOAT_EQ(pos().x, x);
}

TEST_F(Animation, SpriteFramesSwitchAtTheirKeysAndTargetsReachChildren) {
  auto a = std::make_shared<Sprite>(solidSprite(colors::red));
  auto b = std::make_shared<Sprite>(solidSprite(colors::blue));
  KeyframeClip c("Walk", true);
  c.frame(0.f, a).frame(0.5f, b).setLength(1.f);
  // Here "Hand" names a target other than the clip's own entity. The child is created after the
  // clip was added, so the name must not have to resolve at that moment. At 0.55 seconds it has
  // risen 0.55 × 3 = 1.65.
  c.position(0.f, Vec3(0.f), "Hand").position(1.f, {0, 3, 0}, "Hand");
  make(std::move(c));
  Entity* hand = h.scene().create("Hand", box);
  player->play("Walk");
  h.run(0.45f);
  EXPECT_EQ(renderer->sprite().texture, a->texture);
  h.run(0.1f);
  EXPECT_EQ(renderer->sprite().texture, b->texture) << "frames switch, they do not blend";
  EXPECT_NEAR(hand->transform().localPosition().y, 1.65f, 0.02f);
  hand->destroy();
  h.run(0.2f);  // a destroyed target is skipped
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(Animation, UnknownClipsAreRefusedAndEventsMayChangeThePlayer) {
  KeyframeClip c("First");
  c.position(0.f, Vec3(0.f)).position(1.f, {1, 0, 0});
  int later = 0;
  // The first callback calls play while the player is still working through the events of that
  // frame. The player must therefore cope with its current clip changing under it.
  c.event(0.1f, [&] { player->play("Second"); }).event(0.2f, [&] { ++later; });
  make(std::move(c));
  KeyframeClip second("Second");
  second.position(0.f, {5, 0, 0}).position(1.f, {6, 0, 0});
  player->addClip(std::move(second));

  EXPECT_FALSE(player->play("Nope"));
  EXPECT_TRUE(DebugLog::contains("AnimationPlayer on 'Box': no clip named 'Nope'"));
  EXPECT_FALSE(player->isPlaying());

  player->play("First");
  h.stepFrame(0.25f);  // crosses both events; the first switches clips
  EXPECT_EQ(player->currentClip(), "Second");
  EXPECT_EQ(later, 0) << "the old pass's remaining events are dropped";
  // Second starts at its first key: the 0.15 seconds left of the frame after the event are not
  // carried over, which would have given 5.15.
  EXPECT_FLOAT_EQ(pos().x, 5.f);
}
