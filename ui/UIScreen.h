#pragma once

#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "engine/Enum.h"
#include "engine/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine
class MButton_Click;
class UIContainer;
class UIEventsListener;
class UIScreenStack;

DROMAK_ENUM(ScreenEventType, int, None = 0, Init = 1, BeforeOpen = 2, AfterOpen = 3, BeforeClose = 4, AfterClose = 5)

struct ScreenEvent {
  ScreenEventType type;
  explicit ScreenEvent(ScreenEventType t) : type(t) {}
};

// The base of every screen and window: a content root whose active state is the open state, an optional
// container that animates it, a back button, closing by a tap on the background, an open sound, a
// one-time Init on the first open and lifecycle events raised in the frame of the call. Open screens are
// listed in the world's UIScreenStack, through which the back key (Escape) reaches the back button of the
// screen on top.
class UIScreen : public engine::Component {
 public:
  // Frames after an open during which a background tap is ignored.
  static constexpr int TapGuardFrames = 10;

  engine::Ref<engine::RectTransform> contentRootT;
  bool startEnabled = false;
  bool lerpBackgroundImage = false;
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<MButton_Click> backButton;
  std::optional<AssetReference> openSoundRef;
  engine::Ref<UIEventsListener> backgroundImageEventListener;
  bool didInit = false;
  bool hasJustOpened = false;
  engine::Ref<UIContainer> container;
  engine::Event<const ScreenEvent&> OnEvent;

  bool rootIsActive() const;
  virtual void Show(bool show);
  // The screen closes on a tap on its background image.
  bool ClosesOnBackgroundTap() const { return static_cast<bool>(subscribedListener_); }
  // What such a tap does, run for the back key: nothing while the tap guard holds or while the listener
  // keeps out of the input receivers, else the sound "close_window" and the close.
  void TapBackground();

 protected:
  void Awake() override;
  virtual void Init();
  virtual void OnShow();
  // Tells the bound IScreenCloseListener, when there is one.
  virtual void OnHide();
  void ShowBase(bool show);
  void SetBackButtonId(const std::string& id);

 private:
  void SafetyNet();
  void OnBackgroundTap(engine::ui::PointerEventData& e);
  void Raise(ScreenEventType type) { OnEvent(ScreenEvent(type)); }

  engine::Ref<UIEventsListener> subscribedListener_;
  engine::Ref<UIScreenStack> stack_;
};

// The empty base of every window's data record.
struct WindowData {
  WindowData() = default;
  virtual ~WindowData() = default;
};

// A screen opened with a data record of type T.
template <typename T>
class UIWindow : public UIScreen {
 public:
  T data{};
  // Stores `value`, then opens; an open window takes the new data without events.
  virtual void Open(T value) {
    data = std::move(value);
    Show(true);
  }
};
