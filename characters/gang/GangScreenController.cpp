/*
 * Loads the gang screen and the character window on demand, keeps one of each, and passes the
 * callers' show, draw and lookup requests on to them. The preload and the explicit openings go
 * through the same Ensure methods, so whichever comes first fills the cache and the other reuses
 * it. Work that outlives a call holds the controller weakly and locks it again after a wait. Until
 * a view is loaded the queries answer false or an empty reference, and the commands that do not
 * load do nothing.
 */
#include "characters/gang/GangScreenController.h"

#include <functional>
#include <utility>

#include "characters/IDromakShardsActiveMarker.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/IDromakWindowView.h"
#include "characters/windows/DromakWindowData.h"
#include "content/AssetReference.h"
#include "content/IRemoteAssetsManager.h"
#include "core/RetryBackoff.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace gang_screen_controller {

// Looks for the ObservedButton on the button's own object. A null button gives an empty reference,
// so callers may pass on a window's button unchecked.
engine::Ref<ObservedButton> ObservedOn(engine::Component* button) {
  if (!button) return {};
  return engine::Ref<ObservedButton>(button->gameObject().GetComponent<ObservedButton>());
}

}  // namespace gang_screen_controller

GangScreenController::GangScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                           std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                           std::shared_ptr<IDromakShardsActiveMarker> shardsActive,
                                           std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _shardsActive(std::move(shardsActive)),
      _hudState(std::move(hudState)) {}

// Cancels the token that the preload passes to its game wait and its retry loop. Pending flows own
// no permanent strong reference, which is what lets this destructor run while they wait.
GangScreenController::~GangScreenController() {
  _lifetime.Cancel();
}

void GangScreenController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // The controller must already be owned by a shared_ptr here, because weak_from_this is empty
  // before that. For the same reason this cannot move into the constructor.
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> GangScreenController::PreloadAsync(std::weak_ptr<GangScreenController> weak,
                                                  engine::CancellationToken token) {
  std::shared_ptr<IHudState> hudState;
  // The strong reference ends with this statement. Only the HUD state is carried into the wait, so
  // waiting for the game does not keep the controller alive.
  if (const auto self = weak.lock()) hudState = self->_hudState;
  std::function<bool()> alive = [weak] { return !weak.expired(); };
  engine::Task<bool> gameUp = WaitForGameAndContentAsync(hudState, nullptr, GangLabel, alive, token);
  // A false result ends the preload without a retry. ShowGangAsync can still load the screen
  // later, but it does not set the ready flag.
  if (!co_await gameUp) co_return;

  // Each attempt waits for the gang's content group, then loads the screen. A failed or empty attempt is
  // tried again after a pause of real time that doubles up to its cap and starts over when the player
  // comes back to the app, so an offline start still gets its gang screen once the content comes.
  std::function<engine::Task<GangScreen*>()> attempt = [weak]() -> engine::Task<GangScreen*> {
    const auto self = weak.lock();
    if (!self) return engine::Task<GangScreen*>::FromResult(nullptr);
    std::shared_ptr<IRemoteAssetsManager> assets = self->_remoteAssetsManager;
    // The inner coroutine takes its state as parameters, which are copied into its frame. Captures
    // would live in the temporary lambda object, which is gone by the time the coroutine resumes.
    return [](std::weak_ptr<GangScreenController> owner,
              std::shared_ptr<IRemoteAssetsManager> content) -> engine::Task<GangScreen*> {
      if (content) {
        engine::Task<> group = content->WaitForGroupAsync(GangLabel);
        co_await group;
      }
      // Locked only after the group wait, then held through the load, since EnsureGangAsync runs
      // on the raw object.
      const auto held = owner.lock();
      if (!held) co_return nullptr;
      engine::Task<GangScreen*> load = held->EnsureGangAsync();
      co_return co_await load;
    }(weak, std::move(assets));
  };
  std::function<bool()> gone = [weak] { return weak.expired(); };
  engine::Task<GangScreen*> retry = RetryBackoff::UntilNotNull<GangScreen*>(
      std::move(attempt), RetryBackoff::InteractiveMaxDelaySeconds, std::move(gone), token);
  GangScreen* view = co_await retry;
  const auto self = weak.lock();
  // The flag is set before the event is raised, so a handler that asks IsReady already gets true.
  // It is never cleared, and the event is raised at most once.
  if (!self || !view || self->_isReady) co_return;
  self->_isReady = true;
  self->_onReadyChanged.Raise();
}

// Returns the cached screen or loads the variant chosen by the shards marker. A null result leaves
// the cache empty, so the next call loads again.
engine::Task<GangScreen*> GangScreenController::EnsureGangAsync() {
  if (_gang) co_return _gang.get();
  if (!_viewProvider) co_return nullptr;
  const std::weak_ptr<GangScreenController> weak = weak_from_this();
  GangScreen* view = nullptr;
  if (_shardsActive) {
    engine::Task<GangScreen_Shards*> load = _viewProvider->GetAsync<GangScreen_Shards>();
    view = co_await load;
  } else {
    engine::Task<GangScreen*> load = _viewProvider->GetAsync<GangScreen>();
    view = co_await load;
  }
  const auto self = weak.lock();
  if (!self) co_return nullptr;
  // Two callers can both find the cache empty and wait at the same time. The one that resumes
  // second takes the first one's screen instead of replacing it.
  if (self->_gang) co_return self->_gang.get();
  self->_gang = view;
  co_return view;
}

engine::Task<IDromakWindowView*> GangScreenController::EnsureDromakAsync() {
  // The interface pointer cannot tell whether its window still exists, so it counts only together
  // with the component reference. A stale pointer is dropped before loading anew.
  if (_dromak && _dromakObject) co_return _dromak;
  _dromak = nullptr;
  if (!_viewProvider) co_return nullptr;
  const std::weak_ptr<GangScreenController> weak = weak_from_this();
  engine::Task<UIScreen*> load = _viewProvider->GetAsync<UIScreen>(
      AssetReference(_shardsActive ? DromakWindowViewShardsKey : DromakWindowViewKey));
  UIScreen* screen = co_await load;
  const auto self = weak.lock();
  if (!self) co_return nullptr;
  // A second waiting caller leaves here, before the subscriptions below. Without this check one
  // window would be subscribed twice and each of its events forwarded twice.
  if (self->_dromak && self->_dromakObject) co_return self->_dromak;
  // The cast gives null both for a failed load and for a screen without the window interface.
  // Neither is cached, so the next opening tries again.
  auto* window = dynamic_cast<IDromakWindowView*>(screen);
  if (!window) co_return nullptr;
  self->_dromak = window;
  self->_dromakObject = engine::Ref<engine::Component>(screen);
  // The handlers capture the controller weakly because the window may outlive it. Events arriving
  // after that are dropped.
  window->ScreenEvents().Subscribe([weak](const ScreenEvent& e) {
    if (const auto held = weak.lock(); held && held->_onDromakEvent.HasSubscribers()) held->_onDromakEvent.Raise(e);
  });
  window->OnDromakChanged().Subscribe([weak](const Analytics::Data::DromaksDetails& details) {
    if (const auto held = weak.lock(); held && held->_onDromakChanged.HasSubscribers())
      held->_onDromakChanged.Raise(details);
  });
  co_return window;
}

bool GangScreenController::IsGangVisible() const {
  return _gang && _gang->rootIsActive();
}

engine::Ref<engine::ui::Button> GangScreenController::DromakFuseButton() const {
  return _gang ? _gang->dromakFuseButton : engine::Ref<engine::ui::Button>();
}

engine::Task<> GangScreenController::ShowGangAsync(bool show) {
  if (!show) {
    HideGang();
    co_return;
  }
  engine::Task<GangScreen*> load = EnsureGangAsync();
  GangScreen* loaded = co_await load;
  // Hiding returns earlier and never triggers a load. Here the reference is empty when the load
  // gave null, and the member state is not touched after the wait.
  if (const engine::Ref<GangScreen> view(loaded); view) view->Show(true);
}

void GangScreenController::HideGang() {
  if (_gang) _gang->Show(false);
}

void GangScreenController::DrawGang() {
  if (_gang) _gang->Draw();
}

void GangScreenController::UpdateGangDrawers() {
  if (_gang) _gang->UpdateDrawers();
}

void GangScreenController::PrewarmGangPools() {
  if (_gang) _gang->PrewarmPools();
}

engine::Ref<DromakCardDrawer> GangScreenController::GetDromakCard(const std::string& id) const {
  return _gang ? engine::Ref<DromakCardDrawer>(_gang->GetDromakCard(id)) : engine::Ref<DromakCardDrawer>();
}

bool GangScreenController::IsDromakVisible() const {
  return _dromak && _dromakObject && _dromak->IsRootActive();
}

engine::Ref<engine::RectTransform> GangScreenController::DromakRankButtonRect() const {
  return _dromak && _dromakObject ? _dromak->RankButtonRect() : engine::Ref<engine::RectTransform>();
}

engine::Ref<engine::RectTransform> GangScreenController::DromakClassIconRect() const {
  return _dromak && _dromakObject ? _dromak->ClassIconRect() : engine::Ref<engine::RectTransform>();
}

engine::Ref<engine::RectTransform> GangScreenController::DromakSkillsTabRect() const {
  return _dromak && _dromakObject ? _dromak->SkillsTabRect() : engine::Ref<engine::RectTransform>();
}

engine::Ref<ObservedButton> GangScreenController::DromakUpgradeButton() const {
  if (!_dromak || !_dromakObject) return {};
  return gang_screen_controller::ObservedOn(_dromak->UpgradeButton().get());
}

engine::Ref<ObservedButton> GangScreenController::DromakRankButton() const {
  if (!_dromak || !_dromakObject) return {};
  return gang_screen_controller::ObservedOn(_dromak->RankButton().get());
}

// A plain function rather than a coroutine: the flow takes the data by value, so the copy is made
// during this call and the caller's object may go away while the window loads.
engine::Task<> GangScreenController::OpenDromakAsync(const DromakWindowData& data) {
  return OpenDromakFlow(weak_from_this(), data);
}

engine::Task<> GangScreenController::OpenDromakFlow(std::weak_ptr<GangScreenController> weak,
                                                    DromakWindowData data) {
  const auto self = weak.lock();
  if (!self) co_return;
  // The strong reference stays in this frame until the flow ends, so the controller lives through
  // the load even if its owner lets go.
  engine::Task<IDromakWindowView*> load = self->EnsureDromakAsync();
  IDromakWindowView* window = co_await load;
  if (!window) {
    engine::Log::Warning("[GangScreenController] Dromak window view unavailable (offline?), window not opened.");
    co_return;
  }
  window->OpenWindow(std::move(data));
}

void GangScreenController::HideDromak() {
  if (_dromak && _dromakObject) _dromak->ShowWindow(false);
}
