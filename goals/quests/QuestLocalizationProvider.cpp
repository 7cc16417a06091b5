/*
 * Builds quest texts by filling the goal value and goal item into placeholders.
 */
#include "goals/quests/QuestLocalizationProvider.h"

#include "core/ILocalization.h"

namespace QuestTexts {

// The search goes on behind the inserted value, so a value that itself contains the placeholder is
// not expanded again; restarting at the same place would never end for such a value.
std::string Replace(std::string text, const std::string& placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
    text.replace(at, placeholder.size(), value);
  return text;
}

}  // namespace QuestTexts

// The key "Kill" is looked up as "QuestDescShort/Kill"; without a localization service that term
// itself is the text.
std::string QuestLocalizationProvider::GetShortDescGvReplacedText(const std::string& key, std::int32_t goalValue) {
  const std::string term = std::string(QuestTexts::QuestDescShortTable) + key;
  return QuestTexts::Replace(_localization ? _localization->Get(term) : term, QuestTexts::GvReplaceKey,
                             std::to_string(goalValue));
}

std::string QuestLocalizationProvider::GetQuestGvGiReplacedDescription(const std::string& questDesc,
                                                                       const std::string& goalItem,
                                                                       const std::string& goalValue) {
  std::string text = questDesc;
  // The item goes in first, so a {GV} inside the item text is filled by the next step as well.
  if (text.find(QuestTexts::GiReplaceKey) != std::string::npos)
    text = QuestTexts::Replace(std::move(text), QuestTexts::GiReplaceKey, goalItem);
  return QuestTexts::Replace(std::move(text), QuestTexts::GvReplaceKey, goalValue);
}
