#pragma once

#include <memory>

#include "config/conditions/IUniversalConditionsController.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

namespace engine::di {
class Container;
}

// Holds when at least one row listed in the item holds (in list order, stopping at the first that does);
// an empty list does not. False until Initialize has found the controller.
class CompositeAnyCondition : public UniversalConditionAbstract, public IInitializable {
 public:
  using Inject = engine::di::Deps<engine::di::Container>;
  using Interfaces = engine::di::Implements<IUniversalCondition, IInitializable>;

  explicit CompositeAnyCondition(engine::di::Container& container) : _container(&container) {}

  EConditionType Type() const override { return EConditionType::CompositeAny; }
  bool IsSatisfied(const UniversalConditionsData& row) override;
  void Initialize() override;

 private:
  engine::di::Container* _container;
  // Weak: the controller holds this object among its conditions.
  std::weak_ptr<IUniversalConditionsController> _controller;
};
