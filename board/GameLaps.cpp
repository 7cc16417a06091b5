// The board facts the game root answers: laps, the income per lap, monopolies, the boss flags and the
// developer moves.

#include <fmt/format.h>

#include "board/Game.h"
#include "board/GoodsManager.h"
#include "board/HeroBehaviour.h"
#include "board/IBoardHud.h"
#include "board/IHeroToken.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/GoodInfo.h"
#include "engine/Log.h"
#include "fight/IFightSquad.h"
#include "worldmap/IGlobalMapManager.h"

// Settles a finished lap and answers board questions by combining the current map's tiles with the
// district, boss and statistics stores. Those stores and providers are optional: a null one drops
// its step or gives a neutral answer. The boss logic rests on two stored flags, ready for the boss
// fight and ready for a new district, which ResumeBossFightState reconciles before it replays
// UnlockBossFight.
void Game::OnLapCompleted() {
  if (_playerStatsStorage)
    _playerStatsStorage->SetStat(EPlayerStatInt::TotalLaps,
                                 _playerStatsStorage->GetStat(EPlayerStatInt::TotalLaps) + 1);
  if (_districtsStatsStorage) {
    const std::int32_t district = CurrentDistrictIndex();
    _districtsStatsStorage->SetLapsCount(district, _districtsStatsStorage->GetLapsCount(district) + 1);
  }
  // The sale comes before LoseGoods, and the event is raised last, so subscribers run after the
  // counters and goods are settled.
  GoodsManager::SellGoods(false);
  GoodsManager::LoseGoods();
  OnLapCompletedEvent.Raise();
}

CurrencyContainer Game::GetRoundIncomeMax(bool allMax) const {
  // Both currencies stay present when zero: the jail price and the bonus read them by type.
  auto income = CurrencyContainer::RUB_USD(0, 0);
  const auto* board = map.get();
  if (!board) return income;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade))
    income = income + kiosk->GetIncomeMax(allMax);
  for (auto* business : board->GetTiles<MapTile_Business>(ETileType::Business))
    income = income + business->GetIncomeMax();
  return income;
}

void Game::CheckVovurido(MapTile_Kiosk& capturedKiosk) {
  const auto goods = capturedKiosk.GetGoodsInfo();
  if (!goods || !map) return;
  bool any = false;
  for (auto* kiosk : map->GetTiles<MapTile_Kiosk>(ETileType::Trade)) {
    if (kiosk->GoodsID() != goods->goodID) continue;
    // One kiosk of these goods in another state ends the check: with three matching kiosks, two
    // Acquired and one not, no event is triggered.
    if (kiosk->GetTileState() != ETileState::Acquired) return;
    any = true;
  }
  if (!any) return;
  PlayEvent_GetVovurido monopoly;
  monopoly.goodsID = goods->goodID;
  MEvent::Trigger(monopoly);
}

bool Game::IsBossUndefeatedOnCurrentMap() const {
  return _bossDataProvider && _bossDataProvider->GetBossData(CurrentDistrictIndex()) && _districtsStorage &&
         _districtsStorage->ReadyToStartBossFight();
}

bool Game::CanShowNewDistrictButton() const {
  return _districtsStorage && _districtsStorage->ReadyEnterNewDistinct() && !IsBossUndefeatedOnCurrentMap();
}

void Game::UnlockBossFight() {
  if (_districtsStorage) _districtsStorage->SetReadyToStartBossFight(true);
  const std::int32_t district = CurrentDistrictIndex();
  const auto boss = _bossDataProvider ? _bossDataProvider->GetBossData(district) : nullptr;
  // Used to spot the last district: with 5 maps, index 4 gives 4 + 1 == 5, so without a boss
  // neither the completion screen nor the unlock runs.
  const std::int32_t districts = _mapsProvider ? _mapsProvider->GetMapsCount() : 0;
  const auto ui = LocatedService<IBoardHud>();
  if (boss) {
    if (_bossController) _bossController->ShowBossAnnouncement(district);
  } else if (district + 1 != districts) {
    if (ui) ui->ShowAreaCompletionScreen();
    IGlobalMapManager::UnlockNextDistinct();
  }
  if (ui) ui->DrawArea();
}

void Game::ResumeBossFightState() {
  if (!_districtsStorage) return;
  // Where the district has boss data, the new-district flag is cleared first, so the boss has to
  // be dealt with before the player moves on.
  if (_bossDataProvider && _bossDataProvider->GetBossData(CurrentDistrictIndex()) &&
      _districtsStorage->ReadyEnterNewDistinct())
    _districtsStorage->SetReadyEnterNewDistinct(false);
  if (_districtsStorage->ReadyToStartBossFight()) UnlockBossFight();
}

void Game::SetForcedDiceValue(std::int32_t value) {
  // Values of 1 and below are ignored, so a stored value cannot be cleared through this call.
  if (value > 1 && _playerStatsStorage) _playerStatsStorage->SetStat(EPlayerStatInt::ForcedDiceValue, value);
}

void Game::MoveByOne() {
  MoveBy(1);
}

void Game::MoveBy(std::int32_t steps) {
  // Steps are dropped, not queued, unless the hero's state is None.
  if (!hero || hero->state != EHeroState::None) return;
  hero->Move(steps);
}
