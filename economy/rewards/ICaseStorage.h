#pragma once

#include <cstdint>
#include <vector>

#include "economy/rewards/CaseModel.h"
#include "engine/Event.h"

// The saved list of legacy cases. Every change queues the model for saving and then raises
// OnCaseDataChanged; a loaded model raises it too.
class ICaseStorage {
 public:
  virtual ~ICaseStorage() = default;
  virtual engine::Event<>& OnCaseDataChanged() = 0;
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual const std::vector<::CaseData>& CaseData() const = 0;
  virtual void ClearCaseData() = 0;
  // A default case, logged, for an index out of the list.
  virtual ::CaseData GetCaseData(std::int32_t index) const = 0;
  virtual void AddCaseData(::CaseData data) = 0;
  // Nothing, logged, for an index out of the list.
  virtual void RemoveCaseData(std::int32_t index) = 0;
};
