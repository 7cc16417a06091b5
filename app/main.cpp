#include <cstdio>
#include <iostream>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Worker.h"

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
    std::cerr << e.FullText() << '\n';
    return 1;
  }

  int exitCode = 0;
  {
    engine::Player player;
    player.shutdown.Add([] { engine::WorkerPool::Shutdown(engine::TimeSpan::FromSeconds(1)); });
    // The window backend is not part of this build yet: every run is headless.
    engine::Log::Info("[App] Running headless");
    exitCode = player.Run(options.frames);
  }
  engine::Application::Shutdown();
  return exitCode;
}
