/*
 * Declares the currency and event visual providers, each holding one BundleLoad that keeps its
 * bundle after the first successful load. Names are not kept: each currency record looks its name
 * up again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "economy/visuals/BundleLoad.h"
#include "economy/visuals/CurrencyIconBundle.h"
#include "ui/ICurrencyVisualProvider.h"
#include "ui/IEventVisualProvider.h"

class ILocalization;

// Currency records from the currency icon bundle, loaded once and shared by concurrent first callers.
class CurrencyVisualProvider final : public ICurrencyVisualProvider {
 public:
  // The prefix of the name key, followed by the item type's name in lower case.
  static constexpr const char* MainCurrencyNameKey = "Main/currency.name.";

  CurrencyVisualProvider(AssetReference currencyIconBundleReference,
                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                         std::shared_ptr<ILocalization> localizationProvider,
                         std::shared_ptr<const ItemVisualBundles> bundles);

  engine::Task<VisualRef> GetCurrencyViewData(std::shared_ptr<const RewardContainer> currencyReward) override;
  // The amount is shown exactly as passed, so the caller does any formatting.
  engine::Task<VisualRef> GetCurrencyViewData(EItemType currencyType, std::string amount) override;
  engine::Task<VisualListRef> GetCurrencyViewData(
      std::vector<std::shared_ptr<const RewardContainer>> currencyItem) override;

  // Gives the bundle from the same shared load that the records use, so asking here first spares a
  // later record the wait. It may answer none, and a load that raises passes its error on.
  engine::Task<std::shared_ptr<const CurrencyIconBundle>> GetCurrencyIconBundleAsync() const {
    return _bundle.GetAsync();
  }

 private:
  std::string GetLocalizedName(EItemType type) const;
  engine::Task<VisualRef> Build(EItemType type, std::string amount);

  std::shared_ptr<ILocalization> _localizationProvider;
  BundleLoad<CurrencyIconBundle> _bundle;
};

// Event pictures from the event icon bundle, loaded as the currency bundle is.
class EventVisualProvider final : public IEventVisualProvider {
 public:
  EventVisualProvider(AssetReference eventIconBundleReference,
                      std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                      std::shared_ptr<const ItemVisualBundles> bundles);

  engine::Task<std::shared_ptr<engine::Sprite>> GetEventSprite(std::string id) override;

 private:
  BundleLoad<EventIconBundle> _bundle;
};
