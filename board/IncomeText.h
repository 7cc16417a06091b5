#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
namespace tween {
class Tween;
}
namespace ui {
class Graphic;
class Text;
}  // namespace ui
}  // namespace engine

// One floating income text of the doubles screen: the value on two texts (a background copy and the
// foreground), faded in, held, then lifted and faded out, after which its owner takes it back.
class IncomeText : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> text;
  engine::Ref<engine::ui::Text> text_fg;
  // The part that rises as the text hides; every show starts it from where it stood before the first.
  engine::Ref<engine::RectTransform> rootRect;
  // Every graphic that fades.
  std::vector<engine::Ref<engine::ui::Graphic>> graphics;
  float showDuration = 1;
  float visibleDuration = 1;
  float hideDuration = 1;
  // The local height `rootRect` rises to.
  float hideMoveValue = 1;

  // "+" and the value with a space before every group of three digits from the right: +1 234 567.
  static std::string Format(std::int32_t value);
  void SetValue(std::int32_t value);
  // Stops a show in progress, then fades in over `showDuration`, holds `visibleDuration`, and over
  // `hideDuration` rises (quadratic ease-in) and fades out; `onEnd` gets this text at the end of the show.
  void PlayAnimation(std::function<void(IncomeText&)> onEnd);
  bool IsPlaying() const;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::tween::Tween> _animation;
  float _restHeight = 0;
  bool _restKnown = false;
};
