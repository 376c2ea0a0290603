#pragma once
#include <vector>

#include "engine/render/Drawable.h"

namespace duel {

// A value picked evenly between min and max (both included) per particle.
struct FloatRange {
  float min = 0.f;
  float max = 0.f;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
  float pick() const;
};

// A colour picked between two (mixed by one random amount) per particle.
struct ColorRange {
  Color a = colors::white;
  Color b = colors::white;
  ColorRange() = default;
  ColorRange(Color c) : a(c), b(c) {}
  ColorRange(Color x, Color y) : a(x), b(y) {}
  Color pick() const;
};

// A multiplier over a particle's life: `start` when it is born, `end` when
// it dies, straight in between.
struct OverLife {
  float start = 1.f;
  float end = 1.f;
  float at(float lifeFraction) const { return start + (end - start) * lifeFraction; }
};

// Sparks, dust and confetti: particles born in bursts or at a steady rate,
// flying off with a speed in a spread of directions, pulled by gravity,
// shrinking and fading over their life. They move in game time in onFrame,
// with the engine's random generator (so a seeded run repeats exactly), and
// are drawn in one batch in the render pass.
class ParticleSystem : public Drawable {
 public:
  enum class Space {
    World,  // particles stay where they were born when the emitter moves
    Local,  // particles move, turn and scale with the emitter
  };
  struct TimedBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 0;
  };
  struct Particle {
    Vec3 position;  // world or local, after `space`
    Vec2 velocity;  // units per second
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    float rotation = 0.f;  // degrees
    float spin = 0.f;      // degrees per second
    Color color;
  };

  ParticleSystem();

  // Emission. A cycle lasts `duration` seconds; a looping system starts a new
  // one at its end, any other stops emitting (its particles live on).
  float duration = 1.f;
  bool looping = true;
  float rate = 10.f;  // particles per second while playing
  std::vector<TimedBurst> bursts;
  bool playOnStart = true;
  int maxParticles = 1000;

  // Each particle.
  FloatRange lifetime{1.f};
  FloatRange speed{1.f, 2.f};
  float direction = 90.f;  // degrees, 0 along the emitter's +x, 90 along +y
  float spread = 360.f;    // degrees of the cone around `direction`
  float emitRadius = 0.f;  // born anywhere within this disc around the emitter
  Vec2 gravity{0.f};       // units per second squared
  ColorRange startColor;
  FloatRange startSize{0.2f};  // world units across
  OverLife sizeOverLife;
  OverLife alphaOverLife;
  FloatRange startRotation{0.f};
  FloatRange rotationSpeed{0.f};  // degrees per second
  Space space = Space::World;
  Sprite sprite;  // a soft white dot unless changed

  // Starts a cycle from its beginning (bursts at time 0 fire at once).
  void play();
  // Stops emitting; living particles fly on until their life ends.
  void stop();
  // Removes every living particle.
  void clear() { particles_.clear(); }
  // Emits count particles at once (beyond maxParticles they are left out).
  void burst(int count);

  bool isPlaying() const { return playing_; }
  int aliveCount() const { return static_cast<int>(particles_.size()); }
  // Playing, or particles still on the way.
  bool isRunning() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  // A white dot with a soft round edge (alpha falling off from the centre),
  // shared by every system that uses it.
  static Sprite softDot();

  void onFirstFrame() override;
  void onFrame() override;
  void draw(const DrawContext& ctx) const override;

 private:
  void advance(float dt);
  void emitFor(float dt);
  // Fires the bursts whose time lies in (from, to], or [from, to] with `fromIncluded`.
  void fireBursts(float from, float to, bool fromIncluded);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0.f;
  float emitCarry_ = 0.f;  // fraction of a particle owed to the next frame
};

}  // namespace duel
