/*
 * Builds a quest title or description by putting the goal's item and value into the "{GI}" and
 * "{GV}" marks of a text.
 */
#include "goals/quests/QuestTextsLeastForms.h"

namespace QuestTexts {

namespace {
// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// expanded again. The pattern must not be empty, or the loop would never end.
std::string ReplaceEvery(std::string text, const std::string& pattern, const std::string& replacement) {
  for (std::size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, at + replacement.size()))
    text.replace(at, pattern.size(), replacement);
  return text;
}
}  // namespace

std::string FillGoal(std::string text, const std::string& goalItem, const std::string& goalValue) {
  return ReplaceEvery(ReplaceEvery(std::move(text), "{GI}", goalItem), "{GV}", goalValue);
}

}  // namespace QuestTexts

std::string QuestTriggerLocalizationLeastForm::GetLocalizedString(EQuestShortDescType, const std::string& key,
                                                                  const std::string& goalItem,
                                                                  std::int32_t goalValue) {
  // Without a localization the term itself becomes the title.
  const std::string term = std::string(TitleTable) + key;
  return QuestTexts::FillGoal(_localization ? _localization->Get(term) : term, goalItem, std::to_string(goalValue));
}
