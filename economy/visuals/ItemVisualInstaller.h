#pragma once

#include <memory>
#include <string>

#include "content/AssetReference.h"
#include "engine/di/Installer.h"

class ItemVisualBundles;

// Binds the item visual providers in their order, each to all of its interfaces as a single instance,
// handing them the asset references of their bundles. The references and the bundles are content: they
// come from one content file.
class ItemVisualInstaller final : public engine::di::Installer {
 public:
  // `bundlesFile`: the content file of the bundles and the references.
  explicit ItemVisualInstaller(std::string bundlesFile);
  explicit ItemVisualInstaller(std::shared_ptr<ItemVisualBundles> bundles);
  void InstallBindings(engine::di::Container& container) override;

  AssetReference _currencyIconBundle;
  AssetReference _lootboxIconBundle;
  AssetReference _rarityIconBundle;
  AssetReference _offerIconBundle;
  AssetReference _eventIconBundle;
  AssetReference _dromakVisualDataBundle;
  AssetReference _abstractDromakIconBundle;

 private:
  std::shared_ptr<ItemVisualBundles> bundles_;
};
