#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameController.h"
#include "features/minigames/lottery/LotteryTicketData.h"
#include "startup/foundation/Initializables.h"

class ErasableTicketView;
class ILootboxDataProvider;
class ILotteryDataProvider;
class ILotteryStorage;
class IMinigameBoard;
class IMinigameHubController;
class IRemoteAssetsManager;
class IViewProvider;
class LotteryLocationView;
class LotteryModel;
class LotteryWheelView;

// The scratch lottery: the player turns the wheel and pulls a ticket, which only chooses its artwork. The
// outcome is drawn at the pull by current weights (the drawn row falls back to its base weight, every
// other row grows by its increment), the game is settled through the hub at once, and scratching the
// cover only reveals the result.
class LotteryController final : public IMinigameController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IViewProvider, LotteryModel, ILotteryDataProvider, ILotteryStorage,
                                  engine::di::Lazy<ILootboxDataProvider>, engine::di::Lazy<IMinigameHubController>,
                                  IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<engine::IDisposable, IInitializable, IMinigameController>;

  static constexpr const char* ContentLabel = "feature_minigames";
  static constexpr int WallpapersCount = 100;

  LotteryController(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<LotteryModel> model,
                    std::shared_ptr<ILotteryDataProvider> data, std::shared_ptr<ILotteryStorage> storage,
                    engine::di::Lazy<ILootboxDataProvider> lootboxes, engine::di::Lazy<IMinigameHubController> hub,
                    std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMinigameBoard> board);
  ~LotteryController() override;

  engine::rx::Observable<EMinigameType> Begun() override { return _begun.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> Leaved() override { return _leaved.AsObservable(); }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return _ended.AsObservable(); }
  EMinigameType Minigame() const override { return EMinigameType::Lottery; }
  void Open() override;
  void RestartGame() override { Open(); }
  void Close() override;
  std::optional<RewardNodeList> AlreadyDepositedPrize() const override { return _alreadyDepositedPrize; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override;

  void Initialize() override;
  void Dispose() override;

  // The weighted draw over the model's rows; none, with its error logged, when nothing can be drawn.
  std::optional<LotteryTicketData> RollTicket() const;
  // The drawn row back at its base weight, every other row grown by its increment, saved as a whole.
  void SaveWeights(const LotteryTicketData& drawn);
  // A row's weight for the next draw: its saved weight, else its base weight, never below 0.
  float CurrentWeight(const LotteryTicketData& row) const;

  engine::Task<> EnsureViewsLoadedAsync();
  bool ViewsLoaded() const { return _location && _wheel && _erasable; }
  engine::Task<> OpenAsync();
  engine::Task<> OnWheelTicketSelectedAsync(std::int32_t ticketNumber);
  engine::Task<> EndGameAsync();

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<> LoadViews();
  void HideLottery();
  void Settle();

  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<LotteryModel> _model;
  std::shared_ptr<ILotteryDataProvider> _data;
  std::shared_ptr<ILotteryStorage> _storage;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  engine::di::Lazy<IMinigameHubController> _hub;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMinigameBoard> _board;

  engine::Ref<LotteryLocationView> _location;
  engine::Ref<LotteryWheelView> _wheel;
  engine::Ref<ErasableTicketView> _erasable;
  std::optional<engine::Task<>> _viewLoad;
  MinigamesDetails _details;
  std::optional<RewardNodeList> _alreadyDepositedPrize;
  engine::rx::Subject<EMinigameType> _begun;
  engine::rx::Subject<engine::rx::Unit> _leaved;
  engine::rx::Subject<MinigameEndedEventData> _ended;
  engine::CancellationTokenSource _cts;
  bool _disposed = false;
};
