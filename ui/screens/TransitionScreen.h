#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enum.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

namespace engine {
class Animator;
class Sprite;
namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class UIEventsListener;

DROMAK_ENUM(TransitionDireciton, std::int32_t, None = 0, In = 1, Out = 2)
DROMAK_ENUM(TransitionScreenPaletteType, std::int32_t, None = 0, Red = 1, Green = 2)

struct TransitionArgs {
  TransitionDireciton direction = TransitionDireciton::None;
  // No picture when null.
  std::shared_ptr<engine::Sprite> sprite;
  std::string title;
  TransitionScreenPaletteType palette = TransitionScreenPaletteType::None;
  std::function<bool()> CanSkip = [] { return false; };
  std::function<void()> OnFinished;

  bool drawContent() const { return sprite != nullptr; }
};

// A full-screen coloured fade with a title and an optional picture, driven by its clips' events: it tells
// its caller when it is about to end and can be skipped by a tap once it has started, when the caller
// allows.
class TransitionScreen : public UIScreen, public engine::AnimationEventReceiver {
 public:
  DROMAK_NESTED_ENUM(TransitionAnimationEvent, std::int32_t, None = 0, AfterStart = 1, BeforeEnd = 2, End = 3)

  struct ColorPalette {
    // One per graphic of imagesToColor, in its order.
    std::vector<engine::Color> colors;
  };

  std::vector<engine::Ref<engine::ui::Graphic>> imagesToColor;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Image> contentImage;
  engine::Ref<engine::ui::CanvasGroup> contentGroup;
  engine::Ref<UIEventsListener> eventListener;
  std::vector<std::pair<TransitionScreenPaletteType, ColorPalette>> palettes;
  std::function<bool()> CanSkip = [] { return false; };
  bool canSkipInternal = false;
  std::function<void()> OnFinished;

  // Opens and starts the transition.
  void Fade(TransitionArgs args);
  // Called by the events of the transition clips.
  void AnimationEvent(TransitionAnimationEvent e);

  // The developer test: a green fade with the fight-win title and the test picture, or a red one without
  // a picture for variation 0.
  static void WindowTest_Transition(int variation);

 protected:
  void Awake() override;
  void Init() override;
  void OnHide() override;

 private:
  void RunOnFinished();
};
