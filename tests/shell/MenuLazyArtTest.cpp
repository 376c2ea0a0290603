#include "MenuFixture.h"

using namespace duel;
using duel::testing::MenuTest;

// Games that paint their button on its own open the menu with only the
// buttons painted; their panel and tutorial pictures come when first shown.
TEST_F(MenuTest, PanelAndTutorialPicturesArePaintedWhenTheGameIsPicked) {
  openMenu();
  int lazy = -1;
  for (std::size_t i = 0; i < menu().gameInfos.size(); ++i)
    if (menu().gameInfos[i].makeArt) lazy = static_cast<int>(i);
  if (lazy < 0) GTEST_SKIP() << "no registered game paints its button on its own";
  const GameInfo& game = menu().gameInfos[static_cast<std::size_t>(lazy)];
  EXPECT_TRUE(game.buttonSprite.valid());
  EXPECT_FALSE(game.infoSprite.valid());

  menu().SetGamePanel(lazy);
  EXPECT_TRUE(game.titleSprite.valid());
  EXPECT_TRUE(game.infoSprite.valid());
  EXPECT_EQ(menu().info->sprite.texture, game.infoSprite.texture);
  EXPECT_FALSE(game.makeArt);  // painted once

  menu().TutorialFunc();
  const AnimationGroup& group = tutorial().animationGroups[static_cast<std::size_t>(lazy)];
  EXPECT_FALSE(group.frames.empty());
  EXPECT_FALSE(group.makeFrames);
}
