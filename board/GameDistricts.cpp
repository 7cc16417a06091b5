/*
 * Shows and hides the main scene, fetches district content and moves the player from one district
 * to another. A move goes through ChangeMap, which does the refusing, then RunMapChange, which
 * stores and swaps the balances, spawns the new world and rebuilds the board, and
 * AnimateMapOverview, which gives control back and restarts the quests. Content has to be loaded
 * before a move can start. The coroutines wait many times, and the game may be destroyed
 * meanwhile, so an engine reference to it is tested after waits before members are used again.
 */
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/GoodsManager.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/MapBehaviour.h"
#include "board/dialogue/DialogueWindow.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "content/IAddressablesMapLoadController.h"
#include "content/IMapLoadPopupController.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "core/qa/QaTraceValues.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/IBossController.h"
#include "goals/IAnnouncementManager.h"
#include "goals/IEventTriggersController.h"
#include "goals/announcements/IAnnouncementBanner.h"
#include "goals/quests/IQuestManager.h"
#include "goals/quests/IQuestsHud.h"
#include "player/IAuthorityController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "ui/tutorial/ITutorialController.h"
#include "worldmap/IDistrictSwitchFacade.h"
#include "worldmap/IWorldManager.h"
#include "worldmap/camera/ICameraAnimator.h"
#include "worldmap/camera/IGameCamera.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

namespace {

using Crumb = StartupBlackBox;

// The district content loader's name in the load log lines.
constexpr const char* LoaderName = "AddressablesMapLoadController";

IGameCamera* BoardCamera() { return engine::Object::FindObjectOfType<IGameCamera>(true); }

}  // namespace

// Switches world, map and hero together and closes the windows in both directions. Only showing
// goes on to reset the dice action, hide the tile panel and set up the main scene again.
void Game::SetMainSceneEnabled(bool value) {
  if (worldManager) worldManager->ShowWorld(value);
  if (map) map->gameObject().SetActive(value);
  if (hero) hero->gameObject().SetActive(value);
  IGameCamera* camera = BoardCamera();
  if (camera) {
    if (value)
      camera->FocusVovurido();
    else
      camera->HideVovuridoFocus();
  }
  const auto hud = LocatedService<IBoardHud>();
  if (hud) hud->CloseAllWindows(true);
  if (!value) {
    if (camera) camera->ShouldFollowHero();
    return;
  }
  if (hud) {
    hud->ResetThrowDiceAction();
    hud->ShowTilePanel(false);
  }
  InitMainScene(false);
}

// The fight is cleared while its manager still exists, then the manager is released, and only then
// does the board come back.
void Game::OpenEneterMainScene() {
  if (fightManager) fightManager->Clear();
  fightManager.reset();
  SetMainSceneEnabled(true);
}

// A missing load controller counts as not loaded.
bool Game::IsMapContentLoaded(std::int32_t index) const {
  const bool loaded = _mapContentLoadController && _mapContentLoadController->IsMapLoaded(index);
  engine::Log::Info(loaded ? fmt::format("[{0}] Map {1} already loaded", LoaderName, index)
                           : fmt::format("[{0}] Map {1} not loaded, loading...", LoaderName, index));
  return loaded;
}

// True means the content is there now. False means that a load was started in the background with
// the popup shown; its result does not reach the caller, who has to ask again or use
// EnsureMapLoadedAsync to wait for it.
bool Game::OpenOrLoadMap(std::int32_t index) {
  if (IsMapContentLoaded(index)) return true;
  LoadMapWithFallbackAsync(index).Forget();
  if (const auto popup = LocatedService<IMapLoadPopupController>()) popup->Show(index);
  return false;
}

// The waiting counterpart of OpenOrLoadMap. The popup is held across the wait, so the one that was
// shown is the one hidden, whether the load succeeded or not.
engine::Task<bool> Game::EnsureMapLoadedAsync(std::int32_t index) {
  if (IsMapContentLoaded(index)) co_return true;
  const auto popup = LocatedService<IMapLoadPopupController>();
  if (popup) popup->Show(index);
  engine::Task<bool> load = LoadMapWithFallbackAsync(index);
  const bool loaded = co_await load;
  if (popup) popup->Hide();
  co_return loaded;
}

namespace game_districts {

// Counts one running district load on the game for as long as it lives; a game gone meanwhile is left
// alone. A named type, so the load's coroutine frame that holds it has linkage.
class RunningCount {
 public:
  RunningCount(Game* game, std::int32_t& count) : _game(game), _count(&count) { ++*_count; }
  // The counter is a member of the game, so the pointer is good only while the game lives; the
  // reference is tested before the pointer is used. Copying is deleted because a copy would take
  // one load off twice.
  ~RunningCount() {
    if (_game) --*_count;
  }
  RunningCount(const RunningCount&) = delete;
  RunningCount& operator=(const RunningCount&) = delete;

 private:
  engine::Ref<Game> _game;
  std::int32_t* _count;
};

// After the arrival on `district`: the window of the first quest that leads to it, a frame later and once
// no dialogue plays over the board and no tutorial runs (its mask would keep the player from closing the
// window, and the window would cover what the tutorial points at).
engine::Task<> OpenArrivalQuestWindow(std::int32_t district) {
  // The quest is chosen before the waits and kept alive by its shared pointer; the HUD is looked
  // up after them, when it is needed.
  const auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true);
  if (!quests) co_return;
  const std::shared_ptr<Quest> quest = quests->FirstReachMapQuest(district);
  if (!quest) co_return;
  engine::Wait frame = engine::NextFrame();
  co_await frame;
  // One condition covers both the dialogue and the tutorial, so a tutorial that starts as the
  // dialogue ends still holds the window back.
  engine::Wait busy = engine::WaitWhile([] {
    const DialogueWindow* window = DialogueWindow::Current();
    if (window && window->IsInDialogue()) return true;
    const auto tutorial = LocatedService<ITutorialController>();
    return tutorial && tutorial->TutorialIsActive();
  });
  co_await busy;
  if (const auto hud = LocatedService<IQuestsHud>()) hud->OpenQuestWindow(*quest);
}

}  // namespace game_districts

// Tries the current provider first and then each one the resolver switches to, until the switch
// comes back to the starting one. If the resolver cycles through A, B and C and B is current, the
// attempts go to B, C and A; the next switch gives B and the result is false. A total failure
// therefore leaves the starting provider selected.
engine::Task<bool> Game::LoadMapWithFallbackAsync(std::int32_t index) {
  // Held here, so that the loop outlives the root it was started by.
  const auto loader = _mapContentLoadController;
  if (!loader) co_return false;
  // Counted while it runs, so that what waits for the board to settle waits for the load too.
  const game_districts::RunningCount running(this, _districtLoadsRunning);
  const auto routes = _cdnRouteResolver;
  const std::optional<ECdnProvider> start =
      routes ? std::optional<ECdnProvider>(routes->CurrentProvider()) : std::nullopt;
  for (std::int32_t attempt = 1;; ++attempt) {
    try {
      engine::Task<> load = loader->LoadMap(index);
      co_await load;
      co_return true;
    } catch (const std::exception& error) {
      Crumb::Record("map_load_failed", fmt::format("{0}:{1}", attempt, engine::ExceptionTypeName(error)));
      engine::Log::Error(fmt::format("[Game] map {0} load attempt {1} failed: {2}", index, attempt, error.what()));
    }
    // Without a resolver there is no other provider to try, so the first failure is final.
    if (!routes) co_return false;
    const ECdnProvider before = routes->CurrentProvider();
    const ECdnProvider now = routes->SwitchToNextProvider();
    if (now != before) Crumb::Record("cdn_provider_switch", routes->CurrentProviderDisplayCode());
    // Tested after the switch, so the starting provider gets its attempt; with a single provider
    // the loop ends after one failure. start holds a value here because routes is not null.
    if (routes->CurrentProvider() == *start) co_return false;
  }
}

// Returns true only when RunMapChange has run to its end. Each refusal below comes before the
// balances are touched.
engine::Task<bool> Game::ChangeMap(std::int32_t index, bool unlock, bool skipAnimation) {
  // A district without a board world has no content to fetch either: it is refused before any load.
  const std::int32_t districts = worldManager ? worldManager->WorldCount() : 0;
  // With three worlds the valid indices are 0 to 2. Without a world manager the count is 0 and
  // every index is refused.
  if (index < 0 || index >= districts) {
    engine::Log::Warning(fmt::format("[Game] No district {0} among {1}: the change is refused", index, districts));
    co_return false;
  }
  // Also false when the load has only just been started; nothing here resumes the change once the
  // content arrives.
  if (!OpenOrLoadMap(index)) co_return false;
  const std::int32_t current = CurrentDistrictIndex();
  const std::int32_t lastUnlocked = _districtsStorage ? _districtsStorage->LastUnlockedDistrict() : 0;
  engine::Log::Info(fmt::format("index {0} current {1} last unlocked {2}", index, current, lastUnlocked));
  // RunMapChange resets the hero's state to None, so a throw or a move under way has to finish
  // first.
  const bool heroBusy = hero && (hero->state == EHeroState::ThrowingDice || hero->state == EHeroState::Moving);
  if (heroBusy) co_return false;
  // Two changes at once would store and wipe the balances twice: the later one is refused.
  if (_changingMap) {
    engine::Log::Warning(fmt::format("[Game] A district change is running; the change to {0} is refused", index));
    co_return false;
  }
  // With 2 as the last unlocked district, 2 and below pass whatever unlock says, while 3 passes
  // only with unlock set.
  if (index > lastUnlocked) {
    if (!unlock) co_return false;
    if (_districtsStorage) {
      _districtsStorage->SetLastUnlockedMap(index);
      _districtsStorage->UnlockNewDistrict(index);
    }
  }
  // There is no wait between the test of this flag and its setting, so another change cannot slip
  // in between them.
  _changingMap = true;
  QA_TRACE(QaTraceValues::DistrictBegin(current, index, unlock, skipAnimation));
  const engine::Ref<Game> self(this);
  bool changed = false;
  try {
    engine::Task<bool> run = RunMapChange(index, skipAnimation);
    changed = co_await run;
  } catch (...) {
    // The flag has to be cleared on this path too, or every later change would be refused. It is a
    // member, hence the test of self before the write.
    if (self) _changingMap = false;
    throw;
  }
  if (!self) co_return changed;
  _changingMap = false;
  // The district the board shows now: the target, or the one it stayed on.
  QA_TRACE(QaTraceValues::DistrictEnd(CurrentDistrictIndex()));
  co_return changed;
}

// Does the change itself; ChangeMap has already checked the index, the content and the hero. The
// order matters: the old district's balances are stored before the switch, and the board is built
// after the new world has spawned.
engine::Task<bool> Game::RunMapChange(std::int32_t index, bool skipAnimation) {
  const engine::Ref<Game> self(this);
  MapChangingBegun.Raise();
  const auto hud = LocatedService<IBoardHud>();
  if (hud) {
    hud->ResetThrowDiceAction();
    hud->CloseAllWindows(true);
    hud->ShowTilePanel(false);
  }
  // An announcement of the district being left is dropped, pending or shown.
  if (const auto announcements = LocatedService<IAnnouncementManager>()) announcements->ClearPendingAnnouncement();
  if (const auto banner = LocatedService<IAnnouncementBanner>()) banner->ClearCurrentAnnouncement();
  if (hero) {
    hero->state = EHeroState::None;
    hero->oldState = EHeroState::None;
  }

  const auto balances = LocatedService<IMapsBalanceStorage>();
  const auto authority = LocatedService<IAuthorityController>();
  const std::int32_t current = CurrentDistrictIndex();
  if (balances) {
    // A district entered for the first time gets its entries here, so the read of LastAuthority
    // further down finds a value. Existing entries are left as they are.
    if (!balances->ContainsKey(EMapValueKind::LastBalance, index)) balances->Set(EMapValueKind::LastBalance, index, 0);
    if (!balances->ContainsKey(EMapValueKind::TotalRubs, index)) balances->Set(EMapValueKind::TotalRubs, index, 0);
    if (!balances->ContainsKey(EMapValueKind::LastAuthority, index))
      balances->Set(EMapValueKind::LastAuthority, index, authority ? authority->GetStartingAuthority() : 0);
  }
  // Read once and used twice: with 300 roubles in hand, 300 is stored for the district being left
  // and -300 is added, which wipes the balance.
  const std::int32_t roubles = Economy::Get(EItemType::RUB).amount;
  if (balances) {
    balances->Set(EMapValueKind::LastBalance, current, roubles);
    if (authority) balances->Set(EMapValueKind::LastAuthority, current, authority->Authority());
  }
  CurrencyOpArgs wipe;
  wipe.MechanicName = EMechanicName::RubWipe;
  wipe.MechanicDetail = EMechanicDetail::RubWipe;
  Economy::Add(CurrencyContainer::RUB(-roubles), wipe);
  // Comes after the old district's authority was stored; the other way round, the new district's
  // value would be saved under the old index.
  if (authority && balances) authority->SetAuthority(balances->Get(EMapValueKind::LastAuthority, index));
  PlayEvent_ReachMap reached;
  reached.mapIndex = index;
  MEvent::Trigger(reached);
  if (_districtSwitchFacade) _districtSwitchFacade->SwitchDistrict(index);

  // The new district's world, then its board.
  if (worldManager) {
    // Shared pointers, because the subscription and the wait condition both use the flag beyond
    // this statement. The subscription is made before SetWorldMap, so a signal raised during that
    // call is not missed.
    auto spawned = std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
    auto arrived = std::make_shared<bool>(false);
    engine::rx::Disposable subscription =
        spawned->AsObservable().Take(1).ObserveOnMainThread().Subscribe([arrived] { *arrived = true; });
    worldManager->SetWorldMap(false, -1, spawned);
    // Also ends when the game is gone, since the spawn signal might then never come.
    engine::Wait wait = engine::WaitUntil([arrived, self] { return *arrived || !self; });
    co_await wait;
    if (subscription) subscription->Dispose();
  }
  if (!self) co_return false;
  // Read again because the switch happened above; current still names the district that was left.
  const std::int32_t now = CurrentDistrictIndex();
  if (map) map->LoadMapTiles(now);
  // The overview is started, not awaited; the pause has a fixed length. Skipping it also skips its
  // hand-over, which restarts the quest line and opens the arrival quest window.
  if (!skipAnimation) {
    AnimateMapOverview();
    co_await engine::Delay(500);
  }
  if (map) map->GenerateNeutralKioskMobData();
  if (_bossController) _bossController->GenerateBoss(now);
  GoodsManager::OnMapChanged();
  if (gameEventManager) gameEventManager->WipeLapEvents();
  if (_districtsStorage) {
    _districtsStorage->SetReadyEnterNewDistinct(false);
    _districtsStorage->LockAllDistrictsExcept(now);
  }
  co_await engine::Delay(500);
  if (hud) {
    hud->DrawArea();
    hud->DrawGoods();
  }
  co_await engine::Delay(500);
  if (_eventTriggersController) _eventTriggersController->PublishTrigger(ETriggerType::DistinctChange);
  co_await engine::Delay(1000);
  if (!self) co_return false;
  // Raised last, after the tiles, the boss and the HUD have been updated for the new district. An
  // exception, or a game gone during the waits, ends the change without it, so a listener to
  // MapChangingBegun cannot count on it.
  MapChanged.Raise();
  co_return true;
}

// Waits for the content first, because ChangeMap would otherwise only start a load and return
// false. The change itself is started with unlocking on and the overview off, and is not awaited.
// A failed load throws to the caller, as the provider fallback is not used here.
engine::Task<> Game::ChangeMapForTest(std::int32_t index) {
  if (IsMapContentLoaded(index)) {
    ChangeMap(index, true, true).Forget();
    co_await engine::Delay(1000);
    co_return;
  }
  const engine::Ref<Game> self(this);
  if (const auto loader = _mapContentLoadController) {
    engine::Task<> load = loader->LoadMap(index);
    co_await load;
  }
  co_await engine::Delay(1000);
  if (self) ChangeMap(index, true, true).Forget();
}

// Works on the district that is current at the call, so during a change it has to run after the
// switch.
void Game::RestartQuestLine() {
  if (auto* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) {
    quests->Init();
    quests->WipeQuestsByMapId(CurrentDistrictIndex());
  }
}

// Camera input is off from here until handOver runs. Both paths below reach handOver: at once
// without an animator, otherwise as the callback given to the animation.
void Game::AnimateMapOverview() {
  if (IGameCamera* camera = BoardCamera()) camera->SetInputEnabled(false);
  const engine::Ref<Game> self(this);
  auto handOver = [self] {
    if (!self) return;
    // Looked up again instead of captured, since the callback may run much later than the call
    // that made it.
    IGameCamera* camera = BoardCamera();
    if (camera) camera->SetInputEnabled(true);
    if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Vovurido);
    if (camera) camera->PushCameraState(ECameraState::ReturningToHero);
    self->RestartQuestLine();
    game_districts::OpenArrivalQuestWindow(self->CurrentDistrictIndex()).Forget();
  };
  ICameraAnimator* animator = engine::Object::FindObjectOfType<ICameraAnimator>(true);
  if (!animator) {
    handOver();
    return;
  }
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Paused);
  animator->Init();
  animator->AnimateTransitionSequence(handOver);
}
