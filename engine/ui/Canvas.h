#pragma once
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/ui/UiFrame.h"

namespace duel {

class Entity;

// One interface entity as the canvas walks it: where it is and what clips it.
struct UiNode {
  Entity* entity = nullptr;
  UiFrame frame;
  float scale = 1.f;  // the canvas scale
  bool clipped = false;
  Vec4 clip{0.f};  // screen box (x, y, w, h) when clipped
};

// The root of an interface: it covers the whole screen and draws its subtree
// of widgets over the world, parents before children, siblings in child
// order (so the last drawn is the top-most and wins a touch).
//
// The scaler maps the 1080 × 1920 reference design onto the actual screen:
// scale = exp(lerp(log(width / 1080), log(height / 1920), matchWidthOrHeight)),
// so 0 fits the width, 1 the height and values between blend the two in log
// space. It may be changed at any time; nothing is cached.
class Canvas : public ScreenDrawable {
 public:
  static constexpr Vec2 kReferenceResolution{1080.f, 1920.f};

  Vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 0.f;
  int sortOrder = 0;  // canvases draw in increasing order; the highest is on top

  static float scaleFor(Vec2 screen, Vec2 reference, float match);
  float scale() const;
  static UiFrame rootFrame(Vec2 screen);

  // Every active entity of the subtree in drawing order.
  std::vector<UiNode> nodes() const;

  int screenOrder() const override { return sortOrder; }
  void drawScreen(const DrawContext& ctx) const override;
  void onCreated() override;
};

}  // namespace duel
