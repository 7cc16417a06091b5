// The way into fights and back out of them: the squad, the transition that makes the fight's content and
// views ready, the fight scene, and the finished fight applied to the board with its trophy.

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IHeroToken.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "content/IDemandLoader.h"
#include "content/IMapVisualProvider.h"
#include "core/MEvent.h"
#include "core/ResourceLogger.h"
#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/GoodInfo.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "features/taxi/ITaxiUiController.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightBeginController.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightSquad.h"
#include "fight/IFightUIController.h"
#include "fight/IFightUnloadController.h"
#include "platform/MSound.h"
#include "player/IPlayerExperienceController.h"
#include "worldmap/camera/IGameCamera.h"

namespace {

constexpr const char* FightEnterSound = "fight_enter";

// The search includes inactive objects, so the camera is found even while it is switched off.
IGameCamera* FightBoardCamera() { return engine::Object::FindObjectOfType<IGameCamera>(true); }

// The experience a kiosk gives at `level`; 0 without a row or an Exp table.
std::int32_t KioskExperience(const std::string& tileID, std::int32_t level) {
  // Each lookup depends on the one before, and a gap anywhere falls through to 0. A table value
  // stored as another type than a 32-bit integer also counts as 0.
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  const auto info = buildings ? buildings->GetKioskInfo(tileID) : nullptr;
  const auto* table = info ? info->GetStat(EStatType::Exp) : nullptr;
  const auto value = table ? table->GetValue(level) : std::nullopt;
  const auto* amount = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return amount ? *amount : 0;
}

}  // namespace

// The closing call passes no guard, so it works without a HUD and whether or not a fight is
// running. The guards below apply to an entry only, and a refusal leaves the current fight data
// and the hero untouched.
void Game::EnterFight(bool open, FightData fightData) {
  if (!open) {
    CloseFight(std::move(fightData));
    return;
  }
  const auto hud = LocatedService<IBoardHud>();
  if (!hud || !hud->State()) return;
  // A second entry would start a second transition over the first one's fight.
  if (_fightRunning) {
    engine::Log::Warning("[Game] A fight is already being entered or played; the new fight is refused.");
    return;
  }
  if (fightData.mobData.mobsters.empty()) {
    engine::Log::Error(fmt::format("[Game] A {0} fight against a gang without cards is refused.",
                                   engine::Enum::ToString(fightData.mobData.type)));
    return;
  }
  OpenFightEntry(std::move(fightData), false);
}

// Has its own way in because the enemy side is emptied, and EnterFight refuses an empty gang. It
// shares the running flag with real fights, so the two exclude each other.
void Game::EnterSquadSetUp(FightData fightData) {
  if (fightData.mobData.type != EFightType::PvpDefence) {
    engine::Log::Error(fmt::format("[Game] The {0} squad has no set-up of its own; the set-up is refused.",
                                   engine::Enum::ToString(fightData.mobData.type)));
    return;
  }
  const auto hud = LocatedService<IBoardHud>();
  if (!hud || !hud->State()) return;
  if (_fightRunning) {
    engine::Log::Warning("[Game] A fight is already being entered or played; the squad set-up is refused.");
    return;
  }
  // The set-up arranges the player's side only.
  fightData.mobData.mobsters.clear();
  OpenFightEntry(std::move(fightData), true);
}

void Game::LeaveSquadSetUp(std::vector<std::int32_t> squad) {
  if (!IsSquadSetUpOpen()) {
    engine::Log::Warning("[Game] No squad set-up is open to leave.");
    return;
  }
  // Only the squad is replaced in this copy; the type stays, and CloseFight uses it to choose
  // where the squad is saved.
  FightData data = currentFightData;
  data.SelectedAllies = std::move(squad);
  CloseFight(std::move(data));
  if (const auto hud = LocatedService<IBoardHud>(); hud && hud->State()) hud->DrawFight(false);
}

void Game::OpenFightEntry(FightData fightData, bool setUp) {
  const auto hud = LocatedService<IBoardHud>();
  // The flags, the entry number and the fight data are all set before the transition starts,
  // because its steps compare against them and may begin within this call.
  _fightRunning = true;
  _squadSetUp = setUp;
  // Each entry gets a new number, which the transition carries along. A step resuming with number
  // 4 after fight 5 was opened can thereby tell that its own fight is over.
  ++_fightEntries;
  currentFightData = std::move(fightData);
  // A set-up is no fight of the tile the hero stands on.
  if (!setUp && map && map->hero)
    if (auto* tile = dynamic_cast<MapTile_Fight*>(map->hero->CurrentTile())) tile->SetHasFought(true);
  // Both CloseFight and GiveBackBoardAfterFailedEntry set this back to None.
  if (hero) hero->state = EHeroState::ViewingCard;
  if (hud) hud->CloseAllWindows(false);
  if (IGameCamera* camera = FightBoardCamera()) camera->SetInputEnabled(false);
  // A stored id whose card has left the roster is dropped without a word.
  if (_fightSquadRouter && _dromaksStorage)
    for (const std::int32_t id : _fightSquadRouter->Get(currentFightData.mobData.type).Load())
      if (_dromaksStorage->HasDromakCard(id)) currentFightData.SelectedAllies.push_back(id);
  MSound::Play(FightEnterSound);
  // The task is detached, so this function returns while the content is still loading.
  engine::Task<> transition = EnterFightTransitionAsync();
  transition.Forget();
  if (auto* locator = ServiceLocator::Instance())
    if (const auto taxi = locator->Get<ITaxiUiController>()) taxi->HideTaxiPopup();
}

// Takes the data by value because callers pass currentFightData itself, which is assigned here.
// The squad is saved from the finished data, so the allies as they stand at the end are what the
// next fight of this type loads.
void Game::CloseFight(FightData fightData) {
  currentFightData = std::move(fightData);
  if (_fightSquadRouter) _fightSquadRouter->Get(currentFightData.mobData.type).Save(currentFightData.SelectedAllies);
  if (hero) hero->state = EHeroState::None;
  // Released before the scene is hidden, so a new entry is already possible during that call.
  _fightRunning = false;
  _squadSetUp = false;
  // Hiding the fight scene brings the board back.
  if (_scenesController) _scenesController->SetFightSceneInactive();
}

// Undoes the entry for a fight whose scene was never shown: the squad is not saved and no scene is
// hidden, unlike in CloseFight. The HUD state is set because the sequence may have paused it
// already.
void Game::GiveBackBoardAfterFailedEntry(const std::string& why) {
  engine::Log::Error("[Game] The way into the fight failed (" + why + "); the board is given back.");
  if (hero) hero->state = EHeroState::None;
  if (const auto hud = LocatedService<IBoardHud>(); hud && hud->State())
    hud->SetGameUIState(EGameUIState::Vovurido);
  if (IGameCamera* camera = FightBoardCamera()) camera->SetInputEnabled(true);
  _fightRunning = false;
  _squadSetUp = false;
}

engine::Task<> Game::EnterFightTransitionAsync() {
  // The body works through a Ref instead of this, since the game root can be destroyed while the
  // coroutine waits.
  return EnterFightTransitionBody(engine::Ref<Game>(this), _fightEntries);
}

// Each step goes on only while its fight is still being entered: a fight closed meanwhile stops it.
engine::Task<> Game::EnterFightTransitionBody(engine::Ref<Game> self, std::int32_t entry) {
  // The fight content a release is about to give back is kept for this fight.
  if (const auto unload = LocatedService<IFightUnloadController>()) unload->CancelScheduledUnload();
  std::vector<std::string> labels{"feature_fight", "fighters_common", "feature_result"};
  // District 3 gives "L3_back_fight".
  const std::string backdrop = fmt::format("L{0}_back_fight", self->CurrentDistrictIndex());
  if (const auto assets = self->_remoteAssetsManager) {
    // A catalogue without the district's backdrop enters the fight without it.
    engine::Task<std::vector<std::string>> lookup = assets->GetUnresolvedLabelsAsync({backdrop});
    // Starts out holding the backdrop, so a lookup that throws leaves it unresolved and the label
    // is not added below.
    std::vector<std::string> unresolved{backdrop};
    try {
      unresolved = co_await lookup;
    } catch (const std::exception& e) {
      engine::Log::Warning(fmt::format("[Game] The fight backdrop '{0}' could not be looked up: {1}", backdrop,
                                       e.what()));
    }
    // After each wait the root may be gone or the fight closed, so both are tested before self is
    // used again.
    if (!self || !self->IsEnteringFight(entry)) co_return;
    if (unresolved.empty()) labels.push_back(backdrop);
  }
  const auto loader = LocatedService<IDemandLoader>();
  if (!loader) {
    // Nothing can prepare the fight without the loader, and the running flag would refuse later
    // entries if the board were not given back.
    self->GiveBackBoardAfterFailedEntry("no demand loader");
    co_return;
  }
  // The loader logs and swallows a failure of either step, so the flag tells whether the preparation ran out.
  auto prepared = std::make_shared<bool>(false);
  // The flag is shared through a pointer, so it remains valid for the preparation however long the
  // loader keeps the function.
  std::function<engine::Task<>()> prepare = [self, entry, prepared]() {
    return PrepareFightAsync(self, entry, prepared);
  };
  engine::Task<> load = loader->LoadGuardedAsync(labels, std::move(prepare));
  co_await load;
  // Has to come before the test of the flag: a preparation that stopped because its fight was
  // closed also leaves it false, and giving the board back then would reset the state of a newer
  // fight.
  if (!self || !self->IsEnteringFight(entry)) co_return;
  if (!*prepared) {
    self->GiveBackBoardAfterFailedEntry("its content or its preparation failed");
    co_return;
  }
  // Passes on the same entry number instead of reading the counter again, so the sequence stays
  // tied to this fight.
  engine::Task<> sequence = EnterFightSequenceBody(self, entry);
  sequence.Forget();
}

engine::Task<> Game::PrepareFightAsync(engine::Ref<Game> self, std::int32_t entry, std::shared_ptr<bool> prepared) {
  // The services are looked up on every check, so they may be registered after the wait begins.
  // There is no time limit, and a fight closed meanwhile is noticed only after the wait.
  engine::Wait hudReady = engine::WaitUntil([] {
    const auto hud = LocatedService<IBoardHud>();
    const auto fightUI = LocatedService<IFightUIController>();
    return hud && hud->State() && fightUI && fightUI->IsReady();
  });
  co_await hudReady;
  // The intro and the skins are optional: a missing service skips its step and the preparation can
  // still succeed.
  if (const auto intro = LocatedService<IFightBeginController>()) {
    engine::Task<> prewarm = intro->PrewarmIntroAsync();
    co_await prewarm;
  }
  if (const auto visuals = LocatedService<IDromakVisualProvider>()) {
    engine::Task<> skins = visuals->PreloadNeededSkinsAsync();
    co_await skins;
  }
  if (!self || !self->IsEnteringFight(entry)) co_return;
  // The exception ends up in the loader, which logs it; the flag stays false and the transition
  // gives the board back. A plain return would fail without naming the cause.
  if (!self->_scenesController) throw engine::InvalidOperation("[Game] No scenes controller to show the fight in.");
  engine::Task<> scene = self->_scenesController->PreloadFightSceneAsync();
  co_await scene;
  if (!self || !self->IsEnteringFight(entry)) co_return;
  if (const auto locations = self->MapVisualProvider()) {
    engine::Task<std::int32_t> location = locations->GetRandomFightLocationIndex();
    const std::int32_t index = co_await location;
    // Checked again before writing, because currentFightData may belong to another fight by now.
    if (!self || !self->IsEnteringFight(entry)) co_return;
    self->currentFightData.locationIndex = index;
  }
  *prepared = true;
}

engine::Task<> Game::EnterFightSequence() { return EnterFightSequenceBody(engine::Ref<Game>(this), _fightEntries); }

engine::Task<> Game::EnterFightSequenceBody(engine::Ref<Game> self, std::int32_t entry) {
  // Uses self without a test, so the root must be alive at the call; the transition checks it just
  // before.
  if (const auto hud = LocatedService<IBoardHud>()) hud->SetGameUIState(EGameUIState::Paused);
  if (!self->worldManager) {
    engine::Log::Error("[Game] EnterFightSequence: the world manager is missing, so the fight intro is not raised.");
    self->GiveBackBoardAfterFailedEntry("no world manager");
    co_return;
  }
  // Measured in real time, so the half second passes even when the game's time scale is zero.
  engine::Wait pause = engine::Delay(engine::TimeSpan::FromMilliseconds(500), engine::TimeKind::Realtime);
  co_await pause;
  if (!self || !self->IsEnteringFight(entry)) co_return;
  // Raised only if the fight is still being entered after the pause, so closing it within that
  // half second means no intro.
  self->FightIntroStarted.Raise(self->currentFightData);
  if (FightBoardCamera()) {
    // No step follows this wait; it keeps the task unfinished until the camera is at rest. A
    // camera that disappears ends the wait too.
    engine::Wait rest = engine::WaitUntil([] {
      IGameCamera* camera = FightBoardCamera();
      return !camera || camera->State() == ECameraState::None;
    });
    co_await rest;
  }
}

void Game::PlayFightIntro(const FightData& fight) {
  const auto intro = LocatedService<IFightBeginController>();
  if (!intro) {
    GiveBackBoardAfterFailedEntry("no fight intro");
    return;
  }
  // The callback may come after the root is destroyed; the Ref then tests false and the scene is
  // not loaded.
  engine::Ref<Game> self(this);
  intro->InFightTransition(fight, [self] {
    if (self) self->LoadFightScene();
  });
}

void Game::LoadFightScene() {
  if (_scenesController) _scenesController->SetFightSceneActive();
}

void Game::OnEnterFightScene() {
  const auto hud = LocatedService<IBoardHud>();
  // Kept in one function so that the same steps run with a HUD, inside its wrapper that holds back
  // the transition event, and directly without one.
  const auto enter = [this, hud] {
    SetMainSceneEnabled(false);
    gameMode = GameMode::Fight;
    if (hud) hud->DrawFight(true);
  };
  if (hud) {
    hud->ExecuteWithoutVovuridoTransitionEvent(enter);
    hud->ShowRootCanvasOverFight();
  } else {
    enter();
  }
  // The shown fight scene's manager: the raid scene keeps a manager of its own, hidden once the raid is
  // left, which must not take the board's fight.
  auto* manager = engine::Object::FindObjectOfType<IFightTicker>(false);
  if (!manager) {
    engine::Log::Error("Game: can't find FightManager!");
    // Only this fight is lost: the board comes back and the next fight may be entered.
    if (hud) hud->DrawFight(false);
    // Goes through the ordinary closing path, which saves the squad and clears the running flag.
    EnterFight(false, currentFightData);
    return;
  }
  // The fight scene owns its manager; the root holds it only while the scene is shown.
  fightManager = std::shared_ptr<IFightTicker>(std::shared_ptr<void>(), manager);
  // fightManager is assigned first, so code reached from Init already finds it.
  fightManager->Init(currentFightData);
}

// The order matters: the result events go out first, the trophy is worked out on the board as it
// was during the fight, the fight is closed, and only then is the tile changed. The payment
// follows later in a detached task.
void Game::OnAfterFight(FightData fightData, std::function<void(std::optional<TrophyData>)> onCompleted) {
  currentFightData = std::move(fightData);
  const EFightResult result = currentFightData.result;
  const EFightType type = currentFightData.mobData.type;
  PlayEvent_Fight fought;
  fought.battleType = type;
  fought.result = result;
  MEvent::Trigger(fought);
  PlayEvent_WinSmall sizes;
  sizes.battleType = type;
  sizes.result = result;
  sizes.playerDromakCount = static_cast<int>(currentFightData.SelectedAllies.size());
  sizes.enemyDromakCount = static_cast<int>(currentFightData.mobData.mobsters.size());
  MEvent::Trigger(sizes);

  const bool won = result == EFightResult::Victory;
  std::optional<TrophyData> trophy;
  // Computed before ApplyFightToTile: a kiosk won by this fight would otherwise already count as
  // acquired in the goods and the capacity the trophy is based on.
  if (won && (type == EFightType::Claim || type == EFightType::Attack)) trophy = GenerateTrophyData();
  EnterFight(false, currentFightData);
  // Clears both the stored boss fight and the ready mark after a win; a lost boss fight leaves
  // them, and the area is not redrawn.
  if (won && type == EFightType::Bossfight) {
    if (_fightStorage) _fightStorage->SetBossFightData(nullptr);
    if (_districtsStorage) _districtsStorage->SetReadyToStartBossFight(false);
    if (const auto hud = LocatedService<IBoardHud>()) hud->DrawArea();
  }
  // Finds the tile through currentFightData, which the closing call above has stored again.
  ApplyFightToTile(result, type);
  if (_eventTriggersController)
    _eventTriggersController->PublishTrigger(won ? ETriggerType::FightWin : ETriggerType::FightLose);
  engine::Task<> payment = AddTrophyResources(trophy);
  payment.Forget();
  // The callback gets the trophy at once, before the payment has credited it, and an empty
  // optional when the fight earned none.
  if (onCompleted) onCompleted(trophy);
}

void Game::ApplyFightToTile(EFightResult result, EFightType type) {
  if (type == EFightType::Pvp || !map) return;
  // A null tile is fine here, since both casts below then give null and nothing happens.
  MapTile* tile = map->GetTile(currentFightData.tilePosition);
  if (auto* kiosk = dynamic_cast<MapTile_Kiosk*>(tile)) {
    const bool taken = type == EFightType::Claim || type == EFightType::Attack;
    if (result != EFightResult::Victory) {
      // Any result other than Victory locks the kiosk, not just a defeat.
      kiosk->LockOnThisLap();
    } else if (kiosk->GetTileState() != ETileState::Neutral || !taken) {
      kiosk->ReclaimTile(true, true);
      kiosk->OnStopBy(true);
    } else {
      kiosk->AcquireTile(true, true);
      kiosk->OnStopBy(true);
      kiosk->Draw();
      // The level is read after the acquisition, so the experience is that of the kiosk as now
      // owned.
      if (const auto experience = LocatedService<IPlayerExperienceController>())
        experience->AddExperience(KioskExperience(kiosk->tileID, kiosk->level()));
    }
  } else if (auto* fightTile = dynamic_cast<MapTile_Fight*>(tile); fightTile && type == EFightType::Attack) {
    // Marked whatever the result was.
    fightTile->SetHasFought(true);
  }
}

TrophyData Game::GenerateTrophyData() const {
  TrophyData trophy;
  // A claim has no row of its own looked up: it is rewarded by the district's Attack row.
  const EFightType type = currentFightData.mobData.type == EFightType::Claim ? EFightType::Attack
                                                                             : currentFightData.mobData.type;
  const auto fights = LocatedService<IFightDataProvider>();
  const std::int32_t district = CurrentDistrictIndex();
  const auto row = fights ? fights->GetBattleInfo(district, type) : nullptr;
  if (!row) {
    engine::Log::Error(fmt::format("[Game] No battle info of type {0} for district {1}: the fight earns no trophy.",
                                   engine::Enum::ToString(type), district));
    return trophy;
  }
  const auto kinds = map ? map->GetGoodInfos(ETileState::Acquired) : std::vector<std::shared_ptr<const GoodInfo>>{};
  if (!kinds.empty()) {
    const std::string goodsID = MRandom::RandomItem(kinds)->goodID;
    const float loot = MRandom::Range(row->LootFactorRange());
    // The product is cut to a whole number: a capacity of 50 and a factor of 0.25 give 12.5, so
    // 12. With free space for 5 the trophy holds 5, and a negative product gives 0.
    const auto cap = static_cast<std::int32_t>(static_cast<float>(map->GetTotalCapacity(goodsID)) * loot);
    trophy.goodsID = goodsID;
    trophy.goodsCount = cap < 0 ? 0 : std::min(cap, map->GetTotalFreeSpace(goodsID));
  }
  // Independent of the goods, so a player without acquired tiles still earns money.
  trophy.money = GetRoundIncomeMax(true) * MRandom::Range(row->RewardFactorRange());
  return trophy;
}

engine::Task<> Game::AddTrophyResources(std::optional<TrophyData> trophy) {
  return AddTrophyResourcesBody(engine::Ref<Game>(this), std::move(trophy));
}

engine::Task<> Game::AddTrophyResourcesBody(engine::Ref<Game> self, std::optional<TrophyData> trophy) {
  // Runs on scaled time, so the payment stretches or stops with the game clock.
  engine::Wait pause = engine::Delay(engine::TimeSpan::FromSeconds(2), engine::TimeKind::Scaled);
  co_await pause;
  // A fight without a trophy also starts this task and ends here.
  if (!self || !trophy || !trophy->hasTrophies()) co_return;
  const std::string mechanic = engine::Enum::ToString(self->currentFightData.MechanicName);
  // The two enums are matched by name, so each mechanic that can start a fight needs a detail
  // spelled the same. A name without a match is logged and the reward is still paid, under the
  // Error detail.
  const auto detail = engine::Enum::TryParse<EMechanicDetail>(mechanic);
  if (!detail) engine::Log::Error(fmt::format("[Economy] Failed to parse MechanicDetail from '{0}'", mechanic));
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Fight;
  args.MechanicDetail = detail.value_or(EMechanicDetail::Error);
  Economy::Add(trophy->money, args);
  // The resource log's line of each grant, as every other reward writes its own.
  const std::string cause = args.MechanicNameText() + "/" + args.MechanicDetailText();
  // The money has been added as a whole above; this loop only writes the log and skips currencies
  // with nothing granted.
  for (const auto& [type, currency] : trophy->money.dict)
    if (currency.amount > 0) ResourceLogger::Log("Reward", type, currency.amount, "Trophy", cause);
  // Goods need the map and are added separately from the money, so either part can be paid without
  // the other.
  if (self->map && !trophy->goodsID.empty() && trophy->goodsCount > 0) {
    self->map->AddGoods(trophy->goodsID, trophy->goodsCount);
    ResourceLogger::Log("Reward", EItemType::Goods, trophy->goodsCount, trophy->goodsID, cause);
  }
}
