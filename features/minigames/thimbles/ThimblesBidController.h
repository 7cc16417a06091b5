#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EItemType.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "features/minigames/thimbles/ThimblesControllerBase.h"
#include "features/minigames/thimbles/ThimblesEnums.h"
#include "features/minigames/thimbles/ThimblesGameModels.h"
#include "startup/foundation/Initializables.h"

class IMinigameBoard;
class IMinigameDialogues;
class IRemoteAssetsManager;

namespace Thimbles_MiniGame {

class IThimblesGameStorage;
class IThimblesGameView;
class IThimblesMinigameDataProvider;
class IThimblesViewAdapter;
class ThimbleBidGameChoiseView;

// The thimbles game for a stake: the player picks a currency and a size, follows the ball and picks a cup;
// a hit pays the stake times the multiplier, a miss takes as much. The signed amount is the attempt's
// result, paid by the hub.
class ThimblesBidController final : public ThimblesControllerBase, public IConfigRequiredInitializer {
 public:
  using Inject = engine::di::Deps<IThimblesMinigameDataProvider, IThimblesViewAdapter, IThimblesGameStorage,
                                  IMinigameDialogues, IRemoteAssetsManager, IMinigameBoard>;
  using Interfaces = engine::di::Implements<IMinigameController, IConfigRequiredInitializer, engine::IDisposable>;
  using BalanceReader = std::function<std::int32_t(EItemType)>;

  static constexpr const char* NoMoneyDialogueId = "thimbles_noMoney";

  ThimblesBidController(std::shared_ptr<IThimblesMinigameDataProvider> data, std::shared_ptr<IThimblesViewAdapter> views,
                        std::shared_ptr<IThimblesGameStorage> storage, std::shared_ptr<IMinigameDialogues> dialogues,
                        std::shared_ptr<IRemoteAssetsManager> assets, std::shared_ptr<IMinigameBoard> board);

  ~ThimblesBidController() override;
  EMinigameType Minigame() const override { return EMinigameType::ThimblesBid; }
  void Setup(const std::string& language, const MinigamesDetails& details, const std::string& loseText) override;
  void Open() override;
  void RestartGame() override;
  void Close() override;
  void Initialize() override;

  engine::Task<> OpenAsync();
  // The stake of each size for the currency: its share of the balance, truncated; 0 for a size without
  // a row.
  std::vector<std::int32_t> GetBids(const std::vector<Enums::EBidSize>& sizes, Enums::EBidType type) const;
  const Models::ThimblesBidGameModel& Model() const { return _model; }
  // Where balances are read; the economy's by default.
  void SetBalanceReader(BalanceReader reader) { _balanceOf = std::move(reader); }

  // The views the developer commands play an attempt through; each none until loaded.
  ThimbleBidGameChoiseView* ChoiceView() const;
  IThimblesGameView* GameView() const { return _gameView; }
  ThimblesMainUiView* MainUiView() const;

  // The item type of the same name; none for a currency that has none.
  static std::optional<EItemType> ItemTypeOf(Enums::EBidType type);

 private:
  bool ViewsPresent() const override;
  void TakeViews() override;
  engine::Task<> InitializeAsync();
  engine::Task<> RunAttempt(engine::CancellationToken token);
  void InitializeBidCounters(const std::vector<Enums::EBidType>& types);
  engine::Task<> WaitForExitDialog(engine::CancellationToken token);
  std::int32_t Balance(EItemType type) const;

  std::shared_ptr<IThimblesMinigameDataProvider> _data;
  BalanceReader _balanceOf;

  IThimblesGameView* _gameView = nullptr;
  engine::Ref<ThimbleBidGameChoiseView> _choiceView;
  Models::ThimblesBidGameModel _model;
};

}  // namespace Thimbles_MiniGame
