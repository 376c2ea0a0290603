// How soon the player sees something: from start-up to the first menu frame
// with the whole catalogue registered, the menu's worst frames while its
// pictures arrive and while it scrolls, what each catalogue card and each
// stock sound costs to make, and the time from the menu to a game's first frame.
#include "bench/StartupBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/art/Sprites.h"
#include "engine/render/art/TextureCache.h"
#include "shell/GameManager.h"
#include "shell/menu/MenuArt.h"

namespace duel::bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.f / 60.f;
constexpr Vec2 kScreen{1080.f, 1920.f};
constexpr double kFrameLimitMs = 16.0;
constexpr double kStartLimitMs = 150.0;
constexpr double kOpenLimitMs = 100.0;
constexpr int kIdleFrames = 10;     // the first pictures arrive
constexpr int kSettleFrames = 120;  // two seconds for the rest
constexpr int kScrollFrames = 30;   // half a second per swipe

double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class F>
double timed(F&& f) {
  auto t0 = Clock::now();
  f();
  return millis(Clock::now() - t0);
}

struct FrameStats {
  double worstMs = 0;
  int overLimit = 0;
  int frames = 0;
  void add(double ms) {
    worstMs = std::max(worstMs, ms);
    overLimit += ms > kFrameLimitMs;
    ++frames;
  }
  nlohmann::json json() const { return {{"worst_ms", worstMs}, {"over_16ms", overLimit}, {"frames", frames}}; }
};

// The menu's frames after the first: each is counted as one while pictures
// arrive when a card still waited as it began, and as one while it scrolls
// when a finger swipes the catalogue or it still glides.
struct MenuFrames {
  Engine& engine;
  FrameStats arriving, scrolling;

  void frame(bool swiping) {
    const bool waiting = art::TextureCache::shared().waitingCount() > 0;
    const double ms = timed([&] { engine.frame(kFrame); });
    if (waiting) arriving.add(ms);
    if (swiping) scrolling.add(ms);
  }
  void idle(int frames) {
    for (int i = 0; i < frames; ++i) frame(false);
  }
  // One finger swipes from `from` to `to` (screen pixels) over kScrollFrames; the glide that follows counts too.
  void swipe(Vec2 from, Vec2 to) {
    engine.input.fingerDown(0, from);
    for (int i = 1; i <= kScrollFrames; ++i) {
      engine.input.fingerMove(0, from + (to - from) * (static_cast<float>(i) / kScrollFrames));
      frame(true);
    }
    engine.input.fingerUp(0, to);
    for (int i = 0; i < kScrollFrames; ++i) frame(true);
  }
  // Down to the end of the catalogue and back, `rounds` times.
  void swipeThrough(int rounds) {
    for (int round = 0; round < rounds; ++round) {
      swipe({540.f, 300.f}, {540.f, 1500.f});
      swipe({540.f, 1500.f}, {540.f, 300.f});
    }
  }
};

nlohmann::json startToMenu() {
  GameManager::Instance().IsFromSplash = false;
  std::unique_ptr<Engine> engine;
  double ms = timed([&] {
    engine = std::make_unique<Engine>();
    engine->setScreenSize(kScreen);
    SoundBank::get();
    GameRegistry::registerScenes(*engine);
    engine->loadNow(GameRegistry::kMenuIndex);
    engine->frame(kFrame);
  });
  SoftwareRenderBackend backend(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
  double renderMs = timed([&] { RenderPass::render(*engine->scene(), backend); });

  // A few frames untouched, a swipe through the catalogue while its cards
  // still arrive, time for the rest, and swipes through the painted catalogue.
  MenuFrames menu{*engine};
  menu.idle(kIdleFrames);
  menu.swipeThrough(1);
  menu.idle(kSettleFrames);
  menu.swipeThrough(2);
  const FrameStats& arriving = menu.arriving;
  const FrameStats& scrolling = menu.scrolling;
  const int registered = static_cast<int>(GameRegistry::games().size());
  std::printf("\nstart to first menu frame: %.1f ms with %d games registered (limit %.0f ms); first render %.1f ms\n",
              ms, registered, kStartLimitMs, renderMs);
  std::printf("menu frames while pictures arrive: worst %.2f ms, %d over %.0f ms\n", arriving.worstMs,
              arriving.overLimit, kFrameLimitMs);
  std::printf("menu frames while it scrolls:      worst %.2f ms, %d over %.0f ms\n", scrolling.worstMs,
              scrolling.overLimit, kFrameLimitMs);
  return {{"start_to_menu_ms", ms},
          {"registered_games", registered},
          {"limits", {{"start_to_menu_ms", kStartLimitMs}, {"menu_frame_ms", kFrameLimitMs}, {"open_ms", kOpenLimitMs}}},
          {"first_menu_render_ms", renderMs},
          {"menu_frames_while_pictures_arrive", arriving.json()},
          {"menu_frames_while_scrolling", scrolling.json()}};
}

// Each card painted on its own: the game's button picture, then the card around it.
nlohmann::json cardCosts() {
  std::printf("\n%-20s %12s %12s\n", "catalogue card", "picture ms", "card ms");
  nlohmann::json rows = nlohmann::json::array();
  for (const GameEntry* g : GameRegistry::games()) {
    Sprite picture;
    double pictureMs = timed([&] { picture = g->makeButton ? g->makeButton() : g->makeArt ? g->makeArt().button : Sprite(); });
    Color accent = MenuArt::groupColor(g->group);
    auto painted = [picture] { return picture; };
    art::TextureCache::shared().forget(MenuArt::catalogueCard(g->name, painted, g->title, accent).name);
    Sprite card = MenuArt::catalogueCard(g->name, painted, g->title, accent);
    double cardMs = timed([&] { art::finishPainting(card); });
    std::printf("%-20s %12.2f %12.2f\n", g->name.c_str(), pictureMs, cardMs);
    rows.push_back({{"game", g->name}, {"picture_ms", pictureMs}, {"card_ms", cardMs}});
  }
  return rows;
}

nlohmann::json soundCosts() {
  std::printf("\n%-20s %12s\n", "stock sound", "synth ms");
  nlohmann::json rows = nlohmann::json::array();
  for (StockSound s : kAllStockSounds) {
    double ms = timed([&] { makeStockSound(s); });
    std::printf("%-20s %12.2f\n", stockSoundName(s), ms);
    rows.push_back({{"sound", stockSoundName(s)}, {"synth_ms", ms}});
  }
  return rows;
}

}  // namespace

nlohmann::json runStartupFigures() {
  nlohmann::json out = startToMenu();
  out["cards"] = cardCosts();
  out["sounds"] = soundCosts();
  return out;
}

nlohmann::json measureGameOpenTimes(const std::vector<const GameEntry*>& games) {
  std::printf("\n%-20s %14s %15s %14s\n", "opened from menu", "first frame ms", "first render ms", "panel art ms");
  nlohmann::json rows = nlohmann::json::object();
  for (const GameEntry* g : games) {
    Engine engine;
    engine.setScreenSize(kScreen);
    GameRegistry::registerScenes(engine);
    GameManager& gm = GameManager::Instance();
    gm.IsFromSplash = false;
    engine.loadNow(GameRegistry::kMenuIndex);
    engine.frame(kFrame);
    // The game's panel, painted when its card is touched.
    art::TextureCache::shared().clear();
    double panelMs = g->makeArt ? timed([&] { g->makeArt(); }) : 0.0;
    // Cold: nothing the game paints or synthesises is made yet.
    art::TextureCache::shared().clear();
    SoundBank::get().releaseUnused();
    gm.IsPlayerVsPlayer = false;
    gm.CurrentGameName = g->name;
    double ms = timed([&] {
      engine.loadNow(g->buildIndex);
      engine.frame(kFrame);
    });
    SoftwareRenderBackend backend(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    double renderMs = timed([&] { RenderPass::render(*engine.scene(), backend); });
    std::printf("%-20s %14.1f %15.1f %14.1f%s\n", g->name.c_str(), ms, renderMs, panelMs,
                ms > kOpenLimitMs ? "  over the limit" : "");
    rows[g->name] = {{"open_ms", ms}, {"first_render_ms", renderMs}, {"panel_art_ms", panelMs}};
  }
  return rows;
}

}  // namespace duel::bench
