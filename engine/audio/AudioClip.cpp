/*
 * Scans the samples for the largest magnitude; an empty clip gives 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace duel {

float AudioClip::peak() const {
  float p = 0.f;
  for (float s : samples) p = std::max(p, std::abs(s));
  return p;
}

}  // namespace duel
