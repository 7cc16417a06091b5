/*
 * Records the game UI states a test drives and answers the rest of the board HUD with constants.
 * SetGameUIState feeds two records: the latest value, which State reports back, and the full
 * history, which a test reads directly to check the order of transitions. Callbacks handed to the
 * other calls are dropped, apart from the action of ExecuteWithoutVovuridoTransitionEvent, which
 * runs at once.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/IBoardHud.h"

namespace testing_support {

// The board's HUD for tests of what stands beside it: it keeps the state set last and every state set in
// order; every other call does nothing and every question has the empty answer, as without a HUD.
class BoardHudStub : public IBoardHud {
 public:
  std::optional<EGameUIState> state;
  // Repeats are kept: setting the same state twice adds two entries here, while `state` looks the
  // same after the second call.
  std::vector<EGameUIState> states;

  std::optional<EGameUIState> State() const override { return state; }
  void SetGameUIState(EGameUIState value) override {
    state = value;
    states.push_back(value);
  }
  void DrawTile(bool) override {}
  // The action is the caller's own work, so it has to run even with no HUD. It finishes before
  // this returns; an empty function is skipped, since calling one throws std::bad_function_call.
  void ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action) override {
    if (action) action();
  }
  void SetMoveButtonsInteractable(bool) override {}
  void SetBoardButtonsLocked(bool) override {}
  bool AreAllWindowsClosed() const override { return true; }
  std::optional<engine::Vector2> RollButtonScreenPosition() const override { return std::nullopt; }
  void InvokeThrowDiceAction() override {}
  std::optional<engine::Rect> BoardViewArea() const override { return std::nullopt; }
  std::optional<engine::Vector3> GoodsContainerPosition() const override { return std::nullopt; }
  void DrawTilePanel(MapTile&, std::function<void()>) override {}
  void ShowTilePanel(bool) override {}
  void DrawBottomPanel(bool) override {}
  UIScreen* KioskWindow() const override { return nullptr; }
  UIScreen* BusinessWindow() const override { return nullptr; }
  UIScreen* WarehouseWindow() const override { return nullptr; }
  IJailPanel* JailPanel() const override { return nullptr; }
  void OpenGameEventScreen(std::shared_ptr<GameEventWindowData>) override {}
  void DrawGameEvents() override {}
  void DrawArea() override {}
  void DrawGoods() override {}
  void ShowAreaCompletionScreen() override {}
  void ResetThrowDiceAction() override {}
  void CloseAllWindows(bool) override {}
  void DrawFight(bool) override {}
  void ShowRootCanvasOverFight() override {}
  void FadeInRootCanvas() override {}
  bool PreInitUI() override { return false; }
  void Tick() override {}
  void InitFromServices() override {}
  void NotEnoughCurrencyPopup(const CurrencyContainer&, const std::string&) override {}
  // The callback is not kept, so it never runs.
  bool NotEnoughOfferWindow(const CurrencyContainer&, const std::string&, std::function<void()>) override {
    return false;
  }
};

}  // namespace testing_support
