/*
 * Shows the two purchase offers and hands the player's answer back to the awaiting flow. Each show
 * asks the view provider for its panel, remembers it for HideOffers and then waits for the choice.
 * A panel that cannot be loaded counts as a refusal.
 */
#include "features/passes/dromakpass/DromakPassOfferPopups.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "ui/IViewProvider.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

DromakPassOfferPopups::DromakPassOfferPopups(std::shared_ptr<IViewProvider> viewProvider)
    : _viewProvider(std::move(viewProvider)) {}

engine::Task<std::optional<EPremiumPurchaseType>> DromakPassOfferPopups::ShowSelection(
    BattlepassPremiumSelectionParams offer) {
  engine::Task<BattlepassPremiumSelectionSubview*> loading =
      _viewProvider->GetAsync<BattlepassPremiumSelectionSubview>(SelectionPanel);
  const engine::Ref<BattlepassPremiumSelectionSubview> panel(co_await loading);
  // Stored before the check, so after a failed load the reference is empty and HideOffers skips
  // it.
  _selection = panel;
  if (!panel) {
    engine::Log::Warning("[DromakPass] The pass selection panel cannot be loaded; nothing is bought.");
    co_return std::nullopt;
  }
  // The panel gets a pointer to the offer; the parameter lives in this coroutine's frame, which
  // stays until the wait ends.
  engine::Task<std::optional<EPremiumPurchaseType>> waiting = panel->ShowAndWaitChoice(&offer);
  co_return co_await waiting;
}

engine::Task<bool> DromakPassOfferPopups::ShowUpgrade(BattlepassPremiumUpgradeParams offer) {
  engine::Task<BattlepassPremiumUpgradeSubview*> loading =
      _viewProvider->GetAsync<BattlepassPremiumUpgradeSubview>(UpgradePanel);
  const engine::Ref<BattlepassPremiumUpgradeSubview> panel(co_await loading);
  _upgrade = panel;
  if (!panel) {
    engine::Log::Warning("[DromakPass] The pass upgrade panel cannot be loaded; nothing is bought.");
    // The same answer as a declined upgrade, so the caller needs no separate case.
    co_return false;
  }
  engine::Task<bool> waiting = panel->ShowAndWaitUpgrade(&offer);
  co_return co_await waiting;
}

void DromakPassOfferPopups::HideOffers() {
  // Only the panels already made and shown: a hide never loads one.
  if (_selection && _selection->gameObject().activeSelf()) _selection->Hide().Forget();
  if (_upgrade && _upgrade->gameObject().activeSelf()) _upgrade->Hide().Forget();
}
