/*
 * Checks the behaviours that fade, move, scale and rotate an object over time. A test configures
 * its behaviour while the scene is being built, steps once so that it starts, then advances the
 * clock to chosen moments and compares the object with the value expected there. Sample times
 * mostly lie a little past the end of a phase, because changes arrive in whole frames. Several
 * tests also switch a behaviour off midway and let time run on, to show that nothing left pending
 * still moves the object or reports an end.
 */
#include <algorithm>

#include "common/motion/TweenAlphaLoop.h"
#include "common/motion/TweenAlphaOnce.h"
#include "common/motion/TweenMoveAndReturn.h"
#include "common/motion/TweenMoveOnce.h"
#include "common/motion/TweenMoveOnceVector.h"
#include "common/motion/TweenPathMoveDefault.h"
#include "common/motion/TweenRotate.h"
#include "common/motion/TweenScale.h"
#include "common/motion/UpdateRotate.h"
#include "engine/render/art/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::expectNear;
using duel::testing::logLinesWith;

namespace {

// A scene with one object, "Thing", carrying a sprite; `setUp` adds and
// configures the behaviour under test as a scene builder would.
class BehaviourTest : public CommonTest {
 protected:
  // Adds the sprite before the behaviour and runs setUp before the first step, so the behaviour
  // finds both its sprite and its settings when it starts. A further call replaces thing and
  // sprite, so pointers kept from an earlier build should not be used after it.
  template <class T>
  T* with(const std::function<void(T&)>& setUp) {
    T* behaviour = nullptr;
    build([&](Scene& s) {
      thing = s.create("Thing");
      sprite = thing->add<SpriteRenderer>(art::circle(100, colors::white));
      behaviour = thing->add<T>();
      setUp(*behaviour);
    });
    h.step();
    return behaviour;
  }
  Vec3 local() const { return thing->transform().localPosition(); }

  Entity* thing = nullptr;
  SpriteRenderer* sprite = nullptr;
};

TEST_F(BehaviourTest, AlphaOnceFadesItsSpriteOrElseItsImage) {
  int done = 0;
  auto* fade = with<TweenAlphaOnce>([&](TweenAlphaOnce& f) {
    f.duration = 1.f;
    f.initialDelay = 0.5f;
    f.finalAlpha = 0.2f;
    f.CompleteEvent.add([&] { ++done; });
  });
  // The test assigns no renderer, so the behaviour must have found the one on its own object.
  EXPECT_EQ(fade->spriteRenderer.get(), sprite);
  runTo(0.5);
  EXPECT_FLOAT_EQ(sprite->alpha(), 1.f) << "still waiting out its delay";
  // The fade runs from 0.5 to 1.5 s. Halfway, at 1.0 s, the alpha is halfway between 1 and 0.2,
  // which is 0.6; the tolerance leaves room for the frame on which the fade begins.
  runTo(1.0);
  EXPECT_NEAR(sprite->alpha(), 0.6f, 0.02f);
  runTo(1.6);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.2f);
  EXPECT_EQ(done, 1);

  // An interface image, added after the behaviour, is found when it starts.
  UiImage* image = nullptr;
  build([&](Scene& s) {
    Canvas* canvas = UiFactory::canvas(s, "Canvas");
    Entity* e = s.create("Panel", &canvas->entity());
    e->add<RectLayout>();
    // Neither finalAlpha nor a delay is set here, so the result also checks the defaults: the fade
    // starts at once and ends at 0.
    e->add<TweenAlphaOnce>()->duration = 0.5f;
    image = e->add<UiImage>();
  });
  h.step();
  runTo(0.6);
  EXPECT_FLOAT_EQ(image->alpha(), 0.f);
}

TEST_F(BehaviourTest, OneShotMovesEndWhereTheyShouldAndReport) {
  int done = 0;
  // To another object's local position.
  with<TweenMoveOnce>([&](TweenMoveOnce& m) {
    Entity* goal = h.scene().create("Goal");
    goal->transform().setLocalPosition({3.f, 1.f, 0.f});
    m.target = Ref<Entity>(goal);
    m.duration = 0.5f;
    m.initialDelay = 0.25f;
    m.CompleteEvent.add([&] { ++done; });
  });
  runTo(0.25);
  expectNear(local(), {0.f, 0.f, 0.f});
  // The move ends at 0.25 + 0.5 = 0.75 s, and the extra 0.1 s leaves room for whole frames.
  runTo(0.85);
  expectNear(local(), {3.f, 1.f, 0.f});
  EXPECT_EQ(done, 1);

  // By an offset from where it stands when the move starts.
  done = 0;
  with<TweenMoveOnceVector>([&](TweenMoveOnceVector& m) {
    m.target = {0.f, 2.f, 0.f};
    m.duration = 0.5f;
    m.initialDelay = 0.25f;
    m.CompleteEvent.add([&] { ++done; });
  });
  // The object is moved while the delay is still running. An end point worked out any earlier
  // would be (0, 2, 0) instead of (1, 2, 0).
  thing->transform().setLocalPosition({1.f, 0.f, 0.f});
  runTo(0.85);
  expectNear(local(), {1.f, 2.f, 0.f});
  EXPECT_EQ(done, 1);
}

TEST_F(BehaviourTest, MoveAndReturnStaysOutUntilItsReturnIsStarted) {
  int done = 0;
  auto* move = with<TweenMoveAndReturn>([&](TweenMoveAndReturn& m) {
    m.targetPos = {0.f, 4.f, 0.f};
    m.moveTime = 0.5f;
    m.stayTime = 0.5f;
    m.CompleteEvent.add([&] { ++done; });
  });
  thing->transform().setLocalPosition({0.f, 1.f, 0.f});  // after enabling: startPos is the origin
  // Two seconds are far more than the move and the stay take together, so a return that started by
  // itself would be seen here.
  h.run(2.f);
  expectNear(local(), {0.f, 4.f, 0.f});
  EXPECT_EQ(done, 0);

  // The return rests for stayTime and then moves for moveTime. After 0.4 s the object is still
  // out, and after 1.1 s it has passed the end at 1.0 s. It goes back to startPos, the origin, and
  // not to the (0, 1, 0) it was set to later.
  move->runSequence(move->DelayToReturn());
  h.run(0.4f);
  expectNear(local(), {0.f, 4.f, 0.f});
  h.run(0.7f);
  expectNear(local(), {0.f, 0.f, 0.f});
  EXPECT_EQ(done, 1);
}

class AlphaLoopTest : public BehaviourTest {
 protected:
  // One round fades out for 1 s, waits 0.5 s and fades back for 1 s. The alpha is therefore 0 from
  // about 1.0 to 1.5 s, half at 2.0 s and full at about 2.5 s, where the next fade begins.
  TweenAlphaLoop* start(bool resetOnDisable) {
    auto* loop = with<TweenAlphaLoop>([&](TweenAlphaLoop& l) {
      l.resetOnDisable = resetOnDisable;
      l.duration = 1.f;
      l.returnDelay = 0.5f;
      l.finalAlpha = 0.f;
    });
    return loop;
  }
};

TEST_F(AlphaLoopTest, FadesOutAndBackForAsLongAsItIsEnabled) {
  auto* loop = start(false);
  ASSERT_EQ(loop->spriteRenderer.get(), sprite);
  runTo(0.5);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 0.02f);
  runTo(1.3);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.f) << "out, then waiting out returnDelay";
  runTo(2.0);
  EXPECT_NEAR(sprite->alpha(), 0.5f, 0.03f) << "on its way back";
  float peak = 0.f;
  // The full alpha may last for a single frame before the next fade begins, so the highest value
  // over all frames is kept instead of sampling one moment.
  while (now() < 2.8) {
    h.step();
    peak = std::max(peak, sprite->alpha());
  }
  EXPECT_FLOAT_EQ(peak, 1.f) << "all the way back";
  EXPECT_LT(sprite->alpha(), 0.9f) << "and out again, there being no initial delay";
}

TEST_F(AlphaLoopTest, DisabledMidFadeItJumpsBackAtOnce) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "resetOnDisable" : "no reset");
    build([&](Scene& s) {
      thing = s.create("Arrow");
      sprite = thing->add<SpriteRenderer>(art::arrow(100, 40, colors::white));
    });
    // The alpha is set before the loop is added, so 0.8 is the value it starts from, and half a
    // second into a fade to 0 leaves 0.4.
    sprite->setAlpha(0.8f);
    auto* loop = thing->add<TweenAlphaLoop>();
    loop->resetOnDisable = reset;
    loop->duration = 1.f;
    loop->finalAlpha = 0.f;
    h.step();
    runTo(0.5);
    ASSERT_NEAR(sprite->alpha(), 0.4f, 0.02f);

    loop->setEnabled(false);
    // With resetOnDisable the alpha goes to full, without it to the 0.8 from which the fade began.
    // In neither case does it stay at the 0.4 reached so far.
    EXPECT_FLOAT_EQ(sprite->alpha(), reset ? 1.f : 0.8f);
    h.run(1.f);
    EXPECT_FLOAT_EQ(sprite->alpha(), reset ? 1.f : 0.8f) << "no fade goes on";
  }
}

TEST_F(AlphaLoopTest, ATextIsFadedWhenThereIsNoSpriteOrImage) {
  UiText* text = nullptr;
  build([&](Scene& s) {
    Canvas* canvas = UiFactory::canvas(s, "Canvas");
    text = UiFactory::text(canvas->entity(), "Hint", "Your turn");
    auto* loop = text->entity().add<TweenAlphaLoop>();
    loop->text = Ref<UiText>(text);
    loop->duration = 0.5f;
  });
  h.step();
  // Half of the 0.5 s fade has passed, so a text that began at full alpha is at about 0.5.
  runTo(0.25);
  EXPECT_NEAR(text->alpha(), 0.5f, 0.05f);
}

TEST_F(BehaviourTest, PathMoveDefaultShuttlesAndAReEnablingShiftsItsDestination) {
  auto* shuttle = with<TweenPathMoveDefault>([&](TweenPathMoveDefault& m) {
    m.targetPos = {2.f, 0.f, 0.f};
    m.moveTime = 0.5f;
    m.stayTime = 0.5f;
    m.easeType = Ease::Linear;
  });
  expectNear(shuttle->targetPos, {2.f, 0.f, 0.f});
  runTo(0.6);
  expectNear(local(), {2.f, 0.f, 0.f});
  // With 0.5 s for the move and 0.5 s for the rest, the way back begins at about 1.0 s and ends at
  // about 1.5 s. The next way out begins at about 2.0 s.
  runTo(1.2);
  EXPECT_LT(local().x, 2.f) << "on its way back after the rest";
  runTo(1.65);
  expectNear(local(), {0.f, 0.f, 0.f});

  // Switched off and on again mid-move, at x ≈ 1.
  runTo(2.37);
  float x = local().x;
  ASSERT_GT(x, 0.5f);
  ASSERT_LT(x, 1.5f);
  shuttle->setEnabled(false);
  shuttle->setEnabled(true);
  // Enabling adds the current position to targetPos. The first time that was the origin and
  // changed nothing; now it adds x, so a further re-enabling would shift the destination again.
  expectNear(shuttle->targetPos, {2.f + x, 0.f, 0.f});
  runTo(3.0);
  expectNear(local(), {2.f + x, 0.f, 0.f});
  runTo(3.3);  // the interrupted move's end starts no second shuttle
  expectNear(local(), {2.f + x, 0.f, 0.f});
  // The new round also returns to where it was enabled, so it ends at x and not at the origin.
  runTo(4.0);
  expectNear(local(), {x, 0.f, 0.f}, 1e-3f);
}

TEST_F(BehaviourTest, PathMoveDefaultCanPauseResumeAndMirror) {
  auto* shuttle = with<TweenPathMoveDefault>([&](TweenPathMoveDefault& m) {
    m.targetPos = {2.f, 0.f, 0.f};
    m.moveTime = 1.f;
  });
  runTo(0.5);
  shuttle->PauseTween();
  float x = local().x;
  h.run(1.f);
  // The comparison is exact, because a paused tween must not move the object at all.
  EXPECT_EQ(local().x, x);
  shuttle->PlayTween();
  // Half of the 1 s move is left, so 0.7 s completes it, provided that the paused second was not
  // counted.
  h.run(0.7f);
  expectNear(local(), {2.f, 0.f, 0.f});
  shuttle->InvertScaleX();
  expectNear(thing->transform().localScale(), {-1.f, 1.f, 1.f});
}

TEST_F(BehaviourTest, ScaleDisabledMidPulseStopsAndResetsOnlyWhenAsked) {
  for (bool reset : {true, false}) {
    SCOPED_TRACE(reset ? "resetOnDisable" : "no reset");
    auto* pulse = with<TweenScale>([&](TweenScale& t) {
      t.scaleTo = Vec3(2.f);
      t.scaleTime = 0.5f;
      t.isRepeatDelay = true;
      t.repeatDelay = 2.f;
      t.initialDelay = 0.1f;
      t.resetOnDisable = reset;
    });
    thing->transform().setLocalScale(Vec3(1.f));
    // The pulse starts after 0.1 s and takes 0.5 s to reach 2, so at 0.4 s it is still on its way
    // out.
    runTo(0.4);
    Vec3 mid = thing->transform().localScale();
    ASSERT_GT(mid.x, 1.2f);

    pulse->setEnabled(false);
    expectNear(thing->transform().localScale(), reset ? Vec3(1.f) : mid, 1e-6f);
    // The next pulse would be due after the repeatDelay of 2 s, so 3 s is long enough for one that
    // was not cancelled to show.
    h.run(3.f);  // nothing is pending
    expectNear(thing->transform().localScale(), reset ? Vec3(1.f) : mid, 1e-6f);
  }
}

TEST_F(BehaviourTest, AnObjectSwitchedOffWhileItsSceneIsBuiltIsLeftAsBuilt) {
  // A turn arrow: built at double size and half faded, hidden until its turn.
  TweenScale* pulse = nullptr;
  TweenAlphaLoop* blink = nullptr;
  build([&](Scene& s) {
    thing = s.create("Arrow");
    thing->transform().setLocalScale(Vec3(2.f));
    sprite = thing->add<SpriteRenderer>(art::arrow(100, 40, colors::white));
    sprite->setAlpha(0.5f);
    pulse = thing->add<TweenScale>();
    pulse->resetOnDisable = true;
    pulse->scaleTo = Vec3(3.f);
    blink = thing->add<TweenAlphaLoop>();
    blink->resetOnDisable = true;
    // Both behaviours ask for a reset when disabled, but they have not started and hold no
    // starting values yet. A reset at this point would replace the built scale of 2 and alpha of
    // 0.5.
    thing->setActive(false);
  });
  h.step(3);
  expectNear(thing->transform().localScale(), Vec3(2.f));
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.5f);

  thing->setActive(true);
  h.step();
  // The starting values are taken when the object is first switched on, so they are the built
  // ones.
  expectNear(pulse->originalScale, Vec3(2.f));
  EXPECT_FLOAT_EQ(blink->initialAlpha, 0.5f);
}

TEST_F(BehaviourTest, ScalePulsesOutAndBackOnItsBeat) {
  with<TweenScale>([&](TweenScale& t) {
    t.scaleTo = Vec3(1.5f);
    t.scaleTime = 0.25f;
    t.isRepeatDelay = true;
    t.repeatDelay = 1.f;
  });
  // Steps the scene itself until the second time and counts the frames from the first one on. Time
  // does not go back, so windows have to be asked for in order.
  auto peakBetween = [&](double from, double to) {
    float peak = 0.f;
    while (now() < to) {
      h.step();
      if (now() >= from) peak = std::max(peak, thing->transform().localScale().x);
    }
    return peak;
  };
  EXPECT_NEAR(peakBetween(0.0, 0.4), 1.5f, 1e-4f);
  runTo(0.7);
  expectNear(thing->transform().localScale(), Vec3(1.f));
  EXPECT_NEAR(peakBetween(0.7, 0.95), 1.f, 1e-6f) << "rests between beats";
  // The beat is counted from the start of one pulse to the start of the next: pulses of 0.5 s
  // begin at about 0 and 1.0 s, and the second peaks at 1.25 s. If the delay ran from the end of a
  // pulse, the second would begin at 1.5 s and this window would see no peak.
  EXPECT_NEAR(peakBetween(0.95, 1.4), 1.5f, 1e-4f);
  runTo(1.7);
  expectNear(thing->transform().localScale(), Vec3(1.f));
}

TEST_F(BehaviourTest, ScaleOnceLoopsThenReportsWhenAllowed) {
  for (bool allowed : {true, false}) {
    SCOPED_TRACE(allowed ? "allowed" : "not allowed");
    int done = 0;
    with<TweenScale>([&](TweenScale& t) {
      t.scaleTo = Vec3(3.f);
      t.scaleTime = 0.25f;
      t.loop = true;
      t.loopCount = 2;  // out and back
      t.completeCallbackAllowed = allowed;
      t.completeEvent.add([&] { ++done; });
    });
    runTo(0.2);
    EXPECT_GT(thing->transform().localScale().x, 2.f);
    EXPECT_EQ(done, 0);
    // Two legs of 0.25 s end at 0.5 s, back at the original scale. Both passes scale alike and
    // differ just in whether the event fires.
    runTo(0.6);
    expectNear(thing->transform().localScale(), Vec3(1.f));
    EXPECT_EQ(done, allowed ? 1 : 0);
  }
}

TEST_F(BehaviourTest, ARotationWithoutLoopStartsAtOnceWithTheDefaultEase) {
  struct Case {
    const char* what;
    bool loop;
    float atHalfSecond;  // degrees about z 0.5 s after the turn could begin
  };
  // Without loop the delay and the linear ease are not used: out-quad at
  // half time is 0.75 of the turn. With loop the delay of 1 s holds it.
  for (const Case& c : {Case{"single turn", false, 0.75f * 80.f}, Case{"looping turn", true, 0.f}}) {
    SCOPED_TRACE(c.what);
    with<TweenRotate>([&](TweenRotate& r) {
      r.rotation = {0.f, 0.f, 80.f};
      r.duration = 1.f;
      r.initialDelay = 1.f;
      r.easeType = Ease::Linear;
      r.loop = c.loop;
      r.loopCount = 1;
    });
    h.step();  // the call with no delay fires in the next frame, the turn moves from the one after
    h.run(0.5f);
    EXPECT_NEAR(thing->transform().localEuler().z, c.atHalfSecond, 0.5f);
    // The looping turn waits 1 s and turns for 1 s, so it too has ended by now, 2.5 s after the
    // start.
    h.run(2.f);
    EXPECT_NEAR(thing->transform().localEuler().z, 80.f, 1e-3f);
  }
  EXPECT_EQ(logLinesWith("has finished turning"), 2u);
}

TEST_F(BehaviourTest, ARotationStopsWhenDisabled) {
  auto* turn = with<TweenRotate>([&](TweenRotate& r) {
    r.rotation = {0.f, 0.f, 90.f};
    r.duration = 1.f;
  });
  h.run(0.5f);
  turn->setEnabled(false);
  float z = thing->transform().localEuler().z;
  // Together with the first half second this runs past the 1 s duration, so a turn that was still
  // alive would have moved on and logged its end.
  h.run(1.f);
  EXPECT_EQ(thing->transform().localEuler().z, z);
  EXPECT_EQ(logLinesWith("has finished turning"), 0u);
}

TEST_F(BehaviourTest, UpdateRotateTurnsAFixedAmountEveryFrame) {
  auto* spin = with<UpdateRotate>([&](UpdateRotate& r) { r.rotationSpeed = {0.f, 0.f, 3.f}; });
  // The step inside with() was already the first frame, so these two make three: 3 * 3 = 9
  // degrees. A speed scaled by time would give far less for the frame of 0.01 s.
  h.stepFrame(0.1f);
  h.stepFrame(0.01f);
  EXPECT_NEAR(thing->transform().localEuler().z, 9.f, 1e-3f) << "three frames, whatever their length";
  spin->StopRotating();
  h.step(5);
  EXPECT_NEAR(thing->transform().localEuler().z, 9.f, 1e-3f);
  spin->StartRotating();
  h.step();
  EXPECT_NEAR(thing->transform().localEuler().z, 12.f, 1e-3f);
}

}  // namespace
