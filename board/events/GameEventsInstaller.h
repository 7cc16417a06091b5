#pragma once

#include "engine/di/Installer.h"

// The board events: the rows' provider and snapshot codec, the texts, the saved running events with
// their legacy import, and the event screen with its controller.
class GameEventsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
