#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IBoardHud.h"
#include "board/IMapLocalizationProvider.h"
#include "core/ILocalization.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/taxi/ITaxiAvailabilityProvider.h"
#include "features/taxi/ITaxiChooseTilePopup.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "features/taxi/ITaxiStorage.h"
#include "features/taxi/ITaxiUiController.h"
#include "ui/EGameUIState.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The taxi's choice of a quest's target tile: a row per tile with its name, the rides left of the limit and
// the energy price; a row's tap closes it and asks for the ride. While it is open the HUD is paused and the
// tile panel hidden; closing gives the HUD its state back. Opening marks the district's taxi tip shown.
class TaxiUiChooseMapTilePopupView : public engine::Component, public ITaxiChooseTilePopup {
 public:
  static constexpr const char* TemplateName = "TaxiUiChooseMapTilePopupView";
  static constexpr const char* TitleKey = "Main/taxi.popup.title";
  static constexpr const char* RidesKey = "Main/taxi.rides";

  engine::Ref<engine::RectTransform> list;
  engine::Ref<engine::ui::Text> ridesText;
  engine::Ref<engine::ui::Button> closeButton;

  void Construct(std::shared_ptr<ITaxiAvailabilityProvider> availability, std::shared_ptr<ITaxiDataProvider> data,
                 std::shared_ptr<ITaxiStorage> storage, std::shared_ptr<ITaxiUiController> controller,
                 engine::di::Optional<IMapLocalizationProvider> names, engine::di::Optional<ILocalization> localization,
                 engine::di::Optional<IBoardHud> hud);
  using InjectMethod = engine::di::Method<&TaxiUiChooseMapTilePopupView::Construct>;

  void ShowPopup(const std::string& questId) override;
  void HidePopup() override;
  bool IsOpen() const override { return _open; }

  // The rows shown, in order, as "tile id" (for tests and the developer tools).
  const std::vector<std::string>& Tiles() const { return _tiles; }
  // The row's button, to tap.
  engine::ui::Button* RowButton(std::size_t index) const;

  static engine::Template MakeTemplate();
  static void Register();

 protected:
  void Awake() override;

 private:
  void ClearRows();
  void AddRow(const std::string& tileId, std::int32_t price);

  std::shared_ptr<ITaxiAvailabilityProvider> _availability;
  std::shared_ptr<ITaxiDataProvider> _data;
  std::shared_ptr<ITaxiStorage> _storage;
  std::shared_ptr<ITaxiUiController> _controller;
  std::shared_ptr<IMapLocalizationProvider> _names;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IBoardHud> _hud;
  std::vector<std::string> _tiles;
  std::vector<engine::Ref<engine::GameObject>> _rows;
  std::vector<engine::Ref<engine::ui::Button>> _rowButtons;
  std::optional<EGameUIState> _stateBefore;
  bool _open = false;
};
