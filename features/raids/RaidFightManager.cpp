/*
 * Drives a raid fight through the scene's current fight surface, which is looked up at the time of
 * use because there may be none. Initialize places the surface and subscribes to its end event,
 * InitFight hands over the fight data, and StartBattle starts the fight. OnFightEnding then clears
 * the stored battle flag and passes the result on, and Dispose undoes the subscription and resets
 * the surface. Without a surface, queries answer with null or default values.
 */
#include "features/raids/RaidFightManager.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/raids/IPerksController.h"
#include "features/raids/IRaidFightSurface.h"
#include "features/raids/IRaidStorage.h"
#include "fight/FightData.h"
#include "fight/IAllySelectionController.h"
#include "platform/AnalyticsDetails.h"

namespace {
constexpr const char* kDriverTag = "RaidFightManager";
}

RaidFightManager::RaidFightManager(std::shared_ptr<IPerksController> perks, std::shared_ptr<IRaidStorage> storage,
                                   std::shared_ptr<IAllySelectionController> selection,
                                   std::shared_ptr<IRaidFightSurfaceProvider> surfaces)
    : _perks(std::move(perks)),
      _storage(std::move(storage)),
      _selection(std::move(selection)),
      _surfaces(std::move(surfaces)) {}

IRaidFightSurface* RaidFightManager::Surface() const { return _surfaces->Current(); }

// Used by commands that cannot work without a surface, so its absence is logged; queries call
// Surface and stay silent. The action completes the message: "end fight" gives "Cannot end fight:
// FightManager is null!".
IRaidFightSurface* RaidFightManager::SurfaceFor(const char* action) const {
  IRaidFightSurface* surface = Surface();
  if (!surface) engine::Log::Error(fmt::format("[{0}] Cannot {1}: FightManager is null!", kDriverTag, action));
  return surface;
}

FightData* RaidFightManager::GetFightData() {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->CurrentFightData() : nullptr;
}

// Judged from the surface's own state, not from the flag that StartBattle writes to the storage.
bool RaidFightManager::IsBattleActive() const {
  IRaidFightSurface* surface = Surface();
  return surface && surface->HasInitFighters() && !surface->HasFinished();
}

engine::Ref<engine::Transform> RaidFightManager::FightManagerTransform() const {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->Transform() : engine::Ref<engine::Transform>();
}

std::map<const DromakCard*, engine::Transform*> RaidFightManager::AlliesStartPositions() {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->GetSlotsPositions() : std::map<const DromakCard*, engine::Transform*>{};
}

engine::Ref<engine::Transform> RaidFightManager::CameraParent() const {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->CameraParent() : engine::Ref<engine::Transform>();
}

engine::Vector2 RaidFightManager::FightAreaMin() const {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->FightAreaMin() : engine::Vector2{};
}

engine::Vector2 RaidFightManager::FightAreaMax() const {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->FightAreaMax() : engine::Vector2{};
}

// Nothing is awaited here; co_return only makes the function a coroutine, as its return type
// needs. A coroutine does not copy what a reference parameter refers to, so the cards must live
// until the body has run.
engine::Task<> RaidFightManager::GenerateEnemy(const std::vector<DromakCard>& cards) {
  if (IRaidFightSurface* surface = SurfaceFor("generate enemies")) surface->CreateEnemies(cards);
  co_return;
}

void RaidFightManager::Initialize() {
  IRaidFightSurface* surface = SurfaceFor("Initialize");
  if (!surface) return;
  engine::Log::Info("[RaidFightManager] Initialize - Setting positions to default");
  surface->SetWorldPosition(kManagerPosition);
  surface->SetCameraParentLocalPosition(kCameraParentLocalPosition);
  surface->ResetCameraSizeToMinimum();
  // One end handler per raid entry, also when a previous entry was not left through Dispose.
  if (_subscribed) _subscribed->OnFightEnding().UnsubscribeAll(this);
  // Subscribed under this as the key, which is what the UnsubscribeAll(this) calls use to find the
  // handler again.
  surface->OnFightEnding().Subscribe(this, [this](const FightData& data, const Analytics::Data::FightDetails& d) {
    OnFightEnding(data, d);
  });
  // Remembers which surface carries the handler, so that a later Initialize or Dispose can remove
  // it even when another surface has become current.
  _subscribed = surface;
}

// Runs at InitFight and again at StartBattle, so perks changed between the two count in the
// battle. The map is built anew each time and handed over whole.
void RaidFightManager::ApplyPerks(IRaidFightSurface& surface) {
  std::map<EPerkType, float> perks;
  for (const PerkStack& entry : _perks->GetActivePerks()) {
    float power = 0;
    // A perk without a known power is left out of the map and does not stop the others.
    if (!_perks->TryGetPerkPower(entry.Type, power)) continue;
    // Keyed by type: a second entry of the same type overwrites the power, it does not add to it.
    perks[entry.Type] = power;
    engine::Log::Info(fmt::format("[{0}] Applied perk {1} {2} x{3}: {4}", kDriverTag, engine::Enum::ToString(entry.Type),
                                  engine::Enum::ToString(entry.Rarity), entry.StackCount, power));
  }
  surface.SetPerks(perks);
  surface.ShowAllHpBars();
}

void RaidFightManager::InitFight(const FightData& fightData) {
  IRaidFightSurface* surface = SurfaceFor("init fight");
  if (!surface) return;
  // Standard exceptions from the setup end in the log, so the caller sees a normal return in
  // either case.
  try {
    engine::Log::Info(fmt::format("[{0}] InitFight called - FightManager position BEFORE Init: {1}", kDriverTag,
                                  surface->WorldPosition().ToString()));
    // Set before Init, so it is already in place when the fight is built.
    surface->SetSkipDefaultEndHandler(true);
    ApplyPerks(*surface);
    if (fightData.mobData.mobsters.empty()) {
      // The fight cannot be built without enemies; the request is kept so that the battle start refuses it.
      engine::Log::Error(fmt::format("[{0}] Cannot init fight: No mobs!", kDriverTag));
      // StartBattle later finds this data with its empty enemy list and ends the stage as a
      // defeat.
      surface->KeepFightData(fightData);
      return;
    }
    surface->Init(fightData);
    surface->ShowAllHpBars();
    engine::Log::Info(fmt::format("[{0}] InitFight completed - FightManager position AFTER Init: {1}", kDriverTag,
                                  surface->WorldPosition().ToString()));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[{0}] InitFight failed: {1}", kDriverTag, e.what()));
  }
}

// The selection controller decides whether the card joins; the health bars are refreshed whatever
// it answers.
void RaidFightManager::AddAlly(const DromakCard& card) {
  _selection->TrySelect(card.ID);
  if (IRaidFightSurface* surface = Surface()) surface->ShowAllHpBars();
}

void RaidFightManager::RemoveAlly(const DromakCard& card) { _selection->TryDeselect(card.ID); }

void RaidFightManager::EndFight() {
  if (IRaidFightSurface* surface = SurfaceFor("end fight")) surface->EndFight();
}

void RaidFightManager::StartBattle() {
  IRaidFightSurface* surface = SurfaceFor("start battle");
  if (!surface) return;
  FightData* data = surface->CurrentFightData();
  if (!data) {
    engine::Log::Error("[RaidFightManager] Cannot start battle: FightData is null!");
    return;
  }
  if (data->mobData.mobsters.empty()) {
    engine::Log::Error("[RaidFightManager] Cannot start battle: No mobs!");
    // A stage without enemies cannot be fought: it ends as lost at once, so the run leaves the fight.
    data->result = EFightResult::Defeat;
    // The result is stored in the fight data before the event, so a listener that reads
    // GetFightData also sees Defeat. On this path the battle flag is not set and _onBattleStarted
    // is not raised.
    _onBattleFinished.Raise(EFightResult::Defeat);
    return;
  }
  ApplyPerks(*surface);
  engine::Log::Info(fmt::format("[{0}] Stage {1} starts: squad power {2}, stage power {3}", kDriverTag,
                                _storage->CurrentStage(), data->allyPower, data->mobData.power()));
  // Not awaited: the fight runs on by itself and its end comes back through OnFightEnding.
  surface->StartFight().Forget();
  // Written before the event, so listeners that read the storage already find the battle in
  // progress.
  _storage->SetIsBattleInProgress(true);
  _onBattleStarted.Raise();
}

void RaidFightManager::HideAllHpBars() {
  if (IRaidFightSurface* surface = SurfaceFor("hide health bars")) surface->HideAllHpBars();
}

void RaidFightManager::RemoveCorpses() {
  if (IRaidFightSurface* surface = SurfaceFor("remove corpses")) surface->Clear();
}

std::optional<RaidFighterStats> RaidFightManager::GetAllyFighterStats(std::int32_t dromakId) const {
  IRaidFightSurface* surface = Surface();
  return surface ? surface->AllyFighterStats(dromakId) : std::nullopt;
}

void RaidFightManager::OnFightEnding(const FightData& data, const Analytics::Data::FightDetails&) {
  if (IRaidFightSurface* surface = Surface()) surface->SetSkipDefaultEndHandler(true);
  // Cleared before the event, so listeners to the result no longer find a battle in progress in
  // the storage.
  _storage->SetIsBattleInProgress(false);
  _onBattleFinished.Raise(data.result);
}

void RaidFightManager::Dispose() {
  IRaidFightSurface* surface = Surface();
  if (!surface) {
    // With no current surface, the remembered pointer is only dropped, not used.
    _subscribed = nullptr;
    return;
  }
  surface->OnFightEnding().UnsubscribeAll(this);
  // Covers a surface that was replaced since Initialize: the handler sits on the remembered one,
  // not on the current one.
  if (_subscribed && _subscribed != surface) _subscribed->OnFightEnding().UnsubscribeAll(this);
  _subscribed = nullptr;
  // Comes after the unsubscribing, so an end event raised while clearing would not reach this
  // manager.
  surface->Clear();
  surface->SetWorldPosition(kManagerPosition);
  surface->SetCameraParentLocalPosition(kCameraParentLocalPosition);
}
