#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Tintable.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiFrame.h"

namespace duel {

// Something an interface entity shows (an image, a text). Its canvas draws it
// in screen pixels; fades and colour tweens drive it through Tintable.
class UiGraphic : public Component, public Tintable {
 public:
  Color color = colors::white;
  // Takes touches: a touch that lands on it is the interface's, not the game's.
  bool raycastTarget = true;
  // Multiplies the colour; the control that owns this graphic sets it (a
  // button's pressed and greyed looks) so it never fights a colour tween.
  Color stateTint = colors::white;

  Color tint() const override { return color; }
  void setTint(Color c) override { color = c; }
  Color drawnColor() const { return color * stateTint; }

  virtual void drawUi(const DrawContext& ctx, const UiFrame& frame, float canvasScale) const = 0;
  void onCreated() override;

 protected:
  // A convex polygon (or fan around its first point) given in the frame's
  // local pixels; texture coordinates follow the position inside `rect`
  // (min, max in local pixels) mapped onto `uv` (u0, v0 top-left, u1, v1 bottom-right).
  static void drawLocalFan(const DrawContext& ctx, const UiFrame& frame, const Texture* texture,
                           const std::vector<Vec2>& points, Vec2 rectMin, Vec2 rectMax, Vec4 uv, Color c);
};

}  // namespace duel
