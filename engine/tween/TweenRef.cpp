/*
 * Passes calls on to the shared tween and gives neutral answers when the handle is empty. Settings
 * return the handle itself so that calls chain. A tween's own state can lag behind the destruction
 * of its target until it is next advanced or stopped, so the state queries look at the targets as
 * well.
 */
#include "engine/tween/TweenRef.h"

namespace duel {

TweenRef& TweenRef::ease(Ease e) {
  if (tween_) tween_->ease(e);
  return *this;
}
TweenRef& TweenRef::delay(float seconds) {
  if (tween_) tween_->delay(seconds);
  return *this;
}
TweenRef& TweenRef::loop(int count, LoopKind kind) {
  if (tween_) tween_->loop(count, kind);
  return *this;
}
TweenRef& TweenRef::whenDone(std::function<void()> fn) {
  // An ended tween has dropped its callbacks; a new one would never run, yet its captures would
  // live as long as a handle holds the tween.
  if (tween_ && !tween_->isDone()) tween_->whenDone(std::move(fn));
  return *this;
}
TweenRef& TweenRef::eachLoop(std::function<void()> fn) {
  if (tween_ && !tween_->isDone()) tween_->eachLoop(std::move(fn));
  return *this;
}
TweenRef& TweenRef::unscaled(bool on) {
  if (tween_) tween_->unscaled(on);
  return *this;
}
TweenRef& TweenRef::atSpeed(float unitsPerSecond) {
  if (tween_) tween_->speedBased(unitsPerSecond);
  return *this;
}
TweenRef& TweenRef::tieTo(const Tracked& other) {
  if (tween_ && !tween_->isDone()) tween_->tieTo(other);
  return *this;
}

void TweenRef::pause() {
  if (tween_) tween_->pause();
}
void TweenRef::resume() {
  if (tween_) tween_->resume();
}
void TweenRef::stop(bool complete) {
  if (tween_) tween_->stop(complete);
}

// Playing, paused and done exclude each other, and one of the three is true at any time.
bool TweenRef::isPlaying() const { return tween_ && tween_->isPlaying() && tween_->targetsAlive(); }
bool TweenRef::isPaused() const { return tween_ && tween_->isPaused() && tween_->targetsAlive(); }
bool TweenRef::isDone() const { return !tween_ || tween_->isDone() || !tween_->targetsAlive(); }
bool TweenRef::completed() const { return tween_ && tween_->completed(); }
float TweenRef::elapsed() const { return tween_ ? tween_->elapsed() : 0.f; }
float TweenRef::duration() const { return tween_ ? tween_->duration() : 0.f; }
int TweenRef::loopsDone() const { return tween_ ? tween_->loopsDone() : 0; }

}  // namespace duel
