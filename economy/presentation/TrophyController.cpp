/*
 * Loads one trophy popup through the view provider, keeps it and reuses it for later trophies. The
 * preload and a show both go through EnsurePopupAsync, so whichever finishes first fills
 * _fightTrophyPopup for the other. The flows are static coroutines on a weak pointer: they lock it
 * between waits and let it go before the next one, so a pending load or show does not keep the
 * controller alive. Both also bind the close button, which leads back to HidePopup.
 */
#include "economy/presentation/TrophyController.h"

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/IDemandLoader.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/visuals/DromakVisual.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/task/Task.h"
#include "economy/presentation/FightTrophyPopup.h"
#include "ui/GameContentWait.h"
#include "ui/IHudState.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"

TrophyController::TrophyController(std::shared_ptr<IViewProvider> viewProvider,
                                   std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                                   std::shared_ptr<IRewardPopupDetails> resultPopupVisualProvider,
                                   std::shared_ptr<IDemandLoader> demandLoader, std::shared_ptr<IHudState> hudState)
    : _viewProvider(std::move(viewProvider)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      _resultPopupVisualProvider(std::move(resultPopupVisualProvider)),
      _demandLoader(std::move(demandLoader)),
      _hudState(std::move(hudState)) {}

TrophyController::~TrophyController() {
  // The preload's wait was given a token of this source.
  _lifetime.Cancel();
  // The kept popup may outlive this controller: its button must not call into a dead one.
  if (_fightTrophyPopup && _fightTrophyPopup->CloseButton)
    _fightTrophyPopup->CloseButton->Clicked.UnsubscribeAll(this);
}

void TrophyController::Initialize() {
  // A container built outside the game loop (a tool, a test of the bindings) has no frames to wait on.
  if (!engine::Player::Current()) return;
  // weak_from_this needs a controller already owned by a shared_ptr; otherwise the pointer is
  // empty and the flow finds no controller to work with.
  PreloadAsync(weak_from_this(), _lifetime.Token()).Forget();
}

engine::Task<> TrophyController::PreloadAsync(std::weak_ptr<TrophyController> weak, engine::CancellationToken token) {
  engine::Task<bool> wait = WaitForGameAndContentAsync(
      weak, &TrophyController::_hudState, &TrophyController::_remoteAssetsManager, ResultUiLabel, token);
  // A false answer ends the preload without a popup; ShowTrophyPopup can still load one later.
  if (!co_await wait) co_return;
  FightTrophyPopup* popup = nullptr;
  std::string failure;
  try {
    engine::Task<FightTrophyPopup*> ensure = EnsurePopupAsync(weak);
    popup = co_await ensure;
  } catch (const std::exception& e) {
    failure = engine::ExceptionFullText(e);
  }
  // The preload runs unobserved: a view that cannot be loaded leaves the popup operations without effect,
  // which one warning says, and a later show tries the load again.
  if (!failure.empty()) {
    engine::Log::Warning("[TrophyController] The trophy popup could not be loaded: " + failure);
    co_return;
  }
  const auto self = weak.lock();
  // The popup is also null, without an exception, when there is no view provider or the controller
  // is gone.
  if (popup && self) self->BindCloseButton();
}

// Returns the kept popup, or loads and keeps one; null if the controller or the provider is
// missing. A failed load throws to the caller and stores nothing, so the next call starts afresh.
engine::Task<FightTrophyPopup*> TrophyController::EnsurePopupAsync(std::weak_ptr<TrophyController> weak) {
  auto self = weak.lock();
  if (!self) co_return nullptr;
  if (self->_fightTrophyPopup) co_return self->_fightTrophyPopup.get();
  const std::shared_ptr<IViewProvider> provider = self->_viewProvider;
  if (!provider) co_return nullptr;
  // The load may outlast the controller: it holds none of it while it waits.
  self.reset();
  engine::Task<FightTrophyPopup*> load = provider->GetAsync<FightTrophyPopup>();
  FightTrophyPopup* popup = co_await load;
  self = weak.lock();
  if (!self) co_return nullptr;
  // A preload and a show can both be loading at once. The first to finish sets the field, and the
  // second returns that popup instead of its own result.
  if (!self->_fightTrophyPopup) self->_fightTrophyPopup = popup;
  co_return self->_fightTrophyPopup.get();
}

void TrophyController::BindCloseButton() {
  if (!_fightTrophyPopup || !_fightTrophyPopup->CloseButton) return;
  engine::Event<>& clicked = _fightTrophyPopup->CloseButton->Clicked;
  // Removed first, so that however often this runs the button hides the popup once per click.
  clicked.Unsubscribe(this, &TrophyController::HidePopup);
  clicked.Subscribe(this, &TrophyController::HidePopup);
}

// Returns without waiting for the popup to appear; the trophy is moved into the flow, so the
// caller need not keep it.
void TrophyController::ShowTrophyPopup(TrophyData trophyData) {
  ShowAsync(weak_from_this(), std::move(trophyData)).Forget();
}

engine::Task<> TrophyController::ShowAsync(std::weak_ptr<TrophyController> weak, TrophyData trophyData) {
  auto self = weak.lock();
  if (!self) co_return;
  const std::shared_ptr<IDemandLoader> loader = self->_demandLoader;
  self.reset();
  // The callback carries its own copy of the trophy and only a weak controller, so it stays valid
  // whenever the loader calls it.
  std::function<engine::Task<>()> open = [weak, trophyData]() { return OpenAsync(weak, trophyData); };
  // Without a demand loader the popup opens directly, with no content check.
  if (!loader) {
    engine::Task<> opening = open();
    co_await opening;
    co_return;
  }
  engine::Task<> guarded = loader->OpenGuardedAsync({ResultUiLabel}, std::move(open));
  co_await guarded;
}

engine::Task<> TrophyController::OpenAsync(std::weak_ptr<TrophyController> weak, TrophyData trophyData) {
  engine::Task<FightTrophyPopup*> ensure = EnsurePopupAsync(weak);
  FightTrophyPopup* popup = co_await ensure;
  auto self = weak.lock();
  if (!popup || !self) co_return;
  // This show may have loaded the popup itself, before the preload got as far as binding the
  // button.
  self->BindCloseButton();
  auto visual = std::make_shared<const TrophyVisual>(std::make_shared<const TrophyData>(std::move(trophyData)));
  // Without the visual provider the popup gets default view data, so no title or colours are set
  // here.
  ResultViewData viewData;
  if (self->_resultPopupVisualProvider)
    viewData = self->_resultPopupVisualProvider->CreateRewardViewData(EColorPreset::Positive, TrophyTitleKey, "");
  // Taken before the controller is released, so that the popup and its button can be tested again
  // after the wait without it.
  engine::Ref<FightTrophyPopup> held = self->_fightTrophyPopup;
  self.reset();
  engine::Task<> show = popup->Show(std::move(visual), std::move(viewData), false);
  co_await show;
  // The close button is shown only once the popup's own show has finished.
  if (held && held->CloseButton) held->CloseButton->Show();
}

// Serves both the close button and outside callers. The button goes first, the hide runs on
// unawaited, and the popup stays in the field for the next show.
void TrophyController::HidePopup() {
  if (!_fightTrophyPopup) return;
  if (_fightTrophyPopup->CloseButton) _fightTrophyPopup->CloseButton->Hide();
  _fightTrophyPopup->Hide(EWindowEffectsMode::Default).Forget();
}
