#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Sprite;
namespace ui {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

// One runner on the track: name, portrait, points (hidden at the goal), a place badge "I", "II" or "III",
// its position from the start (0) to the goal (1) and the coloured line that lights once it has finished.
class RatRaceRunnerProgressView : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Image> avatarImage;
  engine::Ref<engine::ui::Text> pointsText;
  engine::Ref<engine::GameObject> pointsContainer;
  engine::Ref<engine::GameObject> placeContainer;
  engine::Ref<engine::ui::Image> placeBackground;
  engine::Ref<engine::ui::Text> placeText;
  std::vector<engine::Color> placeColors;
  engine::Ref<engine::ui::Slider> progressSlider;
  engine::Ref<engine::ui::Image> colorLineImage;
  engine::Ref<engine::ui::CanvasGroup> colorLineGroup;
  std::vector<engine::Color> colorsForLine;
  float colorLineShowDuration = 1;

  // The track position; setting clamps to 0..1.
  float Progress() const;
  void SetProgress(float value);
  void SetData(const std::optional<std::string>& name, const std::shared_ptr<engine::Sprite>& portrait,
               std::int32_t points, std::int32_t goal, std::optional<std::int32_t> place);
  // An empty or absent name keeps the template's name.
  void SetStaticData(const std::optional<std::string>& name, const std::shared_ptr<engine::Sprite>& portrait);
  void SetPlace(std::optional<std::int32_t> place);
  void SetColorLineOff();
  // Moves the bar to `target` after `delay` seconds over `duration` seconds, easing out; at the goal the
  // line fades in, then `completion` runs.
  void AnimateProgress(float target, float delay, float duration, std::function<void()> completion);
  void PlayColorLineOn(bool instantly);
  void SetLineColor(std::int32_t place);

  std::optional<std::int32_t> Place() const { return _place; }

 protected:
  void OnDestroy() override;

 private:
  void StopFade();

  std::optional<std::int32_t> _place;
  engine::tween::TweenPtr _fade;
  engine::tween::TweenPtr _move;
};
