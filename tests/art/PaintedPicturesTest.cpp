// The pictures the game paints, compared with how they looked when they were
// approved (tests/art/golden). Painting may get faster; the pictures may not
// change beyond rounding at their anti-aliased edges.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Sprites.h"
#include "engine/render/art/TextureCache.h"
#include "shell/GameRegistry.h"
#include "shell/menu/MenuArt.h"
#include "tests/art/ArtTestSupport.h"

using namespace duel;

namespace {

// `name` does double duty: it picks the approved picture to compare with, and it becomes the name
// of the test.
struct Picture {
  const char* name;
  // A function rather than a finished sprite, so the painting happens inside the test, after the
  // cache has been cleared.
  std::function<Sprite()> paint;
};

// The card as the menu would show it, painted to the end. An unknown game gives an empty sprite,
// which the test reports by the picture's name.
Sprite card(const std::string& game) {
  const GameEntry* g = GameRegistry::find(game);
  if (!g) return {};
  Sprite card = MenuArt::catalogueCard(g->name, g->makeButton, g->title, MenuArt::groupColor(g->group));
  // A card may still be showing its placeholder here; without this step the placeholder would be
  // compared instead of the picture.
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

}  // namespace

class PaintedPictures : public ::testing::TestWithParam<Picture> {};

TEST_P(PaintedPictures, LookAsApproved) {
  const Picture& picture = GetParam();
  art::TextureCache::shared().clear();  // painted here, not found from an earlier test
  Sprite sprite = picture.paint();
  // Has to stop the test, because the next line reads through the sprite's texture.
  ASSERT_TRUE(sprite.valid()) << picture.name;
  art::testing::expectLooksAsApproved(sprite.texture->image(), picture.name);
}

INSTANTIATE_TEST_SUITE_P(Art, PaintedPictures, ::testing::ValuesIn(kPictures),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "card-tictactoe" becomes "cardtictactoe". Names in the table must
                           // therefore differ by more than their hyphens.
                           std::erase(n, '-');
                           return n;
                         });
