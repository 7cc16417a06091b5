/*
 * Runs the end of a fight as a chain of static coroutines that hold the controller weakly and lock
 * it again after their waits, so a pending wait doesn't keep it alive. OutFightTransition starts
 * the chain, an accepted end dialogue splits it in two, and the result sequence draws the popup.
 * HidePopup then closes the popup and raises the transition event. The parts share the fight copy,
 * the trophy, the _loaded flag that holds back closing, and the show number that tells an old
 * auto-close timer from the current one. LeaveFight skips the chain and applies the aftermath at
 * once.
 */
#include "fight/FightEndController.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "core/ItemRewardFactory.h"
#include "core/MEvent.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/liveops/pvp/IPvpVisuals.h"
#include "features/offers/IAdsController.h"
#include "features/offers/IOfferBattleConditionsStorage.h"
#include "fight/FightManager.h"
#include "fight/IFightAftermath.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightBoard.h"
#include "fight/IFightEndDialogue.h"
#include "fight/IFightRestartController.h"
#include "fight/IFightResultPopup.h"
#include "fight/QaTraceFight.h"
#include "player/IAuthorityController.h"
#include "ui/IBlockingUiState.h"
#include "ui/IHudState.h"

FightEndController::FightEndController(std::shared_ptr<IFightResultPopupProvider> viewProvider,
                                       std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                                       std::shared_ptr<IItemVisualProvider> currencyVisualProvider,
                                       std::shared_ptr<IFightRestartController> fightRestartController,
                                       std::shared_ptr<IOfferBattleConditionsStorage> battleConditionsStorage,
                                       std::shared_ptr<IAdsController> adsController,
                                       std::shared_ptr<IAuthorityController> authorityController,
                                       std::shared_ptr<IFightEndDialogue> dialogsController,
                                       std::shared_ptr<IBlockingUiState> blockingUiState,
                                       std::shared_ptr<IFightAftermath> aftermath,
                                       std::shared_ptr<IFightBoard> board, std::shared_ptr<IHudState> hudState,
                                       std::shared_ptr<IFightBeginController> intro)
    : _viewProvider(std::move(viewProvider)),
      _resultPopupVisualProvider(std::move(resultPopupVisualProvider)),
      _currencyVisualProvider(std::move(currencyVisualProvider)),
      _fightRestartController(std::move(fightRestartController)),
      _battleConditionsStorage(std::move(battleConditionsStorage)),
      _adsController(std::move(adsController)),
      _authorityController(std::move(authorityController)),
      _dialogsController(std::move(dialogsController)),
      _blockingUiState(std::move(blockingUiState)),
      _aftermath(std::move(aftermath)),
      _board(std::move(board)),
      _hudState(std::move(hudState)),
      _intro(std::move(intro)) {}

// Ends the waits bound to the token even when Dispose was not called.
FightEndController::~FightEndController() { _disposables.Cancel(); }

void FightEndController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this works only once a shared_ptr owns the controller, so this can't move into the
  // constructor.
  StartUpAsync(weak_from_this(), _disposables.Token()).Forget();
}

engine::Task<> FightEndController::StartUpAsync(Weak weak, engine::CancellationToken token) {
  std::shared_ptr<IHudState> hudState;
  // The wait captures the HUD state alone, so its condition can be tested without keeping the
  // controller alive.
  if (const auto self = weak.lock()) hudState = self->_hudState;
  if (hudState && !hudState->IsGameReady()) {
    engine::Task<bool> ready =
        engine::WaitUntil([hudState] { return hudState->IsGameReady(); }, token).SuppressCancellation();
    // True means the wait was cancelled, so nothing is loaded or bound.
    if (co_await ready) co_return;
  }
  engine::Task<IFightResultPopup*> ensure = EnsurePopupAsync(weak);
  IFightResultPopup* popup = co_await ensure;
  const auto self = weak.lock();
  if (popup && self) self->BindCloseEndButton();
}

// Returns the popup, loading it on first use; null when there is no provider, the load gives none
// or the controller is gone. The pointer is not owned here.
engine::Task<IFightResultPopup*> FightEndController::EnsurePopupAsync(Weak weak) {
  auto self = weak.lock();
  if (!self) co_return nullptr;
  if (self->_fightPopup) co_return self->_fightPopup;
  const std::shared_ptr<IFightResultPopupProvider> provider = self->_viewProvider;
  if (!provider) co_return nullptr;
  // The strong reference is dropped for the load and taken again after it, so the controller may
  // be destroyed meanwhile.
  self.reset();
  engine::Task<IFightResultPopup*> load = provider->GetAsync();
  IFightResultPopup* popup = co_await load;
  self = weak.lock();
  if (!self) co_return nullptr;
  // Two callers can both start a load before either finishes. The pointer stored first is kept and
  // returned to both.
  if (!self->_fightPopup) self->_fightPopup = popup;
  co_return self->_fightPopup;
}

void FightEndController::BindCloseEndButton() {
  if (!_fightPopup) return;
  engine::Event<>& clicked = _fightPopup->CloseEndClicked();
  // Binding again replaces the earlier handler, so one click closes the result once.
  clicked.UnsubscribeAll(this);
  // The kept popup may outlive this controller: a click then finds no one to close.
  clicked.Subscribe(this, [weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->HidePopup().Forget();
  });
}

// The blocking id and the flag are set before the coroutine starts, because its failure path
// completes the transition only while the flag is set. The fight and its details are copied into
// the coroutine, so the caller's objects need not outlive this call.
void FightEndController::OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) {
  if (_blockingUiState) _blockingUiState->SetOpen(FightResultBlockingId, true);
  _isResultShowing = true;
  RunTransitionAsync(weak_from_this(), fightData, fightDetails).Forget();
}

// The task is started and forgotten, so an exception is handled here instead of reaching a caller.
// Without this the blocking id would stay held after a failure.
engine::Task<> FightEndController::RunTransitionAsync(Weak weak, FightData fight,
                                                      Analytics::Data::FightDetails details) {
  std::exception_ptr failure;
  try {
    engine::Task<> transition = TransitionAsync(weak, std::move(fight), std::move(details));
    co_await transition;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  if (const auto self = weak.lock()) self->FailTransition(failure);
}

engine::Task<> FightEndController::TransitionAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details) {
  if (auto self = weak.lock(); self && self->_intro && self->_intro->IsIntroPlaying()) {
    // The enemy card's hold is cut short: the fight it announced is over. Hiding it would otherwise hide the
    // result drawn into the same popup, whose continue button then never shows.
    const std::shared_ptr<IFightBeginController> intro = self->_intro;
    const engine::CancellationToken token = self->_disposables.Token();
    // The wait below needs just the intro and the token, so the controller is let go first.
    self.reset();
    intro->HidePopup();
    engine::Task<bool> handedOver =
        engine::WaitUntil([intro] { return !intro->IsIntroPlaying(); }, token).SuppressCancellation();
    // A cancelled wait ends the transition here; Dispose has already released the result before it
    // cancels.
    if (co_await handedOver) co_return;
  }
  engine::Task<IFightResultPopup*> ensure = EnsurePopupAsync(weak);
  IFightResultPopup* popup = co_await ensure;
  auto self = weak.lock();
  if (!self) co_return;
  // Without a popup there is no button or timer to close the result, so the transition is
  // completed right here.
  if (!popup) {
    self->AfterFightWithoutResult(fight);
    self->CompleteTransition();
    co_return;
  }
  // The aftermath is later handed this member, not the coroutine's own copy, so it has to be set
  // before the result sequence runs.
  self->_fightData = fight;
  popup->HideButtons();
  // A result other than Victory takes the losing dialogue.
  const std::string& dialogueId =
      fight.result == EFightResult::Victory ? fight.dialogeEndWin : fight.dialogeEndLose;
  if (!dialogueId.empty() && self->_dialogsController) {
    // The callback carries its own copies, since this coroutine has ended by the time the dialogue
    // finishes. If Play returns false the result follows at once, and that is why the fight is
    // moved from only further down.
    std::function<void()> onFinished = [weak, fight, details] { FightOutAsync(weak, fight, details).Forget(); };
    if (self->_dialogsController->Play(dialogueId, std::move(onFinished))) co_return;
  }
  self.reset();
  engine::Task<> fightOut = FightOutAsync(weak, std::move(fight), std::move(details));
  co_await fightOut;
}

// Guards the result sequence separately, because after a dialogue it is started from the callback,
// with no RunTransitionAsync above it to catch a failure.
engine::Task<> FightEndController::FightOutAsync(Weak weak, FightData fight, Analytics::Data::FightDetails details) {
  std::exception_ptr failure;
  try {
    engine::Task<> sequence = ResultSequenceAsync(weak, std::move(fight), std::move(details));
    co_await sequence;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return;
  if (const auto self = weak.lock()) self->FailTransition(failure);
}

engine::Task<> FightEndController::ResultSequenceAsync(Weak weak, FightData fight,
                                                       Analytics::Data::FightDetails details) {
  const EFightResult result = fight.result;
  const bool victory = result == EFightResult::Victory;
  if (auto self = weak.lock()) {
    // Closing is held back from here until the aftermath has run, since HidePopupAsync waits for
    // this flag.
    self->_loaded = false;
  } else {
    co_return;
  }
  const EColorPreset color = victory ? EColorPreset::Positive : EColorPreset::Defeat;
  const char* lowerTitleKey = victory ? DromakiSuccessKey : DromakiFilureKey;

  engine::Task<IFightResultPopup*> ensure = EnsurePopupAsync(weak);
  IFightResultPopup* popup = co_await ensure;
  if (auto self = weak.lock(); self && !popup) {
    self->AfterFightWithoutResult(fight);
    self->CompleteTransition();
    co_return;
  }
  if (weak.expired()) co_return;

  // This pause is not bound to the cancellation token, so the controller is locked and tested
  // again after it.
  co_await engine::Delay(AftermathPauseSeconds, engine::TimeKind::Scaled);
  auto self = weak.lock();
  if (!self) co_return;

  // Cleared first, so a fight that earns nothing doesn't show the trophy of the one before.
  self->_trophyData.reset();
  if (self->_aftermath)
    self->_aftermath->OnAfterFight(self->_fightData, [weak](std::optional<TrophyData> trophy) {
      if (const auto owner = weak.lock()) {
        owner->_trophyData = std::move(trophy);
        owner->_loaded = true;
        QA_TRACE(QaTraceFight::Reward(owner->_trophyData ? &*owner->_trophyData : nullptr));
      }
    });
  // The board calls back before it returns; without a board, or one that never calls, the popup must still
  // be able to close.
  self->_loaded = true;
  if (self->_board) self->_board->DrawFight(false);

  // Asked after the aftermath, so the hero's tile is judged in the state the aftermath left it in.
  if (self->QualifiesForRestart(fight)) {
    const std::shared_ptr<IFightRestartController> restart = self->_fightRestartController;
    // The restart request may stay open for long; the local pointer keeps its service alive while
    // the controller is free to go.
    self.reset();
    engine::Task<bool> request = restart->RequestRestart();
    const bool restarted = co_await request;
    self = weak.lock();
    if (!self) co_return;
    if (restarted) {
      // The fight still happened: it is reported as any other, with the authority left as it was.
      self->ScheduleFightEnded(details);
      self->HidePopup().Forget();
      co_return;
    }
  }

  std::int32_t authority = 0;
  if (self->_authorityController) {
    // The power factor is the gang's power over the allies', so a gang of 300 against allies of
    // 200 gives 1.5, and no allied power gives 0. The change is applied before the popup opens, so
    // closing the popup early can't lose it.
    authority = self->_authorityController->GetFightAuthority(fight.PowerFactor(), result);
    self->_authorityController->AddAuthority(authority);
  }

  ItemCommonVisualDataList rewards;
  // The list stays empty without a trophy; the authority change is shown only along with one.
  if (self->_trophyData && self->_trophyData->hasTrophies() && self->_currencyVisualProvider) {
    const std::shared_ptr<IItemVisualProvider> visuals = self->_currencyVisualProvider;
    // Built while the controller is still locked, because it reads the trophy, whose presence was
    // just checked.
    std::vector<std::shared_ptr<const RewardContainer>> shown = self->RewardsShown(authority);
    self.reset();
    engine::Task<IItemVisualProvider::VisualListRef> made = visuals->CreateVisual(std::move(shown));
    const IItemVisualProvider::VisualListRef list = co_await made;
    // Visuals of another type than the popup's common one are left out of the list.
    for (const auto& visual : *list)
      if (auto common = std::dynamic_pointer_cast<const ItemCommonVisualData>(visual))
        rewards.push_back(std::move(common));
    self = weak.lock();
    if (!self) co_return;
  }

  if (fight.mobData.type == EFightType::Pvp) {
    // A PvP fight ends on its own panel, drawn before the result shows: both portraits, the winner and the
    // points won. Without PvP, or without the panel, the result goes on as any other.
    if (const std::shared_ptr<IPvpFightVisualProvider> pvp = LocatedService<IPvpFightVisualProvider>()) {
      self.reset();
      engine::Task<engine::GameObject*> stateView = popup->EndStateViewAsync();
      engine::GameObject* view = co_await stateView;
      engine::Task<bool> drawn = pvp->ShowEndAnimationAsync(view, fight);
      // The outcome is not used: the result popup follows whether or not the panel was drawn.
      co_await drawn;
      self = weak.lock();
      if (!self) co_return;
    }
  }

  ResultViewData viewData;
  if (self->_resultPopupVisualProvider)
    viewData = self->_resultPopupVisualProvider->CreateRewardViewData(color, DromakiKey, lowerTitleKey);
  self.reset();
  // The fight is passed on without a move because the boss check below still reads it.
  engine::Task<> show = popup->Show(fight, std::move(rewards), std::move(viewData));
  co_await show;
  self = weak.lock();
  if (!self) co_return;
  // A popup destroyed while it showed (the game quitting) ends its show: nothing is left to finish.
  if (self->_viewProvider && self->_viewProvider->Loaded() != popup) co_return;

  popup->ShowCloseEndButton();
  // Each show gets its own number. A timer started for show 4 finds 5 here once the next result is
  // up, and leaves that one open.
  self->_resultShowId += 1;
  AutoCloseAsync(weak, self->_resultShowId).Forget();
  // Reported once the popup has shown, without waiting for it to be closed.
  self->ScheduleFightEnded(details);

  if (victory && fight.mobData.type == EFightType::Bossfight) {
    if (self->_battleConditionsStorage) self->_battleConditionsStorage->SetAttemptsOnCurrentBoss(0);
    const std::vector<DromakCard>& mobsters = fight.mobData.mobsters;
    if (!mobsters.empty()) {
      // The first card with an id above the floor of 999 is the boss, and the first mobster stands
      // in when there is none: ids 12, 1003, 40 give 1003, while 12, 40 give 12.
      const DromakCard* boss = &mobsters.front();
      for (const DromakCard& card : mobsters)
        if (card.ID > BossCardIdFloor) {
          boss = &card;
          break;
        }
      PlayEvent_WinBoss event;
      event.result = result;
      event.bossId = boss->ID;
      MEvent::Trigger(event);
    }
  }
}

// Requires a trophy; the caller checks for it first.
std::vector<std::shared_ptr<const RewardContainer>> FightEndController::RewardsShown(std::int32_t authority) const {
  CurrencyContainer listed = _trophyData->money;
  const auto add = [&listed](EItemType type, std::int32_t amount) {
    // Adds to an amount already listed instead of replacing it. Money that holds 5 authority with
    // a change of -2 lists 3; with a change of -5 it comes to 0 and is skipped below. Negative
    // sums stay in the list.
    listed.Set(Currency(type, listed.dict.GetValueOrDefault(type).amount + amount));
  };
  add(EItemType::Authority, authority);
  add(EItemType::Goods, _trophyData->goodsCount);
  std::vector<std::shared_ptr<const RewardContainer>> rewards;
  for (const auto& [type, currency] : listed.dict) {
    if (currency.amount == 0) continue;
    // Goods need the id of the goods as well as the amount, so they are built apart from the
    // currencies.
    if (type == EItemType::Goods)
      rewards.push_back(ItemRewardFactory::CreateGoods(_trophyData->goodsID, currency.amount));
    else
      rewards.push_back(ItemRewardFactory::CreateCurrency(type, currency.amount));
  }
  return rewards;
}

// Tests whether a lost fight may be offered again: the hero must stand on a trade tile not yet
// captured, the fight must be of a fitting type, and a reward ad must be ready.
bool FightEndController::QualifiesForRestart(const FightData& fight) const {
  if (fight.result != EFightResult::Defeat || !_fightRestartController || !_board) return false;
  const std::optional<FightHeroTile> tile = _board->HeroTile();
  if (!tile || tile->type != ETileType::Trade || tile->state == ETileState::Captured) return false;
  // The offer is a kiosk's: another fight while the hero stands there (the boss, a PvP or PvP-defence
  // fight, a raid's) was not fought over that kiosk and ends on its own result.
  switch (fight.mobData.type) {
    case EFightType::Bossfight:
    case EFightType::Pvp:
    case EFightType::PvpDefence:
    case EFightType::Raid:
      return false;
    // The list above names the exceptions, so a fight type added later qualifies unless it is put
    // there.
    default:
      break;
  }
  // Tested last, so the offer isn't made without an ad to show for it.
  return _adsController && _adsController->IsLoaded(AdType::Reward);
}

// The delay runs in unscaled time, so a slowed or paused game clock doesn't hold the popup open.
engine::Task<> FightEndController::AutoCloseAsync(Weak weak, std::int32_t showId) {
  co_await engine::Delay(ResultAutoCloseSeconds, engine::TimeKind::Unscaled);
  const auto self = weak.lock();
  if (!self || showId != self->_resultShowId || !self->_isResultShowing) co_return;
  // The button counts as the sign that this result is still waiting to be closed. A popup being
  // hidden, or one still drawing the next result, has it off.
  if (!self->_fightPopup || !self->_fightPopup->IsCloseEndButtonActiveAndEnabled()) co_return;
  self->HidePopup().Forget();
}

engine::Task<> FightEndController::HidePopup() { return HidePopupAsync(weak_from_this()); }

// The common way out for the continue button, the auto-close and an accepted restart.
engine::Task<> FightEndController::HidePopupAsync(Weak weak) {
  std::exception_ptr failure;
  try {
    engine::Task<IFightResultPopup*> ensure = EnsurePopupAsync(weak);
    IFightResultPopup* popup = co_await ensure;
    if (popup) {
      popup->HideCloseEndButton();
      const std::function<bool()> loaded = [weak] {
        // Counts as loaded once the controller is gone; the wait below has no cancellation token
        // and would otherwise not end.
        const auto self = weak.lock();
        return !self || self->_loaded;
      };
      if (!loaded()) {
        engine::Task<> wait = engine::WaitUntil(loaded);
        co_await wait;
      }
      if (const auto self = weak.lock()) {
        // The hide is not awaited, so listeners are told while the popup may still be closing. The
        // result is released after they have run, so during the event IsResultShowing still
        // reports it.
        popup->Hide().Forget();
        self->_onFightTransitionEnded.Raise();
      }
    }
  } catch (...) {
    failure = std::current_exception();
  }
  // Reached after a failure too, so the blocking id is freed before the exception goes on to
  // whoever awaits this task.
  if (const auto self = weak.lock()) self->ReleaseResult();
  if (failure) std::rethrow_exception(failure);
}

// Ends a fight with no dialogue, popup or authority change, and doesn't take the blocking id. The
// transition event is raised before this returns, while the report waits for the next frame, so
// listeners hear of the transition first.
void FightEndController::LeaveFight(FightData& fightData) {
  _fightData = fightData;
  AfterFightWithoutResult(_fightData);
  // Without a running fight manager the report carries default details.
  const Analytics::Data::FightDetails details =
      FightManager::inst ? FightManager::inst->CreateFightDetails() : Analytics::Data::FightDetails{};
  ScheduleFightEnded(details);
  _onFightTransitionEnded.Raise();
}

void FightEndController::AfterFightWithoutResult(const FightData& fight) {
  // No callback is given, so a trophy from this aftermath is not recorded here.
  if (_aftermath) _aftermath->OnAfterFight(fight, nullptr);
  if (_board) _board->DrawFight(false);
}

void FightEndController::ScheduleFightEnded(const Analytics::Data::FightDetails& details) {
  RaiseFightEndedNextFrame(weak_from_this(), details, _disposables.Token()).Forget();
}

// Takes the details by value, as the caller's object may be gone a frame later. Disposal during
// that frame drops the report.
engine::Task<> FightEndController::RaiseFightEndedNextFrame(Weak weak, Analytics::Data::FightDetails details,
                                                            engine::CancellationToken token) {
  engine::Task<bool> frame = engine::NextFrame(token).SuppressCancellation();
  if (co_await frame) co_return;
  if (const auto self = weak.lock()) self->_onFightEnded.Raise(details);
}

void FightEndController::FailTransition(std::exception_ptr failure) {
  engine::Log::Exception(failure);
  // A failure of the completion itself (a throwing listener) has released the result already.
  if (!_isResultShowing) return;
  // A listener that throws is logged here and goes no further; the result is released by then,
  // because CompleteTransition does that before it rethrows.
  try {
    CompleteTransition();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
}

void FightEndController::CompleteTransition() {
  std::exception_ptr failure;
  // A throwing listener must not keep the blocking id held, so its exception is put aside until
  // the release is done.
  try {
    _onFightTransitionEnded.Raise();
  } catch (...) {
    failure = std::current_exception();
  }
  ReleaseResult();
  if (failure) std::rethrow_exception(failure);
}

// Also called by Dispose with no result in progress, so it has to stay harmless when repeated.
void FightEndController::ReleaseResult() {
  _isResultShowing = false;
  if (_blockingUiState) _blockingUiState->SetOpen(FightResultBlockingId, false);
}

void FightEndController::Dispose() {
  // Released before the cancellation, because a coroutine whose wait is cancelled returns without
  // releasing anything.
  ReleaseResult();
  _onFightEnded.Clear();
  _disposables.Cancel();
}
