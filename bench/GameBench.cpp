// Per-game figures: the cost of one engine frame (mean and 99th percentile)
// and of one frame rendered offscreen at 1080 × 1920, in a bot match from a
// fixed seed, and the time from the menu to the game's first frame; the
// start-up figures of StartupBench.cpp over a catalogue filled to all its
// games; and the peak memory of a run through every game. Printed as tables
// and written as JSON to build/bench/results.json.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/GameBench.h"
#include "bench/StandInGames.h"
#include "bench/StartupBench.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/RenderPass.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel::bench {

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.f / 60.f;
constexpr int kWarmFrames = 240;     // past the count-down or start panel
constexpr int kMeasuredFrames = 1200; // twenty seconds of play
constexpr int kRenderedFrames = 20;
constexpr double kFrameBudgetUs = 1e6 / 60.0;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct GameFigures {
  std::string name;
  double meanUs = 0, p99Us = 0, renderUs = 0;
};

GameFigures measure(const GameEntry& g) {
  GameFigures f{g.name};
  Engine engine;
  Rand::seed(7);
  GameRegistry::registerScenes(engine);
  GameManager& gm = GameManager::Instance();
  gm.IsPlayerVsPlayer = false;
  gm.DifficultyStatus = 2;
  gm.CurrentGameName = g.name;
  gm.IsFromSplash = false;
  engine.loadNow(g.buildIndex);
  for (int i = 0; i < kWarmFrames; ++i) engine.frame(kFrame);

  std::vector<double> costs;
  costs.reserve(kMeasuredFrames);
  for (int i = 0; i < kMeasuredFrames && engine.scene()->buildIndex() == g.buildIndex; ++i) {
    auto t0 = Clock::now();
    engine.frame(kFrame);
    costs.push_back(micros(Clock::now() - t0));
  }
  if (!costs.empty()) {
    double sum = 0;
    for (double c : costs) sum += c;
    f.meanUs = sum / costs.size();
    std::sort(costs.begin(), costs.end());
    f.p99Us = costs[std::min(costs.size() - 1, static_cast<std::size_t>(costs.size() * 0.99))];
  }

  SoftwareRenderBackend backend(1080, 1920);
  engine.setScreenSize({1080.f, 1920.f});
  RenderPass::render(*engine.scene(), backend);  // copies the textures once
  auto t0 = Clock::now();
  for (int i = 0; i < kRenderedFrames; ++i) RenderPass::render(*engine.scene(), backend);
  f.renderUs = micros(Clock::now() - t0) / kRenderedFrames;
  return f;
}

}  // namespace

void runGameFigures() {
  AudioMixer::get().setBackend(std::make_unique<SilentAudioBackend>());
  const std::vector<const GameEntry*> real = realGames();
  fillCatalogueWithStandIns();
  nlohmann::json startup = runStartupFigures();
  nlohmann::json opens = measureGameOpenTimes(real);
  std::vector<GameFigures> rows;
  for (const GameEntry* g : real) rows.push_back(measure(*g));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  double peakMb = usage.ru_maxrss / 1024.0;

  std::printf("\n%-20s %12s %12s %12s %10s\n", "game", "frame us", "p99 us", "render us", "headroom");
  nlohmann::json games = nlohmann::json::array();
  for (const GameFigures& r : rows) {
    double headroom = kFrameBudgetUs / std::max(r.p99Us + r.renderUs, 1.0);
    std::printf("%-20s %12.1f %12.1f %12.1f %9.1fx\n", r.name.c_str(), r.meanUs, r.p99Us, r.renderUs, headroom);
    games.push_back({{"game", r.name},
                     {"frame_us", r.meanUs},
                     {"p99_us", r.p99Us},
                     {"render_us", r.renderUs},
                     {"headroom", headroom},
                     {"open_ms", opens[r.name]["open_ms"]},
                     {"open_first_render_ms", opens[r.name]["first_render_ms"]},
                     {"panel_art_ms", opens[r.name]["panel_art_ms"]}});
  }
  std::printf("peak resident memory: %.1f MB\n\n", peakMb);

  nlohmann::json out = startup;
  out["games"] = games;
  out["peak_rss_mb"] = peakMb;
  std::filesystem::create_directories("build/bench");
  std::ofstream("build/bench/results.json") << out.dump(2) << '\n';
}

}  // namespace duel::bench
