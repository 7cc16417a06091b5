#pragma once

#include "engine/di/Installer.h"

// The look-up of the special offers in the reward catalogue.
class SpecialOfferDataInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
