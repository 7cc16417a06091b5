/*
 * Books currency changes and collected items per district, split into earned and spent. Currency
 * changes come from the static Economy::OnCurrencyEvent, whose registrations the controller tracks
 * itself in _registrations; collectables come through PlayEvent_Collect. Both are written back
 * through the storage, which marks the model changed. The controller's queries answer zero for a
 * district without a record, and Collectable::None asks for all collectables together.
 */
#include "worldmap/records/DistrictsEconomy.h"

#include "economy/currency/Economy.h"
#include "core/playevents/PlayEvent.h"

const CurrencyContainer& DistrictsEconomyStorage::GetCurrenciesEarned(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CurrenciesEarned;
}

void DistrictsEconomyStorage::SetCurrenciesEarned(std::int32_t districtIndex, const CurrencyContainer& value) {
  Record& record = GetDistrictData(districtIndex);
  record.CurrenciesEarned = value;
  // Copies nothing, as the record is the stored one, but marks the model changed so that it is
  // queued for saving.
  SetDistrictData(districtIndex, record);
}

const CurrencyContainer& DistrictsEconomyStorage::GetCurrenciesSpent(std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CurrenciesSpent;
}

void DistrictsEconomyStorage::SetCurrenciesSpent(std::int32_t districtIndex, const CurrencyContainer& value) {
  Record& record = GetDistrictData(districtIndex);
  record.CurrenciesSpent = value;
  SetDistrictData(districtIndex, record);
}

const IDistrictsEconomyStorage::CollectablesMap& DistrictsEconomyStorage::GetCollectablesEarnedDict(
    std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CollectablesEarned;
}

// A missing entity is stored as 0 before it is returned, so this read can change the model.
std::int32_t DistrictsEconomyStorage::GetCollectablesEarned(std::int32_t districtIndex, Collectable entity) {
  return GetEntry(districtIndex, &Record::CollectablesEarned, entity);
}

void DistrictsEconomyStorage::SetCollectablesEarned(std::int32_t districtIndex, Collectable entity,
                                                    std::int32_t value) {
  SetEntry(districtIndex, &Record::CollectablesEarned, entity, value);
}

const IDistrictsEconomyStorage::CollectablesMap& DistrictsEconomyStorage::GetCollectablesSpentDict(
    std::int32_t districtIndex) {
  return GetDistrictData(districtIndex).CollectablesSpent;
}

std::int32_t DistrictsEconomyStorage::GetCollectablesSpent(std::int32_t districtIndex, Collectable entity) {
  return GetEntry(districtIndex, &Record::CollectablesSpent, entity);
}

void DistrictsEconomyStorage::SetCollectablesSpent(std::int32_t districtIndex, Collectable entity,
                                                   std::int32_t value) {
  SetEntry(districtIndex, &Record::CollectablesSpent, entity, value);
}

// The event is static and outlives the controller, while the handlers capture this; a token left
// registered would call into a destroyed object.
DistrictsEconomyController::~DistrictsEconomyController() {
  for (auto& [district, tokens] : _registrations)
    for (const auto token : tokens) Economy::OnCurrencyEvent.Unsubscribe(token);
}

void DistrictsEconomyController::Subscribe(std::int32_t d) {
  auto handler = _handlers.find(d);
  // Each district's handler is built on its first subscription and reused by later ones.
  if (handler == _handlers.end())
    handler = _handlers.emplace(d, [this, d](const CurrencyEvent& e) { OnCurrencyEvent(d, e); }).first;
  // Added on every subscription, as the removal takes one registration away.
  _registrations[d].push_back(Economy::OnCurrencyEvent.Subscribe(handler->second));
  On<PlayEvent_Collect>([this, d](const PlayEvent_Collect& e) { AddCollectableData(d, e.entity, e.amount); });
}

// Takes away one currency registration, the newest: after two subscriptions and one removal, one
// stays active. A surplus call finds no tokens and does nothing.
void DistrictsEconomyController::Unsubscribe(std::int32_t d) {
  if (!_handlers.contains(d)) return;
  auto& tokens = _registrations[d];
  if (tokens.empty()) return;
  Economy::OnCurrencyEvent.Unsubscribe(tokens.back());
  tokens.pop_back();
}

void DistrictsEconomyController::OnCurrencyEvent(std::int32_t d, const CurrencyEvent& e) {
  // The difference is signed: going from 100 to 130 gives 30, which is added to earned; going from
  // 130 to 90 gives -40, and subtracting that raises spent by 40. An unchanged amount takes the
  // spent branch with a delta of 0.
  const CurrencyContainer delta =
      CurrencyContainer::Currency(::Currency(e.after.type, e.after.amount - e.before.amount));
  if (e.after > e.before)
    districtsStorage->SetCurrenciesEarned(d, districtsStorage->GetCurrenciesEarned(d) + delta);
  else
    districtsStorage->SetCurrenciesSpent(d, districtsStorage->GetCurrenciesSpent(d) - delta);
}

void DistrictsEconomyController::AddCollectableData(std::int32_t d, Collectable entity, std::int32_t amount) {
  // Spending arrives as a negative amount, so subtracting it raises the count: 5 already spent and
  // an amount of -3 give 8. Zero goes to the earned side and still leaves an entry for the entity.
  if (amount < 0)
    districtsStorage->SetCollectablesSpent(
        d, entity, WrappingSubtract(districtsStorage->GetCollectablesSpent(d, entity), amount));
  else
    districtsStorage->SetCollectablesEarned(
        d, entity, WrappingAdd(districtsStorage->GetCollectablesEarned(d, entity), amount));
}

CurrencyContainer DistrictsEconomyController::GetCurrencyData(std::int32_t d, bool earned) {
  // Keeps the query from creating a record, which the storage getters would do.
  if (!districtsStorage->ContainsData(d)) return CurrencyContainer::Zero();
  return earned ? districtsStorage->GetCurrenciesEarned(d) : districtsStorage->GetCurrenciesSpent(d);
}

CurrencyContainer DistrictsEconomyController::GetCurrencyDataSum(bool earned) {
  CurrencyContainer total = CurrencyContainer::Zero();
  for (const std::int32_t i : districtsStorage->DataIndexes()) total = total + GetCurrencyData(i, earned);
  return total;
}

namespace {

std::int32_t SumOf(const IDistrictsEconomyStorage::CollectablesMap& map) {
  std::int32_t sum = 0;
  for (const auto& [entity, count] : map) sum = WrappingAdd(sum, count);
  return sum;
}

}  // namespace

std::int32_t DistrictsEconomyController::GetCollectableEarned(std::int32_t d, Collectable entity) {
  if (!districtsStorage->ContainsData(d)) return 0;
  // None totals the whole map: entries of 2 and 5 give 7. It is handled before the storage call,
  // which would otherwise look up, and create, an entry for None itself.
  if (entity == Collectable::None) return SumOf(districtsStorage->GetCollectablesEarnedDict(d));
  return districtsStorage->GetCollectablesEarned(d, entity);
}

std::int32_t DistrictsEconomyController::GetCollectableSpent(std::int32_t d, Collectable entity) {
  if (!districtsStorage->ContainsData(d)) return 0;
  if (entity == Collectable::None) return SumOf(districtsStorage->GetCollectablesSpentDict(d));
  return districtsStorage->GetCollectablesSpent(d, entity);
}

// Goes negative when more was spent in the district than earned there: 4 earned and 6 spent give
// -2.
std::int32_t DistrictsEconomyController::GetCollectableCount(std::int32_t d, Collectable entity) {
  return WrappingSubtract(GetCollectableEarned(d, entity), GetCollectableSpent(d, entity));
}

std::int32_t DistrictsEconomyController::GetCollectableEarnedSum(Collectable entity) {
  return Total<std::int32_t>([&](std::int32_t i) { return GetCollectableEarned(i, entity); });
}

std::int32_t DistrictsEconomyController::GetCollectableSpentSum(Collectable entity) {
  return Total<std::int32_t>([&](std::int32_t i) { return GetCollectableSpent(i, entity); });
}

// Nets the totals over all districts, so one district's shortfall offsets another's surplus: 10
// and 3 earned, 4 and 5 spent give 13 - 9 = 4.
std::int32_t DistrictsEconomyController::GetCollectableCountSum(Collectable entity) {
  return WrappingSubtract(GetCollectableEarnedSum(entity), GetCollectableSpentSum(entity));
}
