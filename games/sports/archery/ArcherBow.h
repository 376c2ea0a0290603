#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

namespace duel {

class ArcheryManager;
class ArcherArrow;

// What a human archer and the bot share: the bow that turns, its string
// (three points, the middle one pulled back by a draw), the nocked arrow
// and the side's quiver of arrows, which the archer makes when the scene
// starts and owns for the whole match.
class ArcherBow : public Component {
 public:
  Ref<ArcheryManager> manager;
  Ref<LineRenderer> lineRenderer;  // the string, in the bow's own space
  Ref<Entity> bow, right, left, arrowPoint;
  Ref<ArcherArrow> arrow;  // the arrow on the bow, or none
  std::vector<Ref<ArcherArrow>> arrows;
  Vec3 midPoint{0.f};  // the string's middle at rest
  int index = 0;       // the arrow on the bow
  Recipe arrowRecipe;  // how one of the side's arrows is made

  // The draw as the players see it: the string's middle and the nocked
  // arrow `yOffset` along the bow's own up; it does not change the shot.
  void ArrowPosition(float yOffset);
  void ResetArrowPosition();
  void ResetBow();
  // Whether one of this side's arrows is still flying over the field.
  bool hasArrowInFlight() const;

 protected:
  // When the scene starts: finds the manager if none is set and reads the string's rest.
  void takeUpBow();
  // Makes `count` arrows on the bow, only the first shown.
  void makeArrows(int count);
  // A new round: every arrow back in the quiver, the first on the bow, the bow straight.
  void resetArrows();
  // Shoots the nocked arrow and brings the next, taking one off `count`.
  // False when the side had none left; `count` is 0 afterwards when that was the last.
  bool shootNocked(int& count);
  // Marks an arrow as this archer's.
  virtual void own(ArcherArrow& a) = 0;
  // Plays the shot and refreshes the side's arrow icons.
  virtual void announceShot() = 0;
};

}  // namespace duel
