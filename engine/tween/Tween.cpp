/*
 * Takes one animation from waiting through running to ended, turning frame time into loop progress
 * for its motion. advance uses up the delay, calls begin, then plays as many loops as the time
 * covers, while stop can end it early or jump to its end. Both finish through end, which runs the
 * completion callback only if the end was reached. Setters and callbacks may stop the tween in
 * mid-advance, so the state is checked again after them.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"

namespace duel {

namespace {

// Same tolerance as timed waits: a 1 s tween at 60 frames a second ends on
// frame 60, not 61, despite the rounding of the summed frame times.
constexpr float kTimeEpsilon = static_cast<float>(Clock::kTimeEpsilon);

float validSeconds(float s) { return std::isfinite(s) && s > 0.f ? s : 0.f; }

const Entity* entityOf(const Tracked& t) {
  if (auto* e = dynamic_cast<const Entity*>(&t)) return e;
  if (auto* c = dynamic_cast<const Component*>(&t)) return &c->entity();
  return nullptr;
}

}  // namespace

Tween::Tween(std::unique_ptr<TweenMotion> motion, const Tracked& target, float seconds, std::uint64_t bornFrame)
    : motion_(std::move(motion)),
      target_(&target),
      entity_(entityOf(target)),
      lives_{target.lifeToken()},
      duration_(validSeconds(seconds)),
      bornFrame_(bornFrame) {}

void Tween::delay(float seconds) {
  if (state_ == State::Waiting) delayLeft_ = validSeconds(seconds);
}

void Tween::speedBased(float unitsPerSecond) {
  if (state_ == State::Waiting && std::isfinite(unitsPerSecond) && unitsPerSecond > 0.f) speed_ = unitsPerSecond;
}

void Tween::loop(int count, LoopKind kind) {
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopKind_ = kind;
}

bool Tween::targetsAlive() const {
  // Asks the shared tokens, not the targets themselves, so it still works after a target is gone.
  return std::all_of(lives_.begin(), lives_.end(), [](auto& l) { return l->alive; });
}

bool Tween::follows(const Tracked& x) const {
  // Life is checked before the addresses, since a new object may sit where a destroyed one was.
  return state_ != State::Ended && targetsAlive() && (target_ == &x || entity_ == &x);
}

void Tween::begin() {
  state_ = State::Running;
  motion_->begin();
  // Must follow motion_->begin(), which reads the start that the distance needs: 6 units at 3 a
  // second last 2 s.
  if (speed_ > 0.f) duration_ = validSeconds(motion_->span() / speed_);
}

void Tween::applyAt(float raw, int loopIndex) {
  bool back = loopKind_ == LoopKind::OutAndBack && loopIndex % 2 == 1;
  // Mirrored before the ease, so the way back retraces the same curve: a quarter into loop 1 is t
  // = 0.75.
  float t = back ? 1.f - raw : raw;
  motion_->apply(applyEase(ease_, t), t, loopKind_ == LoopKind::Incremental ? loopIndex : 0);
}

void Tween::end(bool reached) {
  state_ = State::Ended;
  completed_ = reached;
  eachLoop_ = nullptr;
  auto done = std::move(done_);
  done_ = nullptr;
  if (reached && done) done();
}

void Tween::stop(bool complete) {
  if (state_ == State::Ended) return;
  if (!complete || !targetsAlive()) {
    end(false);
    return;
  }
  if (state_ == State::Waiting) begin();
  // An endless tween finishes its current loop; one of 3 loops jumps to index 2.
  int last = loops_ < 0 ? loopsDone_ : loops_ - 1;
  applyAt(1.f, last);
  if (state_ == State::Ended) return;  // a setter stopped it meanwhile
  loopsDone_ = last + 1;
  end(true);
}

void Tween::advance(float scaledDt, float unscaledDt, std::uint64_t frame) {
  if (state_ == State::Ended || paused_ || frame == bornFrame_) return;
  if (!targetsAlive()) {
    end(false);
    return;
  }
  float dt = unscaled_ ? unscaledDt : scaledDt;
  if (state_ == State::Waiting) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    // Time beyond the delay counts towards the first loop: with 0.05 s left, a 0.1 s frame plays
    // 0.05 s.
    dt = std::max(0.f, -delayLeft_);
    begin();
  }
  time_ += dt;
  elapsed_ += dt;
  // A long frame may finish several loops: 0.5 s with loops of 0.2 s ends two and leaves the third
  // at half.
  while (state_ == State::Running && !paused_) {
    if (duration_ > 0.f && time_ < duration_ - kTimeEpsilon) {
      applyAt(time_ / duration_, loopsDone_);
      return;
    }
    applyAt(1.f, loopsDone_);
    if (state_ == State::Ended) return;
    ++loopsDone_;
    time_ = std::max(0.f, time_ - duration_);
    if (eachLoop_) {
      auto fn = eachLoop_;  // the callback may replace or clear it
      fn();
      if (state_ == State::Ended) return;
    }
    if (loops_ >= 0 && loopsDone_ >= loops_) {
      elapsed_ = duration_ * static_cast<float>(loops_);
      end(true);
      return;
    }
    if (duration_ <= 0.f) return;  // loops of no length: one a frame, never a spin
  }
}

}  // namespace duel
