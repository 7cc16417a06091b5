/*
 * Serves three integer maps through one set of methods by turning the kind into a pointer to a
 * model member. Reads go through Find and never create a model; writes go through FindForEdit,
 * which creates one when none is held. A write that changed something ends in Changed, so handlers
 * run with the new value already in place.
 */
#include "worldmap/districts/MapsBalanceStorage.h"

#include <memory>
#include <string>

#include "engine/Log.h"

MapsBalanceStorage::Values MapsBalanceModel::*MapsBalanceStorage::Select(EMapValueKind kind) {
  switch (kind) {
    case EMapValueKind::TotalRubs:
      return &MapsBalanceModel::TotalRubsPerMap;
    case EMapValueKind::LastBalance:
      return &MapsBalanceModel::LastBalancePerMap;
    case EMapValueKind::LastAuthority:
      return &MapsBalanceModel::LastAuthorityPerMap;
  }
  engine::Log::Error("Unsupported EMapValueKind: " + engine::Enum::ToString(kind));
  return nullptr;
}

const MapsBalanceStorage::Values* MapsBalanceStorage::Find(EMapValueKind kind) const {
  // Stands in while no model is held: district 0 is then found with 0, and district 1 is not
  // found. It is static because Find returns a pointer into it.
  static const MapsBalanceModel kNew;
  const auto member = Select(kind);
  if (!member) return nullptr;
  return &((Model ? *Model : kNew).*member);
}

MapsBalanceStorage::Values* MapsBalanceStorage::FindForEdit(EMapValueKind kind) {
  const auto member = Select(kind);
  if (!member) return nullptr;
  if (!Model) Model = std::make_shared<MapsBalanceModel>();
  return &(*Model.*member);
}

void MapsBalanceStorage::Changed(EMapValueKind kind) {
  InvokeOnChange();
  _onValueChanged.Raise(kind);
}

std::int32_t MapsBalanceStorage::Get(EMapValueKind kind, std::int32_t districtIndex) const {
  std::int32_t value = 0;
  // The answer can be ignored because TryGetValue sets the value to 0 before it looks.
  TryGetValue(kind, districtIndex, value);
  return value;
}

void MapsBalanceStorage::Set(EMapValueKind kind, std::int32_t districtIndex, std::int32_t value) {
  Values* values = FindForEdit(kind);
  if (!values) return;
  (*values)[districtIndex] = value;
  Changed(kind);
}

bool MapsBalanceStorage::Remove(EMapValueKind kind, std::int32_t districtIndex) {
  Values* values = FindForEdit(kind);
  // erase returns the number of entries removed, so 0 means the district had none and nothing is
  // announced.
  if (!values || values->erase(districtIndex) == 0) return false;
  Changed(kind);
  return true;
}

void MapsBalanceStorage::Clear(EMapValueKind kind) {
  Values* values = FindForEdit(kind);
  if (!values || values->empty()) return;
  values->clear();
  Changed(kind);
}

bool MapsBalanceStorage::ContainsKey(EMapValueKind kind, std::int32_t districtIndex) const {
  const Values* values = Find(kind);
  return values && values->contains(districtIndex);
}

bool MapsBalanceStorage::TryGetValue(EMapValueKind kind, std::int32_t districtIndex,
                                     std::int32_t& value) const {
  value = 0;
  const Values* values = Find(kind);
  if (!values) return false;
  const auto found = values->find(districtIndex);
  if (found == values->end()) return false;
  value = found->second;
  return true;
}

void MapsBalanceStorage::Dispose() {
  AbstractPlayerDataStorage::Dispose();
  _onValueChanged.Clear();
}

void MapsBalanceStorage::OnModelChanged() {
  // A new kind must be added here as well as in Select, or its listeners would not hear of a
  // replaced model.
  for (const EMapValueKind kind :
       {EMapValueKind::TotalRubs, EMapValueKind::LastBalance, EMapValueKind::LastAuthority}) {
    _onValueChanged.Raise(kind);
  }
}
