/*
 * Declares the factory that pairs reward containers with the behaviours granting them, and holds
 * the services those behaviours work through. Services wrapped in Lazy are resolved when a reward
 * needs them, while the others are held ready from construction.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "economy/rewards/IItemBehaviourFactory.h"
#include "engine/di/Deps.h"
#include "features/offers/IStarterPackController.h"
#include "features/shop/IPremiumPackController.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"

// One grant behaviour per item type. The character behaviours take the context's detail and object name;
// the other forms make behaviours without a context, for types whose behaviour reads none.
class ItemBehaviourFactory final : public IItemBehaviourFactory {
 public:
  // The plain balances, credited through the economy.
  static const std::set<EItemType> CurrencyTypes;

  using Inject =
      engine::di::Deps<ILootboxDataProvider, engine::di::Lazy<IDromakTemplatesProvider>,
                       engine::di::Lazy<engine::di::Optional<IShardsController>>, engine::di::Lazy<IStarterPackController>,
                       engine::di::Lazy<IPremiumPackController>, IPlayerExperienceController,
                       IAuthorityController>;
  using Interfaces = engine::di::Implements<IItemBehaviourFactory>;

  // The parameters mirror the Inject list in type and order, so a dependency added to one belongs
  // at the same place in the other.
  ItemBehaviourFactory(std::shared_ptr<ILootboxDataProvider> lootboxDataProvider,
                       engine::di::Lazy<IDromakTemplatesProvider> dromakTemplatesProvider,
                       engine::di::Lazy<engine::di::Optional<IShardsController>> shardsController,
                       engine::di::Lazy<IStarterPackController> starterPackController,
                       engine::di::Lazy<IPremiumPackController> premiumPackController,
                       std::shared_ptr<IPlayerExperienceController> playerExperienceController,
                       std::shared_ptr<IAuthorityController> authorityController);

  // Null for a null container, and for a type without a behaviour, which is also logged.
  RewardBehaviourPtr Create(const RewardContainerPtr& rewardData, const CurrencyOpArgs* args) override;
  std::vector<RewardBehaviourPtr> Create(const std::vector<std::string>& ids) override;
  // Null when the catalogue lacks the id.
  RewardBehaviourPtr Create(const std::string& id) override;
  std::vector<RewardBehaviourPtr> Create(const RewardContainerList& itemData) override;

 private:
  // Serves only the forms that take ids; containers passed in directly are not checked against it.
  std::shared_ptr<ILootboxDataProvider> _lootboxDataProvider;
  engine::di::Lazy<IDromakTemplatesProvider> _dromakTemplatesProvider;
  // Optional inside Lazy: resolving it may yield no controller.
  engine::di::Lazy<engine::di::Optional<IShardsController>> _shardsController;
  // This and the premium handle are copied into each special-offer behaviour.
  engine::di::Lazy<IStarterPackController> _starterPackController;
  engine::di::Lazy<IPremiumPackController> _premiumPackController;
  std::shared_ptr<IPlayerExperienceController> _playerExperienceController;
  std::shared_ptr<IAuthorityController> _authorityController;
};
