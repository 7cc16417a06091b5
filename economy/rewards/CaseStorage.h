/*
 * Joins two roles over one model: the case list for its users through ICaseStorage, and a saved
 * record through the player data base class. Edits and model changes raise the same event, so a
 * subscriber needs only that one to follow the list.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "economy/rewards/CaseModel.h"
#include "economy/rewards/ICaseStorage.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the legacy cases. Before the first load it answers an empty list.
class CaseStorage final : public AbstractPlayerDataStorage<CaseModel>, public ICaseStorage {
 public:
  using Interfaces = engine::di::Implements<ICaseStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnCaseDataChanged() override { return _onCaseDataChanged; }
  // Forwards the interface's method to the base class's method of the same name.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  const std::vector<::CaseData>& CaseData() const override;
  void ClearCaseData() override;
  ::CaseData GetCaseData(std::int32_t index) const override;
  void AddCaseData(::CaseData data) override;
  void RemoveCaseData(std::int32_t index) override;

  void Dispose() override;

 protected:
  void OnModelChanged() override { _onCaseDataChanged.Raise(); }

 private:
  // The reference is to the current model, so fetch it anew for each edit.
  CaseModel& Edit();
  void Changed();

  engine::Event<> _onCaseDataChanged;
};
