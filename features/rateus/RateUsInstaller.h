#pragma once

#include "engine/di/Installer.h"

// The store review prompt with its developer commands, the feedback form's opener and the templates of the
// form and of the in-game review screen.
class RateUsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
