#include "shell/SideHalves.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Sprites.h"

namespace duel {

namespace {
// A plain gradient stretched over half the screen; big enough that the clear
// pixel around every painted texture stays thinner than a screen pixel.
constexpr int kGradientPx = 512;
}  // namespace

Entity* SideHalves::build(Scene& s, const std::string& name, float width, float halfHeight) const {
  Entity* floor = s.create(name);
  const float halfDepth = halfHeight + 1.f;
  for (bool blue : {false, true}) {
    Entity* half = s.create(blue ? "BlueHalf" : "RedHalf", floor);
    Sprite look = blue ? art::gradientBox(kGradientPx, kGradientPx, blueEdge, blueMiddle)
                       : art::gradientBox(kGradientPx, kGradientPx, redMiddle, redEdge);
    auto* r = half->add<SpriteRenderer>(look);
    r->drawSize = Vec2(width, halfDepth);
    r->orderInLayer = order;
    half->transform().setPosition({0.f, (blue ? 0.5f : -0.5f) * halfDepth, 0.f});
  }
  Entity* middle = s.create("MiddleLine", floor);
  auto* line = middle->add<SpriteRenderer>(art::roundedBox(kGradientPx, kGradientPx, 0.f, colors::white));
  line->drawSize = Vec2(width, lineWidth);
  line->orderInLayer = order + 1;
  return floor;
}

}  // namespace duel
