#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace duel {

// The shape of the table, centred on its own origin: the cloth between the
// cushion noses, six cushions with angled jaws, and six pockets whose round
// backs close the boundary. The colliders and the painted table are both
// made from it, so what the balls hit is what the players see.
struct BilliardTable {
  struct Pocket {
    Vec2 centre{0.f};
    float radius = 0.f;  // the hole, out to its back wall
    bool corner = true;
  };

  Vec2 fieldHalf{0.f};           // half the cloth inside the cushion noses
  float cushionDepth = 0.f;      // nose to rail
  float railWidth = 0.f;         // the wooden rail outside the cushions
  float cornerCut = 0.f;         // along each rail, from a corner to where its cushion ends
  float cornerInset = 0.f;       // a corner pocket's centre, out from the corner on both axes
  float sideHalfMouth = 0.f;     // half the opening of a side pocket at the cushion noses
  float sideJawNarrowing = 0.f;  // how much narrower that opening is at the rail
  float sideInset = 0.f;         // a side pocket's centre, out from the cushion nose
  int arcSegments = 10;          // straight pieces along the back of each pocket

  Vec2 outerHalf() const { return fieldHalf + Vec2(cushionDepth + railWidth); }

  // The four corners (bottom-left, bottom-right, top-right, top-left), then the right and left sides.
  std::array<Pocket, 6> pockets() const;
  // Each cushion as a four-cornered outline: jaw start, nose start, nose end,
  // jaw end, in counter-clockwise order round the table.
  std::array<std::array<Vec2, 4>, 6> cushions() const;
  // The closed line the balls roll inside: cushion noses and jaws, and the
  // back of every pocket. The first point is repeated at the end.
  std::vector<Vec2> boundary() const;
};

}  // namespace duel
