#pragma once

#include <memory>
#include <string>

#include "economy/presentation/IRewardPopupDetails.h"
#include "economy/presentation/IRewardWindow.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/IShopVisualProvider.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IViewProvider.h"
#include "ui/items/ItemCommonVisualData.h"
#include "ui/items/ItemVisual.h"

namespace engine {
class GameObject;
namespace ui {
class GridLayoutGroup;
}
}  // namespace engine
class BoxWithTextButton;
class ComplexItemView;
class LootSubviewBase;
class LootViewRouter;
class ObservedButton;
class ResultView;
class RewardGridWaveAnimator;

// The one window that shows granted rewards: one reward alone through the loot subview of its visual, or
// several as a grid of tiles under a result header. Every show ends by waiting for the player: the action
// button, a tap anywhere or, where allowed, the auto-close delay in real time.
class RewardWindow : public engine::Component, public IRewardWindow {
 public:
  static constexpr const char* ListTitleTopKey = "PopupInfo/box.result.top";
  static constexpr const char* ListTitleBottomKey = "";
  static const EColorPreset ListColor;

  engine::Ref<engine::GameObject> _root;
  engine::Ref<ResultView> _resultView;
  engine::Ref<ComplexItemView> _complexItemView;
  engine::Ref<engine::ui::GridLayoutGroup> _gridLayout;
  engine::Ref<RewardGridWaveAnimator> _waveAnimator;
  engine::Ref<BoxWithTextButton> _claimButton;
  engine::Ref<ObservedButton> _openButton;
  engine::Ref<ObservedButton> _doubleButton;
  // Real seconds; 0 turns every timeout off.
  float _autoCloseSeconds = 3;

  void Construct(std::shared_ptr<IViewProvider> viewProvider, std::shared_ptr<IItemVisualProvider> visualProvider,
                 std::shared_ptr<IRewardPopupDetails> rewardPopupDetails,
                 std::shared_ptr<IShopDataProvider> shopDataProvider,
                 std::shared_ptr<IShopVisualProvider> shopVisualProvider);
  using InjectMethod = engine::di::Method<&RewardWindow::Construct>;

  bool IsOpen() const override;
  void Open() override;
  void Close() override;
  const RewardContainerList& VisibleContainers() const { return _visibleContainers; }
  // One reward: the single show; several: the grid. Nothing to show is logged and ends at once.
  engine::Task<> Show(RewardContainerList rewards) override;
  // Hides the buttons and what the last show put up; the window stays open.
  engine::Task<> Hide() override;
  // Shows the claim button and waits for the player with the auto-close on.
  engine::Task<> ShowClaimAndAwait();

  static constexpr const char* TemplateName = "RewardWindow";
  static constexpr const char* ClaimTerm = "PopupInfo/reward.claim";
  static constexpr const char* OpenTerm = "PopupInfo/reward.open";
  // The content's window: the result header over a dim with the grid in its container, the wave animator
  // on that container, and the claim, open and double buttons below.
  static engine::Template MakeTemplate();

 protected:
  void Awake() override;

 private:
  engine::Task<> SingleShow(RewardContainerPtr reward);
  engine::Task<> GridShow(RewardContainerList rewards);
  engine::Task<ItemCommonVisualDataList> DisplayVisuals(RewardContainerList rewards);
  // The visual with the shop's product image as its default icon, when the reward is a shop product.
  engine::Task<std::shared_ptr<const ItemVisual>> ShopIconForm(std::shared_ptr<const ItemVisual> visual,
                                                             std::string rewardId);
  engine::Task<LootViewRouter*> Router();
  engine::Task<> ActionWait(ObservedButton* button, bool autoClose);
  engine::Task<> TapOrTimeout(bool autoClose, engine::CancellationToken token);
  void HideGridParts();

  RewardContainerList _visibleContainers;
  engine::Ref<LootSubviewBase> _activeSub;
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::Ref<LootViewRouter> _subviewRouter;
  std::shared_ptr<IItemVisualProvider> _visualProvider;
  std::shared_ptr<IRewardPopupDetails> _rewardPopupDetails;
  std::shared_ptr<IShopDataProvider> _shopDataProvider;
  std::shared_ptr<IShopVisualProvider> _shopVisualProvider;
};
