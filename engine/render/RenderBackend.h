#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace duel {

class Texture;

// One vertex of a drawn triangle, in target pixels with the origin at the
// bottom-left corner (y up), straight-alpha colour, texture coordinates 0 … 1
// (v from the top of the texture).
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Where frames are drawn: a window or an offscreen picture. Everything the
// game shows reaches it as textured, coloured triangles.
class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual Vec2 size() const = 0;  // target pixels
  virtual void begin(Color clear) = 0;
  // Limits drawing to a pixel rectangle (x, y from the bottom-left, w, h); w < 0 lifts it.
  virtual void setClip(Vec4 rect) = 0;
  virtual void clearRect(Vec4 rect, Color c) = 0;
  // texture may be null: untextured triangles. indices may be null: v taken in threes.
  virtual void drawTriangles(const Texture* texture, const Vertex* v, int count, const int* indices,
                             int indexCount) = 0;
  virtual void end() = 0;
  // Reads back the last frame (the offscreen one; a window may return an empty image).
  virtual Image readPixels() = 0;
  // Drops uploaded copies of textures nobody holds any more.
  virtual void releaseUnused() {}
};

}  // namespace duel
