#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/screens/MessageScreen.h"

class HintScreen;
class QuickMessageScreen;
class TransitionScreen;

// The overlay layer: a canvas above the scenes, kept across scene loads and made on first use, with one
// message, quick-message, hint and transition screen. Least form until the HUD lands: no currency bar,
// dialogue window or particles yet. Each quick message is also logged, so a headless run shows it:
// "[OverlayUI] Quick message (Info): text".
class OverlayUI : public engine::Component {
 public:
  static constexpr const char* ObjectName = "OverlayUI";
  static constexpr int SortingOrder = 1000;
  // The screens' content settings in the shipped content: the transition's clips and palettes.
  static constexpr const char* SettingsFile = "overlay_screens.json";

  // The live overlay; made (with its canvas and screens) when there is none.
  static OverlayUI& inst();
  // The live overlay, or null.
  static OverlayUI* Current() { return _instance.get(); }

  engine::Ref<MessageScreen> messageScreen;
  engine::Ref<QuickMessageScreen> quickMessageScreen;
  engine::Ref<HintScreen> hintScreen;
  engine::Ref<TransitionScreen> transitionScreen;

  // Opens the message screen, then fills it.
  MessageScreenResult Message(const MessageArgs& args);
  // Opens the quick message, then fills it.
  void ShowQuickMessage(QuickMessageScreenArgs args);
  // Without a button action, closing on OK.
  void ShowQuickMessage(const std::string& text, QuickMessageType type);

  bool IsQuickMessageShown() const;
  const std::string& QuickMessageText() const;
  // The OK button, as a tap on it.
  void PressQuickMessageButton();
  // A tap on a rich-text link of the message.
  void TapQuickMessageLink(const std::string& linkId);

 protected:
  void OnDestroy() override;

 private:
  void Build();

  // Reads empty once the overlay is destroyed, also when its world goes without destroying it one by one.
  static inline engine::Ref<OverlayUI> _instance;
};
