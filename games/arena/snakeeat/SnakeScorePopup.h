#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRect.h"

namespace duel {

// A score pop-up ("+2", "-1") that floats away from where the ball was
// eaten and fades. It starts over every time its pool hands it out again.
class SnakeScorePopup : public Component {
 public:
  // It appears this much larger than its picture and settles in a fifth of its life.
  static constexpr float kSwell = 1.25f;
  // The least room between two pop-ups side by side, world units.
  static constexpr float kGap = 0.05f;

  Ref<SpriteRenderer> sprite;  // found on the object
  Vec2 drift{0.f, 0.8f};       // how far it floats over its life, world units
  float life = 0.8f;           // seconds from full to gone

  // The ground it may still cover, from where it is now to where it fades,
  // at its largest.
  WorldRect PathAhead() const;
  // For a pop-up just handed out: moves it along its row, as near where it
  // was put as it can, to where its path crosses no other pop-up's and stays
  // within ±halfWidth. With the row full, the pop-ups in its way go back to
  // their pools now: the newest score is the one to read.
  void MakeRoom(float halfWidth);

  void onEnabled() override;
  void onFrame() override;

 private:
  WorldRect PathFrom(Vec2 from) const;
  Vec2 HalfSize() const;

  float age_ = 0.f;
  bool placed_ = false;  // the pool puts it in place after waking it
  Vec3 from_{0.f};
};

}  // namespace duel
