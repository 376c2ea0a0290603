#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace duel {

// A picture that scrolls by sliding the part of its texture it shows. The
// texture holds its pattern twice side by side, since sampling clamps at the
// texture's edges: a region run off the end would smear the last column. The
// region only ever slides along the first copy.
struct ScrollingPicture {
  SpritePtr sprite;       // shared with the renderer that shows it
  float patternPx = 0.f;  // the pattern's width in texture pixels
  float offset = 0.f;     // in pattern widths; only its fraction shows

  void Scroll(float by);
};

// The scrolling road under the cars: its two halves slide past, and the
// dashed middle line runs along with them.
class TrafficJamRoad : public Component {
 public:
  ScrollingPicture grassUp, grassDown;  // blue's and red's half, verge and lanes
  Ref<Entity> roadLine;                 // the dashed middle line
  std::vector<Ref<Entity>> lines;       // not used
  float grassSpeed = 0.3f;  // pattern widths a second
  float lineSpeed = 3.f;    // units a second
  bool isMoving = false;

  // The middle line's dashes repeat every kLinePeriod units, so jumping back
  // by that much does not show.
  static constexpr float kLinePeriod = 3.f;

  void onFrame() override;
};

}  // namespace duel
