#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/EGameUIState.h"

class CurrencyContainer;
class IJailPanel;
class MapTile;
class UIScreen;
struct GameEventWindowData;

// What the board asks of the HUD above it: its state while a tile's view or a window is open, the tile
// panel, the tile windows, the event screen, the jail panel, the move buttons and the roll button, where
// the goods bar stands, and the messages for a price the player cannot pay. The HUD implements it and
// binds it; while there is no HUD every call does nothing and every question has the empty answer.
class IBoardHud {
 public:
  virtual ~IBoardHud() = default;

  // Empty while there is no HUD.
  virtual std::optional<EGameUIState> State() const = 0;
  virtual void SetGameUIState(EGameUIState state) = 0;
  // true enters Tile; false returns from Tile to Vovurido.
  virtual void DrawTile(bool show) = 0;
  // Runs `action` without announcing a switch to Vovurido; runs it plainly without a HUD.
  virtual void ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action) = 0;

  // false makes the move-by-one and by-two buttons take no taps; true gives them back where they show.
  virtual void SetMoveButtonsInteractable(bool interactable) = 0;
  // true makes the move-by-one and by-two, districts, shop, home and gang buttons take no taps; false gives
  // back those that took taps when the lock came, so a button waiting for its screen stays shut.
  virtual void SetBoardButtonsLocked(bool locked) = 0;
  // No tile window nor any other window of the HUD is open; true without a HUD.
  virtual bool AreAllWindowsClosed() const = 0;
  // Where the roll button stands on the screen; empty without a HUD or its button.
  virtual std::optional<engine::Vector2> RollButtonScreenPosition() const = 0;
  virtual void InvokeThrowDiceAction() = 0;
  // The part of the screen (pixels, y up) the HUD leaves clear for the board: below its top panels, above
  // its bottom controls and between its side button columns; empty without a HUD.
  virtual std::optional<engine::Rect> BoardViewArea() const = 0;
  // Where the goods bar stands; empty without a HUD.
  virtual std::optional<engine::Vector3> GoodsContainerPosition() const = 0;

  virtual void DrawTilePanel(MapTile& tile, std::function<void()> openWindow) = 0;
  virtual void ShowTilePanel(bool show) = 0;
  // Shows or hides the HUD's bottom panel; nothing without a HUD.
  virtual void DrawBottomPanel(bool show) = 0;
  virtual UIScreen* KioskWindow() const = 0;
  virtual UIScreen* BusinessWindow() const = 0;
  virtual UIScreen* WarehouseWindow() const = 0;
  virtual IJailPanel* JailPanel() const = 0;

  virtual void OpenGameEventScreen(std::shared_ptr<GameEventWindowData> data) = 0;
  virtual void DrawGameEvents() = 0;
  virtual void DrawArea() = 0;
  virtual void DrawGoods() = 0;
  virtual void ShowAreaCompletionScreen() = 0;
  // The roll button back to its plain roll.
  virtual void ResetThrowDiceAction() = 0;
  // Closes every HUD window; with the event, the HUD tells the board it is back on it.
  virtual void CloseAllWindows(bool triggerVovuridoTransitionEvent) = 0;
  // true draws the HUD in its fight form (its windows closed); false returns it to the board.
  virtual void DrawFight(bool show) = 0;
  // The HUD's root canvas fully shown and taking input, as a fight is played under it.
  virtual void ShowRootCanvasOverFight() = 0;
  // Fades the HUD's root canvas in from transparent, as a fight's intro hands over to the fight.
  virtual void FadeInRootCanvas() = 0;

  // The game scene's UI facade: pre-initialised by the start-up (false when the scene has none), then
  // ticked every frame and given the services.
  virtual bool PreInitUI() = 0;
  virtual void Tick() = 0;
  virtual void InitFromServices() = 0;
  // The not-enough message for `price` (and, by the misc table's rules, the offer window).
  virtual void NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) = 0;
  // The offer window for the currency the player lacks most; answers whether it opened.
  virtual bool NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                                    std::function<void()> onSuccess) = 0;
  // Raised with the screen point of every tap that no UI took (a press and release that hardly moved);
  // null while there is no HUD.
  virtual engine::Event<engine::Vector2>* TapEvent() const { return nullptr; }
};
