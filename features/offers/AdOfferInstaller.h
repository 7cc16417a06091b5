#pragma once

#include "engine/di/Installer.h"

// The reward multiplier offer that the granny and the mini-games open after their rewards.
class AdOfferInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
