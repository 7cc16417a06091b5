/*
 * Draws the pass page from the pass controller's state and turns clicks on it into claims and
 * purchases. Progress changes, attaching a view and successful claims all lead to Redraw, which
 * starts a coroutine that collects reward visuals, fills the shared page data and hands it to the
 * view. The premium button runs a second coroutine that shows a popup, awaits the purchase and
 * redraws. Both coroutines may resume after the controller is gone, so they hold a shared alive
 * flag and check it before touching members.
 */
#include "features/passes/pvppass/PvpPassTabUIController.h"

#include <exception>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/ILocalization.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/task/Task.h"
#include "features/passes/PassScreenSlide.h"
#include "features/passes/pvppass/PvpPassData.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/modal/BattlepassPremiumSelectionParams.h"
#include "ui/modal/BattlepassPremiumSelectionSubview.h"
#include "ui/modal/BattlepassPremiumUpgradeParams.h"
#include "ui/modal/BattlepassPremiumUpgradeSubview.h"

using DromakPass::ERewardState;

namespace {

// The cells of one line: the claimed ones claimed, the others ready or waiting by the reached level, locked
// on a locked line.
std::vector<PvpPassRewardCardData> PvpPassCells(const BattlePassLineModel& line,
                                                std::vector<pass_screen::RewardLook> looks, bool unlocked,
                                                std::int32_t reached) {
  // The map's key is a zero-based position while the reached level counts from one: position 4 is
  // level 5, ready to claim on an open line once reached is 5. The looks are matched by order of
  // iteration, not by position, and a reward without a look keeps the cell's default icon and
  // amount.
  std::vector<PvpPassRewardCardData> cells;
  std::size_t look = 0;
  for (const auto& [position, reward] : line._rewards) {
    PvpPassRewardCardData cell;
    if (look < looks.size()) {
      cell.Icon = std::move(looks[look].icon);
      cell.Amount = looks[look].amount;
    }
    ++look;
    const std::int32_t level = position + 1;
    if (reward._isClaimed)
      cell.State = ERewardState::Claimed;
    else if (unlocked)
      cell.State = reached >= level ? ERewardState::ReadyToClaim : ERewardState::NotReached;
    else
      cell.State = reached >= level ? ERewardState::Locked : ERewardState::LockedAndNotReached;
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace

PvpPassTabUIController::PvpPassTabUIController(
    std::shared_ptr<IPvpPassController> pass, engine::di::Lazy<IItemVisualProvider> visuals,
    engine::di::Lazy<ILootboxDataProvider> lootboxes, engine::di::Lazy<ILocalization> localization,
    engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>> prices)
    : _pass(std::move(pass)),
      _visuals(std::move(visuals)),
      _lootboxes(std::move(lootboxes)),
      _localization(std::move(localization)),
      _prices(std::move(prices)) {}

// Waiting coroutines own a copy of this pointer, so they can still read the flag after the
// controller's memory is released.
PvpPassTabUIController::~PvpPassTabUIController() { *_alive = false; }

void PvpPassTabUIController::Initialize() { _pass->OnProgressChanged().Subscribe(this, [this] { Redraw(); }); }

void PvpPassTabUIController::Dispose() {
  _pass->OnProgressChanged().UnsubscribeAll(this);
  Detach();
}

void PvpPassTabUIController::Attach(PvpPassTabView* view) {
  // Attaching the same view again must not subscribe its events twice. Another view, or null,
  // first releases the old one.
  if (view && _view.get() == view) return;
  Detach();
  if (!view) return;
  _view = view;
  view->OnRewardClicked.Subscribe(this, [this](std::int32_t level, std::int32_t line) { OnRewardClicked(level, line); });
  view->OnPremiumClicked.Subscribe(this, [this] { OnPremiumClicked(); });
  view->OnClaimAllClicked.Subscribe(this, [this] {
    _pass->ClaimAllRewards();
    Redraw();
  });
  view->OnInfiniteRewardClicked.Subscribe(this, [this] {
    _pass->ClaimInfiniteRewards();
    Redraw();
  });
  Redraw();
}

void PvpPassTabUIController::Detach() {
  PvpPassTabView* view = _view.get();
  // Cleared before the teardown, so a redraw that resumes later finds no view to draw on.
  _view = nullptr;
  if (!view) return;
  view->OnRewardClicked.UnsubscribeAll(this);
  view->OnPremiumClicked.UnsubscribeAll(this);
  view->OnClaimAllClicked.UnsubscribeAll(this);
  view->OnInfiniteRewardClicked.UnsubscribeAll(this);
  view->Teardown();
}

void PvpPassTabUIController::Redraw() { RedrawAsync().Forget(); }

engine::Task<> PvpPassTabUIController::RedrawAsync() {
  if (!_view) co_return;
  const std::vector<BattlePassLineModel> lines = _pass->GetLines();
  // Both the free and the premium line are indexed below. With fewer lines the page is left as it
  // was.
  if (lines.size() < 2) co_return;
  const std::int32_t reached = _pass->CurrentLevel();
  const bool hasPass = _pass->HasPass();
  // Copied into the coroutine frame before the first wait, because the member can't be read once
  // the controller is destroyed.
  std::shared_ptr<bool> alive = _alive;
  try {
    engine::Task<std::map<std::int32_t, std::vector<pass_screen::RewardLook>>> reading =
        pass_screen::RewardLooksByLine(lines, _lootboxes.Value(), _visuals.Value());
    std::map<std::int32_t, std::vector<pass_screen::RewardLook>> looks = co_await reading;
    if (!*alive) co_return;
    // The free line is passed as unlocked, so its cells are never shown as locked. The premium
    // line depends on owning the pass.
    _data.FreeRewards = PvpPassCells(lines[PvpPassLines::Free], std::move(looks[PvpPassLines::Free]), true, reached);
    _data.PremiumRewards =
        PvpPassCells(lines[PvpPassLines::Premium], std::move(looks[PvpPassLines::Premium]), hasPass, reached);
    _data.HasPass = hasPass;
    _data.HasPassPlus = _pass->HasPassPlus();
    _data.CanClaimAll = _pass->CanClaimReward();
    const std::int32_t required = _pass->GetInfiniteRewardRequired();
    // A step of zero or less hides the block even when the reward counts as available. The other
    // bonus fields then keep their old values, so ShowInfiniteReward has to be read first.
    _data.ShowInfiniteReward = _pass->IsInfiniteRewardAvailable() && required > 0;
    if (_data.ShowInfiniteReward) {
      const engine::Value count(required);
      _data.InfiniteRewardDescription =
          _localization.Value()->GetFormat(InfiniteRewardDescriptionKey, std::span<const engine::Value>(&count, 1));
      const std::string rewardId = _pass->GetInfiniteRewardId();
      const std::shared_ptr<ILootboxDataProvider> table = _lootboxes.Value();
      const RewardContainerPtr container = table && !rewardId.empty() ? table->WithId(rewardId) : nullptr;
      // Emptied before the lookup, so a reward with no container does not show the icon of an
      // earlier redraw.
      _data.InfiniteRewardIcon = nullptr;
      if (container) {
        engine::Task<std::shared_ptr<const ItemCommonVisualData>> making =
            _visuals.Value()->CreateVisual<ItemCommonVisualData>(container);
        const std::shared_ptr<const ItemCommonVisualData> visual = co_await making;
        // The second wait needs its own check, as the controller may have gone since the first
        // one.
        if (!*alive) co_return;
        _data.InfiniteRewardIcon = pass_screen::DefaultIcon(visual.get());
      }
      _data.InfiniteRewardAmount = container ? container->CountMax : 0;
      _data.InfiniteRewardAvailable = _pass->GetInfiniteRewardCount();
      _data.InfiniteRewardClaimed = _pass->GetClaimedInfiniteRewards();
    }
    _data.ReachedLevel = reached;
    // The view is read again here because it may have been detached or replaced during the waits.
    // The data is kept up to date either way.
    if (PvpPassTabView* view = _view.get()) view->Draw(_data);
  } catch (const std::exception& error) {
    // The view keeps what it showed.
    engine::Log::Error(fmt::format("[PvpPassTabUIController] The redraw failed: {0}", error.what()));
  }
}

void PvpPassTabUIController::OnRewardClicked(std::int32_t level, std::int32_t line) {
  // The view counts levels from one and the pass counts positions from zero, so a click on level 5
  // claims position 4. A refused claim leaves the page alone.
  if (_pass->TryClaimReward(level - 1, line)) Redraw();
}

void PvpPassTabUIController::OnPremiumClicked() {
  if (_purchaseInProgress) return;
  // Set before the flow starts, so a second click during the popup or the purchase is ignored.
  _purchaseInProgress = true;
  RunPurchaseFlow().Forget();
}

// With the pass owned it offers the upgrade, otherwise the choice between the two passes. Without
// a view or its popup nothing is bought, and the flow goes straight to its cleanup.
engine::Task<> PvpPassTabUIController::RunPurchaseFlow() {
  std::shared_ptr<bool> alive = _alive;
  try {
    if (_pass->HasPass()) {
      BattlepassPremiumUpgradeSubview* popup = _view ? _view->PremiumUpgradeView() : nullptr;
      if (popup) {
        // The popup receives a pointer to these parameters, which live in the coroutine frame and
        // so stay valid while it is awaited.
        const BattlepassPremiumUpgradeParams params = UpgradeParams();
        engine::Task<bool> asking = popup->ShowAndWaitUpgrade(&params);
        const bool upgrade = co_await asking;
        if (upgrade && *alive) {
          engine::Task<bool> buying = _pass->TryUpgradeToPassPlusAsync(nullptr);
          co_await buying;
        }
      }
    } else {
      BattlepassPremiumSelectionSubview* popup = _view ? _view->PremiumSelectionView() : nullptr;
      if (popup) {
        const BattlepassPremiumSelectionParams params = SelectionParams();
        engine::Task<std::optional<EPremiumPurchaseType>> asking = popup->ShowAndWaitChoice(&params);
        const std::optional<EPremiumPurchaseType> choice = co_await asking;
        // An empty choice equals neither type, so a popup that returns none buys nothing. The
        // alive flag is checked before the pass is used, since the popup can outlast the
        // controller.
        if (choice == EPremiumPurchaseType::RegularPass && *alive) {
          engine::Task<bool> buying = _pass->TryUnlockPassAsync(nullptr);
          co_await buying;
        } else if (choice == EPremiumPurchaseType::PassPlus && *alive) {
          engine::Task<bool> buying = _pass->TryUnlockPassPlusAsync(nullptr);
          co_await buying;
        }
      }
    }
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[PvpPassTabUIController] The pass purchase failed: {0}", error.what()));
  }
  // Cleared however the flow ended, so one failing popup does not lock the premium button for good.
  if (!*alive) co_return;
  _purchaseInProgress = false;
  // Redraws after a purchase, a cancel or a failure alike, so the page shows the state the pass
  // really has.
  Redraw();
}

std::string PvpPassTabUIController::Text(const char* key) { return _localization.Value()->Get(key); }

std::string PvpPassTabUIController::MultiLine(const char* key) {
  // The term holds a line break as a backslash followed by an n, which is turned into a real
  // newline for the title.
  const std::string text = _localization.Value()->GetAndReplace(key, "\\n", "\n");
  // A missing term reads as "#key#": it stays empty here.
  return text == std::string("#") + key + "#" ? std::string() : text;
}

// Falls back to the product id when there is no store or it returns no price, so the button still
// shows something. An empty id gives an empty price.
std::string PvpPassTabUIController::PriceOf(const ShopData& product) {
  std::string price;
  if (const auto& store = _prices.Value(); store && !product.Sku.empty())
    price = store->GetLocalizedPrice(product.Sku, sdk::store::ProductKind::Consumable);
  return price.empty() ? product.Sku : price;
}

// The start points and the boost are filled for pass plus only, while both passes share one
// description text.
BattlepassPremiumSelectionParams PvpPassTabUIController::SelectionParams() {
  BattlepassPremiumSelectionParams params;
  params.RegularPassTitle = MultiLine(RegularPassTitleKey);
  params.RegularPassDescription = Text(PassDescriptionKey);
  params.RegularPassPrice = PriceOf(_pass->GetPremiumShopData());
  params.PassPlusTitle = MultiLine(PassPlusTitleKey);
  params.PassPlusDescription = Text(PassDescriptionKey);
  params.PassPlusPrice = PriceOf(_pass->GetPassPlusShopData());
  params.PassPlusExpBonus = _pass->GetPassPlusStartPoints();
  params.PassPlusExpBoostPercent = _pass->GetPassPlusBoostPercent();
  params.ExpBonusFormat = Text(BonusFormatKey);
  params.ExpBoostFormat = Text(BoostFormatKey);
  return params;
}

BattlepassPremiumUpgradeParams PvpPassTabUIController::UpgradeParams() {
  BattlepassPremiumUpgradeParams params;
  params.Title = MultiLine(PassGrantedTitleKey);
  params.PassPlusTitle = MultiLine(PassPlusTitleKey);
  params.PassPlusDescription = Text(PassDescriptionKey);
  params.PassPlusExpBonus = _pass->GetPassPlusStartPoints();
  params.PassPlusExpBoostPercent = _pass->GetPassPlusBoostPercent();
  params.ExpBonusFormat = Text(BonusFormatKey);
  params.ExpBoostFormat = Text(BoostFormatKey);
  // The price of the separate upgrade product, not the full price of pass plus.
  params.UpgradePrice = PriceOf(_pass->GetUpgradeShopData());
  return params;
}
