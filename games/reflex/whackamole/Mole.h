#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace duel {

class BurrowSprite;
class WhackAMoleManager;
struct Touch;

// Whose mole it is: a whack on it scores for that side, whoever whacks it.
enum class MoleType { Red = 0, Blue = 1 };

// The mole of one hole. It rises, stays up for the shared up-time, sinks
// again, and takes one whack per appearance: a finger on it, or the bot's
// attempt half-way through its up-time.
//
// The mole moves along its own x axis, from `startPosition` (hidden) to
// `endPosition` (up); its collider grows from a sliver under the rim while
// it rises and shrinks again while it sinks.
class Mole : public Component {
 public:
  Ref<WhackAMoleManager> _whackAMoleManager;
  Sprite MoleRedSprite, MoleBlueSprite;
  Ref<Entity> stareye_1, stareye_2;
  Vec2 startPosition{1.392f, 0.f};
  Vec2 endPosition{-0.22f, 0.f};
  float showDuration = 0.5f;
  // Seconds a risen mole stays up, shared by every mole: each miss shortens it.
  static inline float duration = 2.5f;
  float minDuration = 1.f;
  bool hittable = true;
  int moleIndex = 0;
  MoleType moleType = MoleType::Red;
  Ref<ParticleSystem> MudParticles, CloudParticles, StarParticles, TapParticlesAI;
  Ref<BoxCollider> boxCollider2D;
  Vec2 boxOffset{0.f}, boxSize{0.f};
  Vec2 boxOffsetHidden{0.f}, boxSizeHidden{0.f};
  float elapsed = 0.f;

  // The mole's picture, and the "+1" that shows who a whack scored for.
  Ref<BurrowSprite> body;
  Ref<SpriteRenderer> pointSign;
  Sprite RedPointSprite, BluePointSprite;

  // The up-time every mole starts a match with, its step per miss, and the
  // seconds a whacked mole stays dizzy before it sinks.
  static constexpr float kStartDuration = 2.5f;
  static constexpr float kDurationStep = 0.08f;
  static constexpr float kStunSeconds = 0.7f;
  // Seconds every mole shows itself when the scene opens, before it hides.
  static constexpr float kOpeningUpTime = 1.5f;
  // A collider thinner than this is taken out of the physics world instead
  // of being handed over as a sliver of no width.
  static constexpr float kMinColliderSize = 0.01f;

  void SetIndex(int index);
  void Activate();
  void SetMoleProperties();
  void AutoClickFunc();
  bool IsPointerOverUIObject(const Touch& touch) const;
  void InputFunc(bool isAI);
  void Hide();
  void StopGame();

  // The rise, the stay and the sink of one appearance.
  Sequence ShowHide(Vec2 start, Vec2 end);

  void onCreated() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  Sequence OpeningPeek();
  Sequence Whacked();
  // Blends position and collider between two poses over showDuration.
  Sequence Blend(Vec2 fromPos, Vec2 toPos, Vec2 fromOffset, Vec2 toOffset, Vec2 fromSize, Vec2 toSize);
  void place(Vec2 position, Vec2 offset, Vec2 size);
  void showEyes(bool on);
  void showPoint();
};

}  // namespace duel
