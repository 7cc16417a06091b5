#pragma once

#include "engine/di/Installer.h"

// The dice: the controller and the roll animator, the move, jail and granny roll states and their machine.
class DiceInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
