// The board on phones, tablets and odd screens: inside the view, clear of
// the back button and the turn banners, and every square takes its own touch.
#include <gtest/gtest.h>

#include <vector>

#include "TicTacToeFixture.h"
#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::tictactoe;

namespace {

struct Shape {
  duel::testing::ScreenShape screen;
  bool roomBesideBack;  // false: so narrow that the board may reach under the back button
};

// Every phone and tablet shape, a window turned wide and one too narrow for the board.
std::vector<Shape> shapes() {
  std::vector<Shape> out;
  for (const duel::testing::ScreenShape& s : duel::testing::everyScreenAnd({{"landscape", {1920.f, 1080.f}}}))
    out.push_back({s, true});
  out.push_back({{"very narrow", {600.f, 2000.f}}, false});
  return out;
}

using TicTacToeScreens = duel::testing::TicTacToeFixture;

float screenTop(Entity& e) {
  Vec4 r = e.get<RectLayout>()->screenRect();
  return r.y + r.w;
}
float screenBottom(Entity& e) { return e.get<RectLayout>()->screenRect().y; }

}  // namespace

TEST_F(TicTacToeScreens, TheBoardFitsEveryScreenAndEverySquareTakesItsTouch) {
  for (const Shape& shape : shapes()) {
    SCOPED_TRACE(shape.screen.name);
    loadGame(true, 1, false, shape.screen.size);
    h.run(Level::kCountDownLength + 0.1f);

    Camera* cam = Camera::main(h.scene());
    ASSERT_NE(cam, nullptr);
    WorldRect board = h.find("Board")->get<SpriteRenderer>()->worldBounds();
    EXPECT_GE(board.min.x, -cam->halfWidth());
    EXPECT_LE(board.max.x, cam->halfWidth());
    EXPECT_GE(board.min.y, -cam->size);
    EXPECT_LE(board.max.y, cam->size);

    // The squares' touch areas, all nine together.
    Aabb squares{Vec2(1e9f), Vec2(-1e9f)};
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        auto b = h.find(cellName(x, y))->get<BoxCollider>()->bounds();
        ASSERT_TRUE(b.has_value());
        squares.min = glm::min(squares.min, b->min);
        squares.max = glm::max(squares.max, b->max);
      }
    Vec4 back = h.find("BackButton")->get<RectLayout>()->screenRect();
    float backRight = cam->screenToWorld(Vec2(back.x + back.z, back.y)).x;
    EXPECT_EQ(backRight < squares.min.x, shape.roomBesideBack);
    EXPECT_EQ(logged("too narrow for the board"), !shape.roomBesideBack);

    float boardTop = cam->worldToScreen(Vec3(0.f, squares.max.y, 0.f)).y;
    float boardBottom = cam->worldToScreen(Vec3(0.f, squares.min.y, 0.f)).y;
    EXPECT_LT(screenTop(*h.find("RedTurnObj")), boardBottom);
    EXPECT_GT(screenBottom(*h.find("BlueTurnObj")), boardTop);

    auto* controller = h.findComponent<TicTacToeController>();
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y) {
        controller->StartNewGame();
        h.tapEntity(cellName(x, y));
        EXPECT_EQ(controller->GetCellOwner(x, y), PlayerEnum::Player1) << x << "," << y;
        EXPECT_EQ(controller->currentState, GameStateEnum::Player2Turn);
      }
  }
}
