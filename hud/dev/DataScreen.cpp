/*
 * Shows play statistics as plain text, for the current district or summed over all of them. Draw
 * looks up the services and passes them to Text, which puts each question through a Query that
 * picks the district or the sum variant and copes with absent services. Opening the screen and
 * pressing the switch button both redraw the whole text. MakeTemplate builds the card, the text
 * and the two buttons in code.
 */
#include "hud/dev/DataScreen.h"

// Only in a developer build or one with the QA trace (cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/playevents/EFightType.h"
#include "board/ETileType.h"
#include "economy/currency/CurrencyContainer.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/BattleData.h"
#include "worldmap/records/GoodsData.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsStatsController.h"
#include "worldmap/records/IDistrictsTileDataController.h"
#include "worldmap/records/MapTileData.h"

namespace data_screen {

// Far below the character choice's 1050, so that screen covers this one if both are open.
constexpr int kDataSortingOrder = 60;
// Partly transparent, so the game stays faintly visible around the card.
const engine::Color kDataDim{0, 0, 0, 0.7f};
const engine::Color kDataCard{0.12f, 0.12f, 0.14f, 1};
const engine::Color kDataButton{0.3f, 0.45f, 0.7f, 1};
const engine::Color kDataInk{0.95f, 0.95f, 0.95f, 1};

// One district's queries, or their sums over every district.
struct Query {
  // Held by reference: a Query must not outlive the Sources it was built from.
  const DataScreen::Sources& sources;
  std::int32_t district;
  // When true, the sum variants are called and district is not used at all.
  bool all;

  // Like the other queries, it answers with a default-built value when its service is absent, so
  // the text keeps all its rows whichever services exist. The flag picks the earned or the spent
  // side.
  CurrencyContainer Currencies(bool earned) const {
    if (!sources.economy) return CurrencyContainer();
    return all ? sources.economy->GetCurrencyDataSum(earned) : sources.economy->GetCurrencyData(district, earned);
  }
  BattleData Battles(EFightType type) const {
    if (!sources.battles) return BattleData();
    return all ? sources.battles->GetBattleDataSum(type) : sources.battles->GetBattleData(district, type);
  }
  MapTileData Tiles(ETileType type) const {
    if (!sources.tiles) return MapTileData();
    return all ? sources.tiles->GetAllTileDataSum(type) : sources.tiles->GetAllTileData(district, type);
  }
  GoodsData Goods() const {
    if (!sources.goods) return GoodsData();
    return all ? sources.goods->GetAllGoodsDataSum() : sources.goods->GetAllGoodsData(district);
  }
  // Text passes false and no value for the overall figure, true and no value for doubles, and true
  // with 6 for the 6-6 count.
  std::int32_t Rolls(bool rollDouble, std::optional<std::int32_t> exact) const {
    if (!sources.stats) return 0;
    return all ? sources.stats->GetRollCountSum(rollDouble, exact)
               : sources.stats->GetRollCount(district, rollDouble, exact);
  }
  // With no value it asks for the overall count; with a number, for the escapes that took that
  // many attempts.
  std::int32_t JailEscapes(std::optional<std::int32_t> attempts) const {
    if (!sources.stats) return 0;
    return all ? sources.stats->GetJailEscapeCountSum(attempts) : sources.stats->GetJailEscapeCount(district, attempts);
  }
};

// Formats one line and ends it with a newline, so rows can be appended one after another. With
// sum() giving 5, three wins and two losses, the result is "Fights: 5 (Won: 3, Lost: 2)".
std::string Record(const char* title, const BattleData& data) {
  return fmt::format("{0}: {1} (Won: {2}, Lost: {3})\n", title, data.sum(), data.winCount, data.loseCount);
}

}  // namespace data_screen

// Works from its arguments alone and leaves the service lookup to Draw. A null pointer in sources
// is allowed; the rows that depend on it then show default values.
std::string DataScreen::Text(const Sources& sources, std::int32_t districtIndex, bool all) {
  const data_screen::Query q{sources, districtIndex, all};
  std::string text;
  text += "Earned: " + MFormat::CurrencyContainer(q.Currencies(true), true, false, false) + "\n";
  text += "Spent: " + MFormat::CurrencyContainer(q.Currencies(false), true, false, false) + "\n";
  // The general row passes EFightType::None, where the three rows after it each name a kind of
  // fight.
  text += data_screen::Record("Fights", q.Battles(EFightType::None));
  text += data_screen::Record("Attacks", q.Battles(EFightType::Attack));
  text += data_screen::Record("Claims", q.Battles(EFightType::Claim));
  text += data_screen::Record("Defences", q.Battles(EFightType::Defence));
  // Each tile record is fetched once and feeds several rows below. ETileType::Empty supplies the
  // general tile figures, and kiosks are the Trade tiles.
  const MapTileData tiles = q.Tiles(ETileType::Empty);
  const MapTileData kiosks = q.Tiles(ETileType::Trade);
  const MapTileData businesses = q.Tiles(ETileType::Business);
  text += fmt::format("Tiles passed: {0}\n", tiles.passCount);
  // The first number comes from the general record and is not computed from the two in brackets.
  text += fmt::format("Tiles upgraded: {0} (Kiosks: {1}, Businesses: {2})\n", tiles.upgradeCount,
                      kiosks.upgradeCount, businesses.upgradeCount);
  text += fmt::format("Kiosks bought: {0}\n", kiosks.bought);
  text += fmt::format("Kiosks claimed: {0}\n", kiosks.claimed);
  text += fmt::format("Kiosks reclaimed: {0}\n", kiosks.reclaimCount);
  text += fmt::format("Businesses bought: {0}\n", businesses.bought);
  text += fmt::format("Rolls: {0} (Double: {1}, 6-6: {2})\n", q.Rolls(false, std::nullopt), q.Rolls(true, std::nullopt),
                      q.Rolls(true, 6));
  text += fmt::format("Jail escaped: {0} (1 att: {1}, 2 atts: {2}, 3 atts: {3})\n", q.JailEscapes(std::nullopt),
                      q.JailEscapes(1), q.JailEscapes(2), q.JailEscapes(3));
  const GoodsData goods = q.Goods();
  text += fmt::format("Goods bought: {0}\n", goods.buyCount);
  text += fmt::format("Goods sold: {0}\n", goods.sellCount);
  return text;
}

// The base class is initialised first. The click handler captures a Ref and tests it instead of
// using a bare this, so a click arriving after the screen has gone does nothing.
void DataScreen::Init() {
  UIScreen::Init();
  const engine::Ref<DataScreen> self(this);
  if (globalMapSwitchButton)
    globalMapSwitchButton->OnClickSet([self] {
      if (self) self->Switch();
    });
}

// Redrawing on every show picks up whatever changed while the screen was closed.
void DataScreen::OnShow() {
  UIScreen::OnShow();
  Draw();
}

// The button names the scope now on display, not the one a press would lead to: going from
// district to sum sets "global". The flag has to flip before Draw, which reads it.
void DataScreen::Switch() {
  global = !global;
  if (globalMapSwitchButton) globalMapSwitchButton->SetText(std::string(global ? "global" : "map"));
  Draw();
}

// Looks the services up afresh on each draw, so one that appears later is picked up at the next
// redraw.
void DataScreen::Draw() {
  const auto economy = LocatedService<IDistrictsEconomyController>();
  const auto battles = LocatedService<IDistrictsBattleDataController>();
  const auto tiles = LocatedService<IDistrictsTileDataController>();
  const auto goods = LocatedService<IDistrictsGoodsDataController>();
  const auto stats = LocatedService<IDistrictsStatsController>();
  const auto districts = LocatedService<IDistrictsStorage>();
  // Sources carries bare pointers, so the located handles above have to stay in scope until Text
  // has returned.
  const Sources sources{economy.get(), battles.get(), tiles.get(), goods.get(), stats.get()};
  // Without a district storage the index falls back to 0, which matters only in the
  // single-district view.
  const std::int32_t district = districts ? districts->DistrictIndex() : 0;
  if (dataText) dataText->SetText(Text(sources, district, global));
}

// The root carries the canvas and the screen component, while everything visible hangs under the
// content node, which starts switched off.
engine::Template DataScreen::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        using namespace data_screen;
        ui_nodes::ScreenCanvas(root, kDataSortingOrder);
        auto& content = ui_nodes::Stretch("Content", root.transform());
        content.gameObject().SetActive(false);
        ui_nodes::Plate(ui_nodes::Stretch("Background", content), kDataDim, true);
        auto& card = ui_nodes::Node("Card", content, {0.5f, 0.5f}, {0, 0}, {960, 1500});
        ui_nodes::Plate(card, kDataCard, true);
        auto& screen = root.AddComponent<DataScreen>();
        // The text stretches with the card but is 80 narrower and 320 shorter: 880 by 1180 on a
        // 960 by 1500 card. Shifted up by 40, it ends 200 above the card's bottom edge and clears
        // the buttons, whose tops are at 110 + 55 = 165.
        screen.dataText = &ui_nodes::Label("DataText", card, {0, 0}, {1, 1}, {0, 40}, {-80, -320}, 34, kDataInk,
                                           engine::ui::TextAlignment::Left);
        // Two buttons 360 wide, centred at -200 and 200, leave a gap of 40 between them.
        auto& switchRt = ui_nodes::Node("GlobalMapSwitchButton", card, {0.5f, 0}, {-200, 110}, {360, 110});
        auto& switchFace = ui_nodes::Plate(switchRt, kDataButton, true);
        auto& switchButton = switchRt.gameObject().AddComponent<MButton_Click>();
        switchButton.buttonFaceImage = &switchFace;
        auto& switchLabel = ui_nodes::Label("Label", switchRt, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 40, kDataInk);
        // The starting caption belongs to the single-district view; Switch replaces it from the
        // first press on.
        switchLabel.SetText("map");
        switchButton.buttonText = &switchLabel;
        screen.globalMapSwitchButton = &switchButton;
        auto& backRt = ui_nodes::Node("BackButton", card, {0.5f, 0}, {200, 110}, {360, 110});
        auto& backFace = ui_nodes::Plate(backRt, kDataButton, true);
        auto& back = backRt.gameObject().AddComponent<MButton_Click>();
        back.buttonFaceImage = &backFace;
        ui_nodes::Label("Label", backRt, {0, 0}, {1, 1}, {0, 0}, {0, 0}, 40, kDataInk).SetText("Close");
        // Init attaches a handler only to the switch button; this one is handed over through the
        // screen's backButton field.
        screen.backButton = &back;
        QA_TRACE(QaId::Tag(&switchButton, "data_global_map_switch"));
        QA_TRACE(QaId::Tag(&back, "data_back"));
        // Points the screen at the node that was switched off above, not at the root.
        screen.contentRootT = &content;
      },
      true);
}

#endif  // DROMAK_WITHOUT_DEVELOPER_SURFACE
