// The start-up's calls into the game's subsystems: the forced update, the load screen and its progress, the
// content the start needs, the economy, the pools and the other services the stages start in order.

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ICharacterChoiceGate.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IEnergyController.h"
#include "economy/rewards/IItemBehaviourFactory.h"
#include "core/ItemRewardFactory.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "features/homeinterior/IInteriorManager.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/notifications/NotificationsManager.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/IPlatformController.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/districts/IDistrictsStorage.h"

IInteriorManager* Game::GetInteriorManager(EInteriorType type) const {
  for (IInteriorManager* manager : interiorManagers)
    if (manager && manager->type() == type) return manager;
  return nullptr;
}

std::shared_ptr<IMapVisualProvider> Game::MapVisualProvider() const { return LocatedService<IMapVisualProvider>(); }

bool Game::HardUpdateRequired() const { return _hardUpdateChecker && _hardUpdateChecker->CheckHardUpdateEnabled(); }

void Game::TryHardUpdate() {
  if (_hardUpdateController) _hardUpdateController->TryUpdate();
}

void Game::ShowLoadingProgress() {
  if (_loadscreenController) _loadscreenController->ShowLoadingProgress();
}

engine::Task<> Game::HideLoadscreen() {
  if (!_loadscreenController) co_return;
  engine::Task<> hide = _loadscreenController->Hide();
  co_await hide;
}

engine::Task<> Game::CheckAndLoadStartAddressables() {
  if (!_mapContentLoadController) co_return;
  engine::Task<> load = _mapContentLoadController->CheckAndLoadStartAddressables();
  co_await load;
}

engine::Task<> Game::CheckAndLoadMissingsAddressables() {
  if (!_mapContentLoadController) co_return;
  engine::Task<> load = _mapContentLoadController->CheckAndLoadMissingsAddressables();
  co_await load;
}

void Game::StartBackgroundLoad() {
  if (_mapContentLoadController) _mapContentLoadController->StartBackgroundLoad();
}

// The economy is a component of the root; it redraws the counters whenever the saved balances are replaced.
void Game::InitEconomy() {
  Economy* economy = gameObject().GetComponent<Economy>();
  if (!economy) economy = &gameObject().AddComponent<Economy>();
  economy->Init();
}

std::int32_t Game::CurrentEnergy() const {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto energy = locator ? locator->Get<IEnergyController>() : nullptr;
  return energy ? energy->Energy() : 0;
}

// A new player's progress: the authority first, then the hero, which gets its starting energy and money.
void Game::InitNewPlayerProgress() {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (const auto authority = locator ? locator->Get<IAuthorityController>() : nullptr) authority->Init();
  if (_heroController) _heroController->Init();
}

// Re-evaluates the level of the stored experience once the balances are read.
void Game::RefreshExperience() {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (const auto experience = locator ? locator->Get<IPlayerExperienceController>() : nullptr)
    experience->AddExperience(0);
}

// One card of the starting character through its reward behaviour, which puts it in the roster.
void Game::GrantStartingCard() {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto factory = locator ? locator->Get<IItemBehaviourFactory>() : nullptr;
  if (!factory) return;
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::DromakAdd;
  args.MechanicDetail = EMechanicDetail::StartBalance;
  const RewardBehaviourPtr behaviour =
      factory->Create(ItemRewardFactory::CreateConcreteDromak(std::to_string(StartingDromakId), 1), &args);
  if (behaviour) behaviour->Add();
}

bool Game::GrantStartSeeds(std::int32_t seeds) {
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::StartBalance;
  args.MechanicDetail = EMechanicDetail::StartBalance;
  Economy::Add(CurrencyContainer::Seeds(seeds), args);
  return true;
}

bool Game::CharacterScreenIsOpen() const {
  const auto choice = LocatedService<ICharacterChoiceGate>();
  return choice && choice->IsOpen();
}

// Once a hero is chosen: the consent and the analytics start, then the notification permission. Started
// detached, it reads only what it looked up first, so a board torn down meanwhile is never touched; a
// failure is only logged.
engine::Task<> Game::RunConsentFlow() {
  std::shared_ptr<IHeroStorage> heroStorage = LocatedService<IHeroStorage>();
  std::shared_ptr<IUserAuthenticationController> authentication = LocatedService<IUserAuthenticationController>();
  if (heroStorage) {
    engine::Wait heroChosen = engine::WaitUntil([heroStorage] { return heroStorage->HeroCharacter() != -1; });
    co_await heroChosen;
  }
  if (authentication) {
    engine::Task<> consent = authentication->EnsureConsentAndInitializeAnalytics();
    co_await consent;
  }
  if (NotificationsManager* notifications = NotificationsManager::Inst.get()) notifications->RequestPermissionAndInit();
}

// The player data is waited for within the guard's time limit; after it the start goes on with the data
// marked ready as degraded, so a sign-in that never answers cannot hold the board back for good.
engine::Task<> Game::WaitForUserDataAsync() {
  if (!_platformController) co_return;
  std::function<bool()> ready = [platform = _platformController] { return platform->UserDataIsReady(); };
  if (!_startupStageGuard) {
    engine::Wait wait = engine::WaitUntil(ready);
    co_await wait;
    co_return;
  }
  engine::Task<bool> wait = _startupStageGuard->WaitUntilWithTimeoutAsync(ready, "platform_ready");
  if (co_await wait) co_return;
  engine::Log::Warning("[Game] The player data was not ready in time: the start goes on with it as it is.");
  _platformController->MarkUserDataReady("degraded_timeout");
}

// The world is waited for within the guard's time limit per attempt; a world that does not come brings up
// the retry prompt, and the wait starts again once the player confirms.
engine::Task<> Game::WaitForWorldManagerAsync() {
  if (!worldManager) co_return;
  engine::Ref<IWorldManager> world = worldManager;
  if (!_startupStageGuard) {
    engine::Wait wait = engine::WaitUntil([world] { return !world || world->IsReady(); });
    co_await wait;
    co_return;
  }
  IStartupStageGuard::CancellableFactory attempt = [world](engine::CancellationToken token) -> engine::Task<> {
    engine::Wait wait = engine::WaitUntil([world] { return !world || world->IsReady(); }, std::move(token));
    co_await wait;
  };
  engine::Task<> run = _startupStageGuard->RunWithRetryAsync(
      std::move(attempt), "world_manager_ready", engine::TimeSpan::FromSeconds(WorldReadyTimeoutSeconds));
  co_await run;
}

// The guard's retry prompt, reached as a retried stage whose first attempt is the run of failures: the
// player's confirmation lets the second attempt through at once. Without a guard, the guard's own pause.
engine::Task<> Game::AwaitContentRetryPromptAsync(const std::string& stageName) {
  if (!_startupStageGuard) {
    engine::Wait pause = engine::Delay(engine::TimeSpan::FromSeconds(2), engine::TimeKind::Realtime);
    co_await pause;
    co_return;
  }
  auto asked = std::make_shared<bool>(false);
  IStartupStageGuard::Factory prompt = [asked, stageName]() -> engine::Task<> {
    if (!*asked) {
      *asked = true;
      throw engine::InvalidOperation(fmt::format("'{0}' failed {1} times in a row.", stageName,
                                                 SilentContentAttemptsBeforePrompt));
    }
    co_return;
  };
  engine::Task<> run = _startupStageGuard->RunWithRetryAsync(std::move(prompt), stageName);
  co_await run;
}

std::string Game::CurrentGuardStage() const {
  return _startupStageGuard ? _startupStageGuard->CurrentStage() : std::string();
}

void Game::MarkGuardStage(const std::string& stage) const {
  if (_startupStageGuard) _startupStageGuard->MarkStage(stage);
}
