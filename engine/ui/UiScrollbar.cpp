/*
 * Keeps the handle's share within 0 to 1, refreshing only on change; a non-finite share counts as
 * 1.
 */
#include "engine/ui/UiScrollbar.h"

#include <algorithm>
#include <cmath>

namespace duel {

void UiScrollbar::setSize(float share) {
  share = std::isfinite(share) ? std::clamp(share, 0.f, 1.f) : 1.f;
  if (share == size_) return;
  size_ = share;
  refreshVisuals();
}

}  // namespace duel
