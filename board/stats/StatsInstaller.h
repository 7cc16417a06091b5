#pragma once

#include <memory>
#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

class StatsIconsContainers;

// Binds the stat texts and the stat icon provider, each to all its interfaces as one shared instance; the
// icon provider gets the icon table's reference, which comes with the tables from one content file.
class StatsInstaller final : public engine::di::Installer {
 public:
  explicit StatsInstaller(std::string iconsFile);
  explicit StatsInstaller(std::shared_ptr<StatsIconsContainers> containers);
  void InstallBindings(engine::di::Container& container) override;

  AssetReference _iconsContainerReference;

 private:
  std::shared_ptr<StatsIconsContainers> containers_;
};
