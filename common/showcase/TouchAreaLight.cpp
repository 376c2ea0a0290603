/*
 * Counts presses and switches the area's alpha; the count rises even without a sprite or text.
 */
#include "common/showcase/TouchAreaLight.h"

namespace duel {

void TouchAreaLight::Press() {
  ++presses;
  if (area) area->setAlpha(kLitAlpha);
  if (counter) counter->text = label + " " + std::to_string(presses);
}

void TouchAreaLight::Release() {
  if (area) area->setAlpha(kDimAlpha);
}

}  // namespace duel
