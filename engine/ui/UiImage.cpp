/*
 * Draws a sprite or flat colour, whole or partly filled. drawnRect finds the area after aspect
 * fitting, fillPolygon cuts that area down to the filled part, and drawUi sends the polygon to
 * drawLocalFan. Texture coordinates come from the uncut area, so a partial fill reveals the
 * picture instead of squeezing it.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

namespace duel {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// The point where a ray from the centre of the box leaves it; angle is
// measured clockwise from straight up.
Vec2 edgePoint(Vec2 centre, Vec2 half, float angle, bool clockwise) {
  // Sine goes to x and cosine to y because the angle starts at straight up: angle 0 gives (0, 1).
  Vec2 d{std::sin(angle) * (clockwise ? 1.f : -1.f), std::cos(angle)};
  // tx and ty are the distances to the side walls and to the top or bottom; the smaller is where
  // the ray leaves. A ray parallel to a wall never meets it, hence the huge value.
  float tx = std::fabs(d.x) > 1e-7f ? half.x / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-7f ? half.y / std::fabs(d.y) : 1e30f;
  return centre + d * std::min(tx, ty);
}

// The outline is the centre, the top middle, each corner the sweep has passed, then the sweep's
// end. A square at 0.5 passes the corners at 45° and 135° and ends at the bottom middle: five
// points. Past one half the shape is no longer convex, so the centre must stay first for the
// triangle fan to cover it properly.
std::vector<Vec2> radialFan(Vec2 lo, Vec2 hi, float amount, bool clockwise) {
  Vec2 centre = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  float sweep = amount * kTwoPi;
  // Corners in the order the sweep meets them, with their angles from the top.
  float a = std::atan2(half.x, half.y);
  // A 200 by 100 box has a = atan2(100, 50), about 63°, so its corners lie near 63°, 117°, 243°
  // and 297°.
  float cornerAngle[4] = {a, kTwoPi * 0.5f - a, kTwoPi * 0.5f + a, kTwoPi - a};
  float sx = clockwise ? 1.f : -1.f;
  Vec2 corner[4] = {{centre.x + sx * half.x, hi.y}, {centre.x + sx * half.x, lo.y},
                    {centre.x - sx * half.x, lo.y}, {centre.x - sx * half.x, hi.y}};
  std::vector<Vec2> pts{centre, edgePoint(centre, half, 0.f, clockwise)};
  for (int i = 0; i < 4; ++i)
    if (cornerAngle[i] < sweep) pts.push_back(corner[i]);
  pts.push_back(edgePoint(centre, half, sweep, clockwise));
  return pts;
}

}  // namespace

void UiImage::drawnRect(const UiFrame& frame, Vec2& lo, Vec2& hi) const {
  lo = frame.min;
  hi = frame.max;
  if (!preserveAspect || !sprite.valid()) return;
  Vec2 size = hi - lo;
  if (!(size.x > 0.f && size.y > 0.f)) return;
  float aspect = sprite.region.z / sprite.region.w;
  // A square sprite in a 200 by 100 rect: 2 > 1, so height is the limit and the result is 100 by
  // 100, centred.
  Vec2 fit = size.x / size.y > aspect ? Vec2(size.y * aspect, size.y) : Vec2(size.x, size.x / aspect);
  Vec2 c = (lo + hi) * 0.5f;
  lo = c - fit * 0.5f;
  hi = c + fit * 0.5f;
}

std::vector<Vec2> UiImage::fillPolygon(const UiFrame& frame) const {
  Vec2 lo, hi;
  drawnRect(frame, lo, hi);
  if (!(hi.x > lo.x && hi.y > lo.y)) return {};
  // clamp would let NaN through, so a fill amount that is not finite shows nothing.
  float f = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.f, 1.f) : 0.f;
  // Without a fill method the amount is ignored, even when it is 0.
  if (fillMethod == FillMethod::None) f = 1.f;
  if (f <= 0.f) return {};
  switch (fillMethod) {
    case FillMethod::None: break;
    case FillMethod::Horizontal:
      if (fillOrigin == FillOrigin::Right) lo.x = hi.x - (hi.x - lo.x) * f;
      else hi.x = lo.x + (hi.x - lo.x) * f;
      break;
    case FillMethod::Vertical:
      if (fillOrigin == FillOrigin::Top) lo.y = hi.y - (hi.y - lo.y) * f;
      else hi.y = lo.y + (hi.y - lo.y) * f;
      break;
    case FillMethod::Radial360:
      // A complete sweep falls through to the plain quad below.
      if (f < 1.f) return radialFan(lo, hi, f, fillClockwise);
      break;
  }
  return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
}

void UiImage::drawUi(const DrawContext& ctx, const UiFrame& frame, float) const {
  Color c = drawnColor();
  if (!(c.a > 0.f)) return;
  std::vector<Vec2> pts = fillPolygon(frame);
  if (pts.empty()) return;
  Vec2 lo, hi;
  drawnRect(frame, lo, hi);
  Vec4 uv{0.f, 0.f, 1.f, 1.f};
  const Texture* tex = nullptr;
  if (sprite.valid()) {
    tex = sprite.texture.get();
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    const Vec4& r = sprite.region;
    // The region is x, y, width, height in texels: x 64 and width 64 in a texture 256 wide give u
    // from 0.25 to 0.5.
    uv = {r.x / tw, r.y / th, (r.x + r.z) / tw, (r.y + r.w) / th};
  }
  drawLocalFan(ctx, frame, tex, pts, lo, hi, uv, c);
}

}  // namespace duel
