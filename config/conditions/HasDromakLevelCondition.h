#pragma once

#include <memory>
#include <utility>

#include "characters/IDromaksStorage.h"
#include "config/conditions/UniversalConditionAbstract.h"
#include "engine/di/Deps.h"

// Holds when the card named by the item has at least the level of the value; the operator is not read.
class HasDromakLevelCondition final : public UniversalConditionAbstract {
 public:
  using Inject = engine::di::Deps<IDromaksStorage>;
  using Interfaces = engine::di::Implements<IUniversalCondition>;

  explicit HasDromakLevelCondition(std::shared_ptr<IDromaksStorage> dromaksStorage)
      : _dromaksStorage(std::move(dromaksStorage)) {}

  EConditionType Type() const override { return EConditionType::HasDromakLevel; }
  bool IsSatisfied(const UniversalConditionsData& row) override {
    const DromakCard* card = _dromaksStorage->GetDromakCard(Parsed(row).value);
    return card && static_cast<float>(card->level) >= row.ConditionValue;
  }

 protected:
  void ReadItem(std::string_view item, ParsedConditionRow& parsed) override {
    parsed.value = ParseItemAsDromakId(item);
  }

 private:
  std::shared_ptr<IDromaksStorage> _dromaksStorage;
};
