/*
 * Turns a list of rewards into one comma-separated line of text. Each reward becomes a part
 * according to its type: a tinted authority mark with an amount, a character's localized name, or
 * an icon with an amount. Names may have to be loaded, so the work is a coroutine that handles the
 * rewards in turn and keeps their order.
 */
#include "economy/presentation/RewardContainerRenderer.h"

#include <utility>
#include <vector>

#include "core/ILocalization.h"
#include "core/MFormat.h"
#include "core/RewardContainer.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/RewardInfoData.h"
#include "engine/task/Task.h"
#include "ui/ColorPresetBundle.h"
#include "ui/items/ItemCommonVisualData.h"

namespace {

// The icon tag of a container, built from its id, type and count minimum; never tinted.
std::string RewardIcon(const RewardContainer& reward) {
  RewardInfoData info;
  info.type = reward.ItemType;
  info.item = reward.Id;
  info.value = reward.CountMin;
  return MFormat::GetRewardIcon(info, false);
}

// Text made up only of these whitespace characters gives an empty string. For " 5 " both searches
// find index 1, so one character is kept.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

RewardContainerRenderer::RewardContainerRenderer(engine::di::Lazy<ColorPresetBundle> colorPresetBundle,
                                                 std::shared_ptr<IItemVisualProvider> itemVisualProvider,
                                                 std::shared_ptr<ILocalization> localizationProvider)
    : _colorPresetBundle(std::move(colorPresetBundle)),
      _itemVisualProvider(std::move(itemVisualProvider)),
      _localizationProvider(std::move(localizationProvider)) {}

engine::Task<std::string> RewardContainerRenderer::RewardToString(std::optional<RewardContainerList> rewards) {
  // A missing list and an empty one both read as the localized "none" text. A list whose entries
  // all get skipped gives an empty string instead.
  if (!rewards || rewards->empty()) co_return _localizationProvider->Get(NoneKey);
  std::vector<std::string> parts;
  for (const RewardContainerPtr& reward : *rewards) {
    if (!reward) continue;
    // The amount shown is the minimum count; the count's upper bound, if there is one, plays no
    // part.
    const std::string amount = MFormat::SplitThousands(reward->CountMin, true);
    switch (reward->ItemType) {
      case EItemType::Authority:
        parts.push_back(MFormat::Authority(_colorPresetBundle.Value()->GetMainColor(EMainColors::OldPrint)) + amount);
        break;
      // A character is shown by name alone, without an amount. The braces are needed because a
      // later case label may not jump over the initialised locals.
      case EItemType::ConcreteDromak: {
        engine::Task<std::shared_ptr<const ItemCommonVisualData>> made =
            _itemVisualProvider->CreateVisual<ItemCommonVisualData>(reward);
        const std::shared_ptr<const ItemCommonVisualData> visual = co_await made;
        // A character without a visual has no name to show, so it adds nothing to the line.
        if (visual) parts.push_back(visual->LocalizedName);
        break;
      }
      default:
        parts.push_back(RewardIcon(*reward) + amount);
        break;
    }
  }
  std::string line;
  // The separator goes before every part but the first, so "A" and "B" give "A, B". Skipped
  // rewards added no part and so leave no stray comma.
  for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i];
  co_return Trim(line);
}
