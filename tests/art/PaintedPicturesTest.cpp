// The pictures the game paints, compared with how they looked when they were
// approved (tests/art/golden). Painting may get faster; the pictures may not
// change beyond rounding at their anti-aliased edges.
// DUELBOX_WRITE_GOLDEN=1 writes the current pictures as the approved ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/render/PngFile.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/render/art/TextureCache.h"
#include "shell/GameRegistry.h"
#include "shell/menu/MenuArt.h"

using namespace duel;

namespace {

const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path() / "golden";

// Rounding moves a channel by a step or two; an edge pixel whose coverage
// falls on the other side of a rounding may move a little more.
constexpr int kChannelSteps = 3;
constexpr int kEdgeSteps = 24;
constexpr double kEdgeShare = 0.002;

struct Picture {
  const char* name;
  std::function<Sprite()> paint;
};

Sprite card(const std::string& game) {
  const GameEntry* g = GameRegistry::find(game);
  if (!g) return {};
  Sprite card = MenuArt::catalogueCard(g->name, g->makeButton, g->title, MenuArt::groupColor(g->group));
  art::finishPainting(card);
  return card;
}

const Picture kPictures[] = {
    {"card-tictactoe", [] { return card("TicTacToe"); }},
    {"card-connectfour", [] { return card("ConnectFour"); }},
    {"card-billiard", [] { return card("Billiard"); }},
    {"card-sumo", [] { return card("Sumo"); }},
    {"card-snakeeat", [] { return card("SnakeEat"); }},
    {"card-handslap", [] { return card("HandSlap"); }},
    {"card-whackamole", [] { return card("WhackAMole"); }},
    {"menu-knob", [] { return MenuArt::knob(96, colors::red); }},
    {"menu-gear", [] { return MenuArt::gear(96, MenuArt::kInk); }},
    {"menu-word", [] { return MenuArt::wordPill("MEDIUM", Color::hex(0xFB8C00)); }},
    {"menu-gradient", [] { return MenuArt::duelGradient(640, 36); }},
    {"outlined-box", [] { return art::roundedBox(220, 140, 40.f, colors::white.withAlpha(0.8f), colors::blue, 8.f); }},
    {"gradient-box", [] { return art::gradientBox(120, 200, colors::red, colors::blue.withAlpha(0.4f), 30.f); }},
    {"ring", [] { return art::ring(150, 14.f, colors::red); }},
    {"star", [] { return art::star(128, colors::red, 7, 0.5f); }},
    {"face-angry", [] { return art::face(200, art::Mood::Angry, Color::hex(0xFF7043)); }},
    {"ball", [] { return art::ball(160, colors::blue); }},
    {"trophy", [] { return art::trophy(160); }},
    {"clock", [] { return art::clock(160, colors::red); }},
    {"dice", [] { return art::dice(120, 5); }},
    {"hand", [] { return art::hand(180); }},
};

std::uint8_t premultiplied(const std::uint8_t* px, int channel) {
  return channel == 3 ? px[3] : static_cast<std::uint8_t>((px[channel] * px[3] + 127) / 255);
}

}  // namespace

class PaintedPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(PaintedPictures, LookAsApproved) {
  const Picture& picture = GetParam();
  art::TextureCache::shared().clear();  // painted here, not found from an earlier test
  Sprite sprite = picture.paint();
  ASSERT_TRUE(sprite.valid()) << picture.name;
  const Image& now = sprite.texture->image();
  const std::string path = (kGolden / (std::string(picture.name) + ".png")).string();
  if (std::getenv("DUELBOX_WRITE_GOLDEN")) {
    std::filesystem::create_directories(kGolden);
    ASSERT_TRUE(savePng(now, path));
    return;
  }
  std::string error;
  std::optional<Image> approved = loadPng(path, &error);
  ASSERT_TRUE(approved) << error;
  ASSERT_EQ(now.width, approved->width);
  ASSERT_EQ(now.height, approved->height);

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
  EXPECT_LE(worst, kEdgeSteps) << picture.name;
  EXPECT_LE(edges, static_cast<std::size_t>(pixels * kEdgeShare)) << picture.name << ": " << edges << " of " << pixels
                                                                  << " pixels moved by more than rounding";
}

INSTANTIATE_TEST_SUITE_P(Art, PaintedPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           std::erase(n, '-');
                           return n;
                         });
