#pragma once

#include <memory>

#include "board/windows/IBuildingRewardPopup.h"
#include "economy/presentation/RewardBasePopup.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

class IViewProvider;

// The reward popup that shows a building's banner when it changes hands; its close button is the base's.
class BuildingRewardPopup : public RewardBasePopup, public IBuildingRewardPopup {
 public:
  static constexpr const char* TemplateName = "BuildingRewardPopup";
  static constexpr const char* Reference = "building_reward_popup";

  bool IsOpened() const override { return RewardBasePopup::IsOpened(); }
  engine::Task<> Show(std::shared_ptr<const ItemVisual> visual, ResultViewData viewData) override;
  engine::Task<> Hide() override;
  void SetCloseButtonShown(bool shown) override;
  engine::Event<>& CloseClicked() override;
  engine::Component& AsComponent() override { return *this; }

  // Registers the popup's template under its name.
  static void RegisterTemplate();

 private:
  // Stands for the close button's clicks while the popup has none.
  engine::Event<> _noClicks;
};

// The building popup through the view provider.
class BuildingRewardPopupViews final : public IBuildingRewardPopupViews {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IBuildingRewardPopupViews>;
  explicit BuildingRewardPopupViews(std::shared_ptr<IViewProvider> viewProvider);
  engine::Task<IBuildingRewardPopup*> LoadPopup() override;

 private:
  std::shared_ptr<IViewProvider> _viewProvider;
};
