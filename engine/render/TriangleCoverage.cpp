#include "engine/render/TriangleCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace duel {

namespace {

constexpr int kSubBits = 8;  // corners snap to 1/256 pixel
constexpr std::int64_t kSub = 1 << kSubBits;
constexpr std::int64_t kHalf = kSub / 2;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct Point {
  double x, y;
  friend bool operator<(const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }
};

// Where segment a-b meets the line where coordinate `axis` equals `bound`.
// Worked out from the same end whichever way round the segment is given, so
// two triangles that share an edge cut it at bit-identical points.
Point cut(Point a, Point b, int axis, double bound) {
  if (b < a) std::swap(a, b);
  double pa = axis ? a.y : a.x, pb = axis ? b.y : b.x;
  double t = (bound - pa) / (pb - pa);
  Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  (axis ? p.y : p.x) = bound;
  return p;
}

// The part of a convex polygon on the inner side of one side of the guard
// frame (Sutherland–Hodgman); `sign` is +1 for the far side, -1 for the near.
int clipSide(const Point* in, int n, Point* out, int axis, double sign) {
  double bound = sign * TriangleCoverage::kGuard;
  auto inside = [&](const Point& p) { return sign * ((axis ? p.y : p.x) - bound) <= 0.0; };
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Point& a = in[i];
    const Point& b = in[(i + 1) % n];
    if (inside(a)) out[m++] = a;
    if (inside(a) != inside(b)) out[m++] = cut(a, b, axis, bound);
  }
  return m;
}

// One edge a → b of a triangle wound clockwise on the screen (image y runs
// down): its edge function E(X, Y) = A (X - Xa) + B (Y - Ya) is positive
// inside. On a row it bounds the covered pixel centres from one side.
struct Edge {
  std::int64_t A, B, Xa, Ya;
  std::int64_t bias;  // 0 on a top or left edge (centres on it are in), -1 otherwise
  double inverse;     // 1 / (kSub * A), for a first guess at the crossing

  Edge(std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb)
      : A(ya - yb), B(xb - xa), Xa(xa), Ya(ya), bias(A > 0 || (A == 0 && B > 0) ? 0 : -1),
        inverse(A ? 1.0 / static_cast<double>(kSub * A) : 0.0) {}

  // Narrows [lo, hi) to the pixels of the row whose centre passes this edge.
  // The test at a pixel x reads a * x + d >= 0.
  void narrow(std::int64_t centreY, int& lo, int& hi) const {
    std::int64_t a = kSub * A;
    std::int64_t d = A * (kHalf - Xa) + B * (centreY - Ya) + bias;
    auto in = [&](int x) { return a * x + d >= 0; };
    if (A == 0) {
      if (d < 0) hi = lo;
      return;
    }
    double guess = -static_cast<double>(d) * inverse;  // where the edge crosses the row
    if (A > 0) {  // inside to the right: the first pixel in
      int x = static_cast<int>(std::clamp(std::ceil(guess), static_cast<double>(lo), static_cast<double>(hi)));
      while (x > lo && in(x - 1)) --x;
      while (x < hi && !in(x)) ++x;
      lo = x;
    } else {  // inside to the left: one past the last pixel in
      int x = static_cast<int>(std::clamp(std::floor(guess) + 1.0, static_cast<double>(lo), static_cast<double>(hi)));
      while (x < hi && in(x)) ++x;
      while (x > lo && !in(x - 1)) --x;
      hi = x;
    }
  }
};

}  // namespace

void TriangleCoverage::spans(const double xy[6], PixelRect clip, std::vector<PixelSpan>& out) {
  out.clear();
  if (clip.empty()) return;
  bool near = std::all_of(xy, xy + 6, [](double c) { return std::fabs(c) <= kGuard; });
  if (near) {
    snapped(xy, clip, out);
    return;
  }
  // Cut at the guard frame and cover the convex piece left as a fan.
  Point a[7] = {{xy[0], xy[1]}, {xy[2], xy[3]}, {xy[4], xy[5]}}, b[7];
  int n = clipSide(a, 3, b, 0, -1.0);
  n = clipSide(b, n, a, 0, 1.0);
  n = clipSide(a, n, b, 1, -1.0);
  n = clipSide(b, n, a, 1, 1.0);
  std::vector<PixelSpan> piece;
  for (int i = 1; i + 1 < n; ++i) {
    const double t[6] = {a[0].x, a[0].y, a[i].x, a[i].y, a[i + 1].x, a[i + 1].y};
    snapped(t, clip, piece);
    out.insert(out.end(), piece.begin(), piece.end());
  }
}

// Corners within the guard frame: at most 2^28 in 1/256 pixel, so every
// product in the edge functions stays well inside 64 bits.
void TriangleCoverage::snapped(const double xy[6], PixelRect clip, std::vector<PixelSpan>& out) {
  out.clear();
  std::int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    X[i] = std::llround(xy[i * 2] * kSub);
    Y[i] = std::llround(xy[i * 2 + 1] * kSub);
  }
  std::int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
  if (area == 0) return;
  if (area < 0) {
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
  }
  const Edge edges[3] = {{X[0], Y[0], X[1], Y[1]}, {X[1], Y[1], X[2], Y[2]}, {X[2], Y[2], X[0], Y[0]}};
  // Rows and columns of the bounding box, within the clip.
  auto [xmin, xmax] = std::minmax({X[0], X[1], X[2]});
  auto [ymin, ymax] = std::minmax({Y[0], Y[1], Y[2]});
  int left = static_cast<int>(std::max<std::int64_t>(clip.x, floorDiv(xmin, kSub)));
  int right = static_cast<int>(std::min<std::int64_t>(clip.x + clip.w, floorDiv(xmax, kSub) + 1));
  int top = static_cast<int>(std::max<std::int64_t>(clip.y, floorDiv(ymin, kSub)));
  int bottom = static_cast<int>(std::min<std::int64_t>(clip.y + clip.h, floorDiv(ymax, kSub) + 1));
  for (int y = top; y < bottom; ++y) {
    std::int64_t centreY = y * kSub + kHalf;
    int lo = left, hi = right;
    for (const Edge& e : edges) {
      if (lo >= hi) break;
      e.narrow(centreY, lo, hi);
    }
    if (lo < hi) out.push_back({y, lo, hi});
  }
}

}  // namespace duel
