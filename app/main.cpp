#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/ProjectInstaller.h"
#include "app/StdinConsole.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioOutput.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/WindowModule.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/DebugConsole.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/di/Container.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/task/Worker.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/LocalHttpClient.h"
#include "sdk/http/Network.h"
#include "startup/App.h"
#include "content/AddressablesVariantSelector.h"
#include "content/AtlasLateBinder.h"
#include "content/ContentSystem.h"
#include "startup/StartupBootHooks.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Whether a display server is reachable by its environment (X or Wayland).
bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

// The window when one can be opened, else headless (said in one line). Only a window loads the window
// module, so a headless run maps none of its libraries.
std::shared_ptr<engine::Backend> ChooseBackend(engine::Player& player, bool headless, int width, int height) {
  if (!headless && !DisplayAvailable()) {
    std::cout << "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running headless.\n";
    headless = true;
  }
  if (!headless) {
    std::string error;
    if (auto* module = engine::IWindowModule::Load(&error)) {
      if (auto window = module->OpenWindow(player, {.width = width, .height = height}, &error)) return window;
      std::cout << "Can't open a window (" << error << "): running headless.\n";
    } else {
      std::cout << "Can't load the window (" << error << "): running headless.\n";
    }
  }
  return std::make_shared<engine::HeadlessBackend>();
}

// "[Application] The data folder ... is in use ..." without its leading "[Tag] ".
std::string WithoutLogTag(const std::string& message) {
  const auto close = message.find("] ");
  return message.rfind('[', 0) == 0 && close != std::string::npos ? message.substr(close + 2) : message;
}

}  // namespace

int main(int argc, char** argv) {
  const auto parsed = engine::ParseLaunchOptions(argc, argv);
  if (parsed.exit) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  const auto& options = parsed.options;

  try {
    engine::Application::Init(options);
  } catch (const engine::Exception& e) {
    // Said to whoever started the game: the sentence without the exception's type or the log tag.
    std::cerr << WithoutLogTag(e.Message()) << '\n';
    return 1;
  }
  engine::LayerMask::LoadNames(engine::Application::AppDataPath() + "/content/layers.json");
  sdk::http::Network::Configure(*sdk::SdkSettings::Current(), options.offline);

  int exitCode = 0;
  // A start that cannot go on (unreadable build settings, a data folder that cannot be used) ends with
  // its one error line and a failure exit, never std::terminate.
  try {
    engine::Player player;
    StartupBootHooks::Register(player);
    // The bundle variant and the atlas binding are set once, before the first scene loads.
    player.AddStartupHook(engine::StartupHook::BeforeSceneLoad, [] {
      AddressablesVariantSelector::Apply();
      AtlasLateBinder::Apply(std::make_shared<ContentSystem>(nullptr));
    });
    player.shutdown.Add([] {
      sdk::http::LocalHttpClient::Shutdown();
      engine::WorkerPool::Shutdown(engine::TimeSpan::FromSeconds(1));
    });
    auto backend = ChooseBackend(player, options.headless, options.windowWidth, options.windowHeight);
    player.SetBackend(backend);
    App::SetHeadless(backend->IsHeadless());
    // A headless run has no window to close: SIGTERM and Ctrl+C stand for that close.
    if (backend->IsHeadless()) engine::HeadlessBackend::QuitOnTerminationSignals();
    engine::AudioClips::SetSearchFolders({engine::Application::AppDataPath() + "/content/audio"});
    // Sound only with a window (whose module is loaded by then); headless runs keep the silent output.
    if (!backend->IsHeadless())
      if (auto* module = engine::IWindowModule::Load())
        if (auto audio = module->OpenAudio()) engine::AudioOutput::Set(audio);
    backend->ScreenshotAtQuit(player, options.screenshot);
    engine::Log::Info("[App] Running " + backend->Name());

    // The app-wide container: the bootstrap scene builds it from the project installer as it loads;
    // scenes fall back to it, and it is disposed at quit, after the scenes.
    engine::SceneManager::SetAppInstallers({std::make_shared<app::ProjectInstaller>()});

    // The build configuration switches the debug console; headless, it reads its commands from standard
    // input once the game is ready and prints the answers (and, without a frame limit, the end of the input
    // quits once they have run and the game has settled), in the window it is an overlay opened by the
    // backquote key.
    std::unique_ptr<engine::console::StdinFrontEnd> stdinConsole;
    player.shutdown.Add([&stdinConsole] {
      if (stdinConsole) stdinConsole->Stop();
    });
    engine::SceneManager::appContainerBuilt().Subscribe([&](engine::di::Container& appContainer) {
      if (backend->IsHeadless()) {
        stdinConsole = app::StartStdinConsole(appContainer, options.frames < 0);
        return;
      }
      if (!appContainer.Resolve<GameConfigSO>()->ConsoleEnabled) return;
      auto console = appContainer.Resolve<engine::console::DebugConsole>();
      backend->SetConsoleOverlay(std::make_shared<engine::console::ConsoleOverlay>(console));
      player.shutdown.Add([window = backend.get()] { window->SetConsoleOverlay(nullptr); });
    });

    StartupScenes::Register(nullptr, StartupScenes::LoadReferences(engine::Application::AppDataPath() +
                                                                   "/content/scene_references.json"));
    player.SetBootScene([] { engine::SceneManager::LoadScene(StartupScenes::BootstrapScene); });
    // The boot's frames run back to back, the loading screen drawing each one, until the boot is done: the
    // bootstrap scene that runs it has gone, the game scene runs and the loading screen's last stage (its
    // ramp to 100 %) begins. Pacing, and the count of --frames, start there. A boot still going after a few
    // seconds waits on something (a question, the network) and is paced from then on.
    player.SetBootFrames(
        [bootstrapSeen = false]() mutable {
          const bool loaded = engine::SceneManager::GetSceneByName(StartupScenes::BootstrapScene).isLoaded();
          bootstrapSeen = bootstrapSeen || loaded;
          return bootstrapSeen && !loaded;
        },
        engine::TimeSpan::FromSeconds(3));
    exitCode = player.Run(options.frames);

    if (const auto summary = backend->RunSummary(); !summary.empty()) engine::Log::Info("[App] " + summary);
    player.SetBackend(nullptr);
  } catch (const std::exception& e) {
    std::cerr << engine::ExceptionFullText(e) << '\n';
    exitCode = 1;
  }
  engine::Application::Shutdown();
  return exitCode;
}
