/*
 * Builds the overlay canvas in code and gives callers one entry point to its screens, currency
 * bar, dimming mask and particles. The first call of inst() creates the root object, publishes it,
 * builds the children and runs PreInit; Init is a separate call that draws the balances. Each
 * screen builder assembles its screen on an inactive object, wires the references and only then
 * wakes it. The transition's clips and palettes come from a settings file or, failing that, from
 * built-in values. Public methods pass their work to these parts and check first that the part
 * exists.
 */
#include "ui/OverlayUI.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "core/EItemType.h"
#include "core/RoutineUtils.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/Economy.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/IGangScreenController.h"
#include "ui/IHudState.h"
#include "ui/MButton.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/UINonRaycastListener.h"
#include "ui/overlay/CurrenciesView.h"
#include "ui/overlay/CurrencyBarClearance.h"
#include "ui/particles/UIParticles.h"
#include "ui/qa/QaId.h"
#include "ui/screens/HintScreen.h"
#include "ui/screens/IAvatarScreenController.h"
#include "ui/screens/IProfileScreenController.h"
#include "ui/screens/ISettingsScreenController.h"
#include "ui/screens/QuickMessageScreen.h"
#include "ui/screens/TransitionScreen.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kPanel{0.96f, 0.94f, 0.89f, 1};
constexpr engine::Color kInk{0.12f, 0.12f, 0.15f, 1};
constexpr engine::Color kButton{1, 0.78f, 0.25f, 1};

// Passing one anchor as both minimum and maximum pins the button to a point of its parent, so
// `size` is its real size. The label stretches over the whole button instead.
MButton_Click& Button(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, const std::string& caption) {
  auto& rt = ui_nodes::Node("Button", parent, anchor, anchor, position, size);
  rt.gameObject().AddComponent<ui::Image>().SetColor(kButton);
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {}, {}, 44, kInk);
  label.fontStyle = ui::FontBold;
  label.SetText(caption);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonText = &label;
  return button;
}

// A screen object made inactive, so that its fields are set before it wakes.
GameObject& ScreenObject(const std::string& name, Transform& parent) {
  GameObject& go = ui_nodes::Stretch(name, parent).gameObject();
  go.SetActive(false);
  return go;
}

// What the shipped content says of the screens; the built-in values stand for a missing or broken file.
struct ClipSettings {
  std::string name;
  // Shares its time scale with both lists below: an event at 1.2 in a clip of length 1.2 falls on
  // its very end.
  float length = 1.2f;
  // Pairs of time and opacity, which become the keys of the clip's alpha curve.
  std::vector<std::pair<float, float>> alpha;
  std::vector<std::pair<float, TransitionScreen::TransitionAnimationEvent>> events;
};
// Plain data, so that values from the file and built-in ones take the same path through
// TransitionController and BuildTransition.
struct Settings {
  std::vector<ClipSettings> clips;
  std::vector<std::pair<TransitionScreenPaletteType, TransitionScreen::ColorPalette>> palettes;
};

Settings DefaultSettings() {
  using E = TransitionScreen::TransitionAnimationEvent;
  Settings s;
  // Opacity climbs from 0 to 1 within the first 0.3 and then holds, so the content is fully opaque
  // when AfterStart fires.
  s.clips.push_back({"fade_in", 1.2f, {{0, 0}, {0.3f, 1}, {1.2f, 1}}, {{0.3f, E::AfterStart}, {0.9f, E::BeforeEnd}, {1.2f, E::End}}});
  // The mirror of fade_in: opaque until 0.9, where BeforeEnd fires, then down to 0 at 1.2 together
  // with End.
  s.clips.push_back({"fade_out", 1.2f, {{0, 1}, {0.9f, 1}, {1.2f, 0}}, {{0.3f, E::AfterStart}, {0.9f, E::BeforeEnd}, {1.2f, E::End}}});
  // Each built-in palette has two colours, as many as the images that BuildTransition lists in
  // imagesToColor.
  s.palettes.push_back({TransitionScreenPaletteType::Red, {{{0.42f, 0.08f, 0.08f, 1}, {0.85f, 0.28f, 0.23f, 1}}}});
  s.palettes.push_back({TransitionScreenPaletteType::Green, {{{0.07f, 0.3f, 0.14f, 1}, {0.25f, 0.69f, 0.35f, 1}}}});
  return s;
}

// Alpha is optional: [0.4, 0.1, 0.1] reads as fully opaque, and entries after the fourth are
// ignored. A shorter array throws, which makes LoadSettings drop the whole file.
engine::Color ReadColor(const engine::Json& value) {
  if (!value.is_array() || value.size() < 3) throw engine::FormatError("a colour is [r, g, b] or [r, g, b, a]");
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
          value.size() > 3 ? value[3].get<float>() : 1.0f};
}

// The file counts as a whole or not at all. When it loads, nothing is merged with the built-in
// set, so a clip or palette left out of it simply doesn't exist. When it fails at any point, even
// in the last palette, DefaultSettings supplies everything.
Settings LoadSettings() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + OverlayUI::SettingsFile;
  try {
    // Thrown only to reach the handler below, so that an absent file gives the same warning and
    // fallback as a broken one.
    if (!engine::fs::FileExists(path)) throw engine::FileNotFound("no such file");
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    // Local to the try block, so a failure halfway leaves no partly read settings behind.
    Settings s;
    for (const auto& clip : root.at("transitionClips")) {
      ClipSettings c;
      c.name = clip.at("name").get<std::string>();
      c.length = clip.at("length").get<float>();
      for (const auto& key : clip.at("alpha")) c.alpha.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
      for (const auto& e : clip.at("events")) {
        const auto parsed =
            engine::Enum::TryParse<TransitionScreen::TransitionAnimationEvent>(e.at("event").get<std::string>());
        // One unknown event name rejects the file, rather than leaving a clip that plays without
        // one of its events.
        if (!parsed) throw engine::FormatError("unknown event " + e.at("event").get<std::string>());
        c.events.emplace_back(e.at("time").get<float>(), *parsed);
      }
      s.clips.push_back(std::move(c));
    }
    for (const auto& palette : root.at("transitionPalettes")) {
      const auto type = engine::Enum::TryParse<TransitionScreenPaletteType>(palette.at("type").get<std::string>());
      if (!type) throw engine::FormatError("unknown palette " + palette.at("type").get<std::string>());
      TransitionScreen::ColorPalette colors;
      for (const auto& colour : palette.at("colors")) colors.colors.push_back(ReadColor(colour));
      s.palettes.emplace_back(*type, std::move(colors));
    }
    return s;
  } catch (const std::exception& e) {
    engine::Log::Warning("[OverlayUI] " + path + " is unreadable (" + e.what() + "): the built-in transition is used.");
  }
  return DefaultSettings();
}

// Turns the settings into a single-layer controller with one state per clip, plus an idle state.
// State and clip share a name, so the names in the settings are also the state names.
engine::AnimatorControllerPtr TransitionController(const Settings& settings) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "TransitionScreen";
  engine::AnimatorControllerLayer layer;
  // Idle has a clip without curves or events, so being in the default state neither changes the
  // opacity nor fires anything.
  layer.defaultState = "idle";
  auto idle = std::make_shared<engine::AnimationClip>();
  idle->name = "idle";
  layer.states.push_back({"idle", idle, 1, {}});
  for (const ClipSettings& c : settings.clips) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = c.name;
    clip->length = c.length;
    // The event travels as its integer value, so whoever receives it has to cast it back to
    // TransitionAnimationEvent.
    for (const auto& [time, e] : c.events)
      clip->events.push_back({time, "AnimationEvent", static_cast<int>(e), 0, {}});
    engine::ClipCurve alpha;
    // Must match the name of the node that BuildTransition creates under the animator's object and
    // gives a CanvasGroup.
    alpha.path = "Content";
    alpha.channel = "canvas_group_alpha";
    for (const auto& [time, value] : c.alpha) alpha.curve.AddKey({time, value});
    alpha.apply = [](GameObject& target, float value) {
      // A target without a CanvasGroup is left alone, so a changed hierarchy shows up as a missing
      // fade and not as a crash.
      if (auto* group = target.GetComponent<ui::CanvasGroup>()) group->SetAlpha(value);
    };
    clip->curves.push_back(std::move(alpha));
    layer.states.push_back({c.name, clip, 1, {}});
  }
  controller->layers.push_back(std::move(layer));
  return controller;
}

// Builds the dialog's frame only. Title, message and buttons are filled in per call by
// MessageScreen::Open, the buttons from the template set below.
MessageScreen& BuildMessage(Transform& parent) {
  GameObject& go = ScreenObject("MessageScreen", parent);
  auto& content = ui_nodes::Stretch("Content", go.transform());
  auto& background = ui_nodes::Stretch("Background", content).gameObject().AddComponent<ui::Image>();
  background.SetColor({0, 0, 0, 0.6f});
  // A tap on the dim closes the dialog (the listener is only named for the QA trace's listing).
  [[maybe_unused]] auto& backgroundListener = background.gameObject().AddComponent<UIEventsListener>();
  QA_TRACE(QaId::Tag(&backgroundListener, "message_backdrop"));
  auto& panel = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {920, 640});
  panel.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  auto& title = ui_nodes::Label("Title", panel, {0, 1}, {1, 1}, {0, -80}, {-80, 90}, 52, kInk);
  title.fontStyle = ui::FontBold;
  // The anchors stretch over the 920 by 640 panel and the negative size is taken off it, which
  // leaves 830 by 300 between title and buttons.
  auto& message = ui_nodes::Label("Message", panel, {0, 0}, {1, 1}, {0, 30}, {-90, -340}, 40, kInk);
  message.enableWordWrapping = true;
  auto& row = ui_nodes::Node("Buttons", panel, {0.5f, 0}, {0.5f, 0}, {0, 110}, {820, 120});
  auto& layout = row.gameObject().AddComponent<ui::HorizontalLayoutGroup>();
  layout.spacing = 30;
  layout.childAlignment = ui::TextAnchor::MiddleCenter;
  // Keeps buttons at their preferred width instead of spreading them. Two of them take 360 + 30 +
  // 360 = 750 of the row's 820; a third would not fit at that width.
  layout.childForceExpandWidth = false;
  auto& screen = go.AddComponent<MessageScreen>();
  screen.contentRootT = &content;
  screen.backgroundImage = &background;
  screen.titleText = &title;
  screen.messageText = &message;
  screen.buttonsContainerT = &row;
  screen.buttonsLayout = &layout;
  // Describes one button for the layout row. The preferred size in the LayoutElement repeats the
  // size delta, because the layout group sizes its children by preference; change both together.
  screen.buttonPrefab = engine::Template(
      "MessageButton",
      [](GameObject& root) {
        root.rectTransform()->SetSizeDelta({360, 120});
        root.AddComponent<ui::Image>().SetColor(kButton);
        auto& size = root.AddComponent<ui::LayoutElement>();
        size.preferredWidthValue = 360;
        size.preferredHeightValue = 120;
        auto& label = ui_nodes::Label("Label", root.transform(), {0, 0}, {1, 1}, {}, {}, 44, kInk);
        label.fontStyle = ui::FontBold;
        root.AddComponent<MButton_Click>().buttonText = &label;
      },
      true);
  // Waking comes last, after all references are set. Any new field has to be assigned above this
  // line.
  go.SetActive(true);
  return screen;
}

QuickMessageScreen& BuildQuickMessage(Transform& parent) {
  GameObject& go = ScreenObject("QuickMessageScreen", parent);
  auto& content = ui_nodes::Stretch("Content", go.transform());
  // The dim takes every tap and closes nothing: only OK does.
  ui_nodes::Stretch("Dim", content).gameObject().AddComponent<ui::Image>().SetColor({0, 0, 0, 0.6f});
  auto& panel = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 580});
  panel.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  auto& iconBack = ui_nodes::Node("IconBackground", panel, {0.5f, 1}, {0.5f, 1}, {0, -90}, {120, 120});
  auto& iconBackground = iconBack.gameObject().AddComponent<ui::Image>();
  // Stretched over the 120 by 120 background less 24 each way, so the icon gets 96 by 96 and keeps
  // its proportions inside that.
  auto& icon =
      ui_nodes::Node("Icon", iconBack, {0, 0}, {1, 1}, {}, {-24, -24}).gameObject().AddComponent<ui::Image>();
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  auto& message = ui_nodes::Label("Message", panel, {0, 0}, {1, 1}, {0, 0}, {-90, -340}, 42, kInk);
  message.enableWordWrapping = true;
  // Taps on its links reach the screen.
  message.raycastTarget = true;
  auto& ok = Button(panel, {0.5f, 0}, {0, 100}, {340, 120}, "OK");
  QA_TRACE(QaId::Tag(&ok, "quick_message_ok"));
  auto& screen = go.AddComponent<QuickMessageScreen>();
  // The screen itself takes the taps on the message's links.
  QA_TRACE(QaId::Tag(&screen, "quick_message"));
  screen.contentRootT = &content;
  screen.iconBackground = &iconBackground;
  screen.iconImage = &icon;
  screen.messageText = &message;
  screen.buttonOK = &ok;
  screen.spriteInfo = engine::Sprites::Get("quick_message_info");
  screen.spriteSuccess = engine::Sprites::Get("quick_message_success");
  screen.spriteFailure = engine::Sprites::Get("quick_message_failure");
  go.SetActive(true);
  return screen;
}

// Builds a light dim, a speech bubble and its tip. Bubble and tip are handed to the screen as
// separate nodes, so it can place each of them for the hint at hand.
HintScreen& BuildHint(Transform& parent) {
  GameObject& go = ScreenObject("HintScreen", parent);
  auto& content = ui_nodes::Stretch("Content", go.transform());
  auto& background = ui_nodes::Stretch("Background", content).gameObject().AddComponent<ui::Image>();
  background.SetColor({0, 0, 0, 0.25f});
  auto& listener = content.gameObject().AddComponent<UINonRaycastListener>();
  auto& bubble = ui_nodes::Node("Bubble", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {560, 160});
  bubble.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  auto& tip = ui_nodes::Node("Tip", bubble, {0, 0}, {0, 0}, {}, {36, 36});
  tip.gameObject().AddComponent<ui::Image>().SetColor(kPanel);
  auto& text = ui_nodes::Label("Text", bubble, {0, 0}, {1, 1}, {}, {}, 36, kInk);
  text.enableWordWrapping = true;
  // The offsets replace the zero position and size given above and act as padding: in the 560 by
  // 160 bubble the text gets 512 by 120.
  text.rectTransform().SetOffsetMin({24, 20});
  text.rectTransform().SetOffsetMax({-24, -20});
  auto& screen = go.AddComponent<HintScreen>();
  screen.contentRootT = &content;
  screen.backgroundImage = &background;
  screen.eventListener = &listener;
  screen.hintRectT = &bubble;
  screen.hintTipT = &tip;
  screen.hintText = &text;
  go.SetActive(true);
  return screen;
}

// Reads the settings file each time an overlay is built, so an edited file takes effect only with
// a new overlay.
TransitionScreen& BuildTransition(Transform& parent) {
  const Settings settings = LoadSettings();
  GameObject& go = ScreenObject("TransitionScreen", parent);
  auto& content = ui_nodes::Stretch("Content", go.transform());
  auto& group = content.gameObject().AddComponent<ui::CanvasGroup>();
  // Starts the content invisible; without this the backdrop would cover the game from the moment
  // the screen wakes until a clip sets the opacity.
  group.SetAlpha(0);
  auto& backdrop = ui_nodes::Stretch("Backdrop", content).gameObject().AddComponent<ui::Image>();
  auto& listener = backdrop.gameObject().AddComponent<UIEventsListener>();
  QA_TRACE(QaId::Tag(&listener, "transition_backdrop"));
  auto& stripe = ui_nodes::Node("Stripe", content, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 520})
                     .gameObject()
                     .AddComponent<ui::Image>();
  // The stripe and the picture let taps through to the backdrop, whose listener is the one given
  // to the screen.
  stripe.raycastTarget = false;
  auto& title =
      ui_nodes::Label("Title", content, {0, 0.5f}, {1, 0.5f}, {0, -180}, {-120, 140}, 84, {1, 1, 1, 1});
  title.fontStyle = ui::FontBold;
  auto& picture = ui_nodes::Node("Picture", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {320, 320});
  auto& pictureGroup = picture.gameObject().AddComponent<ui::CanvasGroup>();
  auto& image = picture.gameObject().AddComponent<ui::Image>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  auto& animator = go.AddComponent<engine::Animator>();
  animator.SetController(TransitionController(settings));
  // The animator stays off after the build, so no state runs until it is enabled.
  animator.SetEnabled(false);
  auto& screen = go.AddComponent<TransitionScreen>();
  screen.contentRootT = &content;
  screen.imagesToColor = {&backdrop, &stripe};
  screen.animator = &animator;
  screen.titleText = &title;
  screen.contentImage = &image;
  screen.contentGroup = &pictureGroup;
  screen.eventListener = &listener;
  screen.palettes = settings.palettes;
  go.SetActive(true);
  return screen;
}


// The bar across the top: one slot per shown currency, its amount written with the currency's icon.
engine::RectTransform& BuildCurrencyBar(Transform& parent, std::vector<CurrencyView>& slots) {
  auto& bar = ui_nodes::Node("CurrencyBar", parent, {0.5f, 1}, {0.5f, 1}, {0, -90}, {1020, 110});
  // The order here is the bar's order from left to right. GetCurrencyParticleTarget also falls
  // back to the first slot, so whatever stands first receives particles of types without a slot.
  const EItemType types[] = {EItemType::RUB, EItemType::USD, EItemType::Seeds};
  for (int i = 0; i < 3; ++i) {
    // The steps put the slots at x = -340, 0 and 340. With a width of 320 each, that leaves gaps
    // of 20; adding a type means new offsets and a new loop bound.
    auto& slot = ui_nodes::Node("Currency_" + engine::Enum::ToString(types[i]), bar, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {-340.0f + 340.0f * i, 0}, {320, 96});
    auto& background = slot.gameObject().AddComponent<ui::Image>();
    background.SetColor({0.1f, 0.1f, 0.13f, 0.72f});
    background.raycastTarget = false;
    auto& text = ui_nodes::Label("Amount", slot, {0, 0}, {1, 1}, {}, {-24, -12}, 52, {1, 1, 1, 1});
    text.fontStyle = ui::FontBold;
    // The slot keeps pointers to its label and background, which belong to the scene objects made
    // here.
    slots.push_back({types[i], &text, true, &background});
  }
  return bar;
}

}  // namespace

// Looks for a live overlay first, so repeated calls return the same object and only the first one
// pays for building the hierarchy.
OverlayUI& OverlayUI::inst() {
  if (OverlayUI* live = _instance.get()) return *live;
  auto& root = GameObject::CreateUI(ObjectName);
  ui_nodes::ScreenCanvas(root, SortingOrder);
  engine::Object::DontDestroyOnLoad(root);
  auto& overlay = root.AddComponent<OverlayUI>();
  // Published before Build and PreInit, so that code they reach finds this overlay instead of
  // creating a second one.
  _instance = &overlay;
  overlay.Build();
  overlay.PreInit();
  return overlay;
}

void OverlayUI::OnDestroy() {
  // The check keeps an overlay that goes late from wiping the reference to a newer one that has
  // already published itself.
  if (_instance.get() == this) _instance = nullptr;
}

// Children are drawn in the order they are added, so the order of these steps is the layering:
// mask at the bottom, then card, currencies and screens, with particles on top. The bar also has
// to be built before its slots are copied to the currencies panel, since BuildCurrencyBar is what
// fills them.
void OverlayUI::Build() {
  auto& mask = ui_nodes::Stretch("ShadowMask", transform()).gameObject().AddComponent<ui::Image>();
  mask.SetColor({0, 0, 0, 0.55f});
  // The mask only darkens; taps pass through it to whatever lies below.
  mask.raycastTarget = false;
  mask.SetEnabled(false);
  shadowMask = &mask;
  screenCenterT = &ui_nodes::Node("ScreenCenter", transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0});
  auto& card = ui_nodes::Stretch("CardUI", transform());
  // Hidden until DrawCardUI(true) switches it on.
  card.gameObject().SetActive(false);
  cardUI = &card;
  auto& panel = ui_nodes::Node("Currencies", transform(), {0.5f, 1}, {0.5f, 1}, {0, CurrenciesView::StartPositionY},
                               {1020, 110});
  currencies = &panel.gameObject().AddComponent<CurrenciesView>();
  // The bar stands aside while a screen or window reaches under it, so their headers stay in view.
  gameObject().AddComponent<CurrencyBarClearance>().bar = &BuildCurrencyBar(transform(), currencyViews);
  // The panel's view keeps the bar's counters current and marks the one the player is short of.
  currencies->_currencyViews = currencyViews;
  // Among the screens, a later one covers an earlier one, so the transition hides an open message,
  // hint or quick message.
  messageScreen = &BuildMessage(transform());
  hintScreen = &BuildHint(transform());
  quickMessageScreen = &BuildQuickMessage(transform());
  transitionScreen = &BuildTransition(transform());
  // Drawn over the screens, so icons fly over an open window too.
  auto& particles = ui_nodes::Stretch("UIParticles", transform());
  uiParticles = &particles.gameObject().AddComponent<UIParticles>();
  uiParticles->containerT = &particles;
  // BPexp has an entry although the bar has no slot for it; its particles get the first slot as
  // target.
  uiParticles->currencyConfigs = {{EItemType::RUB, {100, 3, 6}}, {EItemType::USD, {5, 3, 6}},
                                  {EItemType::Seeds, {5, 3, 6}}, {EItemType::BPexp, {20, 3, 6}}};
  // Shrinks from 1.3 to 0.7 over the range 0 to 1, passing normal size halfway.
  uiParticles->particleScaleCurve = engine::AnimationCurve::Linear(0, 1.3f, 1, 0.7f);
  uiParticles->spawnSoundRef = AssetReference("sound_coin_short_0");
}

void OverlayUI::PreInit() {
  _instance = this;
  // The colour may be read only once: after a fade-out the mask's colour is all zero, and a second
  // PreInit would otherwise keep that as the authored one.
  if (!maskColorKept_ && shadowMask) {
    shadowMaskColor = shadowMask->color();
    maskColorKept_ = true;
  }
  EnableDebugFeatures(GameConfigSO::inUse && GameConfigSO::inUse->IAmTester);
}

void OverlayUI::Init() {
  if (uiParticles) uiParticles->Init();
  // The game start redraws the counters before the bar's panel shows: the slots start from the balances.
  for (const CurrencyView& slot : currencyViews) slot.Draw(Economy::Get(slot.type));
}

// Opens or closes the currencies panel together with the card root. When opening, the slots are
// redrawn first, so the panel doesn't appear with old amounts.
void OverlayUI::DrawCardUI(bool draw) {
  if (draw) {
    for (const CurrencyView& slot : currencyViews) slot.Draw(Economy::Get(slot.type));
    if (currencies) currencies->Show();
  } else if (currencies) {
    currencies->Hide();
  }
  if (cardUI) cardUI->gameObject().SetActive(draw);
}

// A zero or negative fade time switches the mask at once. Otherwise a routine scales the authored
// colour by k, and only the end of a fade-out turns the image off.
void OverlayUI::EnableShadowmask(bool enable, float fadeTime) {
  if (!shadowMask) return;
  shadowMask->SetEnabled(enable);
  if (fadeTime <= 0) return;
  // Undoes the switch-off above, because a disabled image would hide the fade-out.
  if (!enable) shadowMask->SetEnabled(true);
  // Stops an earlier fade, so that two routines don't write the colour in turn when the mask is
  // toggled quickly.
  StopRoutine(maskFade_);
  engine::Ref<engine::ui::Image> mask = shadowMask;
  const engine::Color authored = shadowMaskColor;
  maskFade_ = StartRoutine(RoutineUtils::Lerp01(
      fadeTime, false,
      [mask, authored, enable](float t) {
        // All four channels scale together. With an authored alpha of 0.55, a fade-out at t = 0.25
        // has k = 0.75 and alpha 0.4125. The routine may outlive the image, hence the check.
        const float k = std::clamp(enable ? t : 1 - t, 0.0f, 1.0f);
        if (mask) mask->SetColor({authored.r * k, authored.g * k, authored.b * k, authored.a * k});
      },
      [mask, enable] {
        if (mask) mask->SetEnabled(enable);
      }));
}

// A slot of the right type but without a text counts as no slot, so it also falls through to the
// first one. For BPexp the result is the RUB slot's text. Callers must handle null, which comes
// back when the bar is empty or its first slot has no text.
engine::RectTransform* OverlayUI::GetCurrencyParticleTarget(EItemType type) const {
  for (const CurrencyView& slot : currencyViews)
    if (slot.type == type) {
      if (slot.text) return &slot.text->rectTransform();
      break;
    }
  if (currencyViews.empty() || !currencyViews.front().text) return nullptr;
  return &currencyViews.front().text->rectTransform();
}

// Tests run from general to specific, and the first that applies decides. A screen whose
// controller isn't registered counts as not showing.
bool OverlayUI::IsCurrencyViewVisible(EItemType itemType) const {
  // Asked before the locator, so a bar that has stood aside is reported hidden even when no
  // services exist.
  if (const auto* clearance = GetComponent<CurrencyBarClearance>(); clearance && !clearance->BarShown()) return false;
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) return true;
  if (const auto settings = locator->Get<ISettingsScreenController>(); settings && settings->IsVisible()) return false;
  if (const auto profile = locator->Get<IProfileScreenController>(); profile && profile->IsVisible()) return false;
  if (const auto avatar = locator->Get<IAvatarScreenController>(); avatar && avatar->IsVisible()) return false;
  // Seeds return before the gang check, so the gang screen hides every type but this one. A new
  // check meant for all types belongs above this line.
  if (itemType == EItemType::Seeds) return true;
  const auto gang = locator->Get<IGangScreenController>();
  return !(gang && gang->IsGangVisible());
}

// The tester flag decides, whatever `enable` says.
void OverlayUI::EnableDebugFeatures(bool enable) {
  static_cast<void>(enable);
  if (const auto hud = LocatedService<IHudState>()) hud->ApplyTesterControls();
}

MessageScreenResult OverlayUI::Message(const MessageArgs& args) {
  // Without a screen the caller gets a default-made result, so it must not take the result as
  // proof that a dialog opened.
  if (!messageScreen) return {};
  messageScreen->Show(true);
  return messageScreen->Open(args);
}

void OverlayUI::ShowQuickMessage(QuickMessageScreenArgs args) {
  // Logged ahead of the null check, so the message is recorded even without a screen to show it.
  // It also has to come before the arguments are moved from below.
  engine::Log::Info("[OverlayUI] Quick message (" + std::string(engine::Enum::ToString(args.type)) +
                    "): " + args.text);
  if (!quickMessageScreen) return;
  quickMessageScreen->Show(true);
  quickMessageScreen->Open(std::move(args));
}

void OverlayUI::ShowQuickMessage(const std::string& text, QuickMessageType type) {
  engine::Log::Info("[OverlayUI] Quick message (" + std::string(engine::Enum::ToString(type)) + "): " + text);
  if (!quickMessageScreen) return;
  quickMessageScreen->Show(true);
  quickMessageScreen->Open(text, type, nullptr, true);
}

bool OverlayUI::IsQuickMessageShown() const { return quickMessageScreen && quickMessageScreen->rootIsActive(); }

// Returns a reference, so the empty case needs a string that outlives the call, hence the static.
// It doesn't ask whether the screen is shown; pair it with IsQuickMessageShown when that matters.
const std::string& OverlayUI::QuickMessageText() const {
  static const std::string none;
  return quickMessageScreen && quickMessageScreen->messageText ? quickMessageScreen->messageText->text() : none;
}

// Invokes the button's click event directly, without any pointer event, and does nothing while no
// quick message is shown.
void OverlayUI::PressQuickMessageButton() {
  if (!IsQuickMessageShown() || !quickMessageScreen->buttonOK) return;
  quickMessageScreen->buttonOK->OnClickEvent.Invoke();
}

void OverlayUI::TapQuickMessageLink(const std::string& linkId) {
  if (!IsQuickMessageShown() || !quickMessageScreen->currentArgs || !quickMessageScreen->currentArgs->linkAction)
    return;
  // Copied before the call, because the action may close this message or open another and so
  // replace the arguments that hold it.
  const auto action = quickMessageScreen->currentArgs->linkAction;
  action(linkId);
}
