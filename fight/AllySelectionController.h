#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "fight/IAllySelectionController.h"

// The squad of the fight being prepared: TeamSize slots, each empty or holding one character. Refused
// requests change nothing and raise nothing; every change raises its events after the state is updated, so
// handlers read the new selection.
class AllySelectionController final : public IAllySelectionController, public engine::IDisposable {
 public:
  using Interfaces = engine::di::Implements<IAllySelectionController, engine::IDisposable>;

  const std::vector<std::int32_t>& SelectedIds() const override { return _selectedIds; }
  const std::vector<std::optional<std::int32_t>>& SlotAssignment() const override { return _slots; }
  std::int32_t TeamSize() const override { return _teamSize; }

  // True when the id is not placed and a slot is empty.
  bool CanSelect(std::int32_t dromakId) const override;
  // Into the empty slot with the lowest index; OnSelected, then OnSelectionChanged.
  bool TrySelect(std::int32_t dromakId) override;
  // Empties the id's slot; the others keep their places. OnDeselected, then OnSelectionChanged.
  bool TryDeselect(std::int32_t dromakId) override;
  // Swaps the id's slot with the target one (which may be empty); OnSelectionChanged only.
  bool MoveToSlot(std::int32_t dromakId, std::int32_t targetIndex) override;
  // index is -1 when the id is not placed.
  bool TryGetSlotIndex(std::int32_t dromakId, std::int32_t& index) const override;
  // Neither checks ownership nor skips repeats; ids past the last slot are dropped. OnSelectionChanged only.
  void Reset(const std::vector<std::int32_t>& initialIds, std::int32_t teamSize) override;

  engine::Event<std::int32_t>& OnSelected() override { return _onSelected; }
  engine::Event<std::int32_t>& OnDeselected() override { return _onDeselected; }
  engine::Event<>& OnSelectionChanged() override { return _onSelectionChanged; }

  // Drops every subscriber.
  void Dispose() override;

 private:
  std::int32_t IndexOf(std::int32_t dromakId) const;
  void RecomputeSelectedIds();

  std::int32_t _teamSize = 0;
  std::vector<std::optional<std::int32_t>> _slots;
  std::vector<std::int32_t> _selectedIds;
  engine::Event<std::int32_t> _onSelected;
  engine::Event<std::int32_t> _onDeselected;
  engine::Event<> _onSelectionChanged;
};
