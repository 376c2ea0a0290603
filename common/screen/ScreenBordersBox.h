#pragma once
#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"

namespace duel {

// Four walls just outside the screen's edges that keep bodies in play. They
// are built when the scene starts, as box colliders on child objects, each
// as thick as colDepth and as long as the screen edge it guards (the corners
// stay open). A body fast enough to cross a wall in one physics step is not
// caught.
class ScreenBordersBox : public Component {
 public:
  float colDepth = 4.f;   // wall thickness, world units
  float zPosition = 0.f;  // depth of the walls
  Vec2 screenSize{0.f};   // half the screen's world width and height
  Ref<Entity> topCollider;
  Ref<Entity> bottomCollider;
  Ref<Entity> leftCollider;
  Ref<Entity> rightCollider;
  Vec3 cameraPos{0.f};

  // Puts the walls on the layer that taps and default queries skip and marks
  // each as a border. Called before the walls exist, it is done as soon as
  // they are built.
  void AllColliders();

  void onFirstFrame() override;

 private:
  void markBorders();
  bool bordersWanted_ = false;
};

}  // namespace duel
