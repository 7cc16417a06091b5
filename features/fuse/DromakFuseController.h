#pragma once

#include <cstdint>
#include <memory>

#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/fuse/DromakFuseSelection.h"
#include "ui/IModalPopupController.h"


// Fusion in count mode: a card's surplus copies are its count minus one, and the result is one whole
// character drawn among the friendly templates of the target rarity. The draw comes before anything is paid
// or consumed, and after the payment question the selection is checked against the roster again, so an
// exchange that cannot end in a character, or whose copies went meanwhile, costs nothing.
class DromakFuseController final : public DromakFuseSelection {
 public:
  static constexpr const char* LogName = "DromakFuseController";

  using Inject = engine::di::Deps<IDromakFuseDataProvider, IDromakTemplatesProvider, IRewardController,
                                  engine::di::Optional<IUniversalConditionsController>, IDromaksController,
                                  IDromaksStorage, engine::di::Optional<IModalPopupController>,
                                  engine::di::Lazy<engine::di::Optional<IBoardHud>>>;
  using Interfaces = engine::di::Implements<IDromakFuseController>;

  DromakFuseController(std::shared_ptr<IDromakFuseDataProvider> data,
                       std::shared_ptr<IDromakTemplatesProvider> templates,
                       std::shared_ptr<IRewardController> rewards,
                       std::shared_ptr<IUniversalConditionsController> conditions,
                       std::shared_ptr<IDromaksController> dromaks, std::shared_ptr<IDromaksStorage> storage,
                       std::shared_ptr<IModalPopupController> modal,
                       engine::di::Lazy<engine::di::Optional<IBoardHud>> hud);

  // max(0, count - 1): one copy of every character stays with the player.
  std::int32_t GetAvailableCardCount(const DromakCard& card) override;
  engine::Task<> ProcessExchange() override;

 private:
  // Every selected count is still within the roster's surplus copies.
  bool SelectedCopiesStillOwned();
  void ConsumeSelectedCopies();

  std::shared_ptr<IDromakTemplatesProvider> _templates;
  std::shared_ptr<IRewardController> _rewards;
  std::shared_ptr<IDromaksStorage> _storage;
};
