/*
 * Builds an ordered catalogue from the configuration rows and answers look-ups from it.
 * InitializeConfig has to run first; until then every look-up finds nothing. A good's district is
 * not stored but parsed from its id on each district query.
 */
#include "economy/currency/GoodsDataProvider.h"

#include <charconv>
#include <utility>

#include "engine/Exception.h"
#include "engine/Log.h"

GoodsDataProvider::GoodsDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : remoteConfigs_(std::move(remoteConfigs)) {}

void GoodsDataProvider::InitializeConfig() {
  const auto rows = remoteConfigs_->GetData<std::vector<Goods::Data::GoodsData>>(ERemoteConfigs::Goods);
  rows_ = rows ? *rows : std::vector<Goods::Data::GoodsData>{};
  if (!rows) engine::Log::Warning("[GoodsDataProvider] The Goods table has no rows; the catalogue is empty.");
  // Emptied before refilling, because ids left from an earlier run would count as repeated.
  goods_.Clear();
  for (const Goods::Data::GoodsData& row : rows_) {
    if (row.ID.empty()) throw engine::ArgumentNull("key");
    auto good = std::make_shared<GoodInfo>();
    good->goodID = row.ID;
    good->buyPrice = CurrencyContainer::RUB(row.BuyPrice);
    good->sellPrice = CurrencyContainer::RUB(row.SellPrice);
    good->iconID = row.IconID;
    goods_.Add(row.ID, std::move(good));
  }
}

std::shared_ptr<const GoodInfo> GoodsDataProvider::GetGood(std::string_view id) const {
  // An unknown id gives null rather than an error.
  const auto* good = goods_.Find(std::string(id));
  return good ? *good : nullptr;
}

GoodInfoList GoodsDataProvider::GetMapGoodInfos(std::int32_t mapIndex) const {
  GoodInfoList result;
  // Scans the whole catalogue and keeps row order. Ids are parsed here, so a malformed one throws
  // from this query, whichever district was asked for.
  for (const auto& [id, good] : goods_)
    if (DistrictOf(id) == mapIndex) result.push_back(good);
  return result;
}

std::int32_t GoodsDataProvider::DistrictOf(std::string_view id) {
  const std::size_t first = id.find(GoodInfo::GoodIdSeparator);
  if (first == std::string_view::npos)
    throw engine::FormatError("The goods id \"" + std::string(id) + "\" has no district field after \"_\".");
  std::string_view field = id.substr(first + 1);
  // The field ends at the next separator or at the end of the id, so "iron_3_a" and "iron_3" both
  // give 3.
  field = field.substr(0, field.find(GoodInfo::GoodIdSeparator));
  std::int32_t district = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), district);
  // The whole field must be consumed: "3a" stops early and is refused, as are an empty field and a
  // number beyond 32 bits.
  if (field.empty() || error != std::errc() || end != field.data() + field.size())
    throw engine::FormatError("The district field \"" + std::string(field) + "\" of the goods id \"" +
                              std::string(id) + "\" is no decimal integer.");
  return district;
}
