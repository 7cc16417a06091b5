#pragma once

#include "config/conditions/CompositeCondition.h"

// Holds when every row listed in the item holds (in list order, stopping at the first that does not);
// an empty list holds.
class CompositeAllCondition final : public CompositeCondition {
 public:
  explicit CompositeAllCondition(engine::di::Container& container) : CompositeCondition(container, Rule::Every) {}

  EConditionType Type() const override { return EConditionType::CompositeAll; }
};
