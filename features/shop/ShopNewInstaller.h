#pragma once

#include "engine/di/Installer.h"

// The shop: its catalogue with the section modifiers every caller sees it through, its snapshot codec,
// its texts, its visual settings and not-enough popup, and its save with the imports of older saves.
class ShopNewInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
