#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"

namespace duel {

// Brings the camera closer on wide screens when the scene starts: with r the
// screen's width / height to three decimals, aspect = (r − 0.439) / 0.311,
// and from aspect 0.5 on the camera's size becomes 4.
class CameraController : public Component {
 public:
  Ref<Camera> cam;  // this object's camera, or the main one, when the scene gives none
  float aspect = 0.f;

  void onFirstFrame() override;

  static constexpr double kNarrowest = 0.439;  // r of the narrowest screen
  static constexpr double kSpan = 0.311;       // r from the narrowest to the widest screen
  static constexpr float kCloseSize = 4.f;

  // Width / height rounded to three decimals, a tie going to the even digit.
  static double roundedRatio(double width, double height);
};

}  // namespace duel
