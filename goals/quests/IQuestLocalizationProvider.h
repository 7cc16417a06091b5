#pragma once

#include <cstdint>
#include <string>

// Quest texts filled in from a quest's goal.
class IQuestLocalizationProvider {
 public:
  virtual ~IQuestLocalizationProvider() = default;
  // The short description of `key` ("QuestDescShort/" + key) with every "{GV}" replaced by the goal value.
  virtual std::string GetShortDescGvReplacedText(const std::string& key, std::int32_t goalValue) = 0;
  // A ready text with every "{GI}" replaced by `goalItem`, then every "{GV}" by `goalValue`.
  virtual std::string GetQuestGvGiReplacedDescription(const std::string& questDesc, const std::string& goalItem,
                                                      const std::string& goalValue) = 0;
};

