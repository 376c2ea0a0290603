#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace duel {

// An orthographic camera looking along +z from in front of the scene (at a
// negative z), so a smaller z is nearer and drawn on top within the same
// sorting layer and order. `size` is half the visible height
// in world units. The view rectangle (0 … 1 of the screen, origin bottom-left)
// lets several cameras share the screen, each drawing its part.
class Camera : public Component {
 public:
  float size = 5.f;
  static constexpr Color kDefaultBackground = Color::hex(0x202530);
  Color background = kDefaultBackground;
  bool clearBackground = true;
  Vec4 viewRect{0.f, 0.f, 1.f, 1.f};  // x, y, width, height in screen fractions
  int depth = 0;                      // cameras draw in increasing depth
  bool isMain = true;                 // the one the game's touches are read against
  unsigned cullingMask = 0xFFFFFFFFu; // physics layers of entities it draws

  // The pixel rectangle of the view (x, y from the bottom-left, width, height).
  Vec4 pixelRect() const;
  float aspect() const;       // width / height of the view
  float halfWidth() const { return size * aspect(); }
  float pixelsPerUnit() const;

  Vec3 screenToWorld(Vec2 screen, float z = 0.f) const;
  Vec2 worldToScreen(Vec3 world) const;
  Vec2 worldToViewport(Vec3 world) const;  // 0 … 1 across the view
  Vec3 viewportToWorld(Vec2 viewport, float z = 0.f) const;
  Vec2 screenToViewport(Vec2 screen) const;
  Vec2 viewportToScreen(Vec2 viewport) const;
  bool containsScreenPoint(Vec2 screen) const;

  // The scene's main camera: the live camera marked main with the lowest depth.
  static Camera* main(const Scene& scene);
  // The camera most scenes start with: an entity "Main Camera" at
  // (0, 0, -10), looking at the middle of a world 2 × size units high.
  static Camera* addMain(Scene& scene, Color background, float size = 5.f);
  static constexpr float kMainDistance = 10.f;
};

}  // namespace duel
