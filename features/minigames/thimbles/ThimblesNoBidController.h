#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/thimbles/ThimblesControllerBase.h"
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

// The free thimbles game: three prizes of the ThimblesFree table are hidden under the cups in a random
// order, the cups are shuffled, and the prize under the picked cup is the attempt's result (always a win).
class ThimblesNoBidController final : public ThimblesControllerBase, public IInitializable {
 public:
  using Inject = engine::di::Deps<IThimblesMinigameDataProvider, IThimblesViewAdapter,
                                  engine::di::Lazy<ILootboxDataProvider>, IThimblesGameStorage, IMinigameDialogues,
                                  IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameController, IInitializable, engine::IDisposable>;

  static constexpr std::size_t kPrizes = 3;

  ThimblesNoBidController(std::shared_ptr<IThimblesMinigameDataProvider> data,
                          std::shared_ptr<IThimblesViewAdapter> views, engine::di::Lazy<ILootboxDataProvider> lootboxes,
                          std::shared_ptr<IThimblesGameStorage> storage, std::shared_ptr<IMinigameDialogues> dialogues,
                          std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMinigameBoard> board);

  ~ThimblesNoBidController() override;
  EMinigameType Minigame() const override { return EMinigameType::ThimblesNoBid; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override;
  void Open() override;
  void RestartGame() override;
  void Close() override;
  void Initialize() override;

  engine::Task<> OpenAsync();
  const Models::ThimblesFreeGameModel& Model() const { return _model; }
  // The order 0, 1, 2 sorted by a random non-negative key each, equal keys keeping their order.
  static std::vector<std::int32_t> Shuffle(const std::vector<std::int32_t>& order, std::int32_t seed);

 private:
  bool ViewsPresent() const override;
  void TakeViews() override;
  engine::Task<> RunAttempt(engine::CancellationToken token, std::vector<std::shared_ptr<const RewardContainer>> rewards);

  std::shared_ptr<IThimblesMinigameDataProvider> _data;
  engine::di::Lazy<ILootboxDataProvider> _lootboxes;

  INoBidGameView* _gameView = nullptr;
  Models::ThimblesFreeGameModel _model;
  std::vector<std::int32_t> _rewardOrder{0, 1, 2};
};

}  // namespace Thimbles_MiniGame
