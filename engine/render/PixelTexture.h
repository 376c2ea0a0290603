#pragma once
#include "engine/render/Texture.h"

namespace duel {

// A texture that the game paints into while it is shown (the paint game's
// floor). Every paint call marks only the pixels it touched, and the
// backend sends those once per frame however many calls there were.
// Texture coordinates run as vertices carry them: u to the right, v down
// from the top, both 0 … 1 (SpriteRenderer::worldToUV gives them).
class PixelTexture {
 public:
  PixelTexture(int width, int height, Color fill = colors::white, const std::string& name = "pixels");

  const TexturePtr& texture() const { return texture_; }
  int width() const { return texture_->width(); }
  int height() const { return texture_->height(); }
  // The whole picture as a sprite, `pixelsPerUnit` pixels to a world unit.
  Sprite sprite(float pixelsPerUnit = 100.f) const;

  void fill(Color c);
  // A hard-edged disc of colour; `radius` in pixels.
  void paintDisc(Vec2 uv, float radius, Color c);
  void paintDiscAtPixel(Vec2 pixel, float radius, Color c);  // pixel x, y from the top-left
  void setPixel(int x, int y, Color c);
  // A filled rectangle (x, y from the top-left, clipped to the picture). The
  // pixels change at once, but the backend hears of them only from
  // uploadPainted(): a brush that lays many rectangles in a frame sends
  // them as one change, not one per rectangle or pixel.
  void paintRect(PixelRect r, Color c);
  // Sends everything paintRect() changed since the last call as one upload.
  void uploadPainted();
  // What paintRect() has changed and uploadPainted() not yet sent.
  PixelRect painted() const { return painted_; }

  Color colorAt(Vec2 uv) const;
  // Pixels of colour c (each channel within tolerance, 0 … 1).
  int count(Color c, float tolerance = 0.01f) const;
  // count() as a share 0 … 1 of all pixels.
  float coverage(Color c, float tolerance = 0.01f) const;

  Vec2 uvToPixel(Vec2 uv) const { return {uv.x * width(), uv.y * height()}; }

 private:
  TexturePtr texture_;
  PixelRect painted_;
};

}  // namespace duel
