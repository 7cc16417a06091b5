#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// The calendar's step display: one icon and label per day, the fill sliding to the days reached, and a
// pulse on every step reached since the previous call.
class CalendarBonusSliderView : public engine::Component {
 public:
  engine::Ref<engine::ui::Slider> _progressSlider;
  engine::Ref<engine::ui::Image> _fillImage;
  engine::Ref<engine::ui::Image> _firstFillImage;
  std::vector<engine::Ref<engine::ui::Image>> _progressIcons;
  std::vector<engine::Ref<engine::ui::Text>> _progressTexts;
  engine::Color _notReachedColor{0.35f, 0.35f, 0.4f, 1};
  engine::Color _reachedColor{0.35f, 0.8f, 0.4f, 1};
  engine::Color _notReachedtextColor{0.7f, 0.7f, 0.75f, 1};
  engine::Color _reachedtextColor{1, 1, 1, 1};
  engine::Color _premiumColor{1, 0.8f, 0.25f, 1};
  engine::Color _premiumTextColor{1, 0.93f, 0.6f, 1};
  float _sliderFillDuration = 0.5f;
  float _pulseScale = 2;
  float _pulseDuration = 0.8f;

  void SetProgress(std::int32_t progress, bool isPremium);
  std::int32_t CurrentProgress() const { return _currentProgress; }

 private:
  void AnimatePulse(engine::RectTransform* rect);

  std::int32_t _currentProgress = 0;
};
