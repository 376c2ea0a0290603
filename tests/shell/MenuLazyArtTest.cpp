#include "MenuFixture.h"

using namespace duel;
using duel::testing::MenuTest;

// Games that paint their button on its own open the menu with only the
// buttons painted; their panel and tutorial pictures come when first shown.
TEST_F(MenuTest, PanelAndTutorialPicturesArePaintedWhenTheGameIsPicked) {
  openMenu();
  // Every game that paints its button on its own waits for the rest.
  int lazy = -1, withButton = 0;
  for (std::size_t i = 0; i < menu().gameInfos.size(); ++i) {
    const GameInfo& info = menu().gameInfos[i];
    const GameEntry* entry = GameRegistry::find(info.gameName);
    ASSERT_NE(entry, nullptr) << info.gameName;
    if (!entry->makeButton) continue;
    ++withButton;
    SCOPED_TRACE(info.gameName);
    EXPECT_TRUE(info.buttonSprite.valid());
    EXPECT_TRUE(info.makeArt) << "painted before it was picked";
    EXPECT_FALSE(info.infoSprite.valid());
    if (lazy < 0) lazy = static_cast<int>(i);
  }
  ASSERT_GT(withButton, 0) << "the catalogue's own games paint their buttons on their own";
  ASSERT_GE(lazy, 0);
  const GameInfo& game = menu().gameInfos[static_cast<std::size_t>(lazy)];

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
