#pragma once

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

// The calendar's table reader and the snapshot codec of its rows.
class CalendarBonusDataProviderInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};

// The weekly calendar bonus: its screen's template, the controller, the screen's presenter, its entry in
// the popup queue and its console commands.
class CalendarBonusInstaller final : public engine::di::Installer {
 public:
  // The content key of the screen's template.
  AssetReference _calendarBonusScreenView{"calendar_bonus_screen"};

  void InstallBindings(engine::di::Container& container) override;
};
