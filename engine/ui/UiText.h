#pragma once
#include <string>

#include "engine/ui/TextRenderer.h"
#include "engine/ui/UiGraphic.h"

namespace duel {

// A text in its rect: laid out at fontSize reference units (so it grows with
// the canvas scale), wrapped at the rect's width when `wrap` is on, placed by
// alignX / alignY, optionally with an outline and a drop shadow. The picture
// is rasterised only when the text, its pixel size, font or wrap width change.
class UiText : public UiGraphic {
 public:
  UiText();

  std::string text;
  float fontSize = 60.f;  // reference units
  std::string font = TextRenderer::kBoldFont;
  AlignX alignX = AlignX::Centre;
  AlignY alignY = AlignY::Middle;
  bool wrap = true;
  float outlineWidth = 0.f;  // reference units; 0 draws no outline
  Color outlineColor = colors::black;
  Vec2 shadowOffset{0.f, 0.f};  // reference units; zero draws no shadow
  Color shadowColor = colors::black.withAlpha(0.5f);

  // The picture for this text inside a frame (null when there is nothing to show).
  TexturePtr picture(const UiFrame& frame, float canvasScale) const;

  void drawUi(const DrawContext& ctx, const UiFrame& frame, float canvasScale) const override;

 private:
  struct Cached {
    std::string text, font;
    int pixelSize = 0, wrapWidth = -1;
    AlignX align = AlignX::Centre;
    TexturePtr texture;
  };
  mutable Cached cached_;
};

}  // namespace duel
