/*
 * Hooks five static functions into the player's start-up, each of which records a crumb named
 * after its moment. Register must run before the player reaches those moments, or their crumbs are
 * missed.
 */
#include "startup/StartupBootHooks.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "startup/foundation/StartupBlackBox.h"

void StartupBootHooks::Register(engine::Player& player) {
  player.AddStartupHook(engine::StartupHook::SubsystemRegistration, &OnSubsystemRegistration);
  player.AddStartupHook(engine::StartupHook::AfterAssembliesLoaded, &OnAfterAssembliesLoaded);
  player.AddStartupHook(engine::StartupHook::BeforeSplashScreen, &OnBeforeSplashScreen);
  player.AddStartupHook(engine::StartupHook::BeforeSceneLoad, &OnBeforeSceneLoad);
  player.AddStartupHook(engine::StartupHook::AfterSceneLoad, &OnAfterSceneLoad);
}

void StartupBootHooks::OnSubsystemRegistration() {
  // Comes before the first crumb, because crumbs are information entries and this one should
  // already go without a stack trace.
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
  // Just these two types are changed; the setting for errors is left alone.
  engine::Log::SetStackTrace(engine::LogType::Log, false);
  engine::Log::SetStackTrace(engine::LogType::Warning, false);
}
