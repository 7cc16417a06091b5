#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "fight/IFightAllyResultsController.h"
#include "fight/IFightEndController.h"
#include "fight/IFightSlots.h"
#include "fight/ISuperpunchController.h"

// Least form until AllySlotsController exists. No squad places are drawn: nothing has a slot and every call
// does nothing.
class AllySlotsLeastForm final : public IAllySlotsController {
 public:
  engine::Transform* GetSlotTransform(std::int32_t) override { return nullptr; }
  bool TryGetSlotIndexById(std::int32_t, std::int32_t&) const override { return false; }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void HideAll() override {}
  void Clear() override {}
};

// Least form until EnemySlotsController exists. No markers stand under the enemy column.
class EnemySlotsLeastForm final : public IEnemySlotsController {
 public:
  void Rebuild(const std::vector<DromakCard>&, std::int32_t, engine::Transform&, engine::Vector2, float) override {}
  void HideAll() override {}
  void Clear() override {}
};

// Least form until AllyDragController exists. Allies cannot be dragged between places.
class AllyDragLeastForm final : public IAllyDragInput {
 public:
  void Activate() override {}
  void Deactivate() override {}
  void Track(Fighter&) override {}
  void Untrack(Fighter&) override {}
  void Tick() override {}
};

// Least form until FightAllyResultsController exists. It keeps the last list of the squad's lines.
class FightAllyResultsLeastForm final : public IFightAllyResultsController {
 public:
  const std::vector<AllyAfterFightDifference>& Differences() const override { return _differences; }
  void SetDifferences(const std::vector<AllyAfterFightDifference>& differences) override {
    _differences = differences;
  }

 private:
  std::vector<AllyAfterFightDifference> _differences;
};

// Least form until FightEndController exists. The end of a fight is logged with its details; the fight scene
// stays until the board is re-entered by other means.
class FightEndLeastForm final : public IFightEndController {
 public:
  void OutFightTransition(FightData& fightData, const Analytics::Data::FightDetails& fightDetails) override;
};

// Least form until SuperpunchController exists. No superpunch is ever armed, so there is nothing to count or
// cancel.
class SuperpunchLeastForm final : public ISuperpunchController {
 public:
  void ResetForNewFight() override {}
  void OnSuperpunchApplied() override {}
  void OnSuperpunchOwnerDied(Fighter&) override {}
};
