/*
 * Fills a popup with one button per target tile of a quest and turns a tap into a ride request.
 * ShowPopup rebuilds the rows through ClearRows and AddRow, writes the rides line and pauses the
 * HUD; HidePopup undoes this, and both the close button and the row buttons go through it. The
 * state shared by these methods is the three row lists, which grow and empty together, and the
 * open flag with the saved HUD state. MakeTemplate builds the node tree and wires the fields that
 * the other methods use.
 */
#include "features/taxi/ui/TaxiUiChooseMapTilePopupView.h"

#include <array>
#include <utility>

#include "engine/numeric/Value.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UINodes.h"

namespace {

// Over the HUD and the quest window that opens it.
constexpr int kTaxiSortingOrder = 910;
// Distance from one row's middle to the next. A row is drawn 14 units shorter, 116, which leaves
// the gap between rows.
constexpr float kRowHeight = 130;
const engine::Color kTaxiBlackout{0.02f, 0.02f, 0.05f, 0.7f};
const engine::Color kTaxiFrame{0.98f, 0.8f, 0.2f, 1};
const engine::Color kTaxiPanel{0.13f, 0.12f, 0.16f, 1};
const engine::Color kTaxiRow{0.24f, 0.22f, 0.28f, 1};
const engine::Color kTaxiInk{0.97f, 0.95f, 0.9f, 1};
const engine::Color kTaxiPrice{0.55f, 0.9f, 1, 1};
const engine::Color kTaxiClose{0.62f, 0.62f, 0.66f, 1};

}  // namespace

void TaxiUiChooseMapTilePopupView::Construct(std::shared_ptr<ITaxiAvailabilityProvider> availability,
                                             std::shared_ptr<ITaxiDataProvider> data,
                                             std::shared_ptr<ITaxiStorage> storage,
                                             std::shared_ptr<ITaxiUiController> controller,
                                             engine::di::Optional<IMapLocalizationProvider> names,
                                             engine::di::Optional<ILocalization> localization,
                                             engine::di::Optional<IBoardHud> hud) {
  // Each dependency is tested before use, so the view also works with some of them absent: without
  // names a row shows its tile id, without localization the rides read as plain numbers, and
  // without a HUD nothing is paused.
  _availability = std::move(availability);
  _data = std::move(data);
  _storage = std::move(storage);
  _controller = std::move(controller);
  _names = std::move(names);
  _localization = std::move(localization);
  _hud = std::move(hud);
}

void TaxiUiChooseMapTilePopupView::Awake() {
  // The listener tests its own reference before the call, so a click that comes when the view no
  // longer exists does nothing.
  engine::Ref<TaxiUiChooseMapTilePopupView> self(this);
  if (closeButton) closeButton->onClick.AddListener([self] {
    if (self) self->HidePopup();
  });
}

// An index past the last row gives null, so a caller has to test the result.
engine::ui::Button* TaxiUiChooseMapTilePopupView::RowButton(std::size_t index) const {
  return index < _rowButtons.size() ? _rowButtons[index].get() : nullptr;
}

void TaxiUiChooseMapTilePopupView::ClearRows() {
  // The row objects go before the lists that name them; an entry whose object is already gone is
  // skipped.
  for (const auto& row : _rows)
    if (row) engine::Object::Destroy(*row);
  _rows.clear();
  _rowButtons.clear();
  _tiles.clear();
}

void TaxiUiChooseMapTilePopupView::AddRow(const std::string& tileId, std::int32_t price) {
  if (!list) return;
  // Offset down from the list's top edge, counted from the rows already added: the first row is at
  // -65, the second at -195. The row must therefore join _rows only after this line.
  const float y = -kRowHeight * (0.5f + static_cast<float>(_rows.size()));
  auto& rt = ui_nodes::Node("Row_" + tileId, *list, {0.5f, 1}, {0, y}, {780, kRowHeight - 14});
  auto& button = ui_nodes::PlainButton(rt, kTaxiRow);
  std::string name = _names ? _names->GetTochkaNameLocalized(tileId) : std::string();
  // A tile without a localized name shows its id, so the row is never blank.
  if (name.empty()) name = tileId;
  ui_nodes::Label("Name", rt, {0, 0}, {0.7f, 1}, {}, {}, 40, kTaxiInk).SetText(name);
  ui_nodes::Label("Price", rt, {0.7f, 0}, {1, 1}, {}, {}, 40, kTaxiPrice).SetText(std::to_string(price));
  // The popup gives the HUD and the hero back before the ride is asked for: the paused HUD holds the hero
  // in its viewing state, which a ride refuses.
  const std::shared_ptr<ITaxiUiController> controller = _controller;
  engine::Ref<TaxiUiChooseMapTilePopupView> self(this);
  // The tile id is captured by copy, because the parameter refers to a string of the caller's
  // list, which is gone by the time of the tap.
  button.onClick.AddListener([self, controller, tileId] {
    if (self) self->HidePopup();
    if (controller) controller->TryRide(tileId);
  });
  // The three lists are filled in the same step, so one index means the same row in Tiles and in
  // RowButton.
  _rows.emplace_back(&rt.gameObject());
  _rowButtons.emplace_back(&button);
  _tiles.push_back(tileId);
}

void TaxiUiChooseMapTilePopupView::ShowPopup(const std::string& questId) {
  ClearRows();
  TaxiData row;
  const bool hasRow = _data && _data->TryGetTaxiData(row);
  // Without a taxi data row there is no price, so no rows are made; the popup still opens and
  // shows a limit of 0.
  if (hasRow && _availability)
    for (const std::string& tile : _availability->GetTargetTiles(questId)) AddRow(tile, row.CostValue);
  const int rides = _controller ? _controller->RidesLeft() : 0;
  if (ridesText) {
    const std::array<engine::Value, 2> args{engine::Value(rides), engine::Value(hasRow ? row.Limit : 0)};
    ridesText->SetText(_localization ? _localization->GetFormat(RidesKey, args)
                                     : std::to_string(rides) + "/" + std::to_string(hasRow ? row.Limit : 0));
  }
  // The HUD has no taxi widget to mark the tip, so the choice marks it: once the player has opened the rides,
  // the quest window stops pointing them to the taxi.
  if (_storage) _storage->MarkTipShowed();
  // Only the first of several ShowPopup calls in a row saves the HUD state. A second call while
  // open would save Paused, and closing would then leave the HUD paused.
  if (!_open && _hud) {
    _stateBefore = _hud->State();
    _hud->SetGameUIState(EGameUIState::Paused);
    _hud->ShowTilePanel(false);
  }
  _open = true;
  gameObject().SetActive(true);
}

void TaxiUiChooseMapTilePopupView::HidePopup() {
  // A second close does nothing, so the HUD state is given back once per opening.
  if (!_open) return;
  _open = false;
  gameObject().SetActive(false);
  ClearRows();
  // Empty when the popup opened without a HUD. The reset after it keeps an old state from being
  // restored by a later closing.
  if (_hud && _stateBefore) _hud->SetGameUIState(*_stateBefore);
  _stateBefore.reset();
}

engine::Template TaxiUiChooseMapTilePopupView::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](engine::GameObject& root) {
        ui_nodes::ScreenCanvas(root, kTaxiSortingOrder);
        ui_nodes::Plate(ui_nodes::Stretch("Blackout", root.transform()), kTaxiBlackout, true);
        auto& frame = ui_nodes::Node("Frame", root.transform(), {0.5f, 0.5f}, {0, 0}, {880, 1180});
        ui_nodes::Plate(frame, kTaxiFrame, true);
        // The panel is 30 units smaller than the frame both ways, so 15 units of the frame colour
        // show on each side as a border.
        auto& panel = ui_nodes::Node("Panel", frame, {0.5f, 0.5f}, {0, 0}, {850, 1150});
        ui_nodes::Plate(panel, kTaxiPanel);
        auto& title = ui_nodes::Node("Title", panel, {0.5f, 1}, {0, -70}, {800, 100});
        ui_nodes::AddText(title, 56, kTaxiFrame).fontStyle = engine::ui::FontBold;
        ui_nodes::Term(title, TitleKey);
        auto& rides = ui_nodes::Node("Rides", panel, {0.5f, 1}, {0, -160}, {800, 70});
        auto& view = root.AddComponent<TaxiUiChooseMapTilePopupView>();
        view.ridesText = &ui_nodes::AddText(rides, 42, kTaxiInk);
        view.list = &ui_nodes::Node("List", panel, {0.5f, 1}, {0, -560}, {800, 720});
        auto& closeRt = ui_nodes::Node("CloseButton", panel, {0.5f, 0}, {0, 90}, {380, 110});
        view.closeButton = &ui_nodes::PlainButton(closeRt, kTaxiClose);
        auto& label = ui_nodes::Node("Label", closeRt, {0.5f, 0.5f}, {0, 0}, {360, 100});
        ui_nodes::AddText(label, 44, {0.1f, 0.08f, 0.12f, 1});
        ui_nodes::Term(label, "Main/taxi.popup.close");
        // Made hidden: the popup appears on its first ShowPopup.
        root.SetActive(false);
      },
      true);
}

void TaxiUiChooseMapTilePopupView::Register() { engine::Templates::Register(TemplateName, MakeTemplate()); }
