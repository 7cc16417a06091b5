#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "ui/IModalPopupController.h"

namespace engine::ui {
class Image;
}
namespace engine::rx {
class CompositeDisposable;
}
class BattlepassLevelPurchaseSubview;
class ModalSubview;
struct ModalPopupParamsView;

// The one view of every modal popup: a dimmed full-screen background and one subview per size, of which
// one shows at a time. Its answer events come from the subviews' buttons; the controller turns them into
// the awaited answer.
class ModalPopupView : public engine::Component {
 public:
  static constexpr const char* ObjectName = "ModalPopupView";
  // Above the loading screen and the overlay: the boot's prompts show over both.
  static constexpr int SortingOrder = 1100;

  engine::Event<> OnCloseClicked;
  engine::Event<> OnOkClicked;
  engine::Event<> OnCancelClicked;
  engine::Event<> OnConfirmClicked;

  engine::Ref<ModalSubview> _modalSubviewSmall;
  engine::Ref<ModalSubview> _modalSubviewWithProgressBar;
  engine::Ref<ModalSubview> _modalSubviewMedium;
  engine::Ref<ModalSubview> _modalSubviewLarge;
  engine::Ref<BattlepassLevelPurchaseSubview> _levelPurchaseSubview;
  engine::Ref<engine::ui::Image> _backGround;
  float _fadeDuration = 0.3f;
  float _maxAlpha = 0.7f;

  ModalPopupView();
  ~ModalPopupView() override;

  // The view's template: the background and the five subviews.
  static engine::Template MakeTemplate();

  // Starts the show of the subview for `size` and returns at once; false (with the error logged, nothing
  // shown) when no subview draws that size or it refuses the params or mode.
  bool Show(std::shared_ptr<const ModalPopupParamsView> params, EModalPopupSize size, EModalViewMode mode);
  // Slides the subview on screen out and fades the background, then deactivates the view.
  engine::Task<> Hide();
  void UpdateState(std::shared_ptr<const ModalPopupParamsView> params);
  void SetBackgroundActive(bool active);

  // The subview on screen (or showing), else null.
  ModalSubview* ActiveSubview() const;
  // The subviews whose buttons the view listens to.
  const std::vector<engine::Ref<ModalSubview>>& alertSubViews() const { return _alertSubViews; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  ModalSubview* SubviewFor(EModalPopupSize size) const;
  void FadeBackground(float from, float to);

  std::vector<engine::Ref<ModalSubview>> _alertSubViews;
  engine::Ref<ModalSubview> _activeSubView;
  engine::Ref<ModalSubview> _activeLevelPurchaseSubview;
  std::unique_ptr<engine::rx::CompositeDisposable> _disposable;
};
