#pragma once

#include <string>
#include <string_view>
#include <vector>

// Answers whether the condition row with an id holds for the player now. Never throws.
class IUniversalConditionsController {
 public:
  virtual ~IUniversalConditionsController() = default;
  // The id is looked up exactly as given; an empty or unknown id is false.
  virtual bool IsConditionSatisfied(std::string_view conditionId) = 0;
  // Every id (trimmed) holds; an empty list or an empty id is false.
  virtual bool IsAllConditionsSatisfied(const std::vector<std::string>& conditionIds) = 0;
};

// The ids of every kept row, in table order, also those whose type did not resolve.
class IUniversalConditionsDataProvider {
 public:
  virtual ~IUniversalConditionsDataProvider() = default;
  virtual const std::vector<std::string>& AllConditionIDs() const = 0;
};
