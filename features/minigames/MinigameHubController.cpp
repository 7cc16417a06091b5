/*
 * Runs mini-game attempts from menu or request to reward. Initialize starts two independent
 * chains: one loads the menu and canvas, subscribes to the games and sets _isReady; the other
 * places the HUD widget. An open request goes through the demand loader, with _isReady as its
 * readiness test, to OpenLoaded, which sets _active; OnEnded needs that pointer and OnLeave clears
 * it. A ticket is only checked at the start and is taken when the attempt ends. Dispose stops both
 * chains through _disposed and the token.
 */
#include "features/minigames/MinigameHubController.h"

#include <exception>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "board/IBoardHud.h"
#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "core/DeviceLanguage.h"
#include "core/ILocalization.h"
#include "core/MEvent.h"
#include "core/RetryBackoff.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/rx/Sources.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/minigames/IMiniGamesDataProvider.h"
#include "features/minigames/IMiniGamesMenuView.h"
#include "features/minigames/IMinigameBoard.h"
#include "features/minigames/IMinigameHubViews.h"
#include "features/minigames/IMinigameTicketsController.h"
#include "features/minigames/ILocationFocusController.h"
#include "ui/IHudState.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace {

constexpr const char* kHubName = "MinigameHubController";

// The granted tree as the result shows it: the root first, then every node below it in draw order.
void Presentation(const RewardNodePtr& node, RewardNodeList& into) {
  // A null root leaves the list empty. For a root A with children B and C, where B has a child D,
  // the list becomes A, B, D, C.
  if (!node) return;
  into.push_back(node);
  for (const RewardNodePtr& child : node->Children()) Presentation(child, into);
}

}  // namespace

MinigameHubController::MinigameHubController(
    std::shared_ptr<IMinigameTicketsController> tickets, std::shared_ptr<IMinigameHubViews> views,
    engine::di::Lazy<IRewardPopupDetails> popupDetails, engine::di::Lazy<IRewardController> rewardController,
    engine::di::Lazy<engine::di::List<IMinigameController>> minigames, std::shared_ptr<IWidgetSlotsController> widgetSlots,
    std::shared_ptr<IMiniGamesDataProvider> data, std::shared_ptr<ILocalization> localization,
    std::shared_ptr<ILocationFocusController> focus, std::shared_ptr<IRemoteAssetsManager> assets,
    std::shared_ptr<IDemandLoader> demandLoader, std::shared_ptr<IHudState> hudState,
    engine::di::Lazy<IBoardHud> boardHud, std::shared_ptr<IMinigameBoard> board)
    : _tickets(std::move(tickets)),
      _views(std::move(views)),
      _popupDetails(std::move(popupDetails)),
      _rewardController(std::move(rewardController)),
      _widgetSlots(std::move(widgetSlots)),
      _data(std::move(data)),
      _localization(std::move(localization)),
      _focus(std::move(focus)),
      _assets(std::move(assets)),
      _demandLoader(std::move(demandLoader)),
      _hudState(std::move(hudState)),
      _boardHud(std::move(boardHud)),
      _board(std::move(board)) {
  // The lazy list is resolved right here. Null entries are dropped, so later loops can use the
  // stored games without a check.
  for (const auto& game : minigames.Value()) {
    if (!game) continue;
    _minigames.push_back(game);
    _connectedTypes.push_back(game->Minigame());
  }
}

MinigameHubController::~MinigameHubController() {
  Dispose();
}

std::vector<std::string> MinigameHubController::Labels() const {
  return {MenuContentLabel, ResultContentLabel};
}

void MinigameHubController::Initialize() {
  InitializeAsync(_cts.Token()).Forget();
}

engine::Task<> MinigameHubController::InitializeAsync(engine::CancellationToken token) {
  // Started first and not awaited, so the widget does not wait for the board or the menu load.
  DelayedHudPartAsync(token).Forget();
  std::function<bool()> gameReady = [this] { return _board && _board->HasGame() && _board->IsGameReady(); };
  engine::Wait waitGame = engine::WaitUntil(gameReady, token);
  co_await waitGame;
  if (_assets) {
    // Only the menu group is awaited here; the demand loader gets both labels when something is
    // opened.
    engine::Task<> waitGroup = _assets->WaitForGroupAsync(MenuContentLabel);
    co_await waitGroup;
  }
  // Dispose can run while this coroutine is suspended, so the flag is read again before members
  // are touched.
  if (_disposed) co_return;
  std::function<bool()> disposed = [this] { return _disposed; };
  std::function<engine::Task<IMiniGamesMenuView*>()> loadMenu = [this] { return LoadMenuAttemptAsync(); };
  engine::Task<IMiniGamesMenuView*> menu = RetryBackoff::UntilNotNull<IMiniGamesMenuView*>(
      std::move(loadMenu), RetryBackoff::BackgroundMaxDelaySeconds, disposed, token);
  _menu = co_await menu;
  _menuLife = dynamic_cast<engine::Component*>(_menu);
  // Noted while the cast result is fresh: later an empty _menuLife alone could not tell a
  // destroyed component from a menu that never was one.
  _menuIsComponent = static_cast<bool>(_menuLife);
  if (_disposed || !_menu) co_return;
  std::function<engine::Task<std::shared_ptr<const void>>()> loadCanvas = [this] { return LoadCanvasAttemptAsync(); };
  engine::Task<std::shared_ptr<const void>> canvas = RetryBackoff::UntilNotNull<std::shared_ptr<const void>>(
      std::move(loadCanvas), RetryBackoff::BackgroundMaxDelaySeconds, disposed, token);
  co_await canvas;
  if (_disposed) co_return;
  // The handlers are attached only after both loads succeeded. Their lambdas capture this, so the
  // handles are kept for Dispose to detach them.
  for (const auto& game : _minigames) {
    _subscriptions.push_back(game->Begun().Subscribe([this](const EMinigameType& type) { OnBegun(type); }));
    _subscriptions.push_back(game->Ended().Subscribe([this](const MinigameEndedEventData& record) { OnEnded(record); }));
    _subscriptions.push_back(game->Leaved().Subscribe([this] { OnLeave(); }));
  }
  _subscriptions.push_back(_menu->OnMiniGameSelected().Subscribe([this](const EMinigameType& type) { OnMenuSelected(type); }));
  // Set last, because the demand loader's test reads it: once true, the menu, the canvas and the
  // subscriptions are in place.
  _isReady = true;
}

engine::Task<IMiniGamesMenuView*> MinigameHubController::LoadMenuAttemptAsync() {
  // A menu already held is returned without a second load.
  if (_menu) co_return _menu;
  engine::Task<IMiniGamesMenuView*> load = _views->LoadMenuView();
  IMiniGamesMenuView* menu = co_await load;
  co_return menu;
}

engine::Task<std::shared_ptr<const void>> MinigameHubController::LoadCanvasAttemptAsync() {
  engine::Task<bool> load = _views->LoadWheelCanvas();
  const bool loaded = co_await load;
  // The retry helper judges by null, so the flag becomes a pointer: the sentinel for true, null
  // for a failed attempt.
  co_return loaded ? RetryBackoff::SuccessSentinel() : nullptr;
}

engine::Task<> MinigameHubController::DelayedHudPartAsync(engine::CancellationToken token) {
  std::function<bool()> hudExists = [this] { return _hudState && _hudState->HudExists(); };
  engine::Wait waitHud = engine::WaitUntil(hudExists, token);
  co_await waitHud;
  if (_disposed) co_return;
  // The assignment inside the condition is intended: it stores the event and subscribes only if
  // there is one. Dispose needs that same event again to unsubscribe.
  if ((_hudStateEvent = _hudState->StateChanged()))
    _hudStateToken = _hudStateEvent->Subscribe([this](EGameUIState state) { OnHudStateChanged(state); });
  RegisterWidgetAsync(token).Forget();
}

engine::Task<> MinigameHubController::RegisterWidgetAsync(engine::CancellationToken token) {
  if (_widget) co_return;
  std::function<engine::Task<SlotWidgetView*>()> loadWidget = [this] { return _views->LoadWidget(); };
  // _widget is tested before, during and after the load, so when two registrations overlap, the
  // later one gives up instead of placing a second widget.
  std::function<bool()> stop = [this] { return _disposed || _widget; };
  engine::Task<SlotWidgetView*> load = RetryBackoff::UntilNotNull<SlotWidgetView*>(
      std::move(loadWidget), RetryBackoff::BackgroundMaxDelaySeconds, std::move(stop), token);
  SlotWidgetView* view = co_await load;
  if (_disposed || !view || _widget) co_return;
  // The slot comes before _widget is set. If it is refused, _widget stays null, no timer starts,
  // and Dispose has no slot to free.
  if (!_widgetSlots || !_widgetSlots->TryPlace(SlotId, &view->transform())) co_return;
  _widget = view;
  _widget->BindClick([this] { OnWidgetClicked(); });
  if (_widgetRefresh) _widgetRefresh->Dispose();
  // Drawn once by hand because the interval first fires after a full second. Unscaled time keeps
  // it ticking when game time is slowed or paused.
  RefreshWidget();
  _widgetRefresh =
      engine::rx::Interval(engine::TimeSpan::FromSeconds(1), engine::TimeKind::Unscaled).Subscribe([this](const std::int64_t&) { RefreshWidget(); });
}

void MinigameHubController::RefreshWidget() {
  if (!_widget) return;
  const std::int32_t tickets = _tickets->GetTickets();
  _widget->SetCounter(tickets);
  // The countdown shows only below the maximum: with a maximum of 5, holding 4 shows the remaining
  // time, while 5 or 6 shows zero.
  _widget->SetTimer(tickets < _data->GetMaxTickets() ? _tickets->GetTimeUntilNextTicket() : engine::TimeSpan::Zero());
}

void MinigameHubController::OnWidgetClicked() {
  if (!_demandLoader) return;
  _demandLoader
      ->EnsureReadyAndOpenAsync(Labels(), [this] { return _isReady; },
                                [this] {
                                  // The menu is fetched again when the action runs, since it may
                                  // have been destroyed since the click.
                                  if (IMiniGamesMenuView* menu = Menu()) menu->OpenMenu();
                                })
      .Forget();
}

void MinigameHubController::OnMenuSelected(EMinigameType type) {
  IMiniGamesMenuView* menu = Menu();
  if (!menu) return;
  // This check decides between starting and the popup. OpenLoaded repeats it, as the ticket count
  // may change while content loads.
  if (CanStart()) {
    menu->CloseMenu(false);
    Open(type, "Menu", false);
    return;
  }
  if (const auto hud = _boardHud.Value())
    hud->NotEnoughCurrencyPopup(CurrencyContainer::Currency(Currency(EItemType::MinigameHubTickets, 1)), "Minigame");
  menu->CloseMenu(true);
}

void MinigameHubController::OnHudStateChanged(EGameUIState state) {
  // Vovurido is the one state that leaves the menu alone; a change to another state closes it.
  if (state == EGameUIState::Vovurido) return;
  if (IMiniGamesMenuView* menu = Menu()) menu->CloseMenu(false);
}

bool MinigameHubController::CanStart() const {
  return _tickets->GetTickets() > 0;
}

std::optional<EMinigameType> MinigameHubController::CurrentMinigame() const {
  if (!_active) return std::nullopt;
  return _active->Minigame();
}

IMiniGamesMenuView* MinigameHubController::Menu() const {
  // A live component or a menu that is no component is returned. A destroyed component has an
  // empty _menuLife but a true flag, so callers get null instead of a dangling pointer.
  return _menu && (_menuLife || !_menuIsComponent) ? _menu : nullptr;
}

bool MinigameHubController::IsMenuOpen() const {
  IMiniGamesMenuView* menu = Menu();
  return menu && menu->IsMenuOpen();
}

void MinigameHubController::Open(EMinigameType minigameType, std::string_view from, bool isFree) {
  if (!_demandLoader) return;
  // The view in from is copied into a string because the action may run after the caller's text is
  // gone.
  _demandLoader
      ->EnsureReadyAndOpenAsync(Labels(), [this] { return _isReady; },
                                [this, minigameType, source = std::string(from), isFree] {
                                  OpenLoaded(minigameType, source, isFree);
                                })
      .Forget();
}

std::shared_ptr<IMinigameController> MinigameHubController::Controller(EMinigameType type) const {
  for (const auto& game : _minigames)
    if (game->Minigame() == type) return game;
  return nullptr;
}

void MinigameHubController::OpenLoaded(EMinigameType minigameType, const std::string& from, bool isFree) {
  if (!Menu()) return;
  std::shared_ptr<IMinigameController> game;
  for (const auto& candidate : _minigames)
    if (candidate->Minigame() == minigameType) {
      game = candidate;
      break;
    }
  if (!game) {
    engine::Log::Error(fmt::format("{0}: {1} not found", kHubName, engine::Enum::ToString(minigameType)));
    return;
  }
  // The free ticket is added after the game was found, so an unknown type grants nothing, and
  // before CanStart, so 0 held becomes 1 and passes. The usual end of the attempt takes it back.
  if (isFree) {
    CurrencyOpArgs args;
    args.ObjectName = std::string();
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = EMechanicDetail::Chance;
    _tickets->AddTicket(1, &args);
  }
  if (!CanStart()) {
    engine::Log::Error(fmt::format("{0}: Have no tickets. Use CanStart() before!", kHubName));
    return;
  }
  // _active has to be set before SetupActive, which dereferences it without a check.
  _active = game;
  SetupActive(from);
  _focus->FocusToMinigame(minigameType);
  _active->Open();
}

void MinigameHubController::SetupActive(const std::string& source) {
  MinigamesDetails details;
  // Only the source is filled in here; the other details keep their defaults when passed to the
  // game.
  details.Source = source;
  const std::string language = _localization ? DeviceLanguageName(_localization->CurrentLanguage()) : std::string();
  const auto popupDetails = _popupDetails.Value();
  // Drawn at every setup, before the outcome is known, so a won attempt gets a lose text too.
  const std::string loseText = popupDetails ? popupDetails->GetRandomLoseTitle() : std::string();
  _active->Setup(language, details, loseText);
}

void MinigameHubController::Retry() {
  // A retry works because OnEnded leaves _active set; after OnLeave there is nothing to restart.
  if (!_active) {
    engine::Log::Error(fmt::format("{0}: ActiveMinigame is null", kHubName));
    return;
  }
  if (!CanStart()) {
    engine::Log::Error(fmt::format("{0}: Have no tickets. Use CanStart() before!", kHubName));
    return;
  }
  SetupActive("PlayAgain");
  _active->RestartGame();
}

void MinigameHubController::Close() {
  if (_active) {
    // _active is not cleared here; that happens in OnLeave, when the game reports that it was
    // left.
    _active->Close();
    return;
  }
  engine::Log::Warning("Active minigame is null");
}

std::optional<RewardNodeList> MinigameHubController::ClaimSilently(const std::shared_ptr<const RewardContainer>& reward,
                                                                   EMechanicDetail detail) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Minigame;
  args.MechanicDetail = detail;
  // The reward must not be null, and both callers check that. The answer is always a list, empty
  // if the claim returns no root.
  args.ObjectName = reward->Id;
  const RewardNodePtr root = _rewardController.Value()->Claim(reward, args, nullptr, true);
  RewardNodeList list;
  Presentation(root, list);
  return list;
}

std::optional<RewardNodeList> MinigameHubController::ForceEnd(const MinigameEndedEventData& eventData) {
  // The ticket is taken whether or not there is a reward. Nothing is published and _active stays
  // as it is; the caller gets the granted list, or none without a reward.
  _tickets->RemoveTicket(1);
  if (!eventData.Reward()) return std::nullopt;
  return ClaimSilently(eventData.Reward(), EMechanicDetail::ByPlayer);
}

void MinigameHubController::OnBegun(EMinigameType type) {
  _begun.OnNext(type);
  PlayEvent_PlayMinigames event;
  event.minigameType = type;
  MEvent::Trigger(event);
}

void MinigameHubController::OnEnded(const MinigameEndedEventData& record) {
  // With no active game neither the ticket nor the reward is touched, and no result is published.
  if (!_active) {
    engine::Log::Error(fmt::format("{0}: an attempt of {1} ended with no active game; the result is dropped", kHubName,
                                   engine::Enum::ToString(record.Type())));
    return;
  }
  // Starts as a plain copy, so there is a record to publish even if the steps below throw before
  // the claim is done.
  MinigameEndedEventData result = record;
  // A value here skips both the ticket and the claim, so a prize granted earlier, in the way
  // ForceEnd does it, is not paid twice. Listeners still get the same two signals in the same
  // order.
  if (std::optional<RewardNodeList> deposited = _active->AlreadyDepositedPrize()) {
    result = record.WithFinalRewards(std::move(*deposited));
    _onResultReady.Raise(result.details());
    _ended.OnNext(result);
    return;
  }
  // A failure on the way still publishes the result, with what was granted, so the result flow and the
  // leave run.
  try {
    // The ticket goes before the claim, so a lost attempt costs one too, and a claim that throws
    // does not give it back.
    _tickets->RemoveTicket(1);
    _onResultReady.Raise(record.details());
    if (record.Reward()) {
      EMechanicDetail detail = EMechanicDetail::Error;
      // The two enums are matched by name: type Lottery looks for a detail spelled "Lottery".
      // Without a match the reward is still claimed, under Error.
      if (!engine::Enum::TryParse(engine::Enum::ToString(record.Type()), detail)) {
        engine::Log::Warning(fmt::format("[Economy] Failed to parse MechanicDetail from '{0}'",
                                      engine::Enum::ToString(record.Type())));
        // Set again because a failed parse may have written to the variable.
        detail = EMechanicDetail::Error;
      }
      result = record.WithFinalRewards(ClaimSilently(record.Reward(), detail));
    }
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("{0}: the end of the {1} attempt failed: {2}", kHubName,
                                   engine::Enum::ToString(record.Type()), error.what()));
  }
  _ended.OnNext(result);
}

void MinigameHubController::OnLeave() {
  _focus->FocusToVovurido();
  // Cleared before the signal, so a listener finds no current game, and a game it opens at once is
  // not wiped afterwards.
  _active = nullptr;
  _onLeaved.Raise();
}

void MinigameHubController::Dispose() {
  if (_disposed) return;
  // Raised before the cancel, so a coroutine that resumes because of it already sees the flag and
  // stops. The guard above makes a second call, such as the destructor's, do nothing.
  _disposed = true;
  _cts.Cancel();
  for (auto& subscription : _subscriptions)
    if (subscription) subscription->Dispose();
  _subscriptions.clear();
  _ended.OnCompleted();
  _begun.OnCompleted();
  if (_widgetRefresh) _widgetRefresh->Dispose();
  _widgetRefresh = nullptr;
  _onResultReady.Clear();
  _onLeaved.Clear();
  // The HUD may be gone or may now offer another event, so the token is given back only if the
  // current event is the one subscribed to.
  if (_hudStateEvent && _hudState && _hudState->HudExists() && _hudState->StateChanged() == _hudStateEvent)
    _hudStateEvent->Unsubscribe(_hudStateToken);
  _hudStateEvent = nullptr;
  // A set _widget means the slot was really taken, so only then is it freed.
  if (_widget && _widgetSlots) _widgetSlots->Remove(SlotId);
  _widget = nullptr;
  _menu = nullptr;
}
