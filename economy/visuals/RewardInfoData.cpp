/*
 * Looks up a reward's icon id in the goods catalogue and formats reward lists as one line of text,
 * fetching the services it needs from the global service locator on each call.
 */
#include "economy/visuals/RewardInfoData.h"

#include <fmt/format.h>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Exception.h"
#include "core/ILocalization.h"

namespace {

// Turns both a missing locator and an unbound service into InvalidOperation, so callers can use
// the result without a null check. `what` only serves the message.
template <class T>
std::shared_ptr<T> Required(const char* what) {
  ServiceLocator* locator = ServiceLocator::Instance();
  auto service = locator ? locator->Get<T>() : nullptr;
  if (!service) throw engine::InvalidOperation(fmt::format("No {0} is bound.", what));
  return service;
}

}  // namespace

std::int32_t RewardInfoData::GetGoodIconID() const {
  std::shared_ptr<const GoodInfo> good = Required<IGoodsController>("goods controller")->GetGood(item);
  // An unknown good throws; there is no fallback icon id.
  if (!good) throw engine::KeyNotFound(fmt::format("No good '{0}' in the goods catalogue.", item));
  return good->iconID;
}

// Joins icon and amount pairs with spaces, skipping null entries.
std::string RewardInfoData::AsText(const std::vector<std::shared_ptr<const RewardInfoData>>* rewards) {
  if (!rewards) throw engine::ArgumentNull("rewards");
  std::string text;
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    const auto& entry = (*rewards)[i];
    if (!entry) continue;
    if (i != 0) text += ' ';
    text += MFormat::GetRewardIcon(*entry, true);
    text += MFormat::SplitThousands(entry->value, true);
  }
  // Reached with an empty list or one holding only null entries: the localized "none" text is
  // returned, while a null list has already thrown above.
  if (text.empty()) return Required<ILocalization>("localization")->Get(NoneKey);
  return text;
}
