#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/UiGraphic.h"

namespace duel {

// How an image shows only part of itself (loading bars, timers).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where the filled part starts: Left or Right for Horizontal, Bottom or Top
// for Vertical. Radial360 always starts at the top.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture filling its rect; without a sprite, a flat quad of its colour.
class UiImage : public UiGraphic {
 public:
  Sprite sprite;
  bool preserveAspect = false;  // fit the sprite's shape inside the rect, centred
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;  // Radial360 only
  float fillAmount = 1.f;     // 0 … 1 of the image shown

  // The part of the frame the image covers (preserveAspect applied), local pixels.
  void drawnRect(const UiFrame& frame, Vec2& min, Vec2& max) const;
  // The polygon drawn now, in local pixels (empty when nothing shows).
  std::vector<Vec2> fillPolygon(const UiFrame& frame) const;

  void drawUi(const DrawContext& ctx, const UiFrame& frame, float canvasScale) const override;
};

}  // namespace duel
