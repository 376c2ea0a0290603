#pragma once
#include "engine/core/Component.h"

namespace duel {

// Keeps the ring in view on screens narrower than the ones the scene is laid
// out for: the camera on this entity shows more height instead of cutting off
// the sides. Wider screens keep the camera's own size.
class SumoCameraFit : public Component {
 public:
  float size = 5.f;            // the camera's size on every usual screen
  float minHalfWidth = 2.3f;   // what must stay in view on either side of the middle

  void onFirstFrame() override { fit(); }
  void onFrame() override { fit(); }

 private:
  void fit();
  bool reported_ = false;
};

}  // namespace duel
