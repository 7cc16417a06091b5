/*
 * Maps each board text to a localization key and asks the localization service for it. Fixed texts
 * use a constant key, while names that depend on a tile id or tile type go through Get, which
 * joins a prefix and a suffix. No text is kept here.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "board/IMapLocalizationProvider.h"
#include "engine/di/Deps.h"
#include "core/ILocalization.h"

// Resolves each board text through the localization service at every call, so a language switch shows
// at once.
class MapLocalizationProvider final : public IMapLocalizationProvider {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IMapLocalizationProvider>;

  explicit MapLocalizationProvider(std::shared_ptr<ILocalization> localization)
      : _localization(std::move(localization)) {}

  std::string JailEscapeLocalized() override { return _localization->Get("Main/jail.escape"); }
  std::string JailFailedLocalized() override { return _localization->Get("Main/jail.failed"); }
  std::string WarehouseBuyPriceTextLocalized() override {
    return _localization->Get("Main/warehouse.buy_price_text");
  }
  std::string WarehouseSellPriceTextLocalized() override {
    return _localization->Get("Main/warehouse.sell_price_text");
  }
  std::string WarehouseNoGoodsKeyLocalized() override {
    return _localization->Get("Main/warehouse.no_goods");
  }
  std::string WarehouseButtonBuyAllLocalized() override {
    return _localization->Get("Main/warehouse.button.buy_all");
  }
  // The tile id ends the key unchanged, so an id needs an entry with exactly its spelling under
  // this prefix.
  std::string GetBusinessNameLocalized(std::string_view tileId) override {
    return Get("Buildings/business.name.", tileId);
  }
  std::string GetTochkaNameLocalized(std::string_view tileId) override {
    return Get("Buildings/tochka.name.", tileId);
  }
  std::string GetWarehouseNameLocalized(std::string_view tileId) override {
    return Get("Buildings/warehouse.name.", tileId);
  }
  // The enum's text ends the key, so what ToString gives for a type must match the ending used in
  // the text table.
  std::string GetTilePanelEnterLocalized(ETileType type) override {
    return Get("Main/tile_panel.enter.", engine::Enum::ToString(type));
  }

 private:
  // Nothing is put between the parts, so the prefix must bring its own final dot:
  // "Main/tile_panel.enter." and "X" give "Main/tile_panel.enter.X".
  std::string Get(std::string_view prefix, std::string_view suffix) {
    std::string key(prefix);
    key += suffix;
    return _localization->Get(key);
  }

  std::shared_ptr<ILocalization> _localization;
};
