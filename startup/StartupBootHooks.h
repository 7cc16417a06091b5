#pragma once

namespace engine {
class Player;
}

// Crumbs at the engine's earliest start-up moments, before any scene or container exists.
class StartupBootHooks {
 public:
  // Adds the five hooks to `player`, in the engine's order.
  static void Register(engine::Player& player);

  static void OnSubsystemRegistration();
  static void OnAfterAssembliesLoaded();
  static void OnBeforeSplashScreen();
  static void OnBeforeSceneLoad();
  static void OnAfterSceneLoad();

  // Outside a development build, information and warning entries go without a stack trace.
  static void TrimLogStackTraces();
};
