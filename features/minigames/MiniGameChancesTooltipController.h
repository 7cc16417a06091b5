#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/minigames/IMiniGameChancesTooltipController.h"
#include "startup/foundation/Initializables.h"

class IHudState;
class IRemoteAssetsManager;
class ITooltipController;
class IViewProvider;
class LotteryUIView;
namespace Thimbles_MiniGame {
class ThimbleBidGameChoiseView;
}

// Once the game is ready and the mini-games' content is loaded, binds the chances button of the scratch
// lottery to the lottery chances tooltip with the lottery's own odds, and the chances button of the bid
// thimbles to the thimble chances tooltip with the fixed odds 33 and 67. A missing view or button is left
// out; the other is still bound.
class MiniGameChancesTooltipController final : public IMiniGameChancesTooltipController,
                                               public IInitializable,
                                               public engine::IDisposable,
                                               public std::enable_shared_from_this<MiniGameChancesTooltipController> {
 public:
  static constexpr const char* ThimbleWinChance = "33";
  static constexpr const char* ThimbleLoseChance = "67";
  static constexpr const char* MiniGamesLabel = "feature_minigames";

  using Interfaces = engine::di::Implements<IMiniGameChancesTooltipController, IInitializable, engine::IDisposable>;
  using Inject = engine::di::Deps<ITooltipController, IViewProvider, engine::di::Optional<IRemoteAssetsManager>,
                                  engine::di::Optional<IHudState>>;

  MiniGameChancesTooltipController(std::shared_ptr<ITooltipController> tooltipController,
                                   std::shared_ptr<IViewProvider> viewProvider,
                                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                   std::shared_ptr<IHudState> hudState);
  ~MiniGameChancesTooltipController() override;

  // Starts the set-up and returns.
  void Initialize() override;
  void Hide() override;
  void Dispose() override;
  // Whether each button is bound, for the set-up's callers to tell.
  bool LotteryBound() const { return _lotteryBound; }
  bool ThimblesBound() const { return _thimblesBound; }

 private:
  static engine::Task<> SetUpAsync(std::weak_ptr<MiniGameChancesTooltipController> weak,
                                   engine::CancellationToken token);
  void BindLottery(LotteryUIView* view);
  void BindThimbles(Thimbles_MiniGame::ThimbleBidGameChoiseView* view);
  void ShowLotteryChances();
  void ShowThimbleChances();

  std::shared_ptr<ITooltipController> _tooltipController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  // Tells when the game is ready.
  std::shared_ptr<IHudState> _hudState;
  engine::Ref<LotteryUIView> _lotteryUIView;
  engine::Ref<Thimbles_MiniGame::ThimbleBidGameChoiseView> _thimbleBidGameChoiseView;
  bool _lotteryBound = false;
  bool _thimblesBound = false;
  engine::CancellationTokenSource _lifetime;
};
