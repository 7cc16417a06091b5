/*
 * Runs the first character choice around one shared Core that holds the services, the loaded view
 * and the outgoing event. The early flow waits for the user data, then for the profile, and only
 * then decides whether a choice is due. Every path that needs the view goes through LoadViewAsync,
 * which stores it once and forwards its selection event to the controller's subscribers. Flows
 * started before the load are therefore served by the same screen as those started after it.
 */
#include "hud/characterselection/CharacterScreenController.h"

#include <exception>
#include <string>
#include <utility>

#include "backend/IMetaProfileSyncController.h"
#include "board/IHeroStorage.h"
#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "hud/characterselection/CharacterScreen.h"
#include "platform/IUserAuthenticationController.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IViewProvider.h"

namespace CharacterSelection {

// What the flows share with the controller; they hold it, so a flow outliving its controller stays safe.
struct CharacterScreenController::Core {
  std::shared_ptr<IViewProvider> viewProvider;
  std::shared_ptr<IRemoteAssetsManager> remoteAssets;
  std::shared_ptr<IUserAuthenticationController> userAuthentication;
  std::shared_ptr<IHeroStorage> heroStorage;
  std::shared_ptr<IMetaProfileSyncController> metaProfileSync;
  // Empty until LoadViewAsync first succeeds; a failed load leaves it empty, so the next caller
  // tries again.
  engine::Ref<CharacterScreen> view;
  engine::Event<const std::string&> selected;
  bool newPlayer = false;
};

CharacterScreenController::CharacterScreenController(std::shared_ptr<IViewProvider> viewProvider,
                                                     std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                                     std::shared_ptr<IUserAuthenticationController> userAuthentication,
                                                     std::shared_ptr<IHeroStorage> heroStorage,
                                                     std::shared_ptr<IMetaProfileSyncController> metaProfileSync)
    : core_(std::make_shared<Core>()) {
  // Each service may be null: the flows test a pointer before using it and skip that wait, or end
  // early.
  core_->viewProvider = std::move(viewProvider);
  core_->remoteAssets = std::move(remoteAssets);
  core_->userAuthentication = std::move(userAuthentication);
  core_->heroStorage = std::move(heroStorage);
  core_->metaProfileSync = std::move(metaProfileSync);
}

// The event belongs to the core, not to the view, so listeners can subscribe before the screen has
// loaded.
engine::Event<const std::string&>& CharacterScreenController::CharacterSelected() { return core_->selected; }

// False until the early flow has found no character. It is set before the content and view are
// loaded, so it holds even if the screen never appears, and it is not cleared once the player has
// chosen.
bool CharacterScreenController::WasNewPlayerAtStartup() const { return core_->newPlayer; }

bool CharacterScreenController::IsOpen() const { return core_->view && core_->view->rootIsActive(); }

// The flag is never reset, so a second call does nothing, even if the first flow ended without
// showing the screen.
void CharacterScreenController::BeginEarlyShow() {
  if (earlyShowStarted_) return;
  earlyShowStarted_ = true;
  engine::Task<> flow = EarlyShowAsync(core_);
  flow.Forget();
}

engine::Task<> CharacterScreenController::EarlyShowAsync(std::shared_ptr<Core> core) {
  const auto auth = core->userAuthentication;
  if (auth) {
    // The lambda holds its own shared pointer, so the service stays alive for as long as the
    // condition is polled.
    engine::Task<> ready = engine::WaitUntil([auth] { return auth->IsUserDataReady(); });
    co_await ready;
  }
  // The backend profile may bring back a character chosen on another device.
  if (GameConfigSO::inUse && GameConfigSO::inUse->CloudSavePopupEnabled && core->metaProfileSync) {
    engine::Task<> resolved = core->metaProfileSync->WaitForProfileResolvedAsync();
    co_await resolved;
  }
  // Read only after both waits, since an earlier read could miss a restored character. Only -1
  // means no choice: id 0 is the first hero and ends the flow here.
  if (!core->heroStorage || core->heroStorage->HeroCharacter() != -1) co_return;
  core->newPlayer = true;
  if (core->remoteAssets) {
    engine::Task<> group = core->remoteAssets->WaitForGroupAsync(ContentGroup);
    co_await group;
  }
  CharacterScreen* view = co_await LoadViewAsync(core);
  if (view) view->Show(true);
}

// Taking the core by value gives the coroutine its own share of it across each suspension.
engine::Task<CharacterScreen*> CharacterScreenController::LoadViewAsync(std::shared_ptr<Core> core) {
  if (core->view) co_return core->view.get();
  if (!core->viewProvider) co_return nullptr;
  engine::Task<CharacterScreen*> load = core->viewProvider->GetAsync<CharacterScreen>();
  CharacterScreen* view = co_await load;
  if (!view) {
    engine::Log::Error("CharacterScreenController: failed to load CharacterScreen view.");
    co_return nullptr;
  }
  // Two flows can both pass the first check while the view is still loading. The one that resumes
  // second leaves here without subscribing again, so one choice is not raised twice.
  if (core->view) co_return core->view.get();
  // A weak hold: the view's subscription must not keep the core alive past the controller.
  view->OnCharacterSelected.Subscribe([weak = std::weak_ptr<Core>(core)](const std::string& name) {
    if (const auto held = weak.lock()) held->selected.Raise(name);
  });
  core->view = view;
  co_return view;
}

engine::Task<> CharacterScreenController::PreloadAsync() {
  engine::Task<CharacterScreen*> load = LoadViewAsync(core_);
  co_await load;
}

// Shows the screen whether or not a character is stored; only the early flow makes that check.
// Nothing after the wait reads the controller's members.
engine::Task<> CharacterScreenController::ShowAsync() {
  engine::Task<CharacterScreen*> load = LoadViewAsync(core_);
  CharacterScreen* view = co_await load;
  if (view) view->Show(true);
}

void CharacterScreenController::Hide() {
  if (core_->view) core_->view->Show(false);
}

// The game start goes on whatever happens here: without a view there is nothing held back to store.
engine::Task<> CharacterScreenController::EnableImmediateApplyAsync() {
  CharacterScreen* view = nullptr;
  // Only the load is guarded, so an exception from applying the held-back choice below still
  // reaches the caller.
  try {
    engine::Task<CharacterScreen*> load = LoadViewAsync(core_);
    view = co_await load;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("CharacterScreenController: failed to load CharacterScreen view. ") + e.what());
  }
  if (view) view->EnableImmediateApply();
}

}  // namespace CharacterSelection
