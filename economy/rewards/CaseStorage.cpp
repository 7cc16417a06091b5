/*
 * Reads and edits the case list inside the stored model. Reads work without a model, while edits
 * go through Edit, which creates one if needed, and end in Changed, which reports the edit.
 */
#include "economy/rewards/CaseStorage.h"

#include <memory>
#include <string>

#include "engine/Log.h"

namespace {
// CaseData returns a reference, so the empty list must outlive the call.
const std::vector<CaseData> kNoCases;

bool CaseIndexIsValid(const std::vector<CaseData>& cases, std::int32_t index) {
  // With three cases, 0 to 2 pass; -1 and 3 are logged and refused.
  if (index >= 0 && static_cast<std::size_t>(index) < cases.size()) return true;
  engine::Log::Error("[CaseStorage] No case at index " + std::to_string(index));
  return false;
}
}  // namespace

CaseModel& CaseStorage::Edit() {
  if (!Model) Model = std::make_shared<CaseModel>();
  return *Model;
}

void CaseStorage::Changed() {
  InvokeOnChange();
  _onCaseDataChanged.Raise();
}

const std::vector<CaseData>& CaseStorage::CaseData() const { return Model ? Model->CaseData : kNoCases; }

void CaseStorage::ClearCaseData() {
  Edit().CaseData.clear();
  Changed();
}

CaseData CaseStorage::GetCaseData(std::int32_t index) const {
  const auto& cases = CaseData();
  if (!CaseIndexIsValid(cases, index)) return {};
  return cases[static_cast<std::size_t>(index)];
}

void CaseStorage::AddCaseData(::CaseData data) {
  Edit().CaseData.push_back(std::move(data));
  Changed();
}

void CaseStorage::RemoveCaseData(std::int32_t index) {
  auto& cases = Edit().CaseData;
  // A refused index returns before Changed, so no change is reported.
  if (!CaseIndexIsValid(cases, index)) return;
  cases.erase(cases.begin() + index);
  Changed();
}

void CaseStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onCaseDataChanged.Clear();
}
