#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "fight/presentation/ESpeedButtonStatus.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class MButton_Click;

// One button of the fight's speed row. Its status decides its look and what a tap does: a locked speed
// shows its tooltip (closed by a press elsewhere), one offered through the premium pack opens the offer, an
// unlocked one becomes the chosen speed. Taps within the cooldown of the last one are dropped.
class FIghtSpeedButtonView final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> _lock;
  engine::Ref<engine::GameObject> _new;
  engine::Ref<engine::ui::Image> _background;
  engine::Ref<engine::ui::Text> _text;
  engine::Ref<MButton_Click> _button;
  engine::Ref<engine::GameObject> _tooltip;
  engine::Ref<engine::ui::Text> _tooltipText;
  engine::Color _activeColor{1, 1, 1, 1}, _nonActiveColor{0.8f, 0.8f, 0.8f, 1}, _lockedColor{0.5f, 0.5f, 0.5f, 1};
  std::shared_ptr<engine::Sprite> _lockedsprite, _unlockedSprite;
  engine::Color _activeTextColor{0, 0, 0, 1}, _nonActiveTextColor{0.3f, 0.3f, 0.3f, 1},
      _lockedTextColor{0.6f, 0.6f, 0.6f, 1};
  // Seconds of real time after a tap during which further taps are dropped; real time, so a tap that
  // stops the game (the premium offer) cannot lock the button for good.
  float _clickCooldown = 0.3f;
  std::vector<engine::Ref<FIghtSpeedButtonView>> _anotherButtons;

  std::function<void()> OfferAction;
  std::function<void()> ActivateAction;

  MButton_Click* UseButton() const { return _button.get(); }
  engine::ui::Text* ModifierText() const { return _text.get(); }
  ESpeedButtonStatus Status() const { return _status; }
  std::int32_t SpeedNumber() const { return _speedNumber; }
  bool IsTooltipShown() const;

  // Makes ButtonClicked the button's only click listener and keeps the speed's tooltip text and index.
  void Initialize(const std::string& tooltipInfo, std::int32_t speedNumber);
  void SetNonActive();
  void SetLocked();
  void SetReadyForPurchase();
  void SetActive();
  void ButtonClicked();
  void ShowTooltip();
  void HideTooltip();
  bool IsPointerOverTooltip() const;
  // Drops the button's click listeners.
  void RemoveClickListeners();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Look(bool lockedSprite, engine::Color background, bool lockShown, engine::Color text);
  void RefreshNewMarker();
  static engine::Task<> UnlockAfter(engine::Ref<FIghtSpeedButtonView> self, float seconds);

  ESpeedButtonStatus _status = ESpeedButtonStatus::Inactive;
  std::string _tooltipInfo;
  std::int32_t _speedNumber = 0;
  bool _isClickLocked = false;
  // The frame the tooltip opened in; presses count from the next one.
  std::int64_t _tooltipFrame = -1;
};
