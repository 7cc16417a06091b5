/*
 * Offers the products of the injected pass providers as one catalogue, either by id or as a whole.
 */
#pragma once

#include "engine/di/Deps.h"
#include "features/passes/IBattlePassDataProvider.h"
#include "features/passes/IBattlePassShopItemsController.h"

class BattlePassShopItemsController final : public IBattlePassShopItemsController {
 public:
  using Inject = engine::di::Deps<engine::di::List<IBattlePassDataProvider>>;
  using Interfaces = engine::di::Implements<IBattlePassShopItemsController>;

  explicit BattlePassShopItemsController(engine::di::List<IBattlePassDataProvider> providers)
      : _providers(std::move(providers)) {}

  /* An empty id gives nullopt without asking a provider, as does an id that matches no product. */
  std::optional<ShopData> GetBattlePassData(const std::string& id) override;
  /* Keeps provider order and does not remove duplicates. */
  std::vector<ShopData> GetAvailableBattlePassItems() override;

 private:
  engine::di::List<IBattlePassDataProvider> _providers;
};
