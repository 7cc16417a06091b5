#include "startup/StartupBootHooks.h"

#include "board/Game.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "startup/foundation/StartupBlackBox.h"

void StartupBootHooks::Register(engine::Player& player) {
  player.AddStartupHook(engine::StartupHook::SubsystemRegistration, &OnSubsystemRegistration);
  player.AddStartupHook(engine::StartupHook::AfterAssembliesLoaded, &OnAfterAssembliesLoaded);
  player.AddStartupHook(engine::StartupHook::BeforeSplashScreen, &OnBeforeSplashScreen);
  player.AddStartupHook(engine::StartupHook::BeforeSceneLoad, &OnBeforeSceneLoad);
  player.AddStartupHook(engine::StartupHook::AfterSceneLoad, &OnAfterSceneLoad);
  // The boot's frames run back to back up to the first playable frame. A boot that waits longer (on the
  // network, on the player's answer, behind a block popup) is paced after a few seconds, so a wait does not
  // spin a core.
  player.SetPacingGate([] {
    return Game::GameIsReady() || engine::Time::realtimeSinceStartupAsDouble() > kUnpacedBootSeconds;
  });
}

void StartupBootHooks::OnSubsystemRegistration() {
  TrimLogStackTraces();
  StartupBlackBox::Record("engine_subsystem");
}
void StartupBootHooks::OnAfterAssembliesLoaded() {
  StartupBlackBox::Record("engine_assemblies");
}
void StartupBootHooks::OnBeforeSplashScreen() {
  StartupBlackBox::Record("engine_before_splash");
}
void StartupBootHooks::OnBeforeSceneLoad() {
  StartupBlackBox::Record("engine_before_scene");
}
void StartupBootHooks::OnAfterSceneLoad() {
  StartupBlackBox::Record("engine_after_scene");
}

void StartupBootHooks::TrimLogStackTraces() {
  if (engine::Application::IsDevelopmentBuild()) return;
  engine::Log::SetStackTrace(engine::LogType::Log, false);
  engine::Log::SetStackTrace(engine::LogType::Warning, false);
}
