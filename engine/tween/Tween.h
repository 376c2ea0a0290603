#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenMotion.h"

namespace duel {

class Entity;

// How a tween plays its loops after the first.
enum class LoopKind {
  Restart,      // every loop runs from the start to the end again
  OutAndBack,   // every second loop runs back from the end to the start
  Incremental,  // every loop goes one more start-to-end step further
};

// One running animation of a value over time. The TweenSystem of its scene
// owns it and advances it; game code holds it through a TweenRef.
//
// A tween waits out its delay, then reads its start values (so a move queued
// behind another starts from where that one ended), then plays its loops.
// It follows the life of its target (and of anything tied to it): once one
// of them is destroyed the tween ends without a word and never touches them.
class Tween {
 public:
  Tween(std::unique_ptr<TweenMotion> motion, const Tracked& target, float seconds, std::uint64_t bornFrame);
  Tween(const Tween&) = delete;

  // Settings, read as the tween plays. Bad values are brought into range:
  // a negative delay is none, a loop count of 0 plays once, any negative
  // count loops for ever.
  void ease(Ease e) { ease_ = e; }
  void delay(float seconds);
  void loop(int count, LoopKind kind);
  void whenDone(std::function<void()> fn) { done_ = std::move(fn); }
  void eachLoop(std::function<void()> fn) { eachLoop_ = std::move(fn); }
  void unscaled(bool on) { unscaled_ = on; }
  void speedBased(float unitsPerSecond);  // only before it starts; a bad speed is ignored
  void tieTo(const Tracked& other) { lives_.push_back(other.lifeToken()); }

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  // Ends the tween where it stands, or with `complete` puts it at its end
  // (the end of the current loop when it loops for ever) and runs its
  // completion callback. Ending twice does nothing.
  void stop(bool complete);

  bool isDone() const { return state_ == State::Ended; }
  bool isPlaying() const { return state_ != State::Ended && !paused_; }
  bool isPaused() const { return state_ != State::Ended && paused_; }
  bool completed() const { return completed_; }  // reached its end, or stopped with complete
  float elapsed() const { return elapsed_; }     // seconds played after the delay, all loops
  float duration() const { return duration_; }   // of one loop
  int loopsDone() const { return loopsDone_; }

  // True while the target and everything tied to it are alive.
  bool targetsAlive() const;
  // Whether this tween animates `x`, or a component of `x` when `x` is an entity.
  bool follows(const Tracked& x) const;

  // One frame: game time and real time in seconds, and the frame number
  // (a tween made during a frame first moves in the next one).
  void advance(float scaledDt, float unscaledDt, std::uint64_t frame);
  // Lets go of what the motion holds (getters, setters); the system calls it
  // when it drops an ended tween, outside any of the tween's own calls.
  void release() { motion_.reset(); }

 private:
  enum class State { Waiting, Running, Ended };

  void begin();
  void applyAt(float raw, int loopIndex);
  void end(bool completed);

  std::unique_ptr<TweenMotion> motion_;
  const Tracked* target_;
  const Entity* entity_;  // the target's entity, compared only while alive
  std::vector<std::shared_ptr<LifeToken>> lives_;
  std::function<void()> done_;
  std::function<void()> eachLoop_;
  Ease ease_ = Ease::QuadOut;
  LoopKind loopKind_ = LoopKind::Restart;
  int loops_ = 1;  // -1: for ever
  int loopsDone_ = 0;
  float duration_;
  float speed_ = 0.f;  // > 0: the duration comes from the distance when it starts
  float delayLeft_ = 0.f;
  float time_ = 0.f;  // in the current loop
  float elapsed_ = 0.f;
  std::uint64_t bornFrame_;
  State state_ = State::Waiting;
  bool paused_ = false;
  bool unscaled_ = false;
  bool completed_ = false;
};

}  // namespace duel
