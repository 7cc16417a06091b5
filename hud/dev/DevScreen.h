#pragma once

#include <cstdint>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

class FPSCounter;
class MButton_Click;
class MDropdown;
class MToggle;

// The developer screen: buttons that grant roubles, dollars, seeds, experience and energy by their set
// amounts (each shows its amount), capture the kiosk the hero stands on, unlock every district, open the
// district statistics and wipe the local save after a confirmation; a switch turns the frame-rate overlay on
// and off, and a drop-down shows the build configurations with the running one selected. Its header shows the
// frame rate. Only a Dev or Stage build opens it.
class DevScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "DevScreen";
  static constexpr const char* MsgDeleteAppDataKey = "Main/msg.delete_app_data";

  std::int32_t rubAmount = 10000;
  std::int32_t usdAmount = 100;
  std::int32_t seedsAmount = 100;
  std::int32_t experienceAmount = 100;
  std::int32_t energyAmount = 50;

  engine::Ref<MButton_Click> removeAllDataButton;
  engine::Ref<MButton_Click> rubButton;
  engine::Ref<MButton_Click> usdButton;
  engine::Ref<MButton_Click> seedsButton;
  engine::Ref<MButton_Click> experienceButton;
  engine::Ref<MButton_Click> energyButton;
  engine::Ref<MButton_Click> captureButton;
  engine::Ref<MButton_Click> unlockMapsButton;
  engine::Ref<MButton_Click> dataButton;
  // On while the frame-rate overlay's stored switch is on; a tap flips the overlay.
  engine::Ref<MToggle> performanceOverlayToggle;
  // The build configurations Dev, Stage and Prod, each option's data its EBuildEnvironment; the running one
  // is selected when the screen opens. Shown only: nothing reads a choice.
  engine::Ref<MDropdown> configVariantsDropdown;
  // The frame rate while the screen is open.
  engine::Ref<FPSCounter> fpsCounter;

  // The handlers of the buttons.
  void AddRub();
  void AddUsd();
  void AddSeeds();
  void AddExperience();
  void AddEnergy();
  // The kiosk under the hero gets a new defence gang and is captured; any other tile is left as it is.
  void CaptureKiosk();
  void UnlockMaps();
  // Asks first; on yes, WipeLocalSaveAndQuit.
  void RemoveAllData();

  // Deletes the legacy save file, the preferences and every model save of the player-data folder (writes
  // on their way land first, and nothing is written again in this run), then ends the app, so the next
  // start begins as a new player.
  static void WipeLocalSaveAndQuit();

  static engine::Template MakeTemplate();

 protected:
  void Init() override;
  void OnShow() override;
};
