#pragma once

#include "engine/di/Installer.h"

// The character dialogues, app-wide: the rows' provider first, then the controller that builds them, and
// the table's snapshot codec.
class DialogsInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
