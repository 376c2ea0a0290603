#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace duel {

// A lily leaf of the pond. It turns only while a frog sits on it, carrying
// the frog (its child) round with it, so a frog on a leaf sweeps its aim
// over the pond and its player picks the moment to jump.
class FrogFightLeaf : public Component {
 public:
  Ref<Entity> frog;          // the frog on the leaf, or none
  bool canRotate = false;    // the leaf turns
  std::int32_t BlueRotationSpeed = -100;  // degrees a second about the depth axis; negative turns clockwise

  void onFrame() override;
};

}  // namespace duel
