/*
 * Presents the completion of the current area: an animated reveal that waits for a tap, then a
 * window with statistics, balances and buttons that close it or lead on to the world map. Show
 * draws the content and then either plays the reveal or goes straight to the final pose. Each
 * reveal or close runs as a coroutine under one shared cancellation source, and starting another
 * cancels the one before. Closing plays its own animation, hides the screen and then runs the
 * queued callbacks, which is how the yes button opens the map only afterwards. The banner is
 * loaded apart from this, by PrepareContentAsync.
 */
#include "worldmap/areas/AreaCompletionScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "content/IDemandLoader.h"
#include "core/ILocalization.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/UIExt.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/IUserSettingsStorage.h"
#include "ui/MButton.h"
#include "ui/ReadinessSource.h"
#include "ui/UIBackKey.h"
#include "ui/UIEventsListener.h"
#include "ui/components/UINotification.h"
#include "worldmap/IGlobalMapController.h"
#include "worldmap/IGlobalMapManager.h"
#include "worldmap/areas/AreaBannerDataProvider.h"
#include "worldmap/areas/IAreaCompletionBoard.h"
#include "worldmap/areas/IDistrictAreaLocalizationProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

namespace area_completion_screen {

bool BoardExists() {
  // Asked repeatedly while LoadContentAsync waits, so the service is looked up afresh each time
  // and may appear later.
  const auto board = LocatedService<IAreaCompletionBoard>();
  return board && board->HasBoard();
}

std::string Term(const std::string& key) {
  const auto localization = LocatedService<ILocalization>();
  return localization ? localization->Get(key) : key;
}

std::string Rubs(std::int32_t amount) {
  return MFormat::CurrencyWithIcon(Currency(EItemType::RUB, amount), true, false, false);
}

}  // namespace area_completion_screen

void AreaCompletionScreen::Awake() {
  // Any of these services may be absent and stay null; the code that uses them tests for that and
  // falls back to zero, an empty result or a skipped row.
  _mapsBalanceStorage = LocatedService<IMapsBalanceStorage>();
  _playerStatsStorage = LocatedService<IPlayerStatsStorage>();
  _districtsStorage = LocatedService<IDistrictsStorage>();
  UIScreen::Awake();
  // The back key closes the screen as its X does, without travel; during the reveal, while the X is not
  // shown yet, the screen takes the press and plays on.
  UIBackKey::On(gameObject()).clickButton = _closeButton;
}

void AreaCompletionScreen::Start() {
  const engine::Ref<AreaCompletionScreen> self(this);
  if (_closeButton)
    _closeButton->OnClickSet([self] {
      if (self) self->CloseWithAnimation({});
    });
  if (_noButton)
    _noButton->onClick.AddListener([self] {
      if (self) self->CloseWithAnimation({});
    });
  // Opening the map is passed on as a completion callback, so it begins only once the closing
  // animation is over and the screen is hidden.
  if (_yesButton)
    _yesButton->OnClickSet([self] {
      if (self)
        self->CloseWithAnimation([self] {
          if (self) self->OnYes();
        });
    });
}

void AreaCompletionScreen::OnDestroy() {
  // Ends a reveal or close that is still waiting, and the kill below stops the endless spin before
  // its transform goes away.
  CancelAnimationCts();
  if (_rotatingObject) engine::tween::Kill(_rotatingObject->transform());
}

void AreaCompletionScreen::OnYes() {
  const auto loader = LocatedService<IDemandLoader>();
  if (!loader) return;
  // If the controller is missing or is no readiness source, the predicate below keeps answering
  // false.
  const auto readiness = std::dynamic_pointer_cast<IReadinessSource>(LocatedService<IGlobalMapController>());
  std::function<bool()> isReady = [readiness] { return readiness && readiness->IsReady(); };
  // Worked out at the press and captured by value, so the callback needs nothing from this screen.
  const std::optional<std::int32_t> travel = GetAutoTravelAreaIndex();
  engine::Task<> opening = loader->EnsureReadyAndOpenAsync({GlobalMapLabel}, std::move(isReady), [travel] {
    // The manager is looked up when the callback runs, not when the button is pressed.
    if (IGlobalMapManager* map = IGlobalMapManager::Inst()) {
      engine::Task<> showing = map->ShowGlobalMap(travel);
      showing.Forget();
    }
  });
  opening.Forget();
}

std::optional<std::int32_t> AreaCompletionScreen::GetAutoTravelAreaIndex() const {
  // Travel is offered only from the one starting district, and only to district 1 once it is
  // unlocked; otherwise the map opens without a destination.
  if (_districtsStorage && _districtsStorage->DistrictIndex() == AutoEnterFromDistrict &&
      _districtsStorage->IsDistrictUnlocked(1))
    return 1;
  return std::nullopt;
}

// --- Content

engine::Task<> AreaCompletionScreen::PrepareContentAsync() {
  const engine::Ref<AreaCompletionScreen> self(this);
  // The content load goes on after the timeout: a board that comes late still gets its banner.
  engine::Task<> content = LoadContentAsync(self);
  // Unscaled time lets the timeout run out even while game time is slowed or paused.
  engine::Task<> timeout = engine::Delay(ContentWaitTimeoutMs, engine::TimeKind::Unscaled).AsTask();
  std::vector<engine::Task<>> both;
  both.push_back(std::move(content));
  both.push_back(std::move(timeout));
  // Which of the two finished first does not matter to the caller, so the index is ignored.
  engine::Task<std::size_t> first = engine::WhenAny(std::move(both));
  co_await first;
}

engine::Task<> AreaCompletionScreen::LoadContentAsync(engine::Ref<AreaCompletionScreen> self) {
  if (!area_completion_screen::BoardExists()) {
    engine::Task<> board =
        engine::WaitUntil([self] { return !self || area_completion_screen::BoardExists(); }).AsTask();
    co_await board;
  }
  if (!self) co_return;
  engine::Task<> banner = SetAreaBannerAsync(self);
  co_await banner;
}

engine::Task<> AreaCompletionScreen::SetAreaBannerAsync(engine::Ref<AreaCompletionScreen> self) {
  // The screen must be alive on entry, which LoadContentAsync checks just before the call.
  if (!self->_areaBannerDataProvider) {
    engine::Log::Warning("AreaCompletionScreen: _areaBannerDataProvider is not assigned.");
    co_return;
  }
  const std::int32_t index = self->_districtsStorage ? self->_districtsStorage->DistrictIndex() : 0;
  const auto provider = self->_areaBannerDataProvider;
  engine::Task<std::shared_ptr<engine::Sprite>> load = provider->GetAreaBannerSprite(index);
  const std::shared_ptr<engine::Sprite> banner = co_await load;
  // The screen may have been destroyed during the load. With no banner both images keep the
  // sprites they have.
  if (!self || !banner) co_return;
  if (self->_areaBannerImage) self->_areaBannerImage->SetSprite(banner);
  if (self->_areaBannerShadowImage) self->_areaBannerShadowImage->SetSprite(banner);
}

// --- Open and close

void AreaCompletionScreen::ShowAnimated() {
  // A one-time request that Show reads and clears, so a later plain Show does not play the reveal.
  _playAnimatedOnNextShow = true;
  Show(true);
}

void AreaCompletionScreen::Show(bool show) {
  if (show) {
    if (rootIsActive()) {
      // The screen is already up, so the request is dropped here; left set, it would animate some
      // later, unrelated Show.
      _playAnimatedOnNextShow = false;
      return;
    }
    CancelAnimationCts();
    // The content is filled in before the screen becomes visible. Activation in turn comes before
    // the animation calls, because TryPlayState refuses an animator that is not active in the
    // hierarchy.
    Draw();
    if (contentRootT) contentRootT->gameObject().SetActive(true);
    ShowBase(true);
    if (std::exchange(_playAnimatedOnNextShow, false))
      PlayAnimatedOpen();
    else
      SetAnimatorToIdlePose();
    return;
  }
  if (!rootIsActive()) return;
  // Hiding goes through the closing animation, so the screen stays visible for a while after this
  // returns.
  CloseWithAnimation({});
}

void AreaCompletionScreen::CancelAnimationCts() {
  if (!_animationCts) return;
  // Moved out first: a flow ended by the cancel may start the next animation from its handler.
  engine::CancellationTokenSource cts = std::move(*_animationCts);
  // Moving the value out leaves the optional engaged, so it has to be emptied before Cancel can
  // run handlers that look at it.
  _animationCts.reset();
  cts.Cancel();
}

// The window and the reveal layer exclude each other: one goes on as the other goes off.
void AreaCompletionScreen::ShowWindowLayer(bool window) {
  if (_window) _window->gameObject().SetActive(window);
  if (_animation) _animation->gameObject().SetActive(!window);
}

void AreaCompletionScreen::PlayAnimatedOpen() {
  CancelAnimationCts();
  _animationCts.emplace();
  engine::Task<> reveal =
      PlayAnimatedOpenAsync(engine::Ref<AreaCompletionScreen>(this), _animationCts->Token());
  reveal.Forget();
}

engine::Task<> AreaCompletionScreen::PlayAnimatedOpenAsync(engine::Ref<AreaCompletionScreen> self,
                                                           engine::CancellationToken token) {
  // The reveal layer stays up until the tap and the ending state are done, and then gives way to
  // the window with its buttons.
  self->ShowWindowLayer(false);
  if (token.IsCancellationRequested()) co_return;
  // Without the reveal's state the screen would stay on the reveal layer with no buttons: it takes its
  // idle pose instead.
  if (!self->TryPlayState(ShowDeepStateName, 0)) {
    engine::Log::Warning(
        fmt::format("AreaCompletionScreen: no state {0}; showing the window at once.", ShowDeepStateName));
    self->SetAnimatorToIdlePose();
    co_return;
  }
  try {
    engine::Task<> tap = WaitForTapAsync(self, token);
    co_await tap;
    if (!self) co_return;
    // If the ending state cannot be played, the window follows the tap directly.
    if (self->TryPlayState(FinEndStateName, 0)) {
      engine::Task<> end = WaitForStateCompletionAsync(self, FinEndStateName, token);
      co_await end;
    }
  } catch (const engine::OperationCanceled&) {
    // The flow that cancelled this one now decides what is shown, so the layers are left as they
    // are.
    co_return;
  }
  if (!self) co_return;
  self->ShowWindowLayer(true);
  // The state wait can also end on a cancelled token without throwing, so the token is tested
  // again before the bounce starts.
  if (!token.IsCancellationRequested()) self->TryPlayState(ShowDeepHeaderBounceStateName, 0);
}

void AreaCompletionScreen::SetAnimatorToIdlePose() {
  ShowWindowLayer(true);
  // Normalized time 1 is the end of the state, so the reveal's final pose appears without playing.
  TryPlayState(ShowDeepStateName, 1);
}

bool AreaCompletionScreen::TryPlayState(const char* stateName, float normalizedTime) {
  engine::Animator* animator = _animator.get();
  // False means nothing was started, and callers use it to skip the wait for the state to finish.
  // Only layer 0 is used.
  if (!animator || !animator->enabled() || !animator->gameObject().activeInHierarchy()) return false;
  const int hash = engine::Animator::StringToHash(stateName);
  if (!animator->HasState(0, hash)) return false;
  animator->Play(hash, 0, normalizedTime);
  // A zero step applies the new state within this call without advancing it, so the old pose does
  // not linger for a frame.
  animator->Update(0);
  return true;
}

engine::Task<> AreaCompletionScreen::WaitForStateCompletionAsync(engine::Ref<AreaCompletionScreen> self,
                                                                 std::string stateName,
                                                                 engine::CancellationToken token) {
  if (!self || !self->_animator || !self->_animator->gameObject().activeInHierarchy()) co_return;
  co_await engine::NextFrame(token);
  while (!token.IsCancellationRequested()) {
    engine::Animator* animator = self ? self->_animator.get() : nullptr;
    if (!animator) co_return;
    // During a transition the current state may still be the one being left, so its progress is
    // not read.
    if (!animator->IsInTransition(0)) {
      const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      // Normalized time counts plays of the state: in a two-second state it is 0.5 after one
      // second and reaches 1 after two. The other ways out are cancellation and the loss of the
      // screen or its animator.
      if (info.IsName(stateName) && info.normalizedTime >= 1) co_return;
    }
    co_await engine::NextFrame(token);
  }
}

engine::Task<> AreaCompletionScreen::WaitForTapAsync(engine::Ref<AreaCompletionScreen> self,
                                                     engine::CancellationToken token) {
  // Without a listener no tap could arrive, so the reveal goes on at once.
  if (!self || !self->_tapListener) co_return;
  const engine::Ref<UIEventsListener> listener = self->_tapListener;
  const engine::TaskCompletionSource<> tapped;
  // The handler must unsubscribe itself, but its token exists only after Subscribe returns. The
  // shared slot is filled then, and both callbacks read it when they run.
  const auto handler = std::make_shared<engine::SubscriptionToken>(0);
  *handler = listener->OnClickEvent.Subscribe([listener, handler, tapped](engine::ui::PointerEventData&) {
    if (listener) listener->OnClickEvent.Unsubscribe(*handler);
    // A tap and a cancel can both try to finish the wait; the first one counts and the other has
    // no effect.
    tapped.TrySetResult();
  });
  // The callback holds no copy of the token: the token's state keeps the callback, and a copy would keep both
  // alive for good.
  engine::CancellationTokenRegistration registration = token.Register([listener, handler, tapped] {
    if (listener) listener->OnClickEvent.Unsubscribe(*handler);
    // Makes the wait below throw OperationCanceled, which PlayAnimatedOpenAsync catches.
    tapped.TrySetCanceled();
  });
  engine::Task<> wait = tapped.Task();
  co_await wait;
}

void AreaCompletionScreen::CloseWithAnimation(std::function<void()> onComplete) {
  // Queued before the test for a running close, so no callback is lost: if the X is pressed and
  // then yes during the animation, the map still opens when that same close ends.
  if (onComplete) _pendingHideCallbacks.push_back(std::move(onComplete));
  if (_isClosing) return;
  engine::Task<> closing = CloseWithAnimationAsync(engine::Ref<AreaCompletionScreen>(this));
  closing.Forget();
}

engine::Task<> AreaCompletionScreen::CloseWithAnimationAsync(engine::Ref<AreaCompletionScreen> self) {
  // Set before the cancel, because flows ended by it may run their handlers at once and must find
  // the close already under way.
  self->_isClosing = true;
  self->CancelAnimationCts();
  self->_animationCts.emplace();
  const engine::CancellationToken token = self->_animationCts->Token();
  // Without a playable hide state the screen closes immediately. A cancelled animation is
  // swallowed below for the same end: the close is still carried through.
  if (self->TryPlayState(HideDeepStateName, 0)) {
    try {
      engine::Task<> hide = WaitForStateCompletionAsync(self, HideDeepStateName, token);
      co_await hide;
    } catch (const engine::OperationCanceled&) {
    }
  }
  if (!self) co_return;
  self->ShowBase(false);
  if (self->contentRootT) self->contentRootT->gameObject().SetActive(false);
  // Cleared before the callbacks run, so that one of them can show or close the screen again.
  self->_isClosing = false;
  self->CancelAnimationCts();
  // The callbacks run from a local list, so one that queues another close does not alter the list
  // being walked, and the loop no longer touches the screen.
  std::vector<std::function<void()>> callbacks = std::move(self->_pendingHideCallbacks);
  self->_pendingHideCallbacks.clear();
  for (auto& callback : callbacks)
    if (callback) callback();
}

void AreaCompletionScreen::OnShow() {
  UIScreen::OnShow();
  if (_rotatingObject && _rotatingObject->activeSelf()) {
    // One full turn takes 10 seconds, or 36 degrees a second; linear easing and endless restarts
    // join the turns without a visible stop.
    auto spin = engine::tween::DOLocalRotate(_rotatingObject->transform(), {0, 0, 360}, 10,
                                             engine::tween::RotateMode::FastBeyond360);
    spin->SetEase(engine::tween::Ease::Linear).SetLoops(-1, engine::tween::LoopType::Restart);
  }
  // Paired with RollBackHeroState in OnHide, so each show has to be followed by a hide to restore
  // the board's state.
  if (const auto board = LocatedService<IAreaCompletionBoard>()) board->PushHeroViewingCard();
}

void AreaCompletionScreen::OnHide() {
  // The spin has no end of its own, and the next OnShow would start a second one on the same
  // transform.
  if (_rotatingObject) engine::tween::Kill(_rotatingObject->transform());
  if (const auto board = LocatedService<IAreaCompletionBoard>()) board->RollBackHeroState();
  // Gives back the banner that PrepareContentAsync obtained; the next preparation has to load it
  // again.
  if (_areaBannerDataProvider) _areaBannerDataProvider->ReleaseBanners();
  UIScreen::OnHide();
}

// --- Drawing

void AreaCompletionScreen::Draw() {
  const auto board = LocatedService<IAreaCompletionBoard>();
  const std::optional<AreaBoardFigures> figures = board ? board->Figures() : std::nullopt;
  // Without a board or its figures nothing is touched, and the texts and rows of the previous draw
  // remain.
  if (!figures) return;
  UpdateStampImage();
  UpdateAreaPlayTimeText();
  const std::int32_t district = _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
  if (const auto texts = LocatedService<IDistrictAreaLocalizationProvider>(); texts && _titleText)
    _titleText->SetText(texts->GetAreaNameLocalized(district));

  // The rows are created anew on each draw, so the old ones go first or they would pile up.
  UIExt::DestroyAllAndClear(_statDrawers);
  if (_statDrawerContainerT) {
    engine::RectTransform& own = *_statDrawerContainerT;
    // Acquired comes before the total, so 3 of 8 reads "3/8".
    AddStatDrawer(area_completion_screen::Term(ProfileStatTradeCountKey),
                  fmt::format("{0}/{1}", figures->acquiredTrade, figures->allTrade), own);
    AddStatDrawer(area_completion_screen::Term(ProfileStatBusinessCountKey),
                  fmt::format("{0}/{1}", figures->acquiredBusiness, figures->allBusiness), own);
    AddStatDrawer(area_completion_screen::Term(ProfileStatRoundIncomeKey),
                  MFormat::CurrencyWithIcon(figures->roundIncome, true, false, false), own);
  }
  if (_currentStatDrawerContainerT) {
    engine::RectTransform& balances = *_currentStatDrawerContainerT;
    std::int32_t total = 0;
    // The row is left out when the district has no stored balance, rather than shown as zero.
    if (_mapsBalanceStorage && _mapsBalanceStorage->TryGetValue(EMapValueKind::TotalRubs, district, total))
      AddStatDrawer(area_completion_screen::Term(ProfileStatAllBalanceKey),
                    area_completion_screen::Rubs(total), balances);
    AddStatDrawer(area_completion_screen::Term(ProfileStatCurrentBalanceKey),
                  area_completion_screen::Rubs(Economy::Get(EItemType::RUB).amount), balances);
  }
  if (_balanceCutNarativeText)
    _balanceCutNarativeText->SetText(area_completion_screen::Term(BalanceCutNarativeKey));
  // Puts the content back to vertical position 0 and keeps its horizontal one, undoing any
  // scrolling from an earlier view.
  if (_contentRectTransform) {
    engine::Vector2 position = _contentRectTransform->anchoredPosition();
    position.y = 0;
    _contentRectTransform->SetAnchoredPosition(position);
  }
}

void AreaCompletionScreen::UpdateStampImage() {
  const auto settings = LocatedService<IUserSettingsStorage>();
  const bool ru = settings && settings->Locale() == 0;
  if (_stampImage) _stampImage->SetSprite(ru ? _stampSpriteRu : _stampSpriteEn);
  // The same mini banner goes to the window and the animation layer, so the picture does not
  // change when one replaces the other.
  const auto& mini = ru ? _miniBannerWindowSpriteRu : _miniBannerWindowSpriteEn;
  if (_miniBannerWindowImage) _miniBannerWindowImage->SetSprite(mini);
  if (_miniBannerAnimationImage) _miniBannerAnimationImage->SetSprite(mini);
}

void AreaCompletionScreen::UpdateAreaPlayTimeText() {
  if (!_animationTimeText) return;
  // Rounding turns 2.5 into 2 and 3.5 into 4, and a negative result is raised to 0 before
  // formatting.
  const std::int32_t district = _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
  // Rounds half to even.
  const double seconds = std::max(0.0, std::nearbyint(CalculateAreaPlayTime(district)));
  const auto timer = LocatedService<ITimeProvider>();
  _animationTimeText->SetText(timer ? timer->FormatTimerString(static_cast<float>(seconds))
                                    : MFormat::Time(static_cast<int>(seconds)));
}

double AreaCompletionScreen::CalculateAreaPlayTime(std::int32_t mapIndex) const {
  if (!_playerStatsStorage) return 0;
  const double total = _playerStatsStorage->TotalTimeInGame().TotalSeconds();
  const std::int32_t laps = _playerStatsStorage->GetStat(EPlayerStatInt::TotalLaps);
  const auto stats = LocatedService<IDistrictsStatsStorage>();
  const bool hasRecord = stats && stats->ContainsData(mapIndex);
  // The lap count is read only when the district has a record, which also means the storage is not
  // null here.
  return AreaPlayTimeSeconds(total, laps, hasRecord, hasRecord ? stats->GetLapsCount(mapIndex) : 0);
}

// Estimates the time spent in a district from its share of all laps, taking each lap as equally
// long. With 7200 seconds, 60 laps in all and 15 in the district, a lap averages 120 seconds and
// the result is 1800.
double AreaCompletionScreen::AreaPlayTimeSeconds(double totalSeconds, std::int32_t totalLaps,
                                                 bool hasDistrictRecord, std::int32_t districtLaps) {
  if (totalSeconds <= 0) return 0;
  // With no laps or no district record there is nothing to divide by or share out, so the whole
  // time counts. A record with zero laps gives 0 instead.
  if (totalLaps < 1 || !hasDistrictRecord) return totalSeconds;
  if (districtLaps <= 0) return 0;
  return totalSeconds / totalLaps * districtLaps;
}

void AreaCompletionScreen::AddStatDrawer(const std::string& key, const std::string& value,
                                         engine::RectTransform& container) {
  if (!_statDrawerPrefab) return;
  KeyValueDrawerUI& drawer = engine::Instantiate(*_statDrawerPrefab, &container);
  // Switched on explicitly, so the row shows even if its template is kept inactive.
  drawer.gameObject().SetActive(true);
  drawer.Draw(key, value);
  // Remembered so that the next Draw can destroy the row.
  _statDrawers.emplace_back(&drawer);
}
