/*
 * Builds the visuals for building rewards and special offers, and answers the monetization
 * requests with none. A building's icon id is parsed to a banner number, the map visual provider
 * supplies the sprite for it, and the list overload runs the single one for each item before
 * waiting for all of them together. A special offer takes its type from the reward's payload, and
 * that one type selects both the icon asset and the name key.
 */
#include "economy/visuals/BuildingVisualProvider.h"

#include <fmt/format.h>

#include <charconv>
#include "content/IMapVisualProvider.h"
#include "core/ILocalization.h"
#include "core/RewardContainer.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "economy/visuals/SpecialOffersSo.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/WhenAll.h"

namespace {

// The banner id: the icon id as a decimal integer; a missing or non-numeric one is an error.
std::int32_t BannerId(const RewardContainer& reward) {
  std::int32_t id = 0;
  const std::string& text = reward.IconId;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // The whole text must be consumed: "12" gives 12, while "12a" stops at the "a" and raises the
  // error. A leading space or plus sign and a value beyond 32 bits raise it too.
  auto [at, error] = std::from_chars(begin, end, id);
  if (text.empty() || error != std::errc() || at != end)
    throw engine::FormatError(fmt::format("The icon id '{0}' of '{1}' is not a number.", text, reward.Id));
  return id;
}

}  // namespace

engine::Task<IBuildingVisualProvider::VisualRef> BuildingVisualProvider::CreateViewData(
    RewardContainerRef reward) {
  if (!reward) throw engine::ArgumentNull("reward");
  const std::int32_t bannerId = BannerId(*reward);
  engine::Task<std::shared_ptr<engine::Sprite>> banner =
      _mapVisualProvider.Value()->GetBannerSprite(bannerId, reward->ItemType);
  std::shared_ptr<engine::Sprite> icon = co_await banner;
  co_return std::make_shared<const BuildingVisual>(std::move(icon), LocalizationNotImplemented);
}

engine::Task<IBuildingVisualProvider::VisualListRef> BuildingVisualProvider::CreateViewData(
    std::vector<RewardContainerRef> lootBoxItems) {
  std::vector<engine::Task<VisualRef>> started;
  started.reserve(lootBoxItems.size());
  // Each item passes through the single overload, so the null and icon id checks apply to it as
  // well. The items can be moved out because the list is taken by value.
  for (auto& item : lootBoxItems) started.push_back(CreateViewData(std::move(item)));
  engine::Task<std::vector<VisualRef>> all = engine::WhenAll(std::move(started));
  std::vector<VisualRef> visuals = co_await all;
  co_return std::make_shared<const std::vector<VisualRef>>(std::move(visuals));
}

engine::Task<IMonetizationVisualProvider::VisualRef> MonetizationVisualProvider::CreateMonetizationViewData(
    RewardContainerRef) {
  // This is no coroutine: the error is logged during the call itself, and the returned task
  // already holds null.
  engine::Log::Error("NotImplementedException");
  return engine::Task<VisualRef>::FromResult(nullptr);
}

engine::Task<IMonetizationVisualProvider::VisualListRef>
MonetizationVisualProvider::CreateMonetizationViewData(std::vector<RewardContainerRef>) {
  engine::Log::Error("NotImplementedException");
  return engine::Task<VisualListRef>::FromResult(nullptr);
}

engine::Task<std::shared_ptr<const SpecialOfferVisual>> SpecialOfferVisualProvider::GetSpecialOfferViewData(
    RewardContainerRef specialOfferVisualReward) {
  if (!specialOfferVisualReward) {
    engine::Log::Error(
        fmt::format("{0}: {1} must not be null.", "SpecialOfferVisualProvider", "RewardContainer"));
    co_return nullptr;
  }
  // The first payload entry names the offer type, so an absent or empty payload has to be rejected
  // before front() is read.
  const auto& payload = specialOfferVisualReward->Payload;
  if (!payload || payload->empty())
    throw engine::ArgumentOutOfRange(
        fmt::format("The special offer '{0}' has no payload.", specialOfferVisualReward->Id));
  const ESpecialOfferType type = engine::Enum::Parse<ESpecialOfferType>(payload->front());
  std::shared_ptr<engine::Sprite> icon;
  const std::optional<AssetReference> reference = _specialOffersIconBundle.Value()->GetSpecialOfferIcon(type);
  // Without a reference, with an invalid key or after a load giving an invalid template, the icon
  // stays null and the visual still carries its name.
  if (reference && reference->RuntimeKeyIsValid()) {
    engine::Task<engine::Template> load = _remoteAssetsManager->LoadAssetAsync(*reference, false);
    const engine::Template loaded = co_await load;
    // A sprite asset is the named art of its template.
    if (loaded.IsValid()) icon = engine::Sprites::Get(loaded.name());
  }
  co_return std::make_shared<const SpecialOfferVisual>(
      _localizationProvider->Get(MainCurrencyNameKey + engine::Enum::ToLowerString(type)), std::move(icon));
}
