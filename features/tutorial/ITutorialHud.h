#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "board/EHeroState.h"
#include "ui/EGameUIState.h"
#include "ui/tutorial/EPlaceHolder.h"
#include "ui/tutorial/TutorialFocusTarget.h"

struct DialogueInfo;
class IGangScreenController;
class IQuestScreenController;
class UIScreen;

// What the tutorial's steps reach of the board's HUD and game, which stand above the tutorial: the tile
// windows, the HUD's state and redraws, the quest list and screen, the gang screen, the granny window and
// the hero. The HUD implements it and binds it; while there is no HUD (or no game) every call does nothing
// and every question has the empty answer.
class ITutorialHud {
 public:
  virtual ~ITutorialHud() = default;

  virtual bool HudExists() const = 0;
  // The HUD's state; none without a HUD.
  virtual std::optional<EGameUIState> State() const = 0;

  // The tile windows; null without a HUD or the window.
  virtual UIScreen* KioskWindow() const = 0;
  virtual UIScreen* WarehouseWindow() const = 0;
  virtual UIScreen* BusinessWindow() const = 0;
  // No HUD window is open; false without a HUD.
  virtual bool AreAllWindowsClosed() const { return false; }
  // Closes every HUD window; with the event, the HUD tells the board it is back on it.
  virtual void CloseAllWindows(bool triggerVovuridoTransitionEvent) = 0;
  // true enters Tile; false returns from Tile to Vovurido.
  virtual void DrawTile(bool show) = 0;
  // The board HUD's root shown.
  virtual void ShowUi() = 0;
  // The HUD's quest list rebuilt.
  virtual void DrawQuests() = 0;

  // The focus target the HUD quest list's drawer of `questId` gives for `place`; none without a HUD, a
  // drawer for the quest or a target.
  virtual std::optional<TutorialFocusTarget> QuestDrawerFocusTarget(const std::string& questId,
                                                                    EPlaceHolder place) const = 0;
  virtual IQuestScreenController* QuestScreen() const = 0;
  virtual IGangScreenController* GangScreen() const = 0;

  // A granny window is loaded, has been thrown since it was last shown and awaits no throw any more; false
  // while none is loaded.
  virtual bool GrannyThrownSinceShow() const = 0;
  // A granny window is loaded and shown (its root active); false while none is.
  virtual bool GrannyWindowShown() const { return false; }
  // A granny window is shown and its throw button can still be pressed.
  virtual bool GrannyAwaitingThrow() const { return false; }
  // The board's chance event screen is loaded and open; false while it is not.
  virtual bool ChanceEventShown() const { return false; }
  // The hero stands still on a business tile that nobody holds, whose window offers it for sale.
  virtual bool HeroStandsOnNeutralBusiness() const { return false; }
  // The HUD lists the quest's entry and the quest is done, its reward waiting to be collected.
  virtual bool QuestRewardListed(const std::string& questId) const {
    static_cast<void>(questId);
    return false;
  }

  // The game's root exists and its load state is Ready.
  virtual bool IsGameReady() const = 0;
  // The hero token's state; none without the game or its hero.
  virtual std::optional<EHeroState> HeroState() const = 0;
  // The player has the energy a throw of the dice takes; true without the game, so no step waits on it.
  virtual bool HasEnergyToRoll() const { return true; }

  // Opens the overlay's dialogue window on `info`; `onFinished` is called once after its last line. False
  // without the overlay or its window.
  virtual bool OpenDialogue(std::shared_ptr<const DialogueInfo> info, std::function<void()> onFinished) {
    static_cast<void>(info);
    static_cast<void>(onFinished);
    return false;
  }
  // Hides the overlay's dialogue window, when there is one.
  virtual void HideDialogue() {}
  // Activates the game's quest of `questId` when it is in its started state and redraws the HUD's quest
  // list; false without the quest manager or such a quest.
  virtual bool ActivateStartedQuest(const std::string& questId) {
    static_cast<void>(questId);
    return false;
  }
};
