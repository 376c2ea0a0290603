#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace duel {

// Keeps one tree looking endless as it slides towards its player: trunk
// segments that slide past the ground go back to the far end, and every
// picture of the tree fades out before the centre line, so a tree never
// reaches into the other player's half.
class CutTheTreeTrunk : public Component {
 public:
  Ref<Entity> carrier;                // the tree carrier the segments ride on
  std::vector<Ref<Entity>> segments;  // the trunk's pieces, one segment high each
  float segment = 0.9f;
  float groundY = -4.f;     // world height of the lumberjack's ground
  float clearY = -1.f;      // world height up to which the tree shows whole
  float goneY = 0.f;        // world height from which it is not seen
  float towardsFarEnd = 1.f;  // +1: the tree grows up the screen (red's); -1 down (blue's)

  // How much of a picture at world height y shows: 1 near the player, 0 past goneY.
  float visibility(float y) const;

  void onAfterFrame() override;
};

}  // namespace duel
