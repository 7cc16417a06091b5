/*
 * Scales goods prices by a drawn amount kept in the saved entry, and works out which goods the
 * event's row refers to. Matching a goods id and building the description both rest on the same
 * lookup of index arguments. An empty first argument splits them: the description then names a
 * random goods, while matching finds none.
 */
#include "board/events/GameEvent_ChangeGoodsPrice.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "board/GameEventManager.h"
#include "board/MapBehaviour.h"
#include "board/events/GameEventRules.h"
#include "core/ServiceLocator.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "core/ILocalization.h"

namespace {

// The whole text must be one number: "12" is read as 12, while "12a", " 12" and "" are refused. On
// refusal value may already have been written, so callers must look at the result first.
bool ReadIndex(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && last == end && !text.empty();
}

}  // namespace

float GameEvent_ChangeGoodsPrice::amount() const {
  return SavedModel<ChangeGoodsPriceEventModel>("ChangeGoodsPriceEventModel")->Amount;
}

void GameEvent_ChangeGoodsPrice::setAmount(float value) {
  auto model = SavedModel<ChangeGoodsPriceEventModel>("ChangeGoodsPriceEventModel");
  model->Amount = value;
  game_event_detail::Store(id(), model);
}

CurrencyContainer GameEvent_ChangeGoodsPrice::ModifyPrice(const CurrencyContainer& price) const {
  return price * (amount() + 1.0f);
}

std::shared_ptr<GameEventModel> GameEvent_ChangeGoodsPrice::CreateEventDataInner() const {
  auto model = std::make_shared<ChangeGoodsPriceEventModel>();
  if (eventInfo) model->Amount = game_event_rules::DrawValue(*eventInfo);
  return model;
}

bool GameEvent_ChangeGoodsPrice::IsAvailable(GameEventInfoData& info) const {
  if (!MapBehaviour::inst()) return false;
  // The check is made on the row passed in, not on eventInfo, and its outcome does not alter the
  // answer.
  CheckValueRange(info);
  return true;
}

void GameEvent_ChangeGoodsPrice::OnStart(bool showWindow) {
  if (eventInfo) {
    CheckValueRange(*eventInfo);
    setAmount(game_event_rules::DrawValue(*eventInfo));
  }
  GameEventSO::OnStart(showWindow);
}

std::vector<GoodInfoRef> GameEvent_ChangeGoodsPrice::GoodsOfArgs() const {
  std::vector<GoodInfoRef> goods;
  // An empty first argument marks the random form, so no indexes are read here, even if later
  // arguments hold some.
  if (!eventInfo || eventInfo->Args().empty() || eventInfo->Args().front().empty()) return goods;
  const auto controller = LocatedService<IGoodsController>();
  if (!controller) return goods;
  const auto list = controller->GetMapGoodInfos();
  for (const std::string& arg : eventInfo->Args()) {
    int index = 0;
    // -1 is passed over silently, whereas other negative numbers reach the warning below.
    if (!ReadIndex(arg, index) || index == -1) continue;
    // With 5 goods in the list, index 4 is taken and index 5 is skipped. The flag limits only the
    // warning; every such index is still skipped.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
      if (!_warnedOutOfRange)
        engine::Log::Warning(fmt::format("[GameEvent_ChangeGoodsPrice] Event {0} names goods {1}, but the district has {2}",
                                         id(), index, list.size()));
      _warnedOutOfRange = true;
      continue;
    }
    goods.push_back(list[static_cast<std::size_t>(index)]);
  }
  return goods;
}

// The random form picks again on each call, so two calls may name different goods.
std::vector<GoodInfoRef> GameEvent_ChangeGoodsPrice::Goods() const {
  if (eventInfo && !eventInfo->Args().empty() && eventInfo->Args().front().empty()) {
    const auto controller = LocatedService<IGoodsController>();
    auto random = controller ? controller->GetRandomGood() : nullptr;
    if (random) return {random};
    return {};
  }
  return GoodsOfArgs();
}

bool GameEvent_ChangeGoodsPrice::ContainsArg(const std::string& goodsId) const {
  // Uses the index lookup rather than Goods(), so the answer never hangs on a random pick.
  for (const auto& good : GoodsOfArgs())
    if (good && good->goodID == goodsId) return true;
  return false;
}

std::string GameEvent_ChangeGoodsPrice::GetDescription() const {
  const auto texts = LocatedService<ILocalization>();
  if (!texts || !eventInfo) return {};
  std::string names;
  for (const auto& good : Goods()) {
    if (!good) continue;
    if (!names.empty()) names += ", ";
    names += texts->Get(good->localizedNameKey());
  }
  std::int32_t laps = eventInfo->DurationInLaps();
  // The match is by id, not by object, so a copy that is not itself running still reports the laps
  // of the running event.
  if (auto* manager = GameEventManager::inst())
    for (const auto& running : manager->activeEvents)
      if (running->id() == id()) {
        laps = running->lapCount();
        break;
      }
  // The order is fixed for the localized texts: names come first, laps second.
  const std::array<engine::Value, 2> args{engine::Value(names), engine::Value(laps)};
  return texts->GetFormat(eventInfo->LocalizationKey(), args);
}

std::string GameEvent_ChangeGoodsPrice::GetAdditionalLocalisation() const {
  return _goodInfo ? _goodInfo->localizedNameKey() : std::string();
}
