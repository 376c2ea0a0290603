#pragma once
#include "engine/core/Tintable.h"
#include "engine/render/Drawable.h"

namespace duel {

// A picture that lives in a hole: only the part of it above the hole's rim
// is drawn, so a mole rises out of the ground instead of sliding over it.
// The rim is a line in the hole's own frame, so a hole turned to face the
// far side of the table hides its mole the same way for that player. Near
// the rim the picture darkens into the hole's shadow.
class BurrowSprite : public Drawable, public Tintable {
 public:
  Sprite sprite;
  // The hole whose rim hides what lies below it; without one all is drawn.
  Ref<Entity> ground;
  float rimY = 0.f;        // the rim's height in the hole's frame
  float shadeHeight = 0.f; // how far above the rim the shadow reaches; 0: no shadow
  Color shadeColor = colors::black;

  Color tint() const override { return color_; }
  void setTint(Color c) override { color_ = c; }

  void draw(const DrawContext& ctx) const override;

 private:
  Color color_ = colors::white;
};

}  // namespace duel
