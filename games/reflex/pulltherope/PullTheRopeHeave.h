#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

// A team's heave on the rope: every pull throws the team's pullers back
// along the rope by `lean`, and they ease forward to their places again, so
// each tap shows in the bodies as well as in the rope.
class PullTheRopeHeave : public Component {
 public:
  Vec3 lean{0.f};        // local offset of a full heave, away from the middle
  float recovery = 14.f;  // per second: most of the way back in a fifth of a second

  void Heave();

  void onFirstFrame() override;
  void onFrame() override;

 private:
  Vec3 rest_{0.f};
  float amount_ = 0.f;
};

}  // namespace duel
