#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/ui/EventSystem.h"
#include "ui/IModalPopupController.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine
class ItemAmountView;
class ObservedButton;
struct ModalPopupParamsView;

// One size of the modal popup: a panel with title, icon, description, amount row and progress bar that
// slides up from below the screen to show and back down to hide, with its buttons by view mode (confirm
// alone, or OK and cancel). A tap on a link of the description calls the popup's link action. Every part
// is optional except the buttons its mode shows.
class ModalSubview : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  engine::Ref<engine::ui::Text> _description;
  engine::Ref<engine::ui::Image> _iconImage;
  engine::Ref<ObservedButton> _buttonOk;
  engine::Ref<ObservedButton> _buttonCancel;
  engine::Ref<engine::ui::Text> _cancelationText;
  engine::Ref<ObservedButton> _buttonConfirm;
  engine::Ref<engine::ui::Text> _confirmationText;
  engine::Ref<engine::ui::Text> _confirmationTextBig;
  engine::Ref<ItemAmountView> _itemAmountView;
  engine::Ref<engine::ui::Text> _title;
  engine::Ref<engine::RectTransform> _panelTransform;
  float _animationDuration = 0.3f;
  float _offscreenOffset = 500;
  engine::Ref<engine::ui::Slider> _progressBar;
  std::function<void(const std::string&)> linkAction;

  ObservedButton* ButtonOk() const;
  ObservedButton* ButtonCancel() const;
  ObservedButton* ButtonConfirm() const;

  // Checks what the show needs (params, a known mode and the buttons it shows), logging what is wrong;
  // the popup answers a refused request at once.
  virtual bool CanShow(EModalViewMode mode, const ModalPopupParamsView* params) const;
  // Fills the parts, sets the buttons by mode and slides the panel in; completes when it is in place.
  virtual engine::Task<> Show(EModalViewMode mode, std::shared_ptr<const ModalPopupParamsView> params);
  // Slides the panel out, then deactivates the subview.
  virtual engine::Task<> Hide();
  // Redraws title, description, icon, amount row, labels and progress; buttons and link action stay.
  virtual void UpdateState(const ModalPopupParamsView& params);

  void OnPointerClick(engine::ui::PointerEventData& e) override;

  engine::Vector2 restingPosition() const { return restingPosition_; }

 protected:
  void Awake() override;

 private:
  void Fill(const ModalPopupParamsView& params);
  void SetButtons(EModalViewMode mode);

  engine::Vector2 restingPosition_;
};
