/*
 * Holds the build's settings as plain public fields, whose initialisers describe a Dev build with
 * tester mode and the console on, and derives the development check from them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Enum.h"

DROMAK_ENUM(EBuildEnvironment, std::int32_t, Dev = 0, Stage = 1, Prod = 2)
DROMAK_ENUM(EStore, std::int32_t, GooglePlay = 0, RuStore = 1, IosAppStore = 2, Quvix = 3, Editor = 4,
            NotDefined = 5, YandexGames = 6)

// The build configuration, read from the build settings.
class GameConfigSO {
 public:
  EBuildEnvironment BuildEnvironment = EBuildEnvironment::Dev;
  std::string ConfigsBadge;
  bool IAmTester = true;
  bool TutorialEnabled = false;
  bool CloudSavePopupEnabled = false;
  bool FetchRemoteConfigs = true;
  std::int32_t BundleCode = 0;
  bool ConsoleEnabled = true;

  EStore Store() const { return EStore::GooglePlay; }
  // Stage counts as development too: Dev and Stage give true, Prod gives false.
  bool IsDevMode() const {
    return BuildEnvironment == EBuildEnvironment::Dev || BuildEnvironment == EBuildEnvironment::Stage;
  }
};
