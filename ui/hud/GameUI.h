#pragma once

#include <functional>

#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "engine/task/TaskFwd.h"

class HeroBehaviour;
class IDiceRollStateMachine;
class MButton;
class MapTile;
class SlotWidgetView;
class UIGoodsContainer;

namespace engine {
class Transform;
}
namespace engine::ui {
class CanvasGroup;
}

// Least form until the HUD lands: the board HUD's static instance and its game canvas group, which the
// loading screen makes fully opaque when it hides. No HUD exists yet, so `inst()` stays null unless one is
// made.
class GameUI : public engine::Component {
 public:
  DROMAK_NESTED_ENUM(EGameUIState, int, None = 0, Tile = 1, Vovurido = 2, Home = 3, Fight = 4, Any = 5,
                     Minigames = 6, Paused = 7)

  // How long the roll button and the HUD stay locked after a roll that threw the dice.
  static constexpr float ThrowDiceLockSeconds = 1.51f;

  static GameUI* inst() { return _instance.get(); }

  // Read freely; switched through SetGameUIState, which raises StateChanged.
  EGameUIState state = EGameUIState::Vovurido;
  // Raised with the new state after every switch of `state`.
  engine::Event<EGameUIState> StateChanged;
  // Nothing for the current state; otherwise switches and raises StateChanged. Least form until the HUD
  // states land: no HUD parts to hide or show, and no global map that could hold the pause.
  void SetGameUIState(EGameUIState next);

  // The left and right side panels that HUD widgets are placed into; set when the HUD is built.
  engine::Ref<engine::Transform> slotsPanelLeft;
  engine::Ref<engine::Transform> slotsPanelRight;
  // The goods strip; the HUD fills it with one drawer per goods kind.
  engine::Ref<UIGoodsContainer> goodsContainer;

  engine::Ref<MButton> rollButton;
  // Null reads the game root's hero and the machine bound app-wide.
  engine::Ref<HeroBehaviour> hero;
  IDiceRollStateMachine* diceRollStateMachine = nullptr;

  // The roll button's action: the button and the HUD stop taking input, the dice machine takes the roll
  // request, and both are given back 1.51 s later when the hero is then throwing the dice, else at once.
  void InvokeThrowDiceAction();
  // Hero state and remembered state None, the machine back on the move roll.
  void ResetThrowDiceAction();
  bool IsRollLocked() const { return rollLocked_; }

  // The boss widget stands while the district's boss can be fought, the next-district widget once the
  // district is done; each is placed in its slot ("Boss", "NextDistrict") the first time it is wanted.
  // Least form until the HUD's feature buttons land: the boss widget's tap opens nothing yet, and neither
  // widget waits for its screen's content.
  void UpdateHudWidgetsState();
  // Empty until placed.
  engine::Ref<SlotWidgetView> bossActiveView;
  engine::Ref<SlotWidgetView> nextDistrictActiveView;

  engine::Ref<engine::ui::CanvasGroup> GameCanvasGroup;

  // Least form until the HUD lands: of the district panel only the widgets are drawn; no completion
  // screen or tile panel to draw.
  virtual void DrawArea() { UpdateHudWidgetsState(); }
  virtual void ShowAreaCompletionScreen() {}
  virtual void ShowTilePanel(bool) {}
  virtual void DrawTilePanel(MapTile&, std::function<void()> openWindow) { static_cast<void>(openWindow); }

 protected:
  void Awake() override {
    if (!_instance) _instance = this;
  }
  void OnDestroy() override;

 private:
  HeroBehaviour* Hero() const;
  IDiceRollStateMachine* Machine() const;
  void LockRoll(bool locked);
  engine::Routine UnlockRollLater();
  void EnsureWidget(bool boss);
  static engine::Task<> PlaceWidgetAsync(engine::Ref<GameUI> self, bool boss);

  static inline engine::Ref<GameUI> _instance;
  bool rollLocked_ = false;
  bool bossRequested_ = false;
  bool nextDistrictRequested_ = false;
  engine::RoutineHandle unlock_;
};
