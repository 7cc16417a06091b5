#pragma once

#include <vector>

#include "board/IBoardHud.h"
#include "engine/di/Deps.h"
#include "engine/di/Installer.h"
#include "engine/scene/Object.h"
#include "goals/dailies/IDailiesHud.h"
#include "goals/quests/IQuestsHud.h"
#include "ui/IHudState.h"

class MButton;
class ObservedButton;

// The HUD's side of the calls the board and the UI kit make of it: each call goes to the game scene's
// live HUD (GameUI) and UI facade (UI), and does nothing, or answers empty, while there is none. It holds
// no HUD itself, so a HUD built anew, by a new game scene or a test, is the one reached.
class HudLink final : public IBoardHud, public IHudState, public IQuestsHud, public IDailiesHud {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IBoardHud, IHudState, IQuestsHud, IDailiesHud>;

  // Board.
  std::optional<EGameUIState> State() const override;
  void SetGameUIState(EGameUIState state) override;
  void DrawTile(bool show) override;
  void ExecuteWithoutVovuridoTransitionEvent(const std::function<void()>& action) override;
  void SetMoveButtonsInteractable(bool interactable) override;
  void SetBoardButtonsLocked(bool locked) override;
  bool AreAllWindowsClosed() const override;
  std::optional<engine::Vector2> RollButtonScreenPosition() const override;
  void InvokeThrowDiceAction() override;
  std::optional<engine::Rect> BoardViewArea() const override;
  std::optional<engine::Vector3> GoodsContainerPosition() const override;
  void DrawTilePanel(MapTile& tile, std::function<void()> openWindow) override;
  void ShowTilePanel(bool show) override;
  void DrawBottomPanel(bool show) override;
  UIScreen* KioskWindow() const override;
  UIScreen* BusinessWindow() const override;
  UIScreen* WarehouseWindow() const override;
  IJailPanel* JailPanel() const override;
  void OpenGameEventScreen(std::shared_ptr<GameEventWindowData> data) override;
  void DrawGameEvents() override;
  void DrawArea() override;
  void DrawGoods() override;
  void ShowAreaCompletionScreen() override;
  void ResetThrowDiceAction() override;
  void CloseAllWindows(bool triggerVovuridoTransitionEvent) override;
  void DrawFight(bool show) override;
  void ShowRootCanvasOverFight() override;
  void FadeInRootCanvas() override;
  bool PreInitUI() override;
  void Tick() override;
  void InitFromServices() override;
  void NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) override;
  bool NotEnoughOfferWindow(const CurrencyContainer& price, const std::string& goal,
                            std::function<void()> onSuccess) override;
  engine::Event<engine::Vector2>* TapEvent() const override;

  // UI kit.
  bool IsGameReady() const override;
  bool HudExists() const override;
  bool IsState(EGameUIState state) const override;
  engine::Event<EGameUIState>* StateChanged() override;
  engine::Object* HudObject() const override;
  engine::Ref<engine::Transform> SlotsPanelLeft() const override;
  engine::Ref<engine::Transform> SlotsPanelRight() const override;
  void ApplyTesterControls() override;
  std::optional<EGameUIState> CurrentState() const override { return State(); }
  std::vector<std::string> OpenTileWindows() const override;
  void HideUi() override;
  void ShowUi() override;

  // Quests.
  void DrawQuests() override;
  void ShowNewDisctinctReady() override;
  // The overlay's dialogue window, made on first use.
  bool IsDialogueOpen() const override;
  void OpenDialogue(DialogueWindowData data) override;
  void OpenQuestWindow(const Quest& quest) override;

 private:
  // The buttons the board lock took taps from, given back when it ends; a rebuilt HUD's are not these.
  std::vector<engine::Ref<MButton>> _lockedMButtons;
  std::vector<engine::Ref<ObservedButton>> _lockedObservedButtons;
};

// Binds the link app-wide, for the board and the UI kit below the HUD.
class HudInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override;
};
