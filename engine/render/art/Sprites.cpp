/*
 * Paints shapes into textures and hands them out as sprites that share one texture per key. Each
 * ready-made sprite builds a key from its kind and parameters and gives paintSprite a callback
 * that runs only when the cache has no texture under that key, so whatever changes the pixels must
 * be part of the key. paintSpriteLater leaves a job in the cache instead; isWaiting, paintStep and
 * finishPainting find that job through the sprite's name.
 */
#include "engine/render/art/Sprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/TextureCache.h"

namespace duel::art {

namespace {

// Logs and clamps a side out of range: 0 becomes 1, 5000 becomes 4096. Both callers use it only
// while making a texture, so asking again for a cached key does not log again.
int checkedSize(const std::string& key, const char* side, int px) {
  if (px >= 1 && px <= kMaxSpriteSize) return px;
  int held = std::clamp(px, 1, kMaxSpriteSize);
  DebugLog::write("art: sprite '" + key + "' asks for a " + side + " of " + std::to_string(px) +
                  " px, outside 1 … " + std::to_string(kMaxSpriteSize) + "; painting " + std::to_string(held) +
                  " px");
  return held;
}

// The largest box that keeps the clear border.
Vec2 innerHalf(const Painter& p) { return glm::max(p.centre() - Vec2(kEdgeMargin), Vec2(0.f)); }
float innerRadius(const Painter& p) { return std::min(innerHalf(p).x, innerHalf(p).y); }

// A sprite is painted under its name; a renamed one, or one whose key was
// painted afresh since, is not the cache's to paint.
bool cachedUnderItsName(const Sprite& sprite) {
  // Without the null test, a sprite that has no texture would match a key the cache does not hold,
  // as find gives null there too.
  return sprite.texture && TextureCache::shared().find(sprite.name) == sprite.texture;
}

}  // namespace

Sprite paintSprite(const std::string& key, int w, int h, const std::function<void(Painter&)>& paint) {
  // If the key still waits from a paintSpriteLater, the cache runs that queued job and this
  // `paint` is not used.
  TexturePtr tex = TextureCache::shared().getOrPaint(key, [&] {
    Image img(checkedSize(key, "width", w), checkedSize(key, "height", h));
    Painter painter(img);
    if (paint) paint(painter);
    return img;
  });
  Sprite sprite(tex, kPixelsPerUnit);
  sprite.name = key;
  return sprite;
}

Sprite paintSpriteLater(const std::string& key, const Image& placeholder, std::function<void(Painter&)> paint,
                        std::function<void()> prepare) {
  TextureCache& cache = TextureCache::shared();
  TexturePtr tex = cache.find(key);
  if (!tex) {
    const int w = checkedSize(key, "width", placeholder.width), h = checkedSize(key, "height", placeholder.height);
    // A placeholder of a size that had to be held gives way to a clear image of the held size, so
    // the texture has the same size before and after painting.
    Image shown = w == placeholder.width && h == placeholder.height ? placeholder : Image(w, h);
    // The job runs after this call has returned, so it owns w, h and `paint` by value; `paint`
    // itself must not refer to locals of the caller.
    tex = cache.getOrPaintLater(key, std::move(shown), [w, h, paint = std::move(paint)] {
      Image img(w, h);
      Painter painter(img);
      if (paint) paint(painter);
      return img;
    }, std::move(prepare));
  }
  Sprite sprite(tex, kPixelsPerUnit);
  sprite.name = key;
  return sprite;
}

bool isWaiting(const Sprite& sprite) { return cachedUnderItsName(sprite) && TextureCache::shared().isWaiting(sprite.name); }

bool paintStep(const Sprite& sprite) { return cachedUnderItsName(sprite) && TextureCache::shared().paintStep(sprite.name); }

bool finishPainting(const Sprite& sprite) {
  return cachedUnderItsName(sprite) && TextureCache::shared().paintWaiting(sprite.name);
}

Sprite circle(int diameterPx, Color fill) {
  // Capturing by reference works here and in the sprites below because paintSprite calls the
  // painter before it returns or not at all.
  return paintSprite(SpriteKey("circle", diameterPx, fill), diameterPx, diameterPx,
                     [&](Painter& p) { p.fill(shapes::circle(p.centre(), innerRadius(p)), fill); });
}

Sprite ring(int diameterPx, float thicknessPx, Color color) {
  return paintSprite(SpriteKey("ring", diameterPx, thicknessPx, color), diameterPx, diameterPx, [&](Painter& p) {
    float r = innerRadius(p);
    // The thickness is taken inward from the outer radius: r = 31 and a thickness of 6 give an
    // inner radius of 25.
    p.fill(shapes::ring(p.centre(), r, r - thicknessPx), color);
  });
}

Sprite roundedBox(int w, int h, float radiusPx, Color fill, Color outline, float outlineWidthPx) {
  return paintSprite(SpriteKey("roundedBox", w, h, radiusPx, fill, outline, outlineWidthPx), w, h, [&](Painter& p) {
    Shape box = shapes::roundedBox(p.centre(), innerHalf(p), radiusPx);
    bool outlined = outline.a > 0.f && outlineWidthPx > 0.f;
    // Under an outline the fill stops half-way into the band, so the outer
    // edge pixels carry the outline colour alone.
    p.fill(outlined ? box.offset(-outlineWidthPx * 0.5f) : box, fill);
    // With a width of 4 the fill ends 2 px inside the edge and the band reaches 4 px in, so the
    // two overlap and no gap shows between them.
    if (outlined) p.fill(box.outline(outlineWidthPx, StrokeAlign::Inside), outline);
  });
}

Sprite star(int diameterPx, Color fill, int points, float innerRatio) {
  // Held before the key is built, so 0, 1 and 2 points share one texture.
  int tips = std::max(points, 2);
  if (tips != points)
    DebugLog::write("art: a star needs at least 2 points, not " + std::to_string(points) + "; painting 2");
  return paintSprite(SpriteKey("star", diameterPx, fill, tips, innerRatio), diameterPx, diameterPx, [&](Painter& p) {
    float r = innerRadius(p);
    p.fill(shapes::star(p.centre(), tips, r, r * std::clamp(innerRatio, 0.05f, 1.f)), fill);
  });
}

Sprite heart(int widthPx, Color fill) {
  return paintSprite(SpriteKey("heart", widthPx, fill), widthPx, widthPx,
                     [&](Painter& p) { p.fill(shapes::heart(p.centre(), innerRadius(p) * 2.f), fill); });
}

Sprite arrow(int lengthPx, int widthPx, Color fill) {
  return paintSprite(SpriteKey("arrow", lengthPx, widthPx, fill), lengthPx, widthPx, [&](Painter& p) {
    Vec2 half = innerHalf(p), c = p.centre();
    // The head is as long as the inner box is high, but at most half the arrow's length, so a
    // short arrow keeps a shaft: half = (49, 19) gives 38, half = (15, 19) gives 15.
    float headLength = std::min(half.y * 2.f, half.x);
    p.fill(shapes::arrow(c - Vec2(half.x, 0.f), c + Vec2(half.x, 0.f), half.y * 0.9f, headLength, half.y * 2.f), fill);
  });
}

Sprite capsule(int w, int h, Color fill) {
  return paintSprite(SpriteKey("capsule", w, h, fill), w, h, [&](Painter& p) {
    Vec2 half = innerHalf(p);
    // The radius is the shorter half side, which rounds the ends fully; equal sides give a circle.
    p.fill(shapes::roundedBox(p.centre(), half, std::min(half.x, half.y)), fill);
  });
}

Sprite gradientBox(int w, int h, Color top, Color bottom, float radiusPx) {
  return paintSprite(SpriteKey("gradientBox", w, h, top, bottom, radiusPx), w, h, [&](Painter& p) {
    Vec2 half = innerHalf(p), c = p.centre();
    // y points up, so the top colour sits at c.y + half.y. The gradient spans the inner box, not
    // the image, so both end colours are reached at the shape's own edges.
    p.fill(shapes::roundedBox(c, half, radiusPx),
           linearGradient(c + Vec2(0.f, half.y), top, c - Vec2(0.f, half.y), bottom));
  });
}

}  // namespace duel::art
