#pragma once
#include <gtest/gtest.h>

#include "engine/core/Tintable.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"

namespace duel::testing {

// A colour holder standing in for sprites, images and texts.
struct Swatch : Component, Tintable {
  Color colour = colors::white;
  Color tint() const override { return colour; }
  void setTint(Color c) override { colour = c; }
};

// A scene with one entity, "Ball", at the origin, already past its first
// (zero-length) frame, so that 60 steps are exactly one second.
class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.loadScene([this](Scene& s) { ball = s.create("Ball"); });
    h.step();
  }
  TweenSystem& tweens() { return h.scene().system<TweenSystem>(); }
  Vec3 pos() const { return ball->transform().position(); }
  void seconds(float s) { h.run(s); }

  Harness h;
  Entity* ball = nullptr;
};

}  // namespace duel::testing
