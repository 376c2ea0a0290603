#pragma once
#include <memory>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class Scene;

// The tweens of one scene, advanced in step 5 of the frame, after the timed
// sequences and delayed calls and before the late hooks, in the order they
// were started. Game time by default; a tween set unscaled runs on real time.
// A tween started during a frame first moves in the next frame.
//
// Reach it with scene.system<TweenSystem>(); the factories in Tweens.h do.
class TweenSystem : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;  // ends every tween without its callbacks

  TweenRef start(std::unique_ptr<TweenMotion> motion, const Tracked& target, float seconds);

  // By target: its own tweens, and for an entity those of its components too.
  // They return how many tweens they reached.
  int stopTweensOf(const Tracked& target, bool complete = false);
  int pauseTweensOf(const Tracked& target);
  int resumeTweensOf(const Tracked& target);
  bool isTweening(const Tracked& target) const;
  void stopAll(bool complete = false);

  // Tweens not yet ended whose targets are alive.
  std::size_t liveCount() const;

  void onAdvance(float dt) override;
  void onEndOfFrame() override;

 private:
  std::vector<std::shared_ptr<Tween>> matching(const Tracked& target) const;
  void dropEnded();

  Scene& scene_;
  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace duel
