#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/offers/ISpecialOfferDataProvider.h"

class ILootboxDataProvider;

// Looks a special offer up in the reward catalogue, read at the first look-up.
class SpecialOfferDataProvider final : public ISpecialOfferDataProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ILootboxDataProvider>>;
  using Interfaces = engine::di::Implements<ISpecialOfferDataProvider>;

  explicit SpecialOfferDataProvider(engine::di::Lazy<ILootboxDataProvider> lootboxes);

  std::shared_ptr<const RewardContainer> GetSpecialOfferInfo(ESpecialOfferType type) const override;

 private:
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
};
