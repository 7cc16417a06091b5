/*
 * Opens and closes a screen and tells the stack, the subclass hooks and the event listeners about
 * it. Show skips a request the root already meets, switches the container or the root, then calls
 * ShowBase, which runs the rest at once without waiting for the container's animation. The back
 * button, a background tap and the back key's TapBackground all close through Show(false).
 */
#include "ui/UIScreen.h"

#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "platform/MSound.h"
#include "ui/IScreenCloseListener.h"
#include "ui/MButton.h"
#include "ui/UIContainer.h"
#include "ui/UIEventsListener.h"
#include "ui/UIScreenStack.h"
#include "ui/qa/QaUiDump.h"
#include "ui/qa/QaViewProbe.h"

// A screen without a content root, or under an inactive parent, counts as closed.
bool UIScreen::rootIsActive() const { return contentRootT && contentRootT->gameObject().activeInHierarchy(); }

void UIScreen::Awake() {
  SafetyNet();
  Show(startEnabled);
}

// Runs in Awake and again in Init, which picks up references assigned in between.
// subscribedListener_ keeps the same listener from being subscribed twice, which would handle each
// tap twice.
void UIScreen::SafetyNet() {
  if (backgroundImage) {
    backgroundImageEventListener = backgroundImage->gameObject().GetComponent<UIEventsListener>();
    if (UIEventsListener* listener = backgroundImageEventListener.get(); listener && subscribedListener_.get() != listener) {
      listener->OnClickEvent.Subscribe(this, &UIScreen::OnBackgroundTap);
      subscribedListener_ = listener;
    }
  }
  container = gameObject().GetComponent<UIContainer>();
}

void UIScreen::Show(bool show) {
  if (show == rootIsActive()) return;
  if (container) {
    container->Show(show);
  } else if (contentRootT) {
    contentRootT->gameObject().SetActive(show);
  }
  ShowBase(show);
}

void UIScreen::ShowBase(bool show) {
  QA_TRACE(QaViewProbe::Screen(*this, show));
  // Listed before the open events run, so that a screen opened from them stands above this one.
  if (show) {
    if (!stack_) stack_ = UIScreenStack::Ensure();
    if (stack_) stack_->Opened(*this);
  } else if (stack_) {
    // stack_ is set by the first open, so a screen that never opened has nothing to remove.
    stack_->Closed(*this);
  }
  if (show) {
    // Keeps the tap that opened the screen from also closing it, for TapGuardFrames frames.
    hasJustOpened = true;
    engine::Ref<UIScreen> self(this);
    RoutineExt::Wait_Frames(
        *this, [self] {
          if (self) self->hasJustOpened = false;
        },
        TapGuardFrames);
    // On the first open, Init and its event come before BeforeOpen, so OnShow can rely on what
    // Init set up.
    if (!didInit) {
      Init();
      didInit = true;
    }
  }
  if (lerpBackgroundImage && backgroundImage) backgroundImage->SetEnabled(show);
  if (show) {
    Raise(ScreenEventType::BeforeOpen);
    OnShow();
    Raise(ScreenEventType::AfterOpen);
  } else {
    Raise(ScreenEventType::BeforeClose);
    OnHide();
    Raise(ScreenEventType::AfterClose);
  }
}

void UIScreen::Init() {
  SafetyNet();
  if (backButton) {
    // The button may outlive the screen, so the handler checks the reference before closing.
    engine::Ref<UIScreen> self(this);
    backButton->OnClickSet([self] {
      MSound::Play(std::string("button_exit"));
      if (self) self->Show(false);
    });
  }
  Raise(ScreenEventType::Init);
}

void UIScreen::OnShow() {
  if (openSoundRef && !openSoundRef->RuntimeKey.empty()) MSound::Play(openSoundRef);
}

void UIScreen::OnHide() {
  // The listener is optional; without one, closing goes on silently.
  if (auto listener = LocatedService<IScreenCloseListener>()) listener->OnScreenClosed();
}

void UIScreen::OnBackgroundTap(engine::ui::PointerEventData&) {
  if (hasJustOpened) return;
  if (subscribedListener_) QA_TRACE(QaUiDump::NoteTap(subscribedListener_->gameObject()));
  MSound::Play(std::string("close_window"));
  Show(false);
}

void UIScreen::TapBackground() {
  UIEventsListener* listener = subscribedListener_.get();
  // OnBackgroundTap is called directly here, past the listener's own check in OnPointerClick, so
  // that check is made first.
  if (!listener || !listener->CanInteract()) return;
  // An empty event is enough, because OnBackgroundTap does not read it.
  engine::ui::PointerEventData tap;
  OnBackgroundTap(tap);
}

void UIScreen::SetBackButtonId(const std::string& id) {
  if (backButton) backButton->RegisterAs(id);
}
