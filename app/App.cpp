/*
 * Turns parsed options into a running game and reports the result as an exit status. run() first
 * lets a replay file overwrite the options, then seeds the random generator, creates the engine,
 * has prepare() pick the first scene, attaches the recorder and loads that scene. From there
 * either the headless loop or the window loop drives the engine one frame at a time until the run
 * ends. The options, the loaded replay and the recorder are the state these steps share, so their
 * order matters: later steps read what earlier ones changed.
 */
#include "app/App.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "common/showcase/ShowcaseScene.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlainFile.h"
#include "engine/core/Quote.h"
#include "engine/core/Random.h"
#include "engine/input/SdlInput.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderBackend.h"
#include "services/RemoteSettings.h"
#include "services/ReportLog.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel {

// Reads the registry directly and needs no Engine, which lets run() print the list and leave
// before creating one.
void printGameList() {
  for (const GameEntry* g : GameRegistry::games()) std::printf("%d %s %s\n", g->buildIndex, g->name.c_str(), g->group.c_str());
}

bool App::prepare(Engine& engine, int& first) {
  const AppOptions& o = options_;
  // Scenes have to be registered before the has() checks below, which decide whether a requested
  // start exists.
  GameRegistry::registerScenes(engine);
  engine.scenes.add(kShowcaseIndex, "Showcase", buildShowcaseScene);

  std::string why;
  // A log or catalogue order that cannot be used costs only a message and the run goes on; an
  // unknown scene or game further down makes prepare() fail, and run() then returns 2.
  if (!o.analyticsLog.empty() && !ReportLog::setFile(o.analyticsLog, &why))
    std::fprintf(stderr, "duelbox: the analytics log %s %s; reports stay in memory\n", quote(o.analyticsLog).c_str(),
                 why.c_str());
  if (!o.levelsOrder.empty()) {
    std::string error;
    if (!RemoteSettings::loadLevelsOrderFile(o.levelsOrder, error)) std::fprintf(stderr, "duelbox: %s\n", error.c_str());
  }
  if (!o.privacyUrl.empty()) RemoteSettings::setPrivacyPolicyUrl(o.privacyUrl);

  GameManager& gm = GameManager::Instance();
  // An empty option means "not given", so mode and difficulty keep whatever GameManager already
  // holds unless the command line or a replay names them.
  if (!o.mode.empty()) gm.IsPlayerVsPlayer = o.mode == "pvp";
  if (o.difficulty == "easy") gm.DifficultyStatus = 0;
  if (o.difficulty == "medium") gm.DifficultyStatus = 1;
  if (o.difficulty == "hard") gm.DifficultyStatus = 2;

  first = engine.scenes.has(GameRegistry::kSplashIndex) ? GameRegistry::kSplashIndex : GameRegistry::kMenuIndex;
  if (o.scene) {
    if (!engine.scenes.has(*o.scene)) {
      std::fprintf(stderr, "duelbox: there is no scene at build index %d (see --list-games)\n", *o.scene);
      return false;
    }
    first = *o.scene;
  }
  // Tested after the scene, so a game name wins if both are set. The command line refuses that
  // pair, but a replay file can carry both.
  if (!o.game.empty()) {
    const GameEntry* g = GameRegistry::find(o.game);
    if (!g) {
      std::fprintf(stderr, "duelbox: unknown game %s; the games are:\n", quote(o.game).c_str());
      for (const GameEntry* e : GameRegistry::games()) std::fprintf(stderr, "  %s\n", e->name.c_str());
      return false;
    }
    first = g->buildIndex;
  }
  // Looked up from the final index, so starting a game by --scene sets the current name just as
  // --game does. An index without a game entry leaves the name alone.
  if (const GameEntry* g = GameRegistry::atIndex(first)) gm.CurrentGameName = g->name;
  // Starting straight in a scene other than the splash counts as having seen it.
  if (first != GameRegistry::kSplashIndex) gm.IsFromSplash = false;
  return true;
}

bool App::loadReplay() {
  const std::string& path = options_.replay;
  std::string bytes, why;
  const int fd = PlainFile::openForReading(path, why);
  const bool read = fd >= 0 && PlainFile::readAll(fd, kMaxReplayBytes, bytes, why);
  // Closed whether or not the read worked; `why` holds the reason from whichever of the two steps
  // failed.
  if (fd >= 0) ::close(fd);
  if (!read) {
    std::fprintf(stderr, "duelbox: the replay %s %s\n", quote(path).c_str(), why.c_str());
    return false;
  }
  std::string error;
  replay_ = ReplayReader::parse(bytes, error);
  if (!replay_) {
    std::fprintf(stderr, "duelbox: the replay %s: %s\n", quote(path).c_str(), error.c_str());
    return false;
  }
  AppOptions& o = options_;
  // From here on the run can't tell a replay from typed options: prepare() and startRecording()
  // read the same fields. "-" in the file becomes the empty string that means "not given" here,
  // and the size in the file replaces any --size.
  o.seed = replay_->seed;
  o.mode = replay_->mode == "-" ? "" : replay_->mode;
  o.difficulty = replay_->difficulty == "-" ? "" : replay_->difficulty;
  o.game = replay_->game == "-" ? "" : replay_->game;
  o.scene = replay_->scene;
  o.width = replay_->width;
  o.height = replay_->height;
  return true;
}

bool App::startRecording(Engine& engine, std::uint64_t seed) {
  const AppOptions& o = options_;
  if (o.record.empty()) return true;
  Replay header;
  header.seed = seed;
  // The reverse of the mapping in loadReplay(): an empty option is written as "-", because the
  // reader expects one value on each of these lines.
  header.mode = o.mode.empty() ? "-" : o.mode;
  header.difficulty = o.difficulty.empty() ? "-" : o.difficulty;
  header.game = o.game.empty() ? "-" : o.game;
  header.scene = o.scene;
  header.width = o.width;
  header.height = o.height;
  recorder_ = std::make_unique<ReplayWriter>();
  std::string why;
  if (!recorder_->open(o.record, header, why)) {
    std::fprintf(stderr, "duelbox: --record: %s %s\n", quote(o.record).c_str(), why.c_str());
    return false;
  }
  recorder_->listen(engine);
  return true;
}

int App::run() {
  // Must come before the seed is chosen, since the replay supplies it.
  if (!options_.replay.empty() && !loadReplay()) return 2;
  const AppOptions& o = options_;
  DebugLog::setEcho(o.verbose);
  // Kept in a variable because the same number goes to the generator and into the recording's
  // header; without it a clock-seeded run could not be repeated.
  const std::uint64_t seed =
      o.seed ? *o.seed : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  Rand::seed(seed);

  if (o.listGames) {
    printGameList();
    return 0;
  }
  Engine engine;
  int first = 0;
  if (!prepare(engine, first)) return 2;
  SoundBank::get();  // starts making the menu's music, on a worker thread
  // The screen size and the recorder's hooks are in place before the first scene is loaded.
  engine.setScreenSize(Vec2(o.width, o.height));
  if (!startRecording(engine, seed)) return 2;
  engine.loadNow(first);
  const int status = o.headless ? runHeadless(engine) : runWindow(engine);
  // A recording that broke off turns a successful run into status 1; a status that already reports
  // a failure is passed on unchanged.
  return status == 0 && recorder_ && recorder_->failed() ? 1 : status;
}

int App::runHeadless(Engine& engine) {
  AudioMixer::get().setBackend(std::make_unique<SilentAudioBackend>());
  if (replay_) {
    // Recorded frame lengths replace the fixed step, and the number of seconds asked for plays no
    // part.
    for (const Replay::Frame& f : replay_->frames) playFrame(engine, f);
  } else {
    // Adding a half rounds to the nearest frame, so a quotient that lands just under a whole
    // number does not lose one: 3 seconds at 1/60 gives 180 frames.
    int frames = static_cast<int>(options_.seconds / kHeadlessFrame + 0.5f);
    for (int i = 0; i < frames; ++i) engine.frame(kHeadlessFrame);
  }
  if (!options_.screenshot.empty()) {
    std::string error;
    if (!Screenshot::save(*engine.scene(), options_.width, options_.height, options_.screenshot, &error)) {
      std::fprintf(stderr, "duelbox: could not save the screenshot: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

int App::runWindow(Engine& engine) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "duelbox: cannot open a window (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  std::unique_ptr<SdlRenderBackend> backend;
  try {
    backend = SdlRenderBackend::openWindow("Duelbox", options_.width, options_.height);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "duelbox: cannot open a window (%s); try --headless\n", e.what());
    // SDL is already initialised at this point, so this exit has to shut it down itself.
    SDL_Quit();
    return 1;
  }
  SDL_Window* window = backend->window();
  if (options_.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  AudioMixer::get().setBackend(SdlAudioBackend::openOrSilent(AudioMixer::get()));
  engine.settings.urlOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  SDL_DisplayMode display;
  // SDL gives a refresh rate of 0 when it is unspecified; the engine's own setting then stays.
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display) == 0 && display.refresh_rate > 0)
    engine.settings.displayFrameRate = display.refresh_rate;
  // The hook borrows the backend and does not own it, so it may be called only until
  // backend.reset() below.
  SdlRenderBackend* raw = backend.get();
  engine.settings.unloadUnusedAssets = [raw] {
    raw->releaseUnused();
    SoundBank::get().releaseUnused();
  };

  SdlInput input(engine.input);
  auto syncSize = [&] {
    int ww, wh;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2 px = backend->size();
    // Window units and pixels can differ on a high-density display, so the input side gets both
    // sizes.
    input.setWindow({ww, wh}, {static_cast<int>(px.x), static_cast<int>(px.y)});
    if (!replay_) engine.setScreenSize(px);  // a replay keeps the screen it was recorded on
  };
  syncSize();

  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  std::size_t replayed = 0;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // Quitting only clears the flag: the current pass still runs before the loop condition is
      // tested again.
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_APP_LOWMEMORY) engine.settings.lowMemory.raise();
      if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) syncSize();
      // Key repeats are ignored, otherwise holding F11 would flip the mode over and over.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
        bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        syncSize();
      }
      if (!replay_) input.handle(e);  // a replay is watched, not played
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // Measured from the start of one pass to the start of the next, so drawing and the delay at
    // the end are included.
    float dt = static_cast<float>((now - last) / freq);
    last = now;
    if (replay_) {
      // The run ends by itself once the recorded frames are used up.
      if (replayed >= replay_->frames.size()) break;
      const Replay::Frame& f = replay_->frames[replayed++];
      playFrame(engine, f);
      dt = f.seconds;
    } else {
      engine.frame(dt);
    }
    if (engine.scene()) RenderPass::render(*engine.scene(), *backend);

    // Without vsync, keep to the target frame rate instead of spinning.
    int target = std::max(engine.settings.targetFrameRate, 1);
    double spent = (SDL_GetPerformanceCounter() - now) / freq;
    double budget = replay_ ? dt : 1.0 / target;  // a replay keeps its recorded pace
    // With a target of 60 the budget is about 16.7 ms; if 5 ms are spent, the remaining 11.7 are
    // cut to a delay of 11 ms. A pass over budget does not wait.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
  }
  // The mixer is moved to a silent backend and the window's backend is destroyed while SDL is
  // still up; SDL_Quit has to come last.
  AudioMixer::get().setBackend(std::make_unique<SilentAudioBackend>());
  backend.reset();
  SDL_Quit();
  return 0;
}

}  // namespace duel
