#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace duel::test {

// A small portrait screen (9:16) keeps software drawing quick under the
// sanitizers: 32 pixels to a world unit with the camera's size of 5.
inline constexpr Vec2 kScreen{180.f, 320.f};
inline constexpr Color kBackground = Color::hex(0x102030);
inline constexpr Color kGreen = Color::hex(0x43A047);

inline TexturePtr solidTexture(Color c, int w = 8, int h = 8) { return makeTexture(Image(w, h, c), "solid"); }

// A sprite of one colour, `size` world units square at 100 pixels a unit.
inline Sprite solidSprite(Color c, float size = 1.f) {
  int px = static_cast<int>(std::lround(size * 100.f));
  return Sprite(solidTexture(c, px, px), 100.f);
}

// A sprite whose left half is `left` and right half is `right`.
inline Sprite twoColourSprite(Color left, Color right) {
  Image img(100, 100, left);
  for (int y = 0; y < 100; ++y)
    for (int x = 50; x < 100; ++x) img.setPixel(x, y, right);
  return Sprite(makeTexture(std::move(img), "halves"), 100.f);
}

struct RenderTest : ::testing::Test {
  Harness h{7, kScreen};

  // Loads a scene with one main camera at the origin and whatever `build` adds.
  Scene& load(const std::function<void(Scene&)>& build) {
    return h.loadScene([build](Scene& s) {
      Camera* cam = s.create("Main Camera")->add<Camera>();
      cam->background = kBackground;
      cam->entity().transform().setPosition({0, 0, -10});
      if (build) build(s);
    });
  }

  static Entity* spriteAt(Scene& s, const std::string& name, Sprite sprite, Vec3 pos) {
    Entity* e = s.create(name);
    e->transform().setPosition(pos);
    e->add<SpriteRenderer>(std::move(sprite));
    return e;
  }

  Image shot() { return Screenshot::take(h.scene()); }

  // The picture's pixel under a world point (row 0 is the picture's top).
  Color at(const Image& img, Vec2 world) {
    Vec2 s = h.worldToScreen(Vec3(world, 0.f));
    float sx = s.x * img.width / kScreen.x, sy = s.y * img.height / kScreen.y;
    return img.pixel(static_cast<int>(std::floor(sx)), static_cast<int>(std::floor(img.height - sy)));
  }
};

// Colours compared channel by channel, with room for the renderer's rounding.
inline ::testing::AssertionResult near(Color got, Color want, float tol = 3.f / 255.f) {
  if (std::fabs(got.r - want.r) <= tol && std::fabs(got.g - want.g) <= tol && std::fabs(got.b - want.b) <= tol &&
      std::fabs(got.a - want.a) <= tol)
    return ::testing::AssertionSuccess();
  auto b = [](float v) { return static_cast<int>(std::lround(v * 255.f)); };
  return ::testing::AssertionFailure() << "got (" << b(got.r) << ", " << b(got.g) << ", " << b(got.b) << ", "
                                       << b(got.a) << "), want (" << b(want.r) << ", " << b(want.g) << ", "
                                       << b(want.b) << ", " << b(want.a) << ")";
}

}  // namespace duel::test
