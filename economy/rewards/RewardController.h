/*
 * Declares the service that grants rewards, expands them and announces each successful claim
 * through one event. Its claims differ in how the rewards are named, by container or by id, singly
 * or as a list. The silent flag governs only the popup, not the grant or the event.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IItemBehaviourFactory.h"
#include "economy/rewards/ILootboxController.h"
#include "economy/rewards/IRandomDromakRewardController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"

class RewardController final : public IRewardController {
 public:
  using Inject =
      engine::di::Deps<engine::di::Lazy<IRewardPopupController>, engine::di::Lazy<IItemBehaviourFactory>,
                       engine::di::Lazy<ILootboxController>, engine::di::Lazy<ILootboxDataProvider>,
                       engine::di::Lazy<IRandomDromakRewardController>,
                       engine::di::Lazy<IRandomDromakShardsRewardController>>;
  using Interfaces = engine::di::Implements<IRewardController>;

  RewardController(engine::di::Lazy<IRewardPopupController> rewardPopupController,
                   engine::di::Lazy<IItemBehaviourFactory> itemBehaviourFactory,
                   engine::di::Lazy<ILootboxController> lootboxController,
                   engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                   engine::di::Lazy<IRandomDromakRewardController> randomDromakRewardController,
                   engine::di::Lazy<IRandomDromakShardsRewardController> randomDromakShardsRewardController);

  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return _rewardReceived; }
  bool IsContainsReward(const std::string& id) override;
  // The result is not null, even if nothing was granted. A non-null multipleArgs gives contexts by
  // position in the draw, and the same list serves every lootbox and random character expansion of
  // the claim.
  RewardNodePtr Claim(const RewardContainerPtr& rewardData, const CurrencyOpArgs& currencyOpArgs,
                      const std::vector<CurrencyOpArgs>* multipleArgs, bool silent) override;
  // Returns one node per entry in input order, skipped entries included.
  RewardNodeList Claim(const RewardContainerList& rewardData,
                       const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) override;
  // All ids are looked up before the first reward is granted.
  RewardNodeList Claim(const std::vector<std::string>& rewardData,
                       const std::vector<CurrencyOpArgs>& currencyOpArgs, bool silent) override;
  // Takes no list for drawn contents, so their contexts are derived from currencyOpArgs.
  RewardNodePtr Claim(const std::string& rewardId, const CurrencyOpArgs& currencyOpArgs,
                      bool silent) override;

 private:
  // Starts the presentation; a failure inside it is logged and stays there.
  void ShowResult(RewardNodePtr root);
  static engine::Task<> ShowResultAsync(std::shared_ptr<IRewardPopupController> popup, RewardNodePtr root);

  // Raised with the claimed container after its whole tree is granted; an absent or unavailable
  // reward does not raise it.
  engine::Event<const RewardContainerPtr&> _rewardReceived;
  engine::di::Lazy<IRewardPopupController> _rewardPopupController;
  engine::di::Lazy<IItemBehaviourFactory> _itemBehaviourFactory;
  engine::di::Lazy<ILootboxController> _lootboxController;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  engine::di::Lazy<IRandomDromakRewardController> _randomDromakRewardController;
  engine::di::Lazy<IRandomDromakShardsRewardController> _randomDromakShardsRewardController;
};
