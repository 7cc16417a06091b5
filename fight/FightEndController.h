#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "fight/FightData.h"
#include "fight/IFightEndController.h"
#include "fight/TrophyData.h"
#include "platform/AnalyticsDetails.h"
#include "startup/foundation/Initializables.h"

// The services of the injection, complete here, since the container names them by type.
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "features/offers/IAdsController.h"
#include "features/offers/IOfferBattleConditionsStorage.h"
#include "fight/IFightAftermath.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightBoard.h"
#include "fight/IFightEndDialogue.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightResultPopup.h"
#include "player/IAuthorityController.h"
#include "ui/IBlockingUiState.h"
#include "ui/IHudState.h"
struct RewardContainer;

// Turns a finished fight into the board again: the end dialogue, a pause, the board's aftermath with the
// trophy, the restart offer after a lost kiosk fight, the authority change, the result popup with the
// rewards (closed by its continue button or after three seconds), the fight's report and a won boss.
// While a result is in progress the blocking id "fight_result" is held; any failure still releases it. A fight
// that ends inside its intro (a tester's win with no end delay) first lets the intro hand over, since the
// encounter and the result show in the one fight popup.
// Main thread only.
class FightEndController final : public IFightEndController,
                                 public IInitializable,
                                 public engine::IDisposable,
                                 public std::enable_shared_from_this<FightEndController> {
 public:
  static constexpr const char* DromakiKey = "Main/title.fight.dromaks";
  static constexpr const char* DromakiSuccessKey = "Main/title.fight.dromaks.success";
  static constexpr const char* DromakiFilureKey = "Main/title.fight.dromaks.failure";
  static constexpr const char* FightResultBlockingId = "fight_result";
  // Unscaled seconds.
  static constexpr double ResultAutoCloseSeconds = 3;
  // Scaled seconds between the end dialogue and the board's aftermath.
  static constexpr double AftermathPauseSeconds = 1.0;
  // A mobster whose card id is above this is the boss card of the gang.
  static constexpr std::int32_t BossCardIdFloor = 999;

  using Interfaces = engine::di::Implements<IFightEndController, IInitializable, engine::IDisposable>;
  using Inject = engine::di::Deps<
      engine::di::Optional<IFightResultPopupProvider>, engine::di::Optional<IRewardPopupDetails>,
      engine::di::Optional<IItemVisualProvider>, engine::di::Optional<IFightRestartController>,
      engine::di::Optional<IOfferBattleConditionsStorage>, engine::di::Optional<IAdsController>,
      engine::di::Optional<IAuthorityController>, engine::di::Optional<IFightEndDialogue>,
      engine::di::Optional<IBlockingUiState>, engine::di::Optional<IFightAftermath>, engine::di::Optional<IFightBoard>,
      engine::di::Optional<IHudState>, engine::di::Optional<IFightBeginController>>;

  FightEndController(std::shared_ptr<IFightResultPopupProvider> viewProvider,
                     std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                     std::shared_ptr<IItemVisualProvider> currencyVisualProvider,
                     std::shared_ptr<IFightRestartController> fightRestartController,
                     std::shared_ptr<IOfferBattleConditionsStorage> battleConditionsStorage,
                     std::shared_ptr<IAdsController> adsController,
                     std::shared_ptr<IAuthorityController> authorityController,
                     std::shared_ptr<IFightEndDialogue> dialogsController,
                     std::shared_ptr<IBlockingUiState> blockingUiState,
                     std::shared_ptr<IFightAftermath> aftermath, std::shared_ptr<IFightBoard> board,
                     std::shared_ptr<IHudState> hudState, std::shared_ptr<IFightBeginController> intro = nullptr);
  ~FightEndController() override;

  engine::Event<>& OnFightTransitionEnded() override { return _onFightTransitionEnded; }
  engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() override { return _onFightEnded; }
  bool IsResultShowing() const override { return _isResultShowing; }

  // Once the game is up, loads the popup and binds its continue button; returns at once.
  void Initialize() override;
  void Dispose() override;
  void OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) override;
  void LeaveFight(FightData& fightData) override;
  engine::Task<> HidePopup() override;

  // The trophy the board delivered for the current fight; none when it earned none.
  const std::optional<TrophyData>& Trophy() const { return _trophyData; }

 private:
  using Weak = std::weak_ptr<FightEndController>;
  static engine::Task<> StartUpAsync(Weak weak, engine::CancellationToken token);
  static engine::Task<IFightResultPopup*> EnsurePopupAsync(Weak weak);
  static engine::Task<> RunTransitionAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details);
  static engine::Task<> TransitionAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details);
  static engine::Task<> FightOutAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details);
  static engine::Task<> ResultSequenceAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details);
  static engine::Task<> AutoCloseAsync(Weak weak, std::int32_t showId);
  static engine::Task<> HidePopupAsync(Weak weak);
  static engine::Task<> RaiseFightEndedNextFrame(Weak weak, Analytics::Data::FightDetails details,
                                                 engine::CancellationToken token);

  // The board's aftermath without a trophy to wait for, then the HUD back on the board.
  void AfterFightWithoutResult(const FightData& fight);
  bool QualifiesForRestart(const FightData& fight) const;
  // What the result popup lists: the trophy's money with the authority change and the goods, without
  // zero entries. Built on a copy, so the trophy the board credits keeps only what it pays.
  std::vector<std::shared_ptr<const RewardContainer>> RewardsShown(std::int32_t authority) const;
  // Logs the failure of a result and completes its transition, unless it was released on the way.
  void FailTransition(std::exception_ptr failure);
  void CompleteTransition();
  void ReleaseResult();
  void ScheduleFightEnded(const Analytics::Data::FightDetails& details);
  void BindCloseEndButton();

  std::shared_ptr<IFightResultPopupProvider> _viewProvider;
  std::shared_ptr<IRewardPopupDetails> _resultPopupVisualProvider;
  std::shared_ptr<IItemVisualProvider> _currencyVisualProvider;
  std::shared_ptr<IFightRestartController> _fightRestartController;
  std::shared_ptr<IOfferBattleConditionsStorage> _battleConditionsStorage;
  std::shared_ptr<IAdsController> _adsController;
  std::shared_ptr<IAuthorityController> _authorityController;
  std::shared_ptr<IFightEndDialogue> _dialogsController;
  std::shared_ptr<IBlockingUiState> _blockingUiState;
  std::shared_ptr<IFightAftermath> _aftermath;
  std::shared_ptr<IFightBoard> _board;
  std::shared_ptr<IHudState> _hudState;
  std::shared_ptr<IFightBeginController> _intro;

  engine::Event<> _onFightTransitionEnded;
  engine::Event<const Analytics::Data::FightDetails&> _onFightEnded;
  bool _isResultShowing = false;
  IFightResultPopup* _fightPopup = nullptr;
  std::optional<TrophyData> _trophyData;
  FightData _fightData;
  bool _loaded = false;
  std::int32_t _resultShowId = 0;
  // Cancels the next-frame reports and the start-up wait at disposal.
  engine::CancellationTokenSource _disposables;
};
