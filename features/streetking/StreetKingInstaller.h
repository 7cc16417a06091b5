#pragma once

#include "engine/di/Installer.h"

// The street-king league: its table with the snapshot codec, its save, the controller that runs and scores
// it and the points flight to its HUD widget.
class StreetKingInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
