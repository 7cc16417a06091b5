/*
 * Draws the contents of a lootbox and announces the opening to subscribers, looking up both boxes
 * and entries through one shared data provider.
 */
#pragma once

#include <memory>

#include "economy/rewards/ILootboxController.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Deps.h"

class LootboxController final : public ILootboxController {
 public:
  using Inject = engine::di::Deps<ILootboxDataProvider>;
  using Interfaces = engine::di::Implements<ILootboxController>;

  explicit LootboxController(std::shared_ptr<ILootboxDataProvider> lootboxDataProvider);

  std::optional<RewardContainerList> OpenLootbox(const std::string& lootboxId, EMechanicName mechanic,
                                                 EMechanicDetail detail) override;
  std::optional<RewardContainerList> OpenLootbox(const RewardContainer& lootboxData, EMechanicName mechanic,
                                                 EMechanicDetail detail, bool fireEvent) override;
  /* Returns the member itself, so the reference is valid only while this controller lives;
     LootboxEventController holds a shared_ptr to the controller for that reason. */
  engine::Event<const Analytics::Data::LootboxDetails&>& OnLootboxOpened() override {
    return onLootboxOpened_;
  }

 private:
  std::shared_ptr<ILootboxDataProvider> _lootboxDataProvider;
  engine::Event<const Analytics::Data::LootboxDetails&> onLootboxOpened_;
};
