#pragma once

#include "engine/di/Installer.h"

// The events calendar: the table's reader and snapshot codec, the started periods' save, the schedule and,
// in a development build, its console commands.
class EventsCalendarInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
