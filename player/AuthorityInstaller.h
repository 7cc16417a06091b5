#pragma once

#include "engine/di/Installer.h"

// The Authority table's reader and snapshot codec, the saved value, its rules and its legacy import.
class AuthorityInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
