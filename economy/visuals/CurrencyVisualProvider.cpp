/*
 * Makes currency records and finds event sprites, both from icon bundles obtained through a
 * BundleLoad. Each currency overload ends in Build, which waits for the bundle and then joins the
 * localized name, the amount text and the sized icons into one record. Requests made while the
 * bundle is still loading share that load, so a list of currencies does not load it once per item.
 */
#include "economy/visuals/CurrencyVisualProvider.h"

#include <fmt/format.h>

#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "engine/Log.h"
#include "engine/task/WhenAll.h"
#include "ui/items/ItemCommonVisualData.h"

CurrencyVisualProvider::CurrencyVisualProvider(AssetReference currencyIconBundleReference,
                                               std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                               std::shared_ptr<ILocalization> localizationProvider,
                                               std::shared_ptr<const ItemVisualBundles> bundles)
    : _localizationProvider(std::move(localizationProvider)),
      _bundle(std::move(currencyIconBundleReference), std::move(remoteAssetsManager), std::move(bundles),
              "CurrencyVisualProvider", "_currencyIconBundleReference") {}

std::string CurrencyVisualProvider::GetLocalizedName(EItemType type) const {
  return _localizationProvider->Get(MainCurrencyNameKey + engine::Enum::ToLowerString(type));
}

// Waits for the bundle before building anything, and gives null when there is none. A type without
// a preset still yields a record, with its name and amount but an empty icon map. The amount is
// taken by value so that it survives the wait, and the provider must outlive the task, since the
// name is looked up afterwards.
engine::Task<ICurrencyVisualProvider::VisualRef> CurrencyVisualProvider::Build(EItemType type,
                                                                               std::string amount) {
  engine::Task<std::shared_ptr<const CurrencyIconBundle>> load = _bundle.GetAsync();
  std::shared_ptr<const CurrencyIconBundle> bundle = co_await load;
  if (!bundle) {
    engine::Log::Error("CurrencyVisualProvider: failed to load CurrencyIconBundle.");
    co_return nullptr;
  }
  co_return std::make_shared<ItemCommonVisualData>(GetLocalizedName(type), std::move(amount),
                                                   bundle->GetCurrencyVisual(type), type);
}

engine::Task<ICurrencyVisualProvider::VisualRef> CurrencyVisualProvider::GetCurrencyViewData(
    std::shared_ptr<const RewardContainer> currencyReward) {
  // Checked here because the reward is dereferenced just below to fill Build's arguments; with a
  // CountMax of 10, for example, the record shows "10".
  if (!currencyReward) {
    engine::Log::Error(
        fmt::format("{0}: {1} must not be null.", "CurrencyVisualProvider", "RewardContainer"));
    return engine::Task<VisualRef>::FromResult(nullptr);
  }
  // The upper end of the count range is what a currency line shows.
  return Build(currencyReward->ItemType, std::to_string(currencyReward->CountMax));
}

engine::Task<ICurrencyVisualProvider::VisualRef> CurrencyVisualProvider::GetCurrencyViewData(
    EItemType currencyType, std::string amount) {
  return Build(currencyType, std::move(amount));
}

engine::Task<ICurrencyVisualProvider::VisualListRef> CurrencyVisualProvider::GetCurrencyViewData(
    std::vector<std::shared_ptr<const RewardContainer>> currencyItem) {
  std::vector<engine::Task<VisualRef>> started;
  started.reserve(currencyItem.size());
  // A null item does not fail the list: its call logs an error and contributes a null record, so
  // readers of the list must check its elements.
  for (auto& item : currencyItem) started.push_back(GetCurrencyViewData(std::move(item)));
  engine::Task<std::vector<VisualRef>> all = engine::WhenAll(std::move(started));
  std::vector<VisualRef> records = co_await all;
  co_return std::make_shared<const std::vector<VisualRef>>(std::move(records));
}

EventVisualProvider::EventVisualProvider(AssetReference eventIconBundleReference,
                                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                         std::shared_ptr<const ItemVisualBundles> bundles)
    : _bundle(std::move(eventIconBundleReference), std::move(remoteAssetsManager), std::move(bundles),
              "EventVisualProvider", "_eventIconBundleReference") {}

engine::Task<std::shared_ptr<engine::Sprite>> EventVisualProvider::GetEventSprite(std::string id) {
  engine::Task<std::shared_ptr<const EventIconBundle>> load = _bundle.GetAsync();
  std::shared_ptr<const EventIconBundle> bundle = co_await load;
  // Null has two sources here: a missing bundle, which is logged, and an id the bundle does not
  // hold, which is returned below without a log.
  if (!bundle) {
    engine::Log::Error("EventVisualProvider: failed to load EventIconBundle.");
    co_return nullptr;
  }
  co_return bundle->GetEventIcon(id);
}
