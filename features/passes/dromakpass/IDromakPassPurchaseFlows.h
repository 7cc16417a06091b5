#pragma once

// The pass screen's purchase popups: the pass selection (or the upgrade to pass plus) behind the premium
// button, and the confirmation of a level bought for dollars behind the buy-level button.
class IDromakPassPurchaseFlows {
 public:
  virtual ~IDromakPassPurchaseFlows() = default;
  // Opens the selection, or the upgrade when the regular pass is owned; a last-day warning may come first.
  virtual void OnPremiumClicked() = 0;
  // Confirms the next level, its dollar price and rewards, then buys it or opens the not-enough popup.
  virtual void ShowBuyLevelConfirmation() = 0;
  // False while a pass purchase popup flow runs.
  virtual bool CanPurchase() const = 0;
};
