#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/IMinigameController.h"
#include "features/minigames/thimbles/ThimblesGameModels.h"
#include "startup/foundation/Initializables.h"

class ILootboxDataProvider;
struct RewardContainer;
class IMinigameBoard;
class IMinigameDialogues;
class IRemoteAssetsManager;

namespace Thimbles_MiniGame {

class INoBidGameView;
class IThimblesGameStorage;
class IThimblesMinigameDataProvider;
class IThimblesViewAdapter;
class ThimblesMainUiView;

// The free thimbles game: three prizes of the ThimblesFree table are hidden under the cups in a random
// order, the cups are shuffled, and the prize under the picked cup is the attempt's result (always a win).
class ThimblesNoBidController final : public IMinigameController, public IInitializable, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IThimblesMinigameDataProvider, IThimblesViewAdapter,
                                  engine::di::Lazy<ILootboxDataProvider>, IThimblesGameStorage, IMinigameDialogues,
                                  IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameController, IInitializable, engine::IDisposable>;

  static constexpr const char* ContentLabel = "feature_minigames";
  static constexpr const char* StartDialogueId = "thimbles_start";
  static constexpr std::size_t kPrizes = 3;

  ThimblesNoBidController(std::shared_ptr<IThimblesMinigameDataProvider> data,
                          std::shared_ptr<IThimblesViewAdapter> views, engine::di::Lazy<ILootboxDataProvider> lootboxes,
                          std::shared_ptr<IThimblesGameStorage> storage, std::shared_ptr<IMinigameDialogues> dialogues,
                          std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMinigameBoard> board);
  ~ThimblesNoBidController() override;

  engine::rx::Observable<EMinigameType> Begun() override { return _begun.AsObservable(); }
  engine::rx::Observable<engine::rx::Unit> Leaved() override { return _leaved.AsObservable(); }
  engine::rx::Observable<MinigameEndedEventData> Ended() override { return _ended.AsObservable(); }
  EMinigameType Minigame() const override { return EMinigameType::ThimblesNoBid; }
  std::optional<RewardNodeList> AlreadyDepositedPrize() const override { return std::nullopt; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override;
  void Open() override;
  void RestartGame() override;
  void Close() override;
  void Initialize() override;
  void Dispose() override;

  engine::Task<> OpenAsync();
  engine::Task<> EnsureViewsLoadedAsync();
  const Models::ThimblesFreeGameModel& Model() const { return _model; }
  // The order 0, 1, 2 sorted by a random non-negative key each, equal keys keeping their order.
  static std::vector<std::int32_t> Shuffle(const std::vector<std::int32_t>& order, std::int32_t seed);

 private:
  bool ViewsPresent() const;
  engine::Task<> InitializeAsync();
  engine::Task<> RunAttempt(engine::CancellationToken token, std::vector<std::shared_ptr<const RewardContainer>> rewards);
  engine::Task<> WaitForStartDialog(engine::CancellationToken token);

  std::shared_ptr<IThimblesMinigameDataProvider> _data;
  std::shared_ptr<IThimblesViewAdapter> _views;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;
  std::shared_ptr<IThimblesGameStorage> _storage;
  std::shared_ptr<IMinigameDialogues> _dialogues;
  std::shared_ptr<IRemoteAssetsManager> _assets;
  std::shared_ptr<IMinigameBoard> _board;

  INoBidGameView* _gameView = nullptr;
  engine::Ref<ThimblesMainUiView> _mainUiView;
  Models::ThimblesFreeGameModel _model;
  std::vector<std::int32_t> _rewardOrder{0, 1, 2};
  engine::rx::Subject<EMinigameType> _begun;
  engine::rx::Subject<MinigameEndedEventData> _ended;
  engine::rx::Subject<engine::rx::Unit> _leaved;
  std::shared_ptr<engine::CancellationTokenSource> _cts = std::make_shared<engine::CancellationTokenSource>();
  engine::CancellationTokenSource _lifetime;
  MinigamesDetails _details;
  bool _inDialogue = false;
  bool _disposed = false;
};

}  // namespace Thimbles_MiniGame
