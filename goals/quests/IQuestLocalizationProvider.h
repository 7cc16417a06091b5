#pragma once

#include <string>

// Quest texts that are filled in from a quest's goal.
class IQuestLocalizationProvider {
 public:
  virtual ~IQuestLocalizationProvider() = default;
  // `description` with every "{GI}" replaced by `goalItem`, then every "{GV}" by `goalValue`.
  virtual std::string GetQuestGvGiReplacedDescription(const std::string& description, const std::string& goalItem,
                                                      const std::string& goalValue) = 0;
};
