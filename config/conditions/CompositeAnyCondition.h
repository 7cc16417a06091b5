#pragma once

#include "config/conditions/CompositeCondition.h"

// Holds when at least one row listed in the item holds (in list order, stopping at the first that does);
// an empty list does not.
class CompositeAnyCondition final : public CompositeCondition {
 public:
  explicit CompositeAnyCondition(engine::di::Container& container) : CompositeCondition(container, Rule::Any) {}

  EConditionType Type() const override { return EConditionType::CompositeAny; }
};
