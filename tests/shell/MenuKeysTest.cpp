/*
 * Drives the menu with simulated key taps alone, from the catalogue to a loaded game, and checks
 * where the highlight sits on the way. The highlight() helper steers by comparing screen
 * positions, and press() then confirms the choice. The red flag selects one of two key sets, W, A,
 * S, D with Space or the arrows with Enter. The menu has to be open before any of these run,
 * because keys() dereferences the keyboard component found in the current scene.
 */
#include "MenuFixture.h"
#include "shell/menu/MenuKeyboard.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct MenuKeys : MenuTest {
  MenuKeyboard& keys() { return *h.findComponent<MenuKeyboard>(); }
  // Moves the highlight onto the target with the direction keys alone.
  void highlight(Entity& target, bool red = true) {
    // The cap of 30 taps turns a highlight that circles or sticks into a test failure instead of
    // an endless loop.
    for (int i = 0; i < 30; ++i) {
      UiControl* at = keys().selected();
      if (at && &at->entity() == &target) return;
      // Without a selection there is no position to steer from, so a down key brings the highlight
      // up first.
      if (!at) {
        h.tapKey(red ? Key::S : Key::Down);
        continue;
      }
      const Vec2 d = centreOf(target) - centreOf(at->entity());
      // The larger gap is closed first, and y grows upwards: an offset of (50, -200) taps the down
      // key. Equal gaps go sideways.
      if (std::abs(d.y) > std::abs(d.x)) h.tapKey(d.y > 0 ? (red ? Key::W : Key::Up) : (red ? Key::S : Key::Down));
      else h.tapKey(d.x > 0 ? (red ? Key::D : Key::Right) : (red ? Key::A : Key::Left));
    }
    FAIL() << "the highlight never reached " << target.name;
  }
  void press(bool red = true) {
    h.tapKey(red ? Key::Space : Key::Enter);
    h.step();
  }
  int activeScene() { return h.engine().scenes.activeIndex(); }
};

}  // namespace

TEST_F(MenuKeys, KeysAloneStartAGameAgainstAFriend) {
  openMenu();
  highlight(menu().objects[2]->entity());
  press();
  ASSERT_TRUE(shown(menu().gamePanel));
  highlight(*inPanel(menu().gamePanel, "PlayerVsPlayer"), false);
  press(false);
  EXPECT_EQ(activeScene(), games[2]->buildIndex);
  EXPECT_TRUE(GameManager::Instance().IsPlayerVsPlayer);
}

TEST_F(MenuKeys, KeysAloneStartAGameAgainstAHardBot) {
  openMenu();
  highlight(menu().objects[5]->entity());  // further down: the catalogue scrolls to it
  press();
  ASSERT_TRUE(shown(menu().gamePanel));
  highlight(*inPanel(menu().gamePanel, "PlayerVsBot"));
  press();
  ASSERT_TRUE(shown(menu().difficultyPanel));
  highlight(menu().diffBar->entity());
  h.tapKey(Key::D);
  h.tapKey(Key::D);
  // A fresh run starts at difficulty 1 and 2 is the highest, so two taps to the right must end at
  // 2 and not beyond.
  EXPECT_EQ(GameManager::Instance().DifficultyStatus, 2);
  highlight(*inPanel(menu().difficultyPanel, "Play"));
  press();
  EXPECT_EQ(activeScene(), games[5]->buildIndex);
  EXPECT_FALSE(GameManager::Instance().IsPlayerVsPlayer);
}

TEST_F(MenuKeys, TheHighlightShowsOnlyAfterAKeyAndStaysOnTheOpenPanel) {
  openMenu();
  EXPECT_EQ(keys().selected(), nullptr);
  h.tapKey(Key::Down);
  ASSERT_NE(keys().selected(), nullptr);
  highlight(menu().objects[0]->entity());
  press();
  ASSERT_TRUE(shown(menu().gamePanel));
  // Repeated taps in one direction push against the panel's edges, where the highlight could slip
  // to the catalogue behind.
  for (Key k : {Key::Up, Key::Up, Key::Up, Key::Left, Key::Down, Key::Down, Key::Down, Key::Down}) {
    h.tapKey(k);
    ASSERT_NE(keys().selected(), nullptr);
    Entity* e = &keys().selected()->entity();
    bool inside = false;
    // The walk up the parents accepts a control at any depth below the panel.
    for (Entity* p = e; p; p = p->parent()) inside |= p == menu().gamePanel.get();
    EXPECT_TRUE(inside) << e->name;
  }
}
