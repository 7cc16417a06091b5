/*
 * Schedules and carries out enemy attacks on the player's kiosks. Init hooks the lap event of the
 * current Game and makes sure a next attack lap is stored; each completed lap is then checked
 * against it, and a lap that is due leads to GenerateEnemyAttack, which draws the following lap
 * and captures kiosks. The schedule lives in the fight storage, not in this component, and the
 * balance row is looked up anew for each decision, so a change of district takes effect at the
 * next one.
 */
#include "board/DefenceManager.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "board/ETileType.h"
#include "board/Game.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "fight/BattleInfoData.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightStorage.h"
#include "fight/IMobGenerationService.h"
#include "platform/MSound.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// Without the statistics service the count is 0.
std::int32_t TotalLaps() {
  const auto stats = LocatedService<IPlayerStatsStorage>();
  return stats ? stats->GetStat(EPlayerStatInt::TotalLaps) : 0;
}

std::vector<MapTile_Kiosk*> KiosksIn(ETileState state) {
  const MapBehaviour* board = MapBehaviour::inst();
  return board ? board->GetTiles<MapTile_Kiosk>(ETileType::Trade, state) : std::vector<MapTile_Kiosk*>{};
}

}  // namespace

// Without the fight storage this gives 0, the same value as when no attack is scheduled.
std::int32_t DefenceManager::NextLapCount() const {
  const auto fights = LocatedService<IFightStorage>();
  return fights ? fights->NextLapCount() : 0;
}

void DefenceManager::SetNextLapCount(std::int32_t lap) {
  if (const auto fights = LocatedService<IFightStorage>()) fights->SetNextLapCount(lap);
}

std::shared_ptr<const BattleInfoData> DefenceManager::DefenceRow() const {
  const auto balance = LocatedService<IFightDataProvider>();
  const auto districts = LocatedService<IDistrictsStorage>();
  if (!balance || !districts) return nullptr;
  // Null if either service is absent; callers then leave the schedule and the board unchanged.
  return balance->GetBattleInfo(districts->DistrictIndex(), EFightType::Defence);
}

void DefenceManager::DrawNextAttackLap(const BattleInfoData& row) {
  const auto range = row.LapRange();
  // The integer Range excludes its upper bound, so 1 is added to make the range's top reachable.
  // With 10 laps done and a range of 3 to 5 the next attack falls on lap 13, 14 or 15.
  SetNextLapCount(TotalLaps() + engine::Random::Range(range.x, range.y + 1));
}

void DefenceManager::Init() {
  inst = this;
  // Init may run again: for the same Game the handler is kept, for another one it is moved over,
  // so a lap is not handled twice.
  if (Game* game = Game::inst.get(); game && _lapSource.get() != game) {
    if (Game* old = _lapSource.get()) old->OnLapCompletedEvent.Unsubscribe(_lapToken);
    _lapToken = game->OnLapCompletedEvent.Subscribe(this, &DefenceManager::OnLapCompleted);
    _lapSource = game;
  }
  const auto row = DefenceRow();
  if (!row) return;
  // The stored lap itself is compared with the range, so a lap past the range's top is drawn anew.
  const std::int32_t next = NextLapCount();
  const auto range = row->LapRange();
  if (next == 0 || next < range.x || next > range.y) DrawNextAttackLap(*row);
  engine::Log::Info(fmt::format("Next attack at lap {0}", NextLapCount()));
}

void DefenceManager::OnDestroy() {
  // The handler points at this component, so it must be detached before the component goes away.
  if (Game* game = _lapSource.get()) game->OnLapCompletedEvent.Unsubscribe(_lapToken);
  _lapSource = nullptr;
  // A newer manager may have registered itself already; its registration is kept.
  if (inst.get() == this) inst = nullptr;
}

void DefenceManager::OnLapCompleted() {
  const auto row = DefenceRow();
  if (!row) return;
  // With nothing scheduled this lap only sets the schedule; it does not attack.
  if (NextLapCount() == 0) {
    DrawNextAttackLap(*row);
    return;
  }
  // Compared with >= so that an attack whose lap was passed still happens. If GenerateEnemyAttack
  // returns early, the stored lap stays due and the next completed lap tries again.
  if (TotalLaps() >= NextLapCount()) GenerateEnemyAttack();
}

bool DefenceManager::IsEnemyAttackAvailable(std::int32_t count) const {
  const MapBehaviour* board = MapBehaviour::inst();
  return board && board->IsAnyAcquiredKiosk(count);
}

std::vector<MapTile_Kiosk*> DefenceManager::GetCapturedKiosks() const { return KiosksIn(ETileState::Captured); }

void DefenceManager::GenerateEnemyAttack() {
  const auto row = DefenceRow();
  if (!row) return;
  const std::vector<MapTile_Kiosk*> acquired = KiosksIn(ETileState::Acquired);
  if (acquired.empty()) return;
  const auto captured = static_cast<std::int32_t>(GetCapturedKiosks().size());
  if (captured >= row->MaxMobsOnBoard() || row->MobsPerLap() < 0) return;
  // The attack fills at most the free places: with a limit of 5, 4 already captured and 3 per lap,
  // only 1 kiosk is taken.
  const std::int32_t n = std::min(row->MobsPerLap(), row->MaxMobsOnBoard() - captured);
  if (n == 0) return;

  // The acquired kiosks in random order: each draws a key and the list is sorted by it.
  std::vector<std::pair<float, MapTile_Kiosk*>> keyed;
  keyed.reserve(acquired.size());
  for (MapTile_Kiosk* kiosk : acquired) keyed.emplace_back(engine::Random::value(), kiosk);
  // The keys are drawn before sorting, since a comparison that drew random numbers itself would
  // give std::stable_sort an inconsistent order.
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<engine::Ref<MapTile_Kiosk>> targets;
  for (std::size_t i = 0; i < keyed.size() && static_cast<std::int32_t>(i) < n; ++i)
    targets.emplace_back(keyed[i].second);

  if (newAttackSoundRef) MSound::Play(newAttackSoundRef);
  // Reached only when at least one kiosk is about to be taken. The new lap replaces the one that
  // was due, which would otherwise set off another attack on the next lap.
  DrawNextAttackLap(*row);
  const auto gangs = LocatedService<IMobGenerationService>();
  // Three passes: every target is captured before the first one is animated, and subscribers are
  // told last, after the whole attack has been carried out.
  for (const auto& kiosk : targets) {
    if (gangs) kiosk->SetMobData(gangs->GenerateForDefence());
    kiosk->dontDraw = true;
    kiosk->CaptureTile();
  }
  for (const auto& kiosk : targets)
    if (kiosk) kiosk->AnimateStateChange(false);
  for (const auto& kiosk : targets) {
    if (!kiosk) continue;
    const auto info = kiosk->Info(false);
    // A kiosk without an info record is reported by its tile id instead.
    _onKioskCaptured.OnNext(info ? info->ID : kiosk->tileID);
  }
}

void DefenceManager::RegenerateDefenceGangs() {
  // Counts the calls, including those that find no generation service or no captured kiosk.
  ++defenceRegenerations_;
  const auto gangs = LocatedService<IMobGenerationService>();
  if (!gangs) return;
  for (MapTile_Kiosk* kiosk : GetCapturedKiosks()) kiosk->SetMobData(gangs->GenerateForDefence());
}
