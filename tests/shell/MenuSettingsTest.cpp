/*
 * Checks the settings panel by touch: which addresses the privacy button passes to the opener, and
 * how the two sliders act on the sound. The helpers openSettings() and slideTo() load the menu
 * with its panel open and turn a fraction of a track into a touch point. The music volume belongs
 * to the scene and starts anew on each visit, while the AudioMixer volume lives outside the scene
 * and carries over.
 */
#include "MenuFixture.h"
#include "engine/core/Log.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct MenuSettings : MenuTest {
  void openSettings() {
    openMenu();
    tapUi("SettingsButton");
    ASSERT_TRUE(shown(menu().settingPanel));
  }
  // A finger drags the slider's knob to fraction t of its track.
  void slideTo(UiSlider& s, float t) {
    Vec4 track = s.rect()->screenRect();
    // The fraction runs from the left end: on a track at x = 100 with width 200, t = 0.2 touches x
    // = 140.
    Vec2 at{track.x + track.z * t, track.y + track.w / 2};
    h.tap(at);
  }
};

}  // namespace

TEST_F(MenuSettings, PrivacyPolicyOpensOnlyWebAddresses) {
  struct Case {
    std::string url;
    bool opened;
  };
  // The scheme is matched without regard to case. A space or line break rejects an address even
  // when it begins with https.
  for (const Case& c : {Case{"https://duelbox.example/privacy", true}, Case{"http://duelbox.example/p?x=1", true},
                        Case{"HTTPS://DUELBOX.EXAMPLE/", true}, Case{"file:///etc/passwd", false},
                        Case{"javascript:alert(1)", false}, Case{"https://duel box.example", false},
                        Case{"https://x.example/\n--flag", false}, Case{"", false}}) {
    SCOPED_TRACE(c.url);
    RemoteSettings::setPrivacyPolicyUrl(c.url);
    // The engine's settings last through the whole loop, so the address opened by the previous
    // case has to be cleared.
    h.engine().settings.lastOpenedUrl.clear();
    std::vector<std::string> opened;
    // The opener holds a reference to this round's vector, so it is removed again before the round
    // ends.
    h.engine().settings.urlOpener = [&](const std::string& u) { opened.push_back(u); };
    openSettings();
    tapIn(menu().settingPanel, "PrivacyPolicyButton");
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
    EXPECT_EQ(h.engine().settings.lastOpenedUrl, c.opened ? c.url : "");
    h.engine().settings.urlOpener = nullptr;
  }
}

TEST_F(MenuSettings, SlidersSetTheMusicAndTheGlobalVolume) {
  openSettings();
  MenuManager& m = menu();
  const float sceneMusic = m.music->volume();
  EXPECT_FLOAT_EQ(m.musicSlider->value(), sceneMusic);
  EXPECT_FLOAT_EQ(m.volumeSlider->value(), 1.f);

  slideTo(*m.musicSlider, 0.2f);
  EXPECT_NEAR(m.music->volume(), 0.2f, 0.02f);
  slideTo(*m.volumeSlider, 0.3f);
  EXPECT_NEAR(AudioMixer::get().volume(), 0.3f, 0.02f);
  // A touch reaches 0.3 only roughly, so the value really set is read back for the exact
  // comparisons on the next visit.
  const float global = AudioMixer::get().volume();
  tapIn(m.settingPanel, "Close");
  EXPECT_FALSE(shown(m.settingPanel));

  // Next visit: the music starts from the scene's value again, the global volume stays.
  GameManager::Instance().IsFromSplash = false;
  openMenu();
  // The reference m belongs to the first menu, so the new one is fetched through menu().
  EXPECT_FLOAT_EQ(menu().music->volume(), sceneMusic);
  EXPECT_FLOAT_EQ(menu().musicSlider->value(), sceneMusic);
  EXPECT_FLOAT_EQ(menu().volumeSlider->value(), global);
  EXPECT_FLOAT_EQ(AudioMixer::get().volume(), global);
}
