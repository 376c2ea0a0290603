#include "engine/physics/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

constexpr float kWeld = 1e-6f;      // corners closer than this are one corner
constexpr float kStraight = 1e-6f;  // sine of a turn that counts as none

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a left turn a -> b -> c, relative to the edge lengths.
float turn(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 u = b - a, v = c - b;
  float scale = glm::length(u) * glm::length(v);
  return scale > 0.f ? cross(u, v) / scale : 0.f;
}

bool isFinite(Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Drops repeated corners, a closing repeat of the first corner and corners
// where the outline runs straight on (or turns straight back).
std::vector<Vec2> cleanRing(const std::vector<Vec2>& path) {
  std::vector<Vec2> pts;
  for (Vec2 p : path)
    if (isFinite(p) && (pts.empty() || glm::distance(p, pts.back()) > kWeld)) pts.push_back(p);
  while (pts.size() > 1 && glm::distance(pts.front(), pts.back()) <= kWeld) pts.pop_back();
  bool changed = true;
  while (changed && pts.size() >= 3) {
    changed = false;
    for (std::size_t i = 0; i < pts.size() && pts.size() >= 3;) {
      std::size_t n = pts.size();
      if (std::abs(turn(pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n])) <= kStraight) {
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      } else {
        ++i;
      }
    }
  }
  return pts.size() >= 3 ? pts : std::vector<Vec2>{};
}

bool isConvex(const std::vector<Vec2>& ring) {
  std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i)
    if (turn(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]) < -kStraight) return false;
  return true;
}

// Inside or on the border of the counter-clockwise triangle a, b, c.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0.f && cross(c - b, p - b) >= 0.f && cross(a - c, p - c) >= 0.f;
}

using Ring = std::vector<int>;  // corner indices, counter-clockwise

std::vector<Ring> earClip(const std::vector<Vec2>& pts) {
  std::vector<Ring> tris;
  Ring left(pts.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
  auto corner = [&](std::size_t i, std::size_t& prev, std::size_t& next) {
    std::size_t n = left.size();
    prev = (i + n - 1) % n;
    next = (i + 1) % n;
  };
  while (left.size() > 3) {
    std::size_t n = left.size(), clip = n, prev = 0, next = 0;
    for (std::size_t i = 0; i < n && clip == n; ++i) {
      corner(i, prev, next);
      Vec2 a = pts[left[prev]], b = pts[left[i]], c = pts[left[next]];
      if (turn(a, b, c) <= kStraight) continue;  // a reflex corner is no ear
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j)
        if (j != prev && j != i && j != next) blocked = inTriangle(pts[left[j]], a, b, c);
      if (!blocked) clip = i;
    }
    if (clip == n) {
      // No clean ear: the outline crosses itself. Cut the first convex
      // corner (or any corner) so that the work always ends.
      clip = 0;
      for (std::size_t i = 0; i < n; ++i) {
        corner(i, prev, next);
        if (turn(pts[left[prev]], pts[left[i]], pts[left[next]]) > kStraight) {
          clip = i;
          break;
        }
      }
    }
    corner(clip, prev, next);
    if (turn(pts[left[prev]], pts[left[clip]], pts[left[next]]) > kStraight)
      tris.push_back({left[prev], left[clip], left[next]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(clip));
  }
  if (turn(pts[left[0]], pts[left[1]], pts[left[2]]) > kStraight) tris.push_back(left);
  return tris;
}

std::vector<Vec2> cornersOf(const Ring& r, const std::vector<Vec2>& pts) {
  std::vector<Vec2> out;
  for (int i : r) out.push_back(pts[i]);
  return out;
}

// Joins a and b along their shared edge, if they have one; empty otherwise.
Ring joinAlongSharedEdge(const Ring& a, const Ring& b) {
  std::size_t na = a.size(), nb = b.size();
  for (std::size_t ia = 0; ia < na; ++ia) {
    int u = a[ia], v = a[(ia + 1) % na];
    for (std::size_t ib = 0; ib < nb; ++ib) {
      if (b[ib] != v || b[(ib + 1) % nb] != u) continue;
      Ring joined;
      for (std::size_t k = 0; k < na; ++k) joined.push_back(a[(ia + 1 + k) % na]);  // v … u
      for (std::size_t k = 2; k < nb; ++k) joined.push_back(b[(ib + k) % nb]);      // after u … before v
      return joined;
    }
  }
  return {};
}

// Removes corners of a ring where its outline runs straight on.
Ring dropStraightCorners(Ring r, const std::vector<Vec2>& pts) {
  for (std::size_t i = 0; i < r.size() && r.size() > 3;) {
    std::size_t n = r.size();
    if (std::abs(turn(pts[r[(i + n - 1) % n]], pts[r[i]], pts[r[(i + 1) % n]])) <= kStraight)
      r.erase(r.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  return r;
}

}  // namespace

float signedArea(const std::vector<Vec2>& ring) {
  float a = 0.f;
  for (std::size_t i = 0, n = ring.size(); i < n; ++i) a += cross(ring[i], ring[(i + 1) % n]);
  return a * 0.5f;
}

std::vector<std::vector<Vec2>> decomposeConvex(const std::vector<Vec2>& path, std::size_t maxVertices) {
  maxVertices = std::max<std::size_t>(maxVertices, 3);
  std::vector<Vec2> pts = cleanRing(path);
  if (pts.empty()) return {};
  if (signedArea(pts) < 0.f) std::reverse(pts.begin(), pts.end());
  if (isConvex(pts) && pts.size() <= maxVertices) return {pts};

  // Triangles, then neighbours merged while the union stays convex and
  // small enough (fewer pieces, fewer inner edges for bodies to catch on).
  std::vector<Ring> pieces = earClip(pts);
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Ring joined = joinAlongSharedEdge(pieces[i], pieces[j]);
        if (joined.empty()) continue;
        joined = dropStraightCorners(std::move(joined), pts);
        if (joined.size() > maxVertices || !isConvex(cornersOf(joined, pts))) continue;
        pieces[i] = std::move(joined);
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
    }
  }
  std::vector<std::vector<Vec2>> out;
  for (const Ring& r : pieces) out.push_back(cornersOf(r, pts));
  return out;
}

}  // namespace duel
