/*
 * Gives UI tests a scene with one canvas and turns what is rendered into numbers they can check.
 * Tests build widgets under root, feed touches through the harness one frame at a time, then read
 * rects directly or call draw(), which renders into a RecordingBackend and hands back its batches.
 * Boxes are Vec4 values of x, y, width and height, so z is a width and w a height.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Entity.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderPass.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"

namespace duel::testing {

// A backend that keeps every triangle batch and clip it is given.
class RecordingBackend : public RenderBackend {
 public:
  struct Batch {
    const Texture* texture;
    std::vector<Vertex> vertices;  // indices expanded: three per triangle
    bool clipped;
    Vec4 clip;
  };

  explicit RecordingBackend(Vec2 size = {1080.f, 1920.f}) : size_(size) {}
  Vec2 size() const override { return size_; }
  void begin(Color) override {
    batches.clear();
    // A negative width means no clip is set; resetting it here keeps one frame's clip out of the
    // next. A clip of width 0 still counts as clipped.
    clip_ = {0, 0, -1, -1};
  }
  void setClip(Vec4 r) override { clip_ = r; }
  void clearRect(Vec4, Color) override {}
  void drawTriangles(const Texture* t, const Vertex* v, int count, const int* idx, int indexCount) override {
    Batch b{t, {}, clip_.z >= 0.f, clip_};
    // Indices 0 1 2 0 2 3 turn four vertices into six; without indices the vertices are copied in
    // the order given.
    if (idx)
      for (int i = 0; i < indexCount; ++i) b.vertices.push_back(v[idx[i]]);
    else
      b.vertices.assign(v, v + count);
    batches.push_back(std::move(b));
  }
  void end() override {}
  Image readPixels() override { return {}; }

  // The box (x, y, w, h) around a batch's vertices.
  static Vec4 extent(const Batch& b) {
    // Starts inside out so that the first vertex sets both corners; a batch without vertices would
    // give a negative size.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vertex& v : b.vertices) {
      lo = glm::min(lo, v.position);
      hi = glm::max(hi, v.position);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // Area covered by a batch's triangles.
  static float area(const Batch& b) {
    float sum = 0.f;
    // Half the cross product of two edges, made positive so winding does not matter; overlapping
    // triangles are each counted in full.
    for (std::size_t i = 0; i + 2 < b.vertices.size(); i += 3) {
      Vec2 a = b.vertices[i].position, c = b.vertices[i + 1].position, d = b.vertices[i + 2].position;
      sum += std::fabs((c.x - a.x) * (d.y - a.y) - (d.x - a.x) * (c.y - a.y)) * 0.5f;
    }
    return sum;
  }

  std::vector<Batch> batches;

 private:
  Vec2 size_;
  Vec4 clip_{0, 0, -1, -1};
};

// A harness with an empty scene and one canvas to build widgets on.
class UiTest : public ::testing::Test {
 protected:
  explicit UiTest(Vec2 screen = {1080.f, 1920.f}) : h(1, screen) {
    h.loadScene([this](Scene& s) { canvas = UiFactory::canvas(s, "Canvas"); });
    root = &canvas->entity();
  }

  Entity* make(const std::string& name, Entity* parent = nullptr) {
    Entity* e = h.scene().create(name, parent ? parent : root);
    e->add<RectLayout>();
    return e;
  }
  std::vector<RecordingBackend::Batch> draw() {
    // Takes the engine's current size, so a test that changes the screen draws at the new one.
    RecordingBackend backend(h.engine().screenSize);
    RenderPass::render(h.scene(), backend);
    return backend.batches;
  }
  static Vec2 centre(const RectLayout& r) {
    Vec4 b = r.screenRect();
    return {b.x + b.z / 2, b.y + b.w / 2};
  }
  // One finger pressed, moved along the points, lifted, one frame per step.
  void drag(int finger, std::vector<Vec2> points) {
    // The list must not be empty, as front() and back() are read; a single point makes a tap.
    h.press(finger, points.front());
    h.step();
    for (std::size_t i = 1; i < points.size(); ++i) {
      h.move(finger, points[i]);
      h.step();
    }
    h.release(finger, points.back());
    h.step();
  }

  Harness h;
  Canvas* canvas = nullptr;
  Entity* root = nullptr;
};

// Inline because several test files include this header. EXPECT rather than ASSERT reports all
// four sides of a wrong box.
inline void expectBox(Vec4 actual, Vec4 expected, float tol = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
  EXPECT_NEAR(actual.w, expected.w, tol);
}

}  // namespace duel::testing
