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

// Every phone and tablet shape, a window turned wide and a very narrow one.
std::vector<duel::testing::ScreenShape> shapes() {
  return duel::testing::everyScreenAnd({{"landscape", {1920.f, 1080.f}}, {"very narrow", {600.f, 2000.f}}});
}

bool overlap(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }

using TicTacToeScreens = duel::testing::TicTacToeFixture;

float screenTop(Entity& e) {
  Vec4 r = e.get<RectLayout>()->screenRect();
  return r.y + r.w;
}
float screenBottom(Entity& e) { return e.get<RectLayout>()->screenRect().y; }

}  // namespace

TEST_F(TicTacToeScreens, TheBoardFitsEveryScreenAndEverySquareTakesItsTouch) {
  for (const duel::testing::ScreenShape& shape : shapes()) {
    SCOPED_TRACE(shape.name);
    loadGame(true, 1, false, shape.size);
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
    Vec2 low = cam->worldToScreen(Vec3(board.min, 0.f)), high = cam->worldToScreen(Vec3(board.max, 0.f));
    Vec4 paper{low.x, low.y, high.x - low.x, high.y - low.y};
    for (const char* name : {"BackButton", "RedPointsTxt", "BluePointsTxt"})
      EXPECT_FALSE(overlap(paper, h.find(name)->get<RectLayout>()->screenRect())) << name;

    float boardTop = cam->worldToScreen(Vec3(0.f, squares.max.y, 0.f)).y;
    float boardBottom = cam->worldToScreen(Vec3(0.f, squares.min.y, 0.f)).y;
    EXPECT_LT(screenTop(*h.find("RedTurnObj")), boardBottom);
    EXPECT_GT(screenBottom(*h.find("BlueTurnObj")), boardTop);
    // The board uses the room it is given: nearly the whole width, or all
    // the height the banners leave.
    const bool fillsWidth = board.max.x - board.min.x > 0.9f * 2.f * cam->halfWidth();
    const float redBannerMiddle = h.find("RedTurnObj")->get<RectLayout>()->anchorMin.y * shape.size.y;
    const float paperBottom = cam->worldToScreen(Vec3(board.min, 0.f)).y;
    const bool fillsHeight = paperBottom - redBannerMiddle < 0.08f * shape.size.y;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "board " << board.max.x - board.min.x << " of " << 2.f * cam->halfWidth()
                                         << ", " << paperBottom - redBannerMiddle << " px above the banner's middle";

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
