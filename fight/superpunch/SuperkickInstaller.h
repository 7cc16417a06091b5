#pragma once

#include "engine/di/Installer.h"

// The Superkick rows with their snapshot codec, and the superpunch's rules, made when the container is built.
class SuperkickInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
