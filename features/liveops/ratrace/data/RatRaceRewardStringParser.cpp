/*
 * Parses one reward string in steps, splitting at the colon, then resolving the item type, then
 * the amount, and builds the container only after all of them pass.
 */
#include "features/liveops/ratrace/data/RatRaceRewardStringParser.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/EItemType.h"
#include "core/ItemRewardFactory.h"
#include "engine/Enum.h"
#include "engine/text/Text.h"

namespace RatRaceRewardStringParser {

bool TryParse(std::string_view rewardString, std::shared_ptr<const RewardContainer>& container) {
  // Reset first, so that a failed parse never leaves an earlier reward in the caller's pointer.
  container = nullptr;
  if (engine::text::IsNullOrWhiteSpace(rewardString)) return true;
  const std::vector<std::string> parts = engine::text::Split(rewardString, U':');
  if (parts.size() != 2) return false;
  const std::string typeText = engine::text::Trim(parts[0]);
  EItemType type{};
  // IsDefined turns away a number that parses but belongs to no item type.
  if (typeText.empty() || !engine::Enum::TryParse(typeText, type, true) || !engine::Enum::IsDefined(type)) return false;
  std::string amountText = engine::text::Trim(parts[1]);
  // from_chars does not accept a leading plus, so one is removed: "+800" reads as 800, while
  // "++800" fails.
  if (!amountText.empty() && amountText.front() == '+') amountText.erase(0, 1);
  std::int32_t amount = 0;
  const char* end = amountText.data() + amountText.size();
  const auto [ptr, ec] = std::from_chars(amountText.data(), end, amount);
  // Rejects trailing text such as "800x", values beyond 32 bits, zero and negatives.
  if (amountText.empty() || ec != std::errc() || ptr != end || amount <= 0) return false;
  container = ItemRewardFactory::CreateCurrency(type, amount);
  return true;
}

}  // namespace RatRaceRewardStringParser
