#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace duel::ludo {

class LudoToken;

// One square of the board. The tokens standing on it are the children of
// `tokenParent`; `piecesParent` holds the slot layouts that arrange them:
// its child k − 1 has k children whose local positions and scales are the
// slots for k tokens. The layouts are shared by every square.
class LudoWayPoint : public Component {
 public:
  // Tokens glide into their slots rather than jump.
  static constexpr float kArrangeSeconds = 0.12f;

  Ref<SpriteRenderer> renderer;
  bool isSafePlace = false;
  bool isWinPlace = false;  // the goal
  Ref<Entity> piecesParent;
  Ref<Entity> tokenParent;

  // Token i of k takes the place and scale of slot i of layout k.
  void ChangeChildPositions();
  // The tokens on the square, in their order under `tokenParent`.
  std::vector<LudoToken*> tokens() const;

  void onFirstFrame() override;  // safe squares turn green, the goal black
};

}  // namespace duel::ludo
