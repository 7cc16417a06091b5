/*
 * Applies the authority rules on top of the stored value. Writes from Init and AddAuthority pass
 * through SetAuthority, which clamps, stores and then publishes the old and new value;
 * GetProfitPercent and GetFightAuthority only compute from the table row. That row has to be
 * loaded before the first write, because a maximum of 0 would clamp any value to 0.
 */
#include "player/AuthorityController.h"

#include <algorithm>
#include <limits>

#include "core/MEvent.h"
#include "engine/numeric/Math.h"
#include "core/playevents/PlayEvent.h"

AuthorityController::AuthorityController(std::shared_ptr<IAuthorityDataProvider> dataProvider,
                                         std::shared_ptr<IAuthorityStorage> storage,
                                         std::shared_ptr<IPlayerStatsStorage> playerStatsStorage)
    : _dataProvider(std::move(dataProvider)),
      _storage(std::move(storage)),
      _playerStatsStorage(std::move(playerStatsStorage)) {}

AuthorityController::~AuthorityController() {
  // The handler captures `this`, so a token still held is released here; after Dispose it is 0 and
  // nothing is left to do.
  if (_modelUpdatedToken) _storage->OnModelUpdated().Unsubscribe(_modelUpdatedToken);
}

void AuthorityController::Init() {
  if (_playerStatsStorage->GetStat(EPlayerStatInt::GameEntersCount) == 1)
    SetAuthority(GetStartingAuthority());
}

void AuthorityController::SetAuthority(std::int32_t value) {
  const std::int32_t old = Authority();
  const std::int32_t max = _dataProvider->GetMaxOnStart();
  // With a maximum of 1000, 1200 is stored as 1000 and -5 as 0.
  const std::int32_t stored = value < 0 ? 0 : (value > max ? max : value);
  _storage->SetAuthority(stored);
  // Published also when nothing changed: the HUD redraws on every write.
  _onAuthorityChanged.OnNext({old, Authority()});
}

void AuthorityController::AddAuthority(std::int32_t value) {
  // Saturates where a 32-bit sum would wrap around; the clamp to the maximum follows.
  const std::int64_t sum = static_cast<std::int64_t>(Authority()) + value;
  SetAuthority(static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
  // The event carries the requested amount, not the applied one: adding 50 at 990 of 1000 stores
  // 1000 and reports 50.
  PlayEvent_Collect collect;
  collect.entity = Collectable::Authority;
  collect.amount = value;
  MEvent::Trigger(collect);
}

float AuthorityController::GetProfitPercent() const {
  const std::int32_t authority = Authority();
  // With the fallback row 300 still gives 1.0, 301 to 700 give 1.1 and 701 gives 1.25.
  if (authority <= _dataProvider->GetRange1()) return _dataProvider->GetProfitPercent1();
  if (authority <= _dataProvider->GetRange2()) return _dataProvider->GetProfitPercent2();
  return _dataProvider->GetProfitPercent3();
}

std::int32_t AuthorityController::GetFightAuthority(float, EFightResult eFightResult) const {
  if (eFightResult == EFightResult::Victory) {
    const float gain = _dataProvider->GetReceivedInFights() * 100.0f;
    // A factor of 0.05 gives 5; one that rounds to 0 still gives 1.
    return std::max(engine::Math::RoundToInt(gain), 1);
  }
  const float loss = _dataProvider->GetLossesInFights() * 100.0f;
  // Negated before the bound, so 0.03 gives -3 and a factor of 0 gives -1.
  return std::min(-engine::Math::RoundToInt(loss), -1);
}

void AuthorityController::Initialize() {
  // A repeated call keeps the one subscription; a second would publish each replaced model twice.
  if (_modelUpdatedToken) return;
  _modelUpdatedToken = _storage->OnModelUpdated().Subscribe([this] {
    _onAuthorityChanged.OnNext({0, Authority()});
  });
}

void AuthorityController::Dispose() {
  _onAuthorityChanged.OnCompleted();
  _onAuthorityChanged.Dispose();
  if (_modelUpdatedToken) _storage->OnModelUpdated().Unsubscribe(_modelUpdatedToken);
  _modelUpdatedToken = 0;
}
