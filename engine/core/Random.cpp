/*
 * Draws pseudo-random numbers from one shared 64-bit state and computes repeatable 2D noise. Each
 * integer, float, point and percentage draw ends in mix(), which advances that state, so an added,
 * removed or reordered draw changes the values that follow it. The noise reads only a fixed table,
 * so it depends on its coordinates alone and ignores the seed.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace duel {
namespace {
std::uint64_t state = 0x9E3779B97F4A7C15ull;

// splitmix64: small, fast and the same on every platform.
std::uint64_t mix() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

namespace Rand {
// The odd multiplier maps different seeds to different states; seed 0 gives state 1.
void seed(std::uint64_t s) { state = s * 0x2545F4914F6CDD1Dull + 1; }
std::uint64_t next() { return mix(); }

int range(int lo, int hi) {
  // An empty range returns before mix(), so it uses up no draw and the modulo never sees zero.
  if (hi <= lo) return lo;
  // Widened to 64 bits because hi - lo can overflow an int.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<std::int64_t>(mix() % span));
}

// Keeps the top 24 bits, as many as a float holds exactly; dividing by 2^24 - 1 lets the largest
// draw give exactly 1.
float value() { return static_cast<float>((mix() >> 40) / double((1ull << 24) - 1)); }

float range(float lo, float hi) { return lo + (hi - lo) * value(); }

// Redraws points from the square until one lands in the circle, which keeps the spread even but
// makes the number of draws vary.
Vec2 insideUnitCircle() {
  for (;;) {
    Vec2 p(range(-1.f, 1.f), range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

Vec3 insideUnitBall() {
  for (;;) {
    Vec3 p(range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}
}  // namespace Rand

bool PercentChance(int percent) {
  int p = std::clamp(percent, 1, 100);
  return Rand::range(1, 101) <= p;
}

namespace {
// Ken Perlin's reference permutation.
const unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask also wraps negative cells (-1 becomes 255), so the noise repeats every 256 units.
int perm(int i) { return kPerm[i & 255]; }
// Flat at 0 and 1, so neighbouring cells join without a visible crease.
float fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float grad(int h, float x, float y) {
  switch (h & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}
}  // namespace

float perlinNoise(float x, float y) {
  // floor, not a bare cast, keeps negatives right: -0.25 lies in cell -1 at offset 0.75.
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float xf = x - std::floor(x), yf = y - std::floor(y);
  float u = fade(xf), v = fade(yf);
  int aa = perm(perm(xi) + yi), ab = perm(perm(xi) + yi + 1);
  int ba = perm(perm(xi + 1) + yi), bb = perm(perm(xi + 1) + yi + 1);
  float x1 = grad(aa, xf, yf) + u * (grad(ba, xf - 1, yf) - grad(aa, xf, yf));
  float x2 = grad(ab, xf, yf - 1) + u * (grad(bb, xf - 1, yf - 1) - grad(ab, xf, yf - 1));
  float n = x1 + v * (x2 - x1);  // about -1 … 1
  // At whole coordinates every offset that counts is 0, so n is 0 and the result 0.5.
  return std::clamp(n * 0.5f + 0.5f, 0.f, 1.f);
}

}  // namespace duel
