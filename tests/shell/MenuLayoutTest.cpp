/*
 * Measures the laid-out rectangles and drawn text of the menu on many screen shapes, to catch
 * overlaps, clipped words and lettering that is too small. The MenuOnScreen fixture sets the
 * screen size in its constructor, so the size is in place before openMenu() runs. Its helpers work
 * on screen rectangles held as x, y, width and height in a Vec4. Panels start hidden and are shown
 * one at a time for measuring. The rules test uses MenuTest directly and sets its own phone size.
 */
#include "MenuFixture.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiText.h"

using namespace duel;
using namespace duel::testing;

namespace {

// The menu on one screen shape, fresh run, first frame done.
struct MenuOnScreen : MenuTest, ::testing::WithParamInterface<duel::testing::ScreenShape> {
  MenuOnScreen() { h.engine().setScreenSize(GetParam().size); }

  Vec2 screen() const { return GetParam().size; }
  // The slack forgives an overlap of up to half a pixel. With a = {0, 0, 100, 50}, a neighbour
  // starting at x = 99.6 passes because 100.1 < 100 is false, while one starting at x = 99 counts
  // as overlapping.
  static bool overlap(Vec4 a, Vec4 b, float slack = 0.5f) {
    return a.x + slack < b.x + b.z && b.x + slack < a.x + a.z && a.y + slack < b.y + b.w && b.y + slack < a.y + a.w;
  }
  // Here the slack widens the outer box, so the inner one may stick out by half a pixel on each
  // side.
  static bool inside(Vec4 inner, Vec4 outer, float slack = 0.5f) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.z <= outer.x + outer.z + slack &&
           inner.y + inner.w <= outer.y + outer.w + slack;
  }
  // Where the words of a text are drawn (its picture placed in its rect).
  static Vec4 inkBox(const UiText& t) {
    RectLayout* r = t.entity().get<RectLayout>();
    UiFrame f = r->frame();
    // The picture is requested at the current canvas scale, so its width and height can be
    // compared with screen rectangles directly.
    TexturePtr pic = t.picture(f, r->canvasScale());
    // A text without a picture yields an empty box at the origin, which passes the size and screen
    // checks in expectTidy().
    if (!pic) return {0, 0, 0, 0};
    Vec4 box = f.screenBounds();
    float w = static_cast<float>(pic->width()), hgt = static_cast<float>(pic->height());
    // The picture is taken as centred in the rect: one 60 pixels wide in a rect of width 100 at x
    // = 20 starts at x = 40.
    return {box.x + (box.z - w) / 2, box.y + (box.w - hgt) / 2, w, hgt};
  }
  // Every text of the subtree fits its rect and the screen; every button lies
  // on the screen and clear of the others.
  void expectTidy(Entity& root, const std::string& what) {
    SCOPED_TRACE(what);
    Vec4 whole{0, 0, screen().x, screen().y};
    for (UiText* t : root.getAllInChildren<UiText>()) {
      // Hidden texts are skipped, so a panel has to be active before it is handed in, or nothing
      // in it is measured.
      if (!t->entity().activeInHierarchy()) continue;
      Vec4 ink = inkBox(*t);
      Vec4 box = t->entity().get<RectLayout>()->screenRect();
      // Pictures have whole-pixel sizes while rects can be fractional, hence the allowance of one
      // pixel.
      EXPECT_LE(ink.z, box.z + 1.f) << t->text;
      EXPECT_LE(ink.w, box.w + 1.f) << t->text;
      EXPECT_TRUE(inside(ink, whole)) << t->text;
    }
    std::vector<UiButton*> buttons;
    for (UiButton* b : root.getAllInChildren<UiButton>())
      if (b->entity().activeInHierarchy()) buttons.push_back(b);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      Vec4 a = buttons[i]->rect()->screenRect();
      EXPECT_TRUE(inside(a, whole)) << buttons[i]->entity().name;
      // Starting at i + 1 compares each pair once and keeps a button from being tested against
      // itself.
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(overlap(a, buttons[j]->rect()->screenRect()))
            << buttons[i]->entity().name << " and " << buttons[j]->entity().name;
    }
  }
  void expectTidyPanel(const Ref<Entity>& panel) {
    // A failed assertion leaves only this helper, so the test still goes on to the next panel.
    ASSERT_TRUE(panel);
    panel->setActive(true);
    // The panel needs a frame after it is activated before its rectangles are read.
    h.step();
    expectTidy(*panel, panel->name);
    // Hiding the panel again restores the state in which the next one is measured.
    panel->setActive(false);
  }
};

}  // namespace

TEST_P(MenuOnScreen, HeaderAndCatalogueReadCleanly) {
  openMenu();
  Vec4 gear = h.find("SettingsButton")->get<RectLayout>()->screenRect();
  for (const char* name : {"TitleRed", "TitleBlue", "Tagline"}) {
    Vec4 ink = inkBox(*h.find(name)->get<UiText>());
    EXPECT_FALSE(overlap(ink, gear)) << name;
    EXPECT_TRUE(inside(ink, {0, 0, screen().x, screen().y})) << name;
  }
  // The cards fit across the screen, clear of the scrollbar and of each other.
  Vec4 bar = menu()._scrollbar->rect()->screenRect();
  EXPECT_TRUE(inside(bar, {0, 0, screen().x, screen().y}));
  for (std::size_t i = 0; i < menu().objects.size(); ++i) {
    Vec4 card = menu().objects[i]->entity().get<RectLayout>()->screenRect();
    // Only the left and right limits are checked, because the catalogue scrolls and cards further
    // down may lie off the screen.
    EXPECT_GE(card.x, 0.f) << i;
    EXPECT_LE(card.x + card.z, screen().x) << i;
    EXPECT_FALSE(overlap(card, bar)) << i;
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(overlap(card, menu().objects[j]->entity().get<RectLayout>()->screenRect())) << i << " and " << j;
  }
  expectTidy(*h.find("Header"), "header");
  expectTidy(*h.find("LoadingBar"), "loading bar");
}

TEST_P(MenuOnScreen, EveryPanelFitsTheScreen) {
  openMenu();
  // Picking a game first fills the panel, so that it is measured with a real entry's title,
  // picture and rules.
  menu().SetGamePanel(0);
  expectTidyPanel(menu().gamePanel);
  expectTidyPanel(menu().difficultyPanel);
  expectTidyPanel(menu().settingPanel);
  expectTidyPanel(tutorial().TutorialObj);
}

// Both TEST_P bodies run once for each shape in this list, each time with a newly built fixture.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuOnScreen,
                         ::testing::ValuesIn(duel::testing::everyScreenAnd({
                             {"between the two fitting rules", {1160.f, 1920.f}},
                             {"a desktop window turned wide", {1920.f, 1080.f}},
                             {"a window dragged very narrow", {500.f, 1900.f}},
                         })),
                         duel::testing::shapeTestName);

// On a small phone every game's rules fit their box under the picture, at a
// size whose capitals stand at least 14 pixels tall.
TEST_F(MenuTest, EveryGamesRulesReadOnASmallPhone) {
  // The size is set before the menu opens, as in the parameterised fixture.
  h.engine().setScreenSize({540.f, 960.f});
  openMenu();
  menu().SetGamePanel(0);
  menu().GamePanel(true);
  h.step();
  UiText& rules = *menu().rulesText;
  EXPECT_EQ(rules.text, menu().gameInfos[0].rules);
  RectLayout* r = rules.entity().get<RectLayout>();
  for (const GameEntry* game : games) {
    SCOPED_TRACE(game->name);
    EXPECT_GE(game->rules.size(), 60u) << "say what to do";
    rules.text = game->rules;  // the panel's own text, without painting every game's pictures
    // Asking the text for its picture directly measures the new words at once, with no frame in
    // between.
    TexturePtr pic = rules.picture(r->frame(), r->canvasScale());
    ASSERT_TRUE(pic);
    Vec4 box = r->screenRect();
    EXPECT_LE(pic->height(), box.w + 1.f) << "the rules run out of their box";
    EXPECT_LE(pic->width(), box.z + 1.f);
  }
  // The capitals' height at the size the rules are drawn.
  int px = static_cast<int>(std::lround(rules.fontSize * r->canvasScale()));
  // An H has strokes over its full height and no descender, so its inked rows give the height of
  // the capitals.
  TexturePtr cap = TextRenderer::render("H", px, rules.font, 0, AlignX::Centre);
  ASSERT_TRUE(cap);
  const Image& img = cap->image();
  int rows = 0;
  for (int y = 0; y < img.height; ++y) {
    bool inked = false;
    // Pixels at half opacity or less are left out, so faint smoothed edges do not add to the
    // height. The loop stops at the first inked pixel of a row.
    for (int x = 0; x < img.width && !inked; ++x) inked = img.pixel(x, y).a > 0.5f;
    // The bool adds 1 for a row with ink and 0 for an empty one.
    rows += inked;
  }
  EXPECT_GE(rows, 14);
}
