#pragma once

namespace duel {

// What a tween drives: a position, an angle, a colour, ... The tween owns the
// timing (delay, ease, loops) and tells its motion where it stands.
class TweenMotion {
 public:
  virtual ~TweenMotion() = default;

  // The tween starts (after its delay): read the start values now.
  virtual void begin() = 0;
  // Writes the value at `eased` progress of one loop (the ease already
  // applied; the way back of an out-and-back loop comes mirrored). `raw` is
  // the same progress without the ease. `cycle` is how many whole start-to-end
  // steps to add first (incremental loops; 0 otherwise).
  virtual void apply(float eased, float raw, int cycle) = 0;
  // Distance from start to end, read after begin(); speed-based tweens take
  // their duration from it.
  virtual float span() const { return 0.f; }
};

}  // namespace duel
