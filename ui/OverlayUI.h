#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Routine.h"
#include "ui/QuickMessageScreenArgs.h"
#include "ui/overlay/CurrencyView.h"
#include "ui/screens/MessageScreen.h"

class CurrenciesView;
class DialogueWindow;
class HintScreen;
class QuickMessageScreen;
class TransitionScreen;
class UIParticles;
class CurrencyEvent;
enum class EItemType : int;

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
}

// The overlay layer: a canvas above the board HUD and every screen, kept across scene loads and made on
// first use. It owns the currency bar (one slot per shown item type, kept current from every currency
// change of the economy by the sliding panel's view), the card overlay root with the sliding currencies panel, a dimming mask, the
// screen centre that reward particles start from, and the shared message, quick-message, hint and
// transition screens and the particle layer. Each quick message is also logged, so a headless run shows
// it: "[OverlayUI] Quick message (Info): text".
class OverlayUI : public engine::Component {
 public:
  using QuickMessageType = ::QuickMessageType;

  static constexpr const char* ObjectName = "OverlayUI";
  static constexpr int SortingOrder = 1000;
  // The screens' content settings in the shipped content: the transition's clips and palettes.
  static constexpr const char* SettingsFile = "overlay_screens.json";

  // The live overlay; made (with its canvas, bar and screens) and pre-initialised when there is none.
  static OverlayUI& inst();
  // The live overlay, or null.
  static OverlayUI* Current() { return _instance.get(); }

  // Shown together with the currency bar's panel.
  engine::Ref<engine::RectTransform> cardUI;
  // The bar's slots, in bar order.
  std::vector<CurrencyView> currencyViews;
  engine::Ref<CurrenciesView> currencies;
  engine::Ref<MessageScreen> messageScreen;
  engine::Ref<QuickMessageScreen> quickMessageScreen;
  engine::Ref<HintScreen> hintScreen;
  engine::Ref<TransitionScreen> transitionScreen;
  // The dialogue window, made on the overlay by its first use (DialogueWindow::inst).
  engine::Ref<DialogueWindow> dialogueWindow;
  engine::Ref<UIParticles> uiParticles;
  engine::Ref<engine::ui::Image> shadowMask;
  // The default start point of reward particles.
  engine::Ref<engine::Transform> screenCenterT;
  // The mask's authored colour, read once by PreInit.
  engine::Color shadowMaskColor;

  // Publishes the overlay, keeps the mask's colour the first time and applies the build's tester flag.
  void PreInit();
  // Publishes the particle layer and draws every slot from its balance; the panel's view keeps them
  // current from the economy's currency changes.
  void Init();
  void Tick() {}

  // Opens the message screen, then fills it.
  MessageScreenResult Message(const MessageArgs& args);
  // Opens the quick message, then fills it.
  void ShowQuickMessage(QuickMessageScreenArgs args);
  // Without a button action, closing on OK.
  void ShowQuickMessage(const std::string& text, QuickMessageType type);

  // Shows the bar's panel (each slot redrawn from its balance) and the card overlay, or hides both.
  void DrawCardUI(bool draw);
  // Switches the mask on or off; with a fade time, fades its authored colour in or out first.
  void EnableShadowmask(bool enable, float fadeTime);
  // The text of the first slot of `type`, else of the first slot; null for a bar without slots.
  engine::RectTransform* GetCurrencyParticleTarget(EItemType type) const;
  // False while the settings, profile or avatar screen shows; for item types other than seeds also while
  // the gang screen shows.
  bool IsCurrencyViewVisible(EItemType itemType) const;
  // When the HUD exists, shows its two developer move buttons in tester builds and hides them otherwise.
  void EnableDebugFeatures(bool enable);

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
  bool maskColorKept_ = false;
  engine::RoutineHandle maskFade_;
};
