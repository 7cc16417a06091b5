#pragma once

#include "engine/di/Installer.h"

// The balances: the economy storage, the energy controller and the import from the legacy save.
class EconomyInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
