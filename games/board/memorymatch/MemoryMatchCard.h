#pragma once
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRef.h"

namespace duel::memorymatch {

class MemoryMatchController;
class MemoryMatchManager;

// One card of the deck: its back, its face, and the turn-over. A finger on
// its collider turns it face up when the board is open to touches.
class MemoryMatchCard : public Component {
 public:
  // The card's resting scale, and the two steps of the turn-over: squashed
  // edge-on, then the other side pops a little larger and settles.
  static constexpr Vec3 kRestScale{0.7f, 0.7f, 0.7f};
  static constexpr Vec3 kEdgeOnScale{0.f, 1.f, 0.9f};
  static constexpr Vec3 kPopScale{0.85f, 0.85f, 0.7f};
  static constexpr float kFlipStep = 0.2f;  // seconds of each of the three steps

  Ref<MemoryMatchController> _memoryMatchController;
  Ref<MemoryMatchManager> _memoryMatchManager;
  Sprite cardBack;
  Sprite cardFront;
  int face = -1;  // which of the controller's cardFronts it shows
  Ref<SpriteRenderer> _spriteRenderer;
  bool isFlipped = false;  // face up

  // Turns the card over, whichever side is up.
  void FlipCard();
  // Face down at once, showing its back.
  void ResetCard();

  void onPressed(const Touch& touch) override;

 private:
  TweenRef flip_;  // the step of the turn-over now playing
};

}  // namespace duel::memorymatch
