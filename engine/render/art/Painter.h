#pragma once
#include "engine/render/Image.h"
#include "engine/render/art/Paint.h"
#include "engine/render/art/Shape.h"

namespace duel::art {

// Paints shapes into an image with anti-aliased edges, one layer over the
// other in call order (source-over, straight alpha). Painter pixels have
// their origin at the image's bottom-left corner with y up, as the world
// has; the centre of pixel (column, row-from-top) is at
// (column + ½, height − row − ½). Edges get a ramp of about one pixel, and
// partly covered pixels keep the shape's colour in their RGB.
class Painter {
 public:
  explicit Painter(Image& target) : image_(target) {}

  Image& image() const { return image_; }
  Vec2 size() const { return {static_cast<float>(image_.width), static_cast<float>(image_.height)}; }
  Vec2 centre() const { return size() * 0.5f; }
  Vec2 pixelCentre(int column, int row) const {
    return {column + 0.5f, static_cast<float>(image_.height - row) - 0.5f};
  }

  void fill(const Shape& shape, Color color);
  void fill(const Shape& shape, const Paint& paint);
  // A soft copy of the shape moved by `offset`, its edge blurred over
  // `blur` pixels on either side; paint it before the shape it lies under.
  void shadow(const Shape& shape, Vec2 offset, float blur, Color color);

 private:
  // Walks the pixels the shape touches, row by row: edge(column, row, point,
  // coverage) for a partly covered pixel, run(column, row, count, y) for
  // `count` fully covered ones from `column` on a row whose painter y is y.
  // Coverage is 1 at distances <= full and 0 at >= none.
  template <class Edge, class Run>
  void scan(const Shape& shape, float full, float none, Edge edge, Run run) const;

  Image& image_;
};

// A painter whose every fill is cut to `clip` (a picture's frame, a card):
// a game's pieces painted near the edge of a picture stay inside it. An
// empty clip cuts nothing.
struct ClippedPainter {
  Painter& p;
  Shape clip;
  void fill(const Shape& s, Color c) const { p.fill(cut(s), c); }
  void fill(const Shape& s, const Paint& paint) const { p.fill(cut(s), paint); }
  Shape cut(const Shape& s) const { return clip.empty() ? s : intersect(s, clip); }
};

}  // namespace duel::art
