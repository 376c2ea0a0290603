#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace duel {

// Game code's handle on a tween. Settings chain:
//
//   tween::travel(*ball, goal, 0.4f).ease(Ease::BackOut).delay(0.2f).whenDone([this] { Score(); });
//
// A handle stays safe to use after its tween has ended, after its target has
// been destroyed and after its scene has been unloaded: settings then do
// nothing and the tween reads as done. An empty handle (what a factory gives
// back for bad input) behaves the same.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(std::shared_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenRef& ease(Ease e);
  TweenRef& delay(float seconds);  // before the first loop; ignored once started
  // count: how many times it plays (-1: for ever).
  TweenRef& loop(int count, LoopKind kind = LoopKind::Restart);
  // After the last loop, or on stop(true). It may start, stop or pause any
  // tween, this one included.
  TweenRef& whenDone(std::function<void()> fn);
  TweenRef& eachLoop(std::function<void()> fn);  // after every loop, the last one too
  TweenRef& unscaled(bool on = true);            // real time, whatever the time scale
  // The duration becomes distance / speed, measured when the tween starts.
  TweenRef& atSpeed(float unitsPerSecond);
  // The tween also ends when `other` is destroyed; tie it to the component
  // whose callback it runs when that component is not the target.
  TweenRef& tieTo(const Tracked& other);

  void pause();
  void resume();
  void stop(bool complete = false);

  bool valid() const { return tween_ != nullptr; }
  bool isPlaying() const;  // started or waiting out its delay, not paused, not ended
  bool isPaused() const;
  bool isDone() const;     // ended in any way (an empty handle too)
  bool completed() const;  // reached its end, or stopped with complete
  float elapsed() const;
  float duration() const;  // of one loop; speed-based ones know it once started
  int loopsDone() const;

 private:
  std::shared_ptr<Tween> tween_;
};

}  // namespace duel
