/*
 * Keeps the lottery's weights and last draw in a saved model that may not exist yet. Reads fall
 * back to defaults without creating it, while setters create it on demand and then report the
 * change.
 */
#include "features/minigames/lottery/LotteryStorage.h"

#include <memory>

namespace {
// Lives as long as the program, so a reference to it can be returned when there is no model.
const ILotteryStorage::Weights kNoLotteryWeights;
}

LotteryStorageModel& LotteryStorage::Ensure() {
  if (!Model) Model = std::make_shared<LotteryStorageModel>();
  return *Model;
}

const ILotteryStorage::Weights& LotteryStorage::CurrentWeightsByTicketId() const {
  return Model ? Model->CurrentWeightsByTicketId : kNoLotteryWeights;
}

std::int32_t LotteryStorage::LastResultTicketId() const {
  // -1 stands for no draw so far.
  return Model ? Model->LastResultTicketId : -1;
}

engine::DateTime LotteryStorage::LastRollUtc() const {
  return Model ? Model->LastRollUtc : engine::DateTime::MinValue();
}

bool LotteryStorage::TryGetCurrentWeight(std::int32_t ticketId, float& weight) const {
  if (!Model) return false;
  const auto found = Model->CurrentWeightsByTicketId.find(ticketId);
  if (found == Model->CurrentWeightsByTicketId.end()) return false;
  // Written only on a hit; LotteryController::CurrentWeight relies on a miss leaving its preset
  // value alone.
  weight = found->second;
  return true;
}

void LotteryStorage::SetCurrentWeight(std::int32_t ticketId, float weight) {
  Ensure().CurrentWeightsByTicketId[ticketId] = weight;
  InvokeOnChange(*this);
}

void LotteryStorage::RemoveCurrentWeight(std::int32_t ticketId) {
  if (!Model || Model->CurrentWeightsByTicketId.erase(ticketId) == 0) return;
  InvokeOnChange(*this);
}

void LotteryStorage::SetLastResultTicketId(std::int32_t ticketId) {
  Ensure().LastResultTicketId = ticketId;
  InvokeOnChange(*this);
}

void LotteryStorage::SetLastRollUtc(engine::DateTime value) {
  Ensure().LastRollUtc = value;
  InvokeOnChange(*this);
}

// Writes the fields directly instead of through the single setters, each of which would report its
// own change. The weights passed in must not be this storage's own map, because it is cleared
// before the copy.
void LotteryStorage::SetRollResult(std::int32_t ticketId, engine::DateTime rollUtc, const Weights& weights) {
  LotteryStorageModel& model = Ensure();
  model.LastRollUtc = rollUtc;
  model.LastResultTicketId = ticketId;
  model.CurrentWeightsByTicketId.clear();
  for (const auto& [id, weight] : weights) model.CurrentWeightsByTicketId[id] = weight;
  InvokeOnChange(*this);
}
