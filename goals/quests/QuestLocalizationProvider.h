/*
 * Declares the provider of quest texts together with its lookup prefix, placeholder tokens and
 * replace helper.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "goals/quests/IQuestLocalizationProvider.h"
#include "startup/foundation/Initializables.h"

class ILocalization;

namespace QuestTexts {
// Ends in the slash that separates table and key, since the key is appended directly.
inline constexpr const char* QuestDescShortTable = "QuestDescShort/";
inline constexpr const char* GvReplaceKey = "{GV}";
inline constexpr const char* GiReplaceKey = "{GI}";
// Every occurrence of `placeholder` in `text` replaced by `value` (an empty value removes it).
std::string Replace(std::string text, const std::string& placeholder, const std::string& value);
}  // namespace QuestTexts

// Short descriptions and the goal placeholders of quest texts.
class QuestLocalizationProvider final : public IQuestLocalizationProvider, public IInitializable {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IQuestLocalizationProvider, IInitializable>;
  explicit QuestLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  // Nothing to prepare: the texts are looked up when asked for.
  void Initialize() override {}
  std::string GetShortDescGvReplacedText(const std::string& key, std::int32_t goalValue) override;
  // Takes the text itself, not a key, and a goal value already formatted by the caller, unlike the
  // method above.
  std::string GetQuestGvGiReplacedDescription(const std::string& questDesc, const std::string& goalItem,
                                              const std::string& goalValue) override;

 private:
  // May be null; the short description then falls back to its lookup term.
  std::shared_ptr<ILocalization> _localization;
};
