#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "config/conditions/EConditionType.h"
#include "config/conditions/IUniversalCondition.h"
#include "config/IUniversalConditionsController.h"
#include "config/conditions/UniversalConditionsData.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Keeps the universal conditions table and routes each query to the condition object of the row's type.
// Nothing but the rows is cached: every query reads the live data anew.
class UniversalConditionsController : public IConfigDataProviderInitializer,
                                      public IUniversalConditionsController,
                                      public IUniversalConditionsDataProvider {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs, engine::di::List<IUniversalCondition>>;
  using Interfaces = engine::di::Implements<IConfigDataProviderInitializer, IUniversalConditionsController,
                                            IUniversalConditionsDataProvider>;

  // Two objects serving one type are a composition error (InvalidOperation).
  UniversalConditionsController(std::shared_ptr<IRemoteConfigs> remoteConfigs,
                                std::vector<std::shared_ptr<IUniversalCondition>> conditions);

  // Reads the table once; throws InvalidOperation when it is absent, leaving the controller empty.
  void InitializeConfig() override;
  bool IsConditionSatisfied(std::string_view conditionId) override;
  bool IsAllConditionsSatisfied(const std::vector<std::string>& conditionIds) override;
  const std::vector<std::string>& AllConditionIDs() const override { return _ids; }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  template <class V>
  using ById = std::unordered_map<std::string, V, Hash, std::equal_to<>>;

  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  ById<UniversalConditionsData> _datas;
  // The ids of _datas in table order.
  std::vector<std::string> _ids;
  std::unordered_map<EConditionType, std::shared_ptr<IUniversalCondition>> _conditions;
  ById<IUniversalCondition*> _conditionsById;
  // The rows being evaluated right now, outermost first: a composite that reaches itself again is a
  // cycle, answered false instead of recursing without end.
  std::vector<std::string_view> _evaluating;
};
