#pragma once

#include <string>

#include "engine/Event.h"

class CurrencyContainer;
enum class EItemType : int;

// What the character windows ask of the game around them, which stands above the characters: the reward
// stream, the not-enough flow, the shop, the HUD's power and gang badge and the gang screen's card list. The HUD
// implements it and binds it.
class IDromakWindowHost {
 public:
  virtual ~IDromakWindowHost() = default;
  // Raised with the item type of every reward received.
  virtual engine::Event<EItemType>& RewardReceived() = 0;
  // Opens the not-enough flow for the price, with the reason text `goal`.
  virtual void ShowNotEnough(const CurrencyContainer& price, const std::string& goal) = 0;
  // Initialises and shows the shop.
  virtual void OpenShop() = 0;
  // Redraws the HUD's gang power.
  virtual void DrawPower() = 0;
  // Shows or hides the HUD's gang badge by whether a card can be improved now.
  virtual void CheckGangNotification() = 0;
  // Refreshes the gang screen's card drawers when the gang screen is shown.
  virtual void RefreshGangDrawers() = 0;
};
