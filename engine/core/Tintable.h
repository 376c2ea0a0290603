#pragma once
#include "engine/core/Math.h"

namespace duel {

// Anything with a colour and alpha that fades and colour tweens can drive:
// sprite renderers, interface images and texts.
class Tintable {
 public:
  virtual ~Tintable() = default;
  virtual Color tint() const = 0;
  virtual void setTint(Color c) = 0;
  float alpha() const { return tint().a; }
  void setAlpha(float a) { setTint(tint().withAlpha(a)); }
};

}  // namespace duel
