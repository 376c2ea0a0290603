#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "engine/render/art/Painter.h"

namespace duel::art::testing {

// The pixel under a painter point (origin bottom-left, y up).
inline Color at(const Image& img, Vec2 p) {
  return img.pixel(static_cast<int>(std::floor(p.x)), img.height - 1 - static_cast<int>(std::floor(p.y)));
}

inline Image painted(const Shape& shape, Color color, int w = 64, int h = 64) {
  Image img(w, h);
  Painter(img).fill(shape, color);
  return img;
}

inline bool sameRgb(Color a, Color b, float tolerance = 1.5f / 255.f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Whether some debug log line holds `text`.
inline bool logged(const std::string& text) {
  const auto& lines = DebugLog::lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The approved pictures (tests/art/golden), compared with what is painted
// now: rounding moves a channel by a step or two; an edge pixel whose
// coverage falls on the other side of a rounding may move a little more.
// DUELBOX_WRITE_GOLDEN=1 writes the current pictures as the approved ones.
inline void expectLooksAsApproved(const Image& now, const std::string& name) {
  constexpr int kChannelSteps = 3;
  constexpr int kEdgeSteps = 24;
  constexpr double kEdgeShare = 0.002;
  const auto golden = std::filesystem::path(__FILE__).parent_path() / "golden";
  const std::string path = (golden / (name + ".png")).string();
  if (std::getenv("DUELBOX_WRITE_GOLDEN")) {
    std::filesystem::create_directories(golden);
    ASSERT_TRUE(savePng(now, path));
    return;
  }
  std::string error;
  std::optional<Image> approved = loadPng(path, &error);
  ASSERT_TRUE(approved) << error;
  ASSERT_EQ(now.width, approved->width);
  ASSERT_EQ(now.height, approved->height);
  auto premultiplied = [](const std::uint8_t* px, int channel) {
    return channel == 3 ? px[3] : (px[channel] * px[3] + 127) / 255;
  };
  int worst = 0;
  std::size_t edges = 0;
  for (std::size_t i = 0; i < now.rgba.size(); i += 4) {
    int diff = 0;
    for (int c = 0; c < 4; ++c)
      diff = std::max(diff, std::abs(premultiplied(&now.rgba[i], c) - premultiplied(&approved->rgba[i], c)));
    worst = std::max(worst, diff);
    edges += diff > kChannelSteps;
  }
  const std::size_t pixels = now.rgba.size() / 4;
  EXPECT_LE(worst, kEdgeSteps) << name;
  EXPECT_LE(edges, static_cast<std::size_t>(pixels * kEdgeShare))
      << name << ": " << edges << " of " << pixels << " pixels moved by more than rounding";
}

}  // namespace duel::art::testing
