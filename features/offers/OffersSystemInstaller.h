#pragma once

#include "engine/di/Installer.h"

// The offers' tables, their snapshot codecs and the offers' save.
class OffersSystemInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
