/*
 * Simulates short-lived sprites on the CPU and turns them into one batch of triangles. Each frame
 * moves and ages the living particles, drops the expired ones, and only then emits new ones from
 * the cycle clock, so a particle emitted by that step first moves on the next frame. Timed bursts
 * and the steady rate both end in burst(), which keeps the particle cap.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"

namespace duel {

namespace {
constexpr int kMaxCyclesPerFrame = 64;  // a tiny looping duration cannot stall a frame
constexpr int kDotSize = 64;
}  // namespace

// Equal ends take no number from the generator, so giving a range a width shifts the random
// sequence of a seeded run.
float FloatRange::pick() const { return min == max ? min : Rand::range(min, max); }

Color ColorRange::pick() const { return a == b ? a : Color::lerp(a, b, Rand::value()); }

// The weak pointer lets the texture go with its last user; a later call then paints it again.
Sprite ParticleSystem::softDot() {
  static std::weak_ptr<Texture> shared;
  TexturePtr tex = shared.lock();
  if (!tex) {
    Image img(kDotSize, kDotSize, colors::white.withAlpha(0.f));
    float r = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y)
      for (int x = 0; x < kDotSize; ++x) {
        float d = glm::length(Vec2(x + 0.5f - r, y + 0.5f - r)) / r;
        // Falls smoothly to zero at the rim: halfway out, d = 0.5 gives 0.75 · 0.75 = 0.5625.
        float a = d >= 1.f ? 0.f : (1.f - d * d) * (1.f - d * d);
        img.setPixel(x, y, colors::white.withAlpha(a));
      }
    tex = makeTexture(std::move(img), "soft dot");
    shared = tex;
  }
  Sprite s(tex, static_cast<float>(kDotSize));
  s.name = "soft dot";
  return s;
}

ParticleSystem::ParticleSystem() : sprite(softDot()) {}

void ParticleSystem::onFirstFrame() {
  if (playOnStart) play();
}

void ParticleSystem::play() {
  playing_ = true;
  cycleTime_ = 0.f;
  emitCarry_ = 0.f;
  // Only bursts at exactly 0 fire here; advance() uses intervals open at the start and would miss
  // them.
  fireBursts(0.f, 0.f, true);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::burst(int count) {
  count = std::min(count, maxParticles - aliveCount());
  if (count <= 0) return;
  Mat4 world = transform().localToWorld();
  // World particles keep a world velocity, so the emitter's angle is added at birth. Local ones
  // are turned by the emitter's matrix in draw().
  float turn = space == Space::World ? transform().angleZ() : 0.f;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.lifetime = lifetime.pick();
    // Also turns away NaN, and keeps draw() from dividing by a zero lifetime.
    if (!(p.lifetime > 0.f)) continue;
    float angle = glm::radians(direction + turn + Rand::range(-0.5f, 0.5f) * spread);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed.pick();
    Vec2 offset = emitRadius > 0.f ? Rand::insideUnitCircle() * emitRadius : Vec2(0.f);
    p.position = space == Space::World ? Vec3(world * Vec4(offset, 0.f, 1.f)) : Vec3(offset, 0.f);
    p.size = startSize.pick();
    p.rotation = startRotation.pick();
    p.spin = rotationSpeed.pick();
    p.color = startColor.pick();
    particles_.push_back(p);
  }
}

void ParticleSystem::fireBursts(float from, float to, bool fromIncluded) {
  for (const TimedBurst& b : bursts)
    if ((b.time > from || (fromIncluded && b.time >= from)) && b.time <= to) burst(b.count);
}

void ParticleSystem::emitFor(float dt) {
  if (rate <= 0.f || dt <= 0.f) return;
  emitCarry_ += rate * dt;
  int n = static_cast<int>(std::floor(emitCarry_));
  // At rate 10 and dt 0.25, 2.5 are owed: 2 are born and 0.5 waits, making 3 next time. Particles
  // refused by the cap are not owed again.
  emitCarry_ -= static_cast<float>(n);
  burst(n);
}

void ParticleSystem::advance(float dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += Vec3(p.velocity * dt, 0.f);
    p.rotation += p.spin * dt;
  }
  // The small tolerance stops rounding in the summed frame times from keeping a particle one frame
  // too long.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime - 1e-5f; });

  if (!playing_) return;
  float from = cycleTime_;
  cycleTime_ += dt;
  // With duration 1, a clock at 0.9 and dt 0.3, this finishes (0.9, 1], starts a new cycle, and
  // leaves (0, 0.2] for the code after the loop.
  for (int cycles = 0; duration > 0.f && cycleTime_ >= duration && cycles < kMaxCyclesPerFrame; ++cycles) {
    fireBursts(from, duration, false);
    emitFor(duration - from);
    if (!looping) {
      playing_ = false;
      cycleTime_ = duration;
      return;
    }
    cycleTime_ -= duration;
    from = 0.f;
    fireBursts(0.f, 0.f, true);  // the new cycle's opening bursts
  }
  // Matters when the cycle limit ended the loop: the time beyond one duration is dropped.
  if (duration > 0.f) cycleTime_ = std::min(cycleTime_, duration);
  fireBursts(from, cycleTime_, false);
  emitFor(cycleTime_ - from);
}

void ParticleSystem::onFrame() { advance(gameClock().frameTime); }

void ParticleSystem::draw(const DrawContext& ctx) const {
  if (particles_.empty() || !sprite.valid()) return;
  Mat4 emitter = space == Space::Local ? transform().localToWorld() : Mat4(1.f);
  Vec4 uv = sprite.uvRect();
  // A particle's size is its quad's height; the width follows from the sprite's proportions.
  float aspect = sprite.region.w > 0.f ? sprite.region.z / sprite.region.w : 1.f;
  Vec2 pivot = sprite.pivot;
  std::vector<Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    float life = std::clamp(p.age / p.lifetime, 0.f, 1.f);
    float size = p.size * sizeOverLife.at(life);
    Color c = p.color;
    c.a *= std::clamp(alphaOverLife.at(life), 0.f, 1.f);
    if (size <= 0.f || c.a <= 0.f) continue;
    Mat4 m = glm::translate(emitter, p.position);
    m = glm::rotate(m, glm::radians(p.rotation), Vec3(0, 0, 1));
    Vec2 extent{size * aspect, size};
    float x0 = -pivot.x * extent.x, x1 = (1.f - pivot.x) * extent.x;
    float y0 = -pivot.y * extent.y, y1 = (1.f - pivot.y) * extent.y;
    int base = static_cast<int>(v.size());
    // The lower corners take uv.w because v runs down from the top while y runs up.
    v.push_back({ctx.toTarget(Vec3(m * Vec4(x0, y0, 0, 1))), c, {uv.x, uv.w}});
    v.push_back({ctx.toTarget(Vec3(m * Vec4(x1, y0, 0, 1))), c, {uv.z, uv.w}});
    v.push_back({ctx.toTarget(Vec3(m * Vec4(x1, y1, 0, 1))), c, {uv.z, uv.y}});
    v.push_back({ctx.toTarget(Vec3(m * Vec4(x0, y1, 0, 1))), c, {uv.x, uv.y}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (idx.empty()) return;
  ctx.backend().drawTriangles(sprite.texture.get(), v.data(), static_cast<int>(v.size()), idx.data(),
                              static_cast<int>(idx.size()));
}

}  // namespace duel
