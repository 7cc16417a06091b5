#pragma once

#include <memory>

#include "config/IUniversalConditionsController.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

namespace engine::di {
class Container;
}

// A condition over the rows listed in its item, evaluated in list order through the controller and
// combined by one rule, stopping as soon as the answer is known. False until Initialize has found the
// controller.
class CompositeCondition : public UniversalConditionAbstract, public IInitializable {
 public:
  using Inject = engine::di::Deps<engine::di::Container>;
  using Interfaces = engine::di::Implements<IUniversalCondition, IInitializable>;

  bool IsSatisfied(const UniversalConditionsData& row) override;
  void Initialize() override;

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.parts = ParseItemAsStringArray(item);
  }

 protected:
  // Every: all listed rows hold (an empty list holds). Any: at least one holds (an empty list does not).
  enum class Rule { Every, Any };

  CompositeCondition(engine::di::Container& container, Rule rule) : _container(&container), _rule(rule) {}

 private:
  engine::di::Container* _container;
  Rule _rule;
  // Weak: the controller holds this object among its conditions.
  std::weak_ptr<IUniversalConditionsController> _controller;
};
