/*
 * Sells taxi rides for energy and gives them back over time. Nothing here ticks: ApplyRecovery
 * works out the rides due from the clock whenever it is called, and the popup, the ride count and
 * a ride attempt call it before going on. StartRecovery and ApplyRecovery share one countdown per
 * district, found in the time provider by the key saved in the storage.
 */
#include "features/taxi/TaxiUiController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/TimeManager.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Log.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "features/taxi/ui/TaxiUiChooseMapTilePopupView.h"
#include "ui/OverlayUI.h"

TaxiUiController::TaxiUiController(std::shared_ptr<ITaxiDataProvider> data, std::shared_ptr<ITaxiStorage> storage,
                                   std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<ITimeProvider> time,
                                   std::shared_ptr<ITaxiBoard> board, std::shared_ptr<TaxiCameraController> camera,
                                   std::shared_ptr<IJailController> jail, std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<IViewProvider> views)
    : _data(std::move(data)),
      _storage(std::move(storage)),
      _districts(std::move(districts)),
      _time(std::move(time)),
      _board(std::move(board)),
      _camera(std::move(camera)),
      _jail(std::move(jail)),
      _localization(std::move(localization)),
      _views(std::move(views)) {}

void TaxiUiController::Initialize() {
  // The last unlocked district is included. One without an entry already reads as full, so it has
  // nothing to recover.
  for (std::int32_t district = 0; district <= _districts->LastUnlockedDistrict(); ++district)
    if (_storage->HasEntry(district)) ApplyRecovery(district);
}

ITaxiChooseTilePopup* TaxiUiController::Popup() const {
  // A popup that was handed in wins over the loaded one.
  if (_givenPopup) return _givenPopup;
  return _popupObject ? dynamic_cast<ITaxiChooseTilePopup*>(_popupObject.get()) : nullptr;
}

void TaxiUiController::HideTaxiPopup() {
  if (ITaxiChooseTilePopup* popup = Popup(); popup && popup->IsOpen()) popup->HidePopup();
}

// The quest id is taken by value so that the coroutine owns its copy while it waits for the view.
engine::Task<bool> TaxiUiController::ShowTaxiPopup(std::string questId) {
  // The view is loaded when there is no popup yet, and again after the loaded one was destroyed.
  if (!Popup() && _views) {
    TaxiUiChooseMapTilePopupView* view = co_await _views->GetAsync<TaxiUiChooseMapTilePopupView>();
    if (view) _popupObject = engine::Ref<engine::Component>(view);
  }
  ITaxiChooseTilePopup* popup = Popup();
  if (!popup) co_return false;
  // Rides that are due are credited before the popup opens.
  ApplyRecovery(_districts->DistrictIndex());
  popup->ShowPopup(questId);
  co_return true;
}

int TaxiUiController::RidesLeft() {
  const std::int32_t district = _districts->DistrictIndex();
  TaxiData row;
  // Without a row the answer is 0, whatever the save holds.
  if (!_data->TryGetTaxiData(district, row)) return 0;
  ApplyRecovery(district);
  return _storage->GetRidesLeft(district);
}

void TaxiUiController::Refuse(const char* key) {
  const std::string text = _localization ? _localization->Get(key) : std::string(key);
  if (OverlayUI* overlay = OverlayUI::Current())
    overlay->ShowQuickMessage({text, QuickMessageType::Failure, {}, {}, true});
  else
    engine::Log::Info(std::string("[TaxiUiController] Ride refused: ") + key);
}

bool TaxiUiController::TryRide(const std::string& tileId) {
  // Every check comes before any spend: a refused ride costs nothing.
  if (_jail && _jail->IsPlayerInJailWithoutEscape()) {
    Refuse(JailRefusalKey);
    return false;
  }
  if (!_board->IsHeroIdle()) {
    Refuse(BusyRefusalKey);
    return false;
  }
  const std::int32_t district = _districts->DistrictIndex();
  TaxiData row;
  if (!_data->TryGetTaxiData(district, row)) return false;
  // Credits due rides first; otherwise a player whose hour has just passed would be refused with 0
  // rides.
  ApplyRecovery(district);
  const std::int32_t rides = _storage->GetRidesLeft(district);
  if (rides < 1) {
    Refuse(NoRidesRefusalKey);
    return false;
  }
  const CurrencyContainer price = CurrencyContainer::Currency(Currency(EItemType::Energy, row.CostValue));
  if (row.CostValue > 0 && !Economy::CanBuy(price)) {
    _board->OpenNotEnoughEnergy(row.CostValue);
    return false;
  }
  // A free ride skips both the energy check and the spend.
  if (row.CostValue > 0) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = EMechanicDetail::Energy;
    args.ObjectName = "taxi";
    // The spend is an Add of a negative amount: a price of 5 adds -5.
    Economy::Add(CurrencyContainer::Currency(Currency(EItemType::Energy, -row.CostValue)), args);
  }
  _storage->SetRidesLeft(district, rides - 1);
  StartRecovery(district, row);
  HideTaxiPopup();
  _camera->FocusCameraAtMapTile(tileId);
  if (!_board->MoveHeroTo(tileId)) engine::Log::Warning("[TaxiUiController] No tile " + tileId + " to ride to.");
  return true;
}

void TaxiUiController::StartRecovery(std::int32_t districtIndex, const TaxiData& row) {
  // A row without a period or without rides to give back starts no countdown.
  if (row.TimeRestore < 1 || row.RidesRestore < 1) return;
  std::string key = _storage->GetRecoveryKey(districtIndex);
  if (key.empty()) {
    key = RecoveryKeyPrefix + std::to_string(engine::Random::Range(0, 1000000));
    _storage->SetRecoveryKey(districtIndex, key);
  }
  bool expired = false;
  // A running countdown is left alone, so a second ride taken half an hour later does not push
  // back the return of the first.
  if (_time->TryLoadEvent(key, expired) && !expired) return;
  _time->TryStartEvent(key, TimeManager::UtcNow(), engine::TimeSpan::FromSeconds(row.TimeRestore));
}

void TaxiUiController::ApplyRecovery(std::int32_t districtIndex) {
  TaxiData row;
  if (!_data->TryGetTaxiData(districtIndex, row) || row.TimeRestore < 1 || row.RidesRestore < 1) return;
  const std::string key = _storage->GetRecoveryKey(districtIndex);
  const std::int32_t rides = _storage->GetRidesLeft(districtIndex);
  // No key means no countdown was ever started here, and a full district has nothing to gain.
  if (key.empty() || rides >= row.Limit) return;
  bool expired = false;
  if (!_time->TryLoadEvent(key, expired)) {
    // A saved key whose countdown is gone starts a new one.
    _time->TryStartEvent(key, TimeManager::UtcNow(), engine::TimeSpan::FromSeconds(row.TimeRestore));
    return;
  }
  const engine::DateTime now = TimeManager::UtcNow();
  const engine::DateTime end = _time->GetEndTime(key);
  if (now < end) return;
  const double period = row.TimeRestore;
  // The 1 is the period that finished at `end`, and the floor adds the whole ones since. With a
  // period of 3600, an end at 13:00 and now 14:30, that is 1 + floor(5400 / 3600) = 2.
  const auto periods = static_cast<std::int64_t>(1 + std::floor((now - end).TotalSeconds() / period));
  // Summed in 64 bits and capped at the limit before narrowing, so a long absence cannot overflow
  // the count.
  const std::int64_t restored = std::min<std::int64_t>(row.Limit, rides + periods * row.RidesRestore);
  _storage->SetRidesLeft(districtIndex, static_cast<std::int32_t>(restored));
  // The next countdown starts where the last whole period ended, not now, so time already waited
  // counts: in the example it starts at 14:00 and ends at 15:00. At the limit none is started; the
  // next ride does that.
  if (restored < row.Limit)
    _time->TryStartEvent(key, end + engine::TimeSpan::FromSeconds(period * static_cast<double>(periods - 1)),
                         engine::TimeSpan::FromSeconds(period));
}
