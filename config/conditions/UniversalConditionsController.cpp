/*
 * Builds an index from condition ids to table rows and to the objects that evaluate them, then
 * answers queries by id. The constructor sorts the condition objects by type, so InitializeConfig
 * can pair each row with its object and let that object prepare the row. IsConditionSatisfied
 * looks up both maps and passes the stored row on; IsAllConditionsSatisfied calls it id by id.
 * InitializeConfig must run before the queries, since until then each lookup misses and answers
 * false.
 */
#include "config/conditions/UniversalConditionsController.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/ConfigRowType.h"
#include "engine/Enum.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

DROMAK_CONFIG_ROW_TYPE(std::vector<UniversalConditionsData>);

namespace {

// Trimmed, and every inner space removed: 'Quest 1' reads as 'Quest1', '> =' as '>='.
void Normalise(std::string& text) {
  std::string trimmed = engine::text::Trim(text);
  std::erase(trimmed, ' ');
  text = std::move(trimmed);
}

}  // namespace

UniversalConditionsController::UniversalConditionsController(
    std::shared_ptr<IRemoteConfigs> remoteConfigs, std::vector<std::shared_ptr<IUniversalCondition>> conditions)
    : _remoteConfigs(std::move(remoteConfigs)) {
  // Deeper composite nesting than this grows the list once.
  _evaluating.reserve(16);
  for (auto& condition : conditions) {
    // The type is read before the move below, because the pointer may be empty once it has been
    // handed to the map.
    const EConditionType type = condition->Type();
    if (!_conditions.emplace(type, std::move(condition)).second)
      throw engine::InvalidOperation(fmt::format("[UniversalConditionsController] Two condition objects serve \"{}\"",
                                                 engine::Enum::ToString(type)));
  }
}

void UniversalConditionsController::InitializeConfig() {
  const auto table = _remoteConfigs->GetData<std::vector<UniversalConditionsData>>(ERemoteConfigs::UniversalConditions);
  if (!table) throw engine::InvalidOperation("[UniversalConditionsController] The conditions table is not available");
  for (const UniversalConditionsData& source : *table) {
    if (source.ConditionID.empty()) {
      // Features ask by id, so a row without one can never be reached.
      engine::Log::Error(fmt::format("UniversalConditionsController: Condition of type \"{}\" has no id and is skipped!",
                                     engine::text::Trim(source.ConditionType)));
      continue;
    }
    // The first row with an id wins. A later one is logged and dropped before it reaches _ids, so
    // ids there are unique.
    if (_datas.contains(source.ConditionID)) {
      engine::Log::Error(fmt::format("Condition id \"{}\" is already added!", source.ConditionID));
      continue;
    }
    // The table is const, so the text is normalised in a copy. The id itself is not trimmed: a
    // row's id with spaces around it would not match the trimmed ids of IsAllConditionsSatisfied.
    UniversalConditionsData row = source;
    Normalise(row.ConditionItem);
    Normalise(row.ConditionOperator);
    const std::string typeText = engine::text::Trim(row.ConditionType);
    // The key and the row now live in a map node, whose address survives rehashing. Prepare below
    // and the views in _evaluating rely on that.
    const auto& [id, stored] = *_datas.emplace(row.ConditionID, std::move(row)).first;
    _ids.push_back(id);

    EConditionType type{};
    if (!engine::Enum::TryParse(typeText, type, true)) {
      engine::Log::Warning(fmt::format(
          "UniversalConditionsController: Condition type \"{}\" for id \"{}\" was not parsed!", typeText, id));
      // The row stays in _datas and _ids, so a later query reports a missing condition, not
      // missing data, and answers false.
      continue;
    }
    if (const auto found = _conditions.find(type); found != _conditions.end()) {
      // A plain pointer is enough, as _conditions owns the object for the controller's whole life.
      _conditionsById.emplace(id, found->second.get());
      // Parsed now, once, so that no check parses the row's text.
      found->second->Prepare(stored);
    } else
      engine::Log::Error(fmt::format("{0}: Condition with type \"{1}\" not exist!", "UniversalConditionsController",
                                     engine::Enum::ToString(type)));
  }
}

bool UniversalConditionsController::IsConditionSatisfied(std::string_view conditionId) {
  if (conditionId.empty()) return false;
  const auto data = _datas.find(conditionId);
  if (data == _datas.end()) {
    engine::Log::Error(
        fmt::format("UniversalConditionsController: Condition data with id \"{}\" not found!", conditionId));
    return false;
  }
  const auto condition = _conditionsById.find(conditionId);
  if (condition == _conditionsById.end()) {
    engine::Log::Error(fmt::format("UniversalConditionsController: Condition with id \"{}\" and type \"{}\" not found!",
                                   conditionId, data->second.ConditionType));
    return false;
  }
  // The view points at the map's key, not at the caller's text, so it stays valid while nested
  // checks run.
  const std::string_view id = data->first;
  if (std::find(_evaluating.begin(), _evaluating.end(), id) != _evaluating.end()) {
    engine::Log::Error(
        fmt::format("UniversalConditionsController: Condition with id \"{}\" lists itself through composites!", id));
    return false;
  }
  _evaluating.push_back(id);
  // The destructor removes the id on return and also when IsSatisfied throws; an id left behind
  // would make later checks of this row look like a cycle.
  struct Leave {
    std::vector<std::string_view>& evaluating;
    ~Leave() { evaluating.pop_back(); }
  } leave{_evaluating};
  return condition->second->IsSatisfied(data->second);
}

bool UniversalConditionsController::IsAllConditionsSatisfied(const std::vector<std::string>& conditionIds) {
  // An empty list is not satisfied, and a blank id fails the whole list. Checking stops at the
  // first false, so later ids are not evaluated.
  if (conditionIds.empty()) return false;
  for (const std::string& conditionId : conditionIds) {
    const std::string_view id = engine::text::TrimView(conditionId);
    if (id.empty() || !IsConditionSatisfied(id)) return false;
  }
  return true;
}
