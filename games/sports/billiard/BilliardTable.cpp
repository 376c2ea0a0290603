#include "games/sports/billiard/BilliardTable.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace duel {

std::array<BilliardTable::Pocket, 6> BilliardTable::pockets() const {
  const float w = fieldHalf.x, h = fieldHalf.y, e = cornerInset;
  auto cushion = cushions();
  std::array<Pocket, 6> p;
  p[0].centre = {-w - e, -h - e};
  p[1].centre = {w + e, -h - e};
  p[2].centre = {w + e, h + e};
  p[3].centre = {-w - e, h + e};
  p[4] = {{w + sideInset, 0.f}, 0.f, false};
  p[5] = {{-w - sideInset, 0.f}, 0.f, false};
  // The hole reaches out to the jaw ends on either side of it.
  p[1].radius = glm::distance(cushion[0][3], p[1].centre);
  p[4].radius = glm::distance(cushion[1][3], p[4].centre);
  p[2].radius = glm::distance(cushion[2][3], p[2].centre);
  p[3].radius = glm::distance(cushion[3][3], p[3].centre);
  p[5].radius = glm::distance(cushion[4][3], p[5].centre);
  p[0].radius = glm::distance(cushion[5][3], p[0].centre);
  return p;
}

std::array<std::array<Vec2, 4>, 6> BilliardTable::cushions() const {
  const float w = fieldHalf.x, h = fieldHalf.y, c = cornerCut, dd = cushionDepth;
  const float s = sideHalfMouth, sn = s - sideJawNarrowing;
  return {{
      // bottom, left to right
      {{{-w + c - dd, -h - dd}, {-w + c, -h}, {w - c, -h}, {w - c + dd, -h - dd}}},
      // right, lower half, upwards
      {{{w + dd, -h + c - dd}, {w, -h + c}, {w, -s}, {w + dd, -sn}}},
      // right, upper half
      {{{w + dd, sn}, {w, s}, {w, h - c}, {w + dd, h - c + dd}}},
      // top, right to left
      {{{w - c + dd, h + dd}, {w - c, h}, {-w + c, h}, {-w + c - dd, h + dd}}},
      // left, upper half, downwards
      {{{-w - dd, h - c + dd}, {-w, h - c}, {-w, s}, {-w - dd, sn}}},
      // left, lower half
      {{{-w - dd, -sn}, {-w, -s}, {-w, -h + c}, {-w - dd, -h + c - dd}}},
  }};
}

std::vector<Vec2> BilliardTable::boundary() const {
  auto cushion = cushions();
  auto pocket = pockets();
  // The pocket that follows each cushion going round the table.
  const int after[6] = {1, 4, 2, 3, 5, 0};
  std::vector<Vec2> line;
  for (int i = 0; i < 6; ++i) {
    for (const Vec2& p : cushion[i]) line.push_back(p);
    const Vec2 from = cushion[i][3], to = cushion[(i + 1) % 6][0];
    const Vec2 centre = pocket[after[i]].centre;
    // Round the back of the pocket, counter-clockwise like the rest of the line.
    float a = std::atan2(from.y - centre.y, from.x - centre.x);
    float b = std::atan2(to.y - centre.y, to.x - centre.x);
    while (b <= a) b += 2.f * glm::pi<float>();
    const float ra = glm::distance(from, centre), rb = glm::distance(to, centre);
    for (int k = 1; k < arcSegments; ++k) {
      float t = static_cast<float>(k) / static_cast<float>(arcSegments);
      float angle = a + (b - a) * t, r = ra + (rb - ra) * t;
      line.push_back(centre + r * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  line.push_back(line.front());
  return line;
}

}  // namespace duel
