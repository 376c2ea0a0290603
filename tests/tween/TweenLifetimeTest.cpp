/*
 * Checks what becomes of tweens when the things they depend on go away or change under them: the
 * target entity or component, the caller, the whole scene, or the tween itself from inside its own
 * callback. The tests start tweens on the fixture's ball, let game time pass, destroy or stop
 * something, and then count callbacks and live tweens. A tween cut off this way must end without
 * reporting, and its handle must stay usable. The last tests feed in bad input and run a long
 * random mix of all of it.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/tween/TweenFixture.h"

using namespace duel;
using duel::testing::Swatch;
using duel::testing::TweenTest;

namespace {

// Runs its own fade and reports the end to itself, as the fading behaviours do.
struct Fader : Component {
  // Points at a counter owned by the test, which must outlive this component.
  int* reports;
  explicit Fader(int* r) : reports(r) {}
  void onFirstFrame() override {
    // The callback holds a bare this, which relies on the fade ending with the swatch on the same
    // entity. Without a swatch no fade starts and nothing is reported.
    if (auto* sw = entity().get<Swatch>()) tween::fade(*sw, 0.f, 1.f).whenDone([this] { ++*reports; });
  }
};

}  // namespace

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensWithoutCallbacks) {
  auto* sw = ball->add<Swatch>();
  int calls = 0;
  // Both callbacks raise one counter, so a single zero at the end rules out loop and completion
  // reports alike.
  TweenRef move = tween::travel(*ball, Vec3(5, 0, 0), 1.f).whenDone([&] { ++calls; }).eachLoop([&] { ++calls; });
  TweenRef fade = tween::fade(*sw, 0.f, 1.f).whenDone([&] { ++calls; });
  seconds(0.5f);
  // The move belongs to the entity and the fade to its component, yet both must go when the entity
  // does.
  EXPECT_EQ(tweens().liveCount(), 2u);
  ball->destroy();
  h.step();
  EXPECT_EQ(tweens().liveCount(), 0u);
  EXPECT_TRUE(move.isDone());
  // A tween cut off by its target's death is done but not completed; completed() is kept for those
  // that reached their end.
  EXPECT_FALSE(move.completed());
  // Handles of dead targets are inert: no write to the freed entity, no callback.
  move.stop(true);
  fade.stop(true);
  move.resume();
  seconds(1.f);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DestroyingOnlyTheTintableComponentEndsOnlyItsFade) {
  auto* sw = ball->add<Swatch>();
  tween::fade(*sw, 0.f, 1.f);
  // The move follows the life of the entity, not of the swatch, so it has to run on to its end
  // after the swatch is gone.
  TweenRef move = tween::travel(*ball, Vec3(1, 0, 0), 1.f);
  seconds(0.2f);
  sw->destroy();
  h.step();
  EXPECT_EQ(tweens().liveCount(), 1u);
  seconds(1.f);
  EXPECT_TRUE(move.completed());
}

// By default a tween lives as long as its target, here the ball, which survives. tieTo() adds the
// caller's component as a second life to follow.
TEST_F(TweenTest, ATweenTiedToItsCallersComponentDiesWithIt) {
  // The callback belongs to a component on another entity than the target.
  struct Caller : Component {
    int reports = 0;
  };
  Entity* director = h.scene().create("Director");
  auto* caller = director->add<Caller>();
  int reports = 0;
  tween::travel(*ball, Vec3(1, 0, 0), 1.f).tieTo(*caller).whenDone([caller, &reports] {
    ++caller->reports;  // would touch freed memory if it ran after the director is gone
    ++reports;
  });
  seconds(0.5f);
  director->destroy();
  seconds(1.f);
  EXPECT_EQ(reports, 0);
  // Stopping short of 1 shows that the tween itself ended with the director, not merely that its
  // callback was held back.
  EXPECT_LT(pos().x, 1.f);
}

TEST_F(TweenTest, CallbackThatDestroysItsOwnTarget) {
  ball->add<Swatch>();
  int reports = 0;
  ball->add<Fader>(&reports);
  // The fader's fade lasts 1 s and this move 0.5 s, so the ball is destroyed while the fade is
  // half way and the tween system is in the middle of its update.
  tween::travel(*ball, Vec3(1, 0, 0), 0.5f).whenDone([this] { ball->destroy(); });
  seconds(0.5f);
  EXPECT_EQ(h.find("Ball"), nullptr);
  seconds(1.f);
  EXPECT_EQ(reports, 0);  // the fade died with the entity half way
  EXPECT_EQ(tweens().liveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStopThemselvesAndOthers) {
  Entity* other = h.scene().create("Other");
  int loops = 0, done = 0;
  // Declared before the tween because the callbacks hold it by reference and use it to stop the
  // very tween that is calling them.
  TweenRef self;
  self = tween::travel(*ball, Vec3(1, 0, 0), 0.25f).loop(-1).eachLoop([&] {
    if (++loops == 3) self.stop(true);  // from inside its own per-loop call
  });
  // Added through the handle after the start. The third loop's stop(true) leads here, at 0.75 s.
  self.whenDone([&] {
    ++done;
    self.stop(true);                      // once more from its own completion
    tweens().stopTweensOf(*other, true);  // and another one, completed
  });
  // Ten seconds long, so within the 2 s of the test it can reach its end only by being stopped
  // with completion.
  TweenRef victim = tween::travel(*other, Vec3(0, 9, 0), 10.f).whenDone([&] { ++done; });
  seconds(2.f);
  EXPECT_EQ(loops, 3);
  // One completion for each of the two tweens: stopping a tween again from its own completion must
  // not report it a second time.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(pos().x, 1.f);
  EXPECT_EQ(other->transform().position().y, 9.f);
  EXPECT_TRUE(victim.completed());
  EXPECT_EQ(tweens().liveCount(), 0u);
}

TEST_F(TweenTest, ACallbackThatStartsANewTweenOnTheSameTarget) {
  int hops = 0;
  // The function refers to itself and to the counter by reference, so both must stay in scope
  // until the last hop has landed.
  std::function<void()> again = [&] {
    // The goal is taken from where the ball has just landed, so the hops end at 1, 2, 3 and 4. The
    // fourth call starts nothing more, which ends the chain.
    if (++hops < 4) tween::travel(*ball, pos() + Vec3(1, 0, 0), 0.25f).ease(Ease::Linear).whenDone(again);
  };
  tween::travel(*ball, Vec3(1, 0, 0), 0.25f).whenDone(again);
  // Four hops of 15 frames fill the 60 frames exactly, so this also shows that no frame is lost
  // between one tween and the next.
  seconds(1.f);
  EXPECT_EQ(hops, 4);
  EXPECT_EQ(pos(), Vec3(4, 0, 0));
  EXPECT_EQ(tweens().liveCount(), 0u);
}

TEST_F(TweenTest, ASetterThatStopsItsOwnTweenIsSafe) {
  float v = 0.f;
  TweenRef t;
  t = tween::drive<float>(*ball, [&] { return v; },
                          [&](float x) {
                            v = x;
                            if (x > 0.5f) t.stop();
                          },
                          1.f, 1.f);
  seconds(1.f);
  EXPECT_TRUE(t.isDone());
  EXPECT_GT(v, 0.5f);
  // The setter stops the tween at the first value past 0.5. A value still below 1 shows that
  // nothing more was written after that.
  EXPECT_LT(v, 1.f);
}

TEST_F(TweenTest, HandlesOutliveTheirScene) {
  int calls = 0;
  TweenRef t = tween::travel(*ball, Vec3(1, 0, 0), 1.f).loop(-1).whenDone([&] { ++calls; });
  seconds(0.2f);
  h.engine().scenes.add(101, "Next", [](Scene&) {});
  // The change of scene takes effect in the following step, which is why the handle is tested only
  // after it.
  h.engine().scenes.load(101);
  h.step();  // the old scene and its tween system are gone
  EXPECT_TRUE(t.isDone());
  t.stop(true);
  // Settings chained on a handle whose system is gone are accepted and do nothing, so callers need
  // not check first.
  t.ease(Ease::Linear).delay(1.f).loop(2).whenDone([&] { ++calls; });
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, BadInputIsLoggedAndLosesNothing) {
  ball->transform().setPosition(Vec3(1, 2, 0));
  // A goal that is not a number refuses the tween altogether, but the empty handle still takes the
  // chained calls.
  TweenRef nan = tween::travel(*ball, Vec3(std::nanf(""), 0, 0), 1.f).ease(Ease::Linear).whenDone([] {});
  EXPECT_FALSE(nan.valid());
  EXPECT_TRUE(nan.isDone());
  EXPECT_TRUE(DebugLog::contains("Tween not started: the target of 'Ball' is not a finite number."));
  seconds(0.5f);
  EXPECT_EQ(pos(), Vec3(1, 2, 0));

  struct Loose : Tintable {  // not a scene component: nothing to follow the life of
    Color c;
    Color tint() const override { return c; }
    void setTint(Color x) override { c = x; }
  } loose;
  EXPECT_FALSE(tween::fade(loose, 0.f, 1.f).valid());
  EXPECT_TRUE(DebugLog::contains("Tween not started: a fade needs a tintable component of a scene entity."));

  int done = 0;
  // A bad duration is treated differently from a bad goal: the tween does start, lands on its
  // target in the next step and reports its completion. Only the time is given up.
  TweenRef quick = tween::travel(*ball, Vec3(0, 0, 0), -3.f).whenDone([&] { ++done; });
  EXPECT_TRUE(DebugLog::contains("Tween duration of -3 is not a usable number of seconds; it finishes at once."));
  h.step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(pos(), Vec3(0.f));

  // Zero speed would mean an endless duration, so this too becomes an immediate arrival.
  TweenRef still = tween::travelAtSpeed(*ball, Vec3(2, 0, 0), 0.f);
  EXPECT_TRUE(DebugLog::contains(
      "Tween speed of 0 for 'Ball' is not a usable number of units per second; it finishes at once."));
  h.step();
  EXPECT_EQ(pos(), Vec3(2, 0, 0));

  // Without a getter there is no start value to read, so no tween is made.
  EXPECT_FALSE(tween::drive<float>(*ball, nullptr, [](float) {}, 1.f, 1.f).valid());
}

TEST_F(TweenTest, SoakOfRandomTweensStopsAndDestroysLeavesNothingBehind) {
  // A fixed seed makes the whole run repeatable, so a failure can be reproduced.
  Rand::seed(42);
  std::vector<Ref<Entity>> things;
  std::vector<TweenRef> handles;
  int callbacks = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    // One roll from 0 to 99 decides the frame's events: below 20 creates an entity, 50 completes
    // an entity's tweens, 51 stops a random handle, and 90 or more destroys.
    int roll = Rand::range(0, 100);
    if (roll < 20 || things.empty()) {
      Entity* e = h.scene().create("Thing");
      e->add<Swatch>();
      things.emplace_back(e);
    }
    // Destroyed entities keep their place in the list, so the reference may come back null; the
    // frame then starts no tween.
    Entity* e = things[Rand::range(0, static_cast<int>(things.size()))].get();
    if (e) {
      float secs = Rand::range(0.f, 0.5f);
      TweenRef t;
      switch (Rand::range(0, 5)) {
        case 0: t = tween::travel(*e, Rand::insideUnitBall() * 5.f, secs); break;
        case 1: t = tween::turn(*e, Rand::insideUnitBall() * 360.f, secs); break;
        case 2: t = tween::fade(*e->get<Swatch>(), Rand::value(), secs); break;
        case 3: t = tween::shake(*e, secs); break;
        default: t = tween::hop(*e, Rand::insideUnitBall(), 1.f, 2, secs); break;
      }
      // A loop count of -1 is endless, so some of these tweens can end only by a stop or by the
      // death of their target.
      t.loop(Rand::range(-1, 4), static_cast<LoopKind>(Rand::range(0, 3)))
          .ease(static_cast<Ease>(Rand::range(0, kEaseCount)))
          .delay(Rand::range(0.f, 0.2f))
          .whenDone([&callbacks, e, ref = Ref<Entity>(e)] {
            ++callbacks;
            EXPECT_EQ(ref.get(), e);  // never called for a dead target
          });
      handles.push_back(t);
    }
    if (roll >= 90 && e) e->destroy();
    if (roll == 50 && e) tweens().stopTweensOf(*e, true);
    if (roll == 51 && !handles.empty()) handles[Rand::range(0, static_cast<int>(handles.size()))].stop();
    h.step();
  }
  // Guards the test itself: had hardly any tween finished, the check inside the callback would
  // have proved little.
  EXPECT_GT(callbacks, 100);
  // Takes away every remaining target, endless loops included, so that any tween still alive
  // afterwards has been leaked.
  for (auto& r : things)
    if (r) r->destroy();
  h.step();
  EXPECT_EQ(tweens().liveCount(), 0u);
}
