/*
 * Reads and writes the wheel's saved weights and last spin through a model that may not exist yet.
 * Getters answer a missing model with defaults and do not create it, while setters create it
 * through Ensure and then announce the change.
 */
#include "features/minigames/fortunewheel/FortuneWheelStorage.h"

#include <memory>

namespace {
// Gives CurrentWeightsBySegment something to return by reference when there is no model.
const IFortuneWheelStorage::Weights kNoWeights;
}

FortuneWheelStorageModel& FortuneWheelStorage::Ensure() {
  if (!Model) Model = std::make_shared<FortuneWheelStorageModel>();
  return *Model;
}

const IFortuneWheelStorage::Weights& FortuneWheelStorage::CurrentWeightsBySegment() const {
  return Model ? Model->CurrentWeightsBySegment : kNoWeights;
}

std::int32_t FortuneWheelStorage::LastResultSegment() const {
  return Model ? Model->LastResultSegment : -1;
}

engine::DateTime FortuneWheelStorage::LastSpinUtc() const {
  return Model ? Model->LastSpinUtc : engine::DateTime::MinValue();
}

// On false the output is left untouched, so the caller can tell a missing entry from a stored
// weight of 0.
bool FortuneWheelStorage::TryGetCurrentWeight(std::int32_t segmentIndex, float& weight) const {
  if (!Model) return false;
  const auto found = Model->CurrentWeightsBySegment.find(segmentIndex);
  if (found == Model->CurrentWeightsBySegment.end()) return false;
  weight = found->second;
  return true;
}

void FortuneWheelStorage::SetCurrentWeight(std::int32_t segmentIndex, float weight) {
  Ensure().CurrentWeightsBySegment[segmentIndex] = weight;
  InvokeOnChange(*this);
}

void FortuneWheelStorage::RemoveCurrentWeight(std::int32_t segmentIndex) {
  // Removing an entry that is not there changes nothing and so raises no change.
  if (!Model || Model->CurrentWeightsBySegment.erase(segmentIndex) == 0) return;
  InvokeOnChange(*this);
}

void FortuneWheelStorage::SetLastResultSegment(std::int32_t segmentIndex) {
  Ensure().LastResultSegment = segmentIndex;
  InvokeOnChange(*this);
}

void FortuneWheelStorage::SetLastSpinUtc(engine::DateTime value) {
  Ensure().LastSpinUtc = value;
  InvokeOnChange(*this);
}

// Replaces the whole weight map and announces once, so listeners never see the new segment
// alongside the old weights, as they could with the separate setters.
void FortuneWheelStorage::SetSpinResult(std::int32_t segmentIndex, engine::DateTime spinUtc,
                                        const Weights& currentWeightsBySegment) {
  FortuneWheelStorageModel& model = Ensure();
  model.LastSpinUtc = spinUtc;
  model.LastResultSegment = segmentIndex;
  model.CurrentWeightsBySegment = currentWeightsBySegment;
  InvokeOnChange(*this);
}
