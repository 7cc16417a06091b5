/*
 * Declares the providers that turn building, monetization and special-offer rewards into visuals.
 * Each one answers through tasks and receives its collaborators in the constructor, as listed in
 * its Inject alias. Collaborators wrapped in Lazy are only stored at construction; their value is
 * asked for when a request needs it.
 */
#pragma once

#include <memory>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "economy/visuals/IBuildingVisualProvider.h"
#include "ui/ICurrencyVisualProvider.h"
#include "engine/di/Deps.h"

class IMapVisualProvider;
class ILocalization;
struct SpecialOffersSo;

// Building visuals: the district banner of the building's icon id and a fixed name.
class BuildingVisualProvider final : public IBuildingVisualProvider {
 public:
  // The name given to each building visual, whatever the reward; it is shown text, not a
  // localization key.
  static constexpr const char* LocalizationNotImplemented = "Localization is not implemented";
  using Inject = engine::di::Deps<engine::di::Lazy<IMapVisualProvider>>;

  explicit BuildingVisualProvider(engine::di::Lazy<IMapVisualProvider> mapVisualProvider)
      : _mapVisualProvider(std::move(mapVisualProvider)) {}

  // Needs a non-null reward whose icon id is a complete decimal integer; otherwise it raises an
  // error instead of answering none.
  engine::Task<VisualRef> CreateViewData(RewardContainerRef reward) override;
  engine::Task<VisualListRef> CreateViewData(std::vector<RewardContainerRef> lootBoxItems) override;

 private:
  engine::di::Lazy<IMapVisualProvider> _mapVisualProvider;
};

// A placeholder: every call logs "NotImplementedException" and answers none.
class MonetizationVisualProvider final : public IMonetizationVisualProvider {
 public:
  using Inject = engine::di::Deps<ICurrencyVisualProvider>;

  explicit MonetizationVisualProvider(std::shared_ptr<ICurrencyVisualProvider> currencyVisualProvider)
      : _currencyVisualProvider(std::move(currencyVisualProvider)) {}

  // The reward is not looked at, so null is accepted, and the result is null for every input.
  engine::Task<VisualRef> CreateMonetizationViewData(RewardContainerRef reward) override;
  engine::Task<VisualListRef> CreateMonetizationViewData(
      std::vector<RewardContainerRef> lootBoxItems) override;

 private:
  std::shared_ptr<ICurrencyVisualProvider> _currencyVisualProvider;
};

// Special-offer visuals from the special-offer icon asset and the offer's localized name. Keeps nothing
// between calls: each call asks the assets manager for the icon again.
class SpecialOfferVisualProvider final : public ISpecialOfferVisualProvider {
 public:
  // The prefix of the name key; the offer type's name in lower case is appended to it.
  static constexpr const char* MainCurrencyNameKey = "Main/specialOffer.name.";
  using Inject = engine::di::Deps<engine::di::Lazy<SpecialOffersSo>, ILocalization, IRemoteAssetsManager>;

  SpecialOfferVisualProvider(engine::di::Lazy<SpecialOffersSo> specialOffersIconBundle,
                             std::shared_ptr<ILocalization> localizationProvider,
                             std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager)
      : _specialOffersIconBundle(std::move(specialOffersIconBundle)),
        _localizationProvider(std::move(localizationProvider)),
        _remoteAssetsManager(std::move(remoteAssetsManager)) {}

  // A null reward is logged and gives none, while a reward without payload raises an error. A
  // returned visual may have a null icon, so callers must check that separately.
  engine::Task<std::shared_ptr<const SpecialOfferVisual>> GetSpecialOfferViewData(
      RewardContainerRef specialOfferVisualReward) override;

 private:
  engine::di::Lazy<SpecialOffersSo> _specialOffersIconBundle;
  std::shared_ptr<ILocalization> _localizationProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
};
