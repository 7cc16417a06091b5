#pragma once

#include "engine/di/Installer.h"

// The premium pack's catalogue of premium products, premium's perks from its table, and premium's texts.
class PremiumPackInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
