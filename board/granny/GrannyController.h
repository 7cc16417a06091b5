#pragma once

#include <cstdint>
#include <memory>

#include "board/granny/IGrannyController.h"
#include "config/IMiscInfoDataProvider.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/offers/EAdTarget.h"
#include "features/offers/IAdOfferController.h"
#include "startup/foundation/Initializables.h"
#include "ui/tutorial/ITutorialController.h"

// Pays the granny's seeds for her throw and presents them: the offer to multiply them for an ad when one
// can be made, else the plain reward popup.
class GrannyController final : public IGrannyController, public IInitializable {
 public:
  using Inject =
      engine::di::Deps<IMiscInfoDataProvider, engine::di::Lazy<IAdOfferController>,
                       engine::di::Lazy<IRewardController>, engine::di::Lazy<IRewardPopupController>,
                       engine::di::Lazy<ITutorialController>>;
  using Interfaces = engine::di::Implements<IGrannyController, IInitializable>;

  GrannyController(std::shared_ptr<IMiscInfoDataProvider> miscInfoDataProvider,
                   engine::di::Lazy<IAdOfferController> doubleRewardAdvertismentView,
                   engine::di::Lazy<IRewardController> rewardController,
                   engine::di::Lazy<IRewardPopupController> rewardPopupController,
                   engine::di::Lazy<ITutorialController> tutorialController);

  void Initialize() override {}

  // GrannySeedsPerEdge × (dieA + dieB) seeds, twice that on a double, granted at once and silently with
  // mechanic Map and detail Granny. Outside a tutorial the multiplier offer is tried first; when it is not
  // made (and always during a tutorial) the plain reward popup is started, unawaited.
  engine::Task<> OnRollDice(std::int32_t dieA, std::int32_t dieB) override;

 private:
  std::shared_ptr<IMiscInfoDataProvider> _miscInfoDataProvider;
  engine::di::Lazy<IAdOfferController> _doubleRewardAdvertismentView;
  EAdTarget _adTarget = EAdTarget::GrannyTileReward;
  engine::di::Lazy<IRewardController> _rewardController;
  engine::di::Lazy<IRewardPopupController> _rewardPopupController;
  engine::di::Lazy<ITutorialController> _tutorialController;
};
