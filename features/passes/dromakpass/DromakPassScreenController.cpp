/*
 * Connects the pass's logic to its HUD button and its screen: it starts them, redraws them after
 * changes and passes clicks back. Start-up waits for the game, the player data and the HUD, brings
 * the button to life, then loads the view and marks the screen ready; an opening asked for earlier
 * waits for that mark. Progress, level-ups and claims lead to a full redraw, while quest and
 * unlock events refresh the button, and quests the tab marks too. Handlers and waits hold a plain
 * this, so Dispose must unsubscribe or cancel them before the object goes away.
 */
#include "features/passes/dromakpass/DromakPassScreenController.h"

#include <exception>
#include <functional>

#include <fmt/format.h>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Graphic.h"
#include "features/passes/PassScreenStart.h"
#include "features/passes/dromakpass/IDromakPassController.h"
#include "features/passes/dromakpass/IDromakPassHud.h"
#include "features/passes/dromakpass/IDromakPassQuests.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "features/passes/dromakpass/ui/DromakPassClaimAllButton.h"
#include "features/passes/dromakpass/ui/DromakPassInfiniteRewardView.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "features/passes/dromakpass/ui/DromakPassScreenView.h"
#include "goals/IQuestScreenController.h"
#include "startup/foundation/IPlatformController.h"
#include "ui/IHudState.h"
#include "ui/IModalPopupController.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/tutorial/ITooltipController.h"

DromakPassScreenController::DromakPassScreenController(
    std::shared_ptr<IDromakPassController> dromakPassController, std::shared_ptr<IViewProvider> viewProvider,
    std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<IDemandLoader> demandLoader,
    engine::di::Lazy<IHudState> game, engine::di::Lazy<IPlatformController> userData,
    engine::di::Lazy<IDromakPassHud> hud, engine::di::Lazy<IModalPopupController> modalPopupController,
    engine::di::Lazy<IDromakPassStorage> dromakPassStorage,
    engine::di::Lazy<INotEnoughPopupController> notEnoughPopupController,
    engine::di::Lazy<ITooltipController> tooltipController, engine::di::Lazy<ILocalization> localizationProvider,
    engine::di::Optional<sdk::store::IPaymentChannel> prices, engine::di::Lazy<IDromakPassQuests> quests,
    engine::di::Lazy<IDromakPassOfferPopups> offers)
    : _dromakPassController(std::move(dromakPassController)),
      _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _demandLoader(std::move(demandLoader)),
      _game(std::move(game)),
      _userAuthenticationController(std::move(userData)),
      _hud(std::move(hud)),
      _modalPopupController(std::move(modalPopupController)),
      _dromakPassStorage(std::move(dromakPassStorage)),
      _notEnoughPopupController(std::move(notEnoughPopupController)),
      _tooltipController(std::move(tooltipController)),
      _localizationProvider(std::move(localizationProvider)),
      _prices(std::move(prices)),
      _quests(std::move(quests)),
      _offers(std::move(offers)) {}

// An explicit Dispose may have come earlier; the second run then returns at once.
DromakPassScreenController::~DromakPassScreenController() { Dispose(); }

void DromakPassScreenController::Initialize() {
  if (_started) return;
  _started = true;
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> DromakPassScreenController::InitializeAsync(engine::CancellationToken token) {
  try {
    engine::Task<> ready =
        pass_screen_start::WaitForGameAndPlayerData(_game.Value(), _userAuthenticationController.Value(), token);
    co_await ready;
    std::shared_ptr<IDromakPassHud> hud = _hud.Value();
    // A null HUD makes this false at every check, so the wait then ends only by cancellation.
    std::function<bool()> hudExists = [hud] { return hud && hud->HudExists(); };
    engine::Wait waitHud = engine::WaitUntil(hudExists, token);
    co_await waitHud;
  } catch (const engine::OperationCanceled&) {
    co_return;
  }
  // The pass may have been disposed during the waits above; subscribing after that would leave
  // handlers that Dispose no longer removes.
  if (_isDisposed) co_return;

  // Comes before the first button update, which asks this controller about the season, the unlock
  // and claimable rewards.
  _dromakPassController->Initialize();
  SubscribeToDromakPassButton();
  SubscribeToQuestsUpdates(token);
  SubscribeToUnlockConditionEvents();
  SubscribeToQuestScreenClose(token);
  // Draws the button before the view is loaded, so the HUD does not have to wait for the screen's
  // assets.
  UpdateDromakPassButton(_dromakPassController->CanClaimReward());

  std::function<bool()> disposed = [this] { return _isDisposed; };
  engine::Task<DromakPassScreenView*> view = pass_screen_start::LoadScreenView<DromakPassScreenView>(
      _remoteAssetsManager, _viewProvider, DromakPassLabel, disposed, token);
  _screenView = co_await view;
  if (_isDisposed || !_screenView) co_return;

  _screenView->ApplyClosedState();
  SubscribeViewBindings();
  try {
    engine::Task<> delayed = InitializeDelayed();
    co_await delayed;
  } catch (const std::exception& error) {
    // The screen still opens with what was set up so far.
    engine::Log::Error(fmt::format("[DromakPassScreenController] The screen's start failed: {0}", error.what()));
  }
  if (_isDisposed) co_return;
  UpdateDromakPassScreen();
  // The loader in OpenDromakPassScreen asks for this mark. It is set after a caught
  // InitializeDelayed failure too, but not after an early return above.
  _passReadiness.MarkReady();
}

engine::Task<> DromakPassScreenController::InitializeDelayed() {
  engine::Task<> building = _screenView->Initialize(
      [this](std::pair<std::int32_t, std::int32_t> position) { ClaimReward(position); },
      _dromakPassController->GetDromakPassLines());
  co_await building;
  // The view may be gone after the wait, so it is tested again before the bonus visual is asked
  // for.
  if (_isDisposed || !_screenView) co_return;
  engine::Task<> bonus = _screenView->LoadInfiniteRewardVisual(_dromakPassController->GetInfiniteRewardId());
  co_await bonus;
}

void DromakPassScreenController::SubscribeToDromakPassButton() {
  if (const auto hud = _hud.Value())
    if (ObservedButton* button = hud->PassButton()) {
      button->SetInteractable(true);
      button->BindClick([this] { OpenDromakPassScreen(); }, _disposable);
    }
  // These two tokens are kept outside _disposable, so Dispose has to unsubscribe them itself.
  _progressToken = _dromakPassController->OnProgressChanged().Subscribe([this] { UpdateDromakPassScreen(); });
  _levelUpToken = _dromakPassController->OnLevelUp().Subscribe([this] { UpdateDromakPassScreen(); });
}

void DromakPassScreenController::SubscribeToQuestsUpdates(engine::CancellationToken token) {
  std::shared_ptr<IDromakPassQuests> quests = _quests.Value();
  if (!quests) return;
  // The quests' keeper may come later than the pass: it is looked for each frame until it is there.
  const auto subscribe = [this, quests] {
    if (_isDisposed || _heardQuests) return;
    // Doubles as the guard against a second subscription. The button is redrawn below because
    // HasUnclaimedQuests could only answer false until this was set.
    _heardQuests = quests;
    _questsToken = quests->OnQuestsUpdated().Subscribe([this] { OnDailiesUpdated(); });
    UpdateDromakPassButton(_dromakPassController->CanClaimReward());
  };
  if (quests->Exists()) {
    subscribe();
    return;
  }
  // The lambda captures nothing and takes its state as parameters: a coroutine copies those into
  // its frame, while captures would die with the temporary lambda at the end of this statement.
  // The callback still holds a plain this, so it relies on Dispose cancelling the token.
  [](std::shared_ptr<IDromakPassQuests> kept, std::function<void()> then, engine::CancellationToken cancel) -> engine::Task<> {
    try {
      std::function<bool()> exists = [kept] { return kept->Exists(); };
      engine::Wait waiting = engine::WaitUntil(exists, cancel);
      co_await waiting;
      then();
    } catch (const engine::OperationCanceled&) {
    }
  }(quests, subscribe, token).Forget();
}

// Touches only the tab marks and the button and leaves the reward lines alone, so it costs less
// than a full redraw.
void DromakPassScreenController::OnDailiesUpdated() {
  if (_isDisposed) return;
  const bool unclaimedQuests = HasUnclaimedQuests();
  const bool claimable = _dromakPassController->CanClaimReward();
  if (_screenView) _screenView->UpdateTabNotifications(claimable, unclaimedQuests);
  UpdateDromakPassButton(claimable);
}

void DromakPassScreenController::SubscribeToUnlockConditionEvents() {
  // Tells Dispose to remove the three handlers below; a new event type added here needs its
  // Unsubscribe there as well.
  _busSubscribed = true;
  MEvent::Subscribe<PlayEvent_QuestComplete>(this, [this](const PlayEvent_QuestComplete&) { CheckAndUpdateUnlockState(); });
  MEvent::Subscribe<PlayEvent_ReachLevel>(this, [this](const PlayEvent_ReachLevel&) { CheckAndUpdateUnlockState(); });
  MEvent::Subscribe<PlayEvent_ReachMap>(this, [this](const PlayEvent_ReachMap&) { CheckAndUpdateUnlockState(); });
}

void DromakPassScreenController::SubscribeToQuestScreenClose(engine::CancellationToken token) {
  std::shared_ptr<IDromakPassHud> hud = _hud.Value();
  if (!hud) return;
  const auto subscribe = [this, hud] {
    if (_isDisposed || _questScreenController) return;
    _questScreenController = hud->QuestScreen();
    if (!_questScreenController) return;
    // Kept so Dispose can ask whether this HUD still shows the screen that was subscribed to.
    _questScreenHud = hud;
    _questScreenToken =
        _questScreenController->OnEvent().Subscribe([this](const ScreenEvent& event) { OnQuestScreenEvent(event); });
  };
  if (hud->QuestScreen()) {
    subscribe();
    return;
  }
  [](std::shared_ptr<IDromakPassHud> kept, std::function<void()> then, engine::CancellationToken cancel) -> engine::Task<> {
    try {
      // HudExists comes first, so this wait does not ask for the quest screen while the HUD is
      // absent.
      std::function<bool()> exists = [kept] { return kept->HudExists() && kept->QuestScreen(); };
      engine::Wait waiting = engine::WaitUntil(exists, cancel);
      co_await waiting;
      then();
    } catch (const engine::OperationCanceled&) {
    }
  }(hud, subscribe, token).Forget();
}

void DromakPassScreenController::OnQuestScreenEvent(const ScreenEvent& event) {
  // The button's unlock state is read again once the quest screen has closed; its other events are
  // ignored.
  if (event.type == ScreenEventType::AfterClose) CheckAndUpdateUnlockState();
}

void DromakPassScreenController::CheckAndUpdateUnlockState() {
  if (_isDisposed) return;
  // No unlock flag is passed: UpdateDromakPassButton asks the controller for it on each call.
  UpdateDromakPassButton(_dromakPassController->CanClaimReward());
}

void DromakPassScreenController::SubscribeViewBindings() {
  // Must not be null: InitializeAsync tests _screenView shortly before calling this. The panel and
  // its bonus view, in contrast, may be absent.
  DromakPassScreenView* view = _screenView.get();
  _disposable.Add(view->CloseButtonClicked().Subscribe([this] { CloseDromakPassScreen(); }));
  _disposable.Add(view->PremiumButtonClicked().Subscribe([this] { OnPremiumClicked(); }));
  if (DromakPassPanelView* panel = view->Panel()) {
    _disposable.Add(panel->ClaimAllButtonClicked().Subscribe([this] { ClaimAllRewards(); }));
    _disposable.Add(panel->BuyLevelButtonClicked().Subscribe([this] { ShowBuyLevelConfirmation(); }));
    if (DromakPassInfiniteRewardView* bonus = panel->InfiniteRewardView())
      _disposable.Add(bonus->OnClaimClicked().Subscribe([this] { ClaimInfiniteRewards(); }));
  }
  // Unscaled time keeps the countdown ticking once a second, whatever the game's time scale.
  _disposable.Add(engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled)
                      .Subscribe([this](const std::int64_t&) {
                        // Only a shown screen counts down: the board's idle frames do no season lookups.
                        if (_screenView && _screenView->IsOpen()) UpdateSeasonTimer();
                      }));
  if (view->InfoButton) _infoToken = view->InfoButton->Clicked.Subscribe([this] { OnInfoButtonClicked(); });
}

void DromakPassScreenController::OnInfoButtonClicked() {
  if (const auto tooltips = _tooltipController.Value()) tooltips->Show(EPlaceHolder::BattlePassInfo, "");
}

bool DromakPassScreenController::HasUnclaimedQuests() const {
  // False until the quests' keeper has been found and subscribed to.
  return _heardQuests && _heardQuests->HasUnclaimedQuests();
}

// The loader gets two callbacks, one that tells whether the screen is ready and one that opens it,
// so the opening may come well after the click.
void DromakPassScreenController::OpenDromakPassScreen() {
  if (_isDisposed) return;
  // Before the start-up is done the loader waits, under its cover, until the screen is ready.
  _demandLoader
      ->EnsureReadyAndOpenAsync({DromakPassLabel}, [this] { return _passReadiness.IsReady(); },
                                [this] { OpenLoaded(); })
      .Forget();
}

void DromakPassScreenController::OpenLoaded() {
  // Tested again because the view may have gone, or the pass been disposed, while the loader
  // waited.
  if (_isDisposed || !_screenView) return;
  const std::vector<BattlePassLineModel> lines = _dromakPassController->GetDromakPassLines();
  if (lines.empty()) {
    engine::Log::Error(
        "[DromakPass] Экран не открыт: у текущего сезона нет линий наград. Проверь сезон и RewardsGroupID в "
        "конфигах DromakPassRewards.");
    return;
  }
  _screenView->OpenDromakPassScreen(lines, _dromakPassController->Progress(), _dromakPassController->CurrentLevel(),
                                    _dromakPassController->HasRegularPass(), HasUnclaimedQuests());
  // Fills in what the opening call does not carry, such as the bonus reward and the level price.
  // The timer is set right after, or it would stay stale until the next one-second tick.
  UpdateDromakPassScreen();
  UpdateSeasonTimer();
}

void DromakPassScreenController::UpdateDromakPassScreen() {
  if (_isDisposed) return;
  // Read once and shared by the button, the claim-all control and the tabs, so they agree within
  // one redraw.
  const bool claimable = _dromakPassController->CanClaimReward();
  UpdateDromakPassButton(claimable);
  // The button above is already updated, so progress made before the view is loaded still shows on
  // the HUD.
  if (!_screenView) return;
  const std::vector<BattlePassLineModel> lines = _dromakPassController->GetDromakPassLines();
  const std::int32_t progress = _dromakPassController->Progress();
  const std::int32_t level = _dromakPassController->CurrentLevel();
  _screenView->UpdateView(lines, progress, level, _dromakPassController->HasRegularPass(),
                          _dromakPassController->HasPremiumPass());
  _screenView->UpdateInfiniteReward(_dromakPassController->GetInfiniteRewardCount(),
                                    _dromakPassController->GetClaimedInfiniteRewardsCount(),
                                    _dromakPassController->GetInfiniteRewardProgress(),
                                    _dromakPassController->GetInfiniteRewardRequired(), lines, progress, level);
  _screenView->UpdateClaimAllButtonState(claimable);
  if (DromakPassPanelView* panel = _screenView->Panel())
    if (DromakPassClaimAllButton* claimAll = panel->ClaimAllButton()) {
      if (claimable)
        claimAll->Activate();
      else
        claimAll->Deactivate();
    }
  // Passed for the controller to fill; when it reports that no level can be bought, the view gets
  // false and 0, whatever this holds.
  std::int32_t cost = 0;
  if (_dromakPassController->TryGetBuyLevelCost(cost))
    _screenView->UpdateBuyLevelButton(true, cost);
  else
    _screenView->UpdateBuyLevelButton(false, 0);
  _screenView->UpdateTabNotifications(claimable, HasUnclaimedQuests());
}

void DromakPassScreenController::UpdateSeasonTimer() {
  if (_screenView) _screenView->UpdateSeasonTimer(_dromakPassController->GetTimeUntilSeasonEnd());
}

void DromakPassScreenController::UpdateDromakPassButton(bool canClaimReward) {
  const auto hud = _hud.Value();
  ObservedButton* button = hud ? hud->PassButton() : nullptr;
  // Covers a missing HUD as well, so hud is used without a test below.
  if (!button) return;
  // Without an active season the badge is off even with a reward to claim. With a season and the
  // pass unlocked, no claimable reward, no unclaimed quest and 2 infinite rewards, it is lit.
  const bool visible = _dromakPassController->HasActiveSeason() && _dromakPassController->IsUnlocked();
  button->SetActive(visible);
  // Reached on every redraw of a visible button; the stored flag is what limits the event.
  if (visible) PlayButtonFirstShowEvent();
  // The pass's level is worked out from its lines only when nothing cheaper already lights the badge: the
  // button is redrawn at every tile the hero passes.
  if (engine::GameObject* badge = hud->PassNotification())
    badge->SetActive(visible && (canClaimReward || HasUnclaimedQuests() ||
                                 _dromakPassController->GetInfiniteRewardCount() > 0));
  UpdateDromakPassButtonColor();
}

void DromakPassScreenController::PlayButtonFirstShowEvent() {
  const auto storage = _dromakPassStorage.Value();
  if (!storage || storage->WasButtonFirstShown()) return;
  // Stored before the event, so a listener that causes another redraw does not trigger it again.
  storage->SetWasButtonFirstShown(true);
  MEvent::Trigger(PlayEvent_BattlePassHUDButtonFirstShow());
}

void DromakPassScreenController::UpdateDromakPassButtonColor() {
  const auto hud = _hud.Value();
  engine::ui::Image* background = hud ? hud->PassButtonBackground() : nullptr;
  // A background implies a HUD, so the colour getters below need no further test.
  if (!background) return;
  background->SetColor(_dromakPassController->HasPremiumPass() ? hud->PassButtonPremiumColor()
                                                                : hud->PassButtonNormalColor());
}

void DromakPassScreenController::CloseDromakPassScreen() {
  // Runs even without a view, and before the screen closes, so that offers and the modal popup do
  // not outlast it.
  CloseAllPopupsAndTooltips();
  if (_screenView) _screenView->CloseDromakPassScreen();
}

void DromakPassScreenController::CloseAllPopupsAndTooltips() {
  if (const auto offers = _offers.Value()) offers->HideOffers();
  if (const auto modal = _modalPopupController.Value()) modal->ForceClose();
}

void DromakPassScreenController::ClaimReward(std::pair<std::int32_t, std::int32_t> position) {
  // The redraw does not depend on the result, so a refused claim also brings the screen back in
  // line with the controller.
  _dromakPassController->TryClaimReward(position);
  UpdateDromakPassScreen();
}

void DromakPassScreenController::ClaimAllRewards() {
  _dromakPassController->ClaimAllRewards();
  UpdateDromakPassScreen();
}

void DromakPassScreenController::ClaimInfiniteRewards() {
  _dromakPassController->ClaimInfiniteRewards();
  UpdateDromakPassScreen();
}

void DromakPassScreenController::Dispose() {
  if (_isDisposed) return;
  // Set before the cancellation, so a handler that runs while the rest is torn down finds it and
  // returns.
  _isDisposed = true;
  _cts.Cancel();
  _disposable.Dispose();
  if (_progressToken) _dromakPassController->OnProgressChanged().Unsubscribe(_progressToken);
  if (_levelUpToken) _dromakPassController->OnLevelUp().Unsubscribe(_levelUpToken);
  _progressToken = _levelUpToken = 0;
  // The view may be gone by now, and its button with it; then there is nothing to unsubscribe
  // from.
  if (_screenView && _screenView->InfoButton && _infoToken) _screenView->InfoButton->Clicked.Unsubscribe(_infoToken);
  if (_heardQuests && _questsToken) _heardQuests->OnQuestsUpdated().Unsubscribe(_questsToken);
  // The quest screen lives with the board's HUD, which may be gone before the pass: it is left only while the
  // HUD still shows that same screen.
  if (_questScreenController && _questScreenToken && _questScreenHud &&
      _questScreenHud->QuestScreen() == _questScreenController)
    _questScreenController->OnEvent().Unsubscribe(_questScreenToken);
  _questScreenController = nullptr;
  _questScreenHud.reset();
  _questsToken = _questScreenToken = _infoToken = 0;
  // Set only once start-up got as far as the bus; a start cancelled earlier has no handlers to
  // remove.
  if (_busSubscribed) {
    MEvent::Unsubscribe<PlayEvent_QuestComplete>(this);
    MEvent::Unsubscribe<PlayEvent_ReachLevel>(this);
    MEvent::Unsubscribe<PlayEvent_ReachMap>(this);
    _busSubscribed = false;
  }
}
