/*
 * Shows the doubles banners and the floating income texts on an overlay screen that is built in
 * code on first use. The Play methods log a trigger, choose a localized text and pass it to
 * ShowBanner, and Update hides the banner when its time is up. Income texts come from a pool and
 * go back to it when their animation ends. Awake and OnDestroy keep the shared instance pointer up
 * to date.
 */
#include "board/DoubleBonusScreen.h"

#include <fmt/format.h>

#include "board/MapBehaviour.h"
#include "core/ILocalization.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/OverlayUI.h"
#include "ui/UINodes.h"

namespace {

namespace ui = engine::ui;

// Makes a centred label that starts hidden and lets clicks through. Its height follows the font
// size: size 72 gives 115.2.
ui::Text& PlaceholderText(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                          float size, engine::Color color) {
  auto& rect = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta({900, size * 1.6f});
  auto& text = rect.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(size);
  text.alignment = ui::TextAlignment::Center;
  text.SetColor(color);
  text.raycastTarget = false;
  rect.gameObject().SetActive(false);
  return text;
}

// The floating income text: a dark copy under the light one, rising and fading as it hides.
IncomeText& MakeIncomeText(engine::Transform& parent) {
  auto& object = engine::GameObject::CreateUI("IncomeText", &parent);
  auto& rect = *object.rectTransform();
  rect.SetAnchorMin({0.5f, 0.5f});
  rect.SetAnchorMax({0.5f, 0.5f});
  rect.SetSizeDelta({600, 110});
  auto& income = object.AddComponent<IncomeText>();
  auto& root = *engine::GameObject::CreateUI("Root", &rect).rectTransform();
  root.SetAnchorMin({0.5f, 0.5f});
  root.SetAnchorMax({0.5f, 0.5f});
  root.SetSizeDelta({600, 110});
  income.rootRect = &root;
  auto label = [&root](const char* name, engine::Vector2 at, engine::Color color) -> ui::Text& {
    auto& part = *engine::GameObject::CreateUI(name, &root).rectTransform();
    // Anchors at the parent's corners with a zero size delta make the label fill the root, so both
    // labels keep the same size.
    part.SetAnchorMin({0, 0});
    part.SetAnchorMax({1, 1});
    part.SetSizeDelta({0, 0});
    part.SetAnchoredPosition(at);
    auto& text = part.gameObject().AddComponent<ui::Text>();
    text.SetFontSize(68);
    text.fontStyle = ui::FontBold;
    text.alignment = ui::TextAlignment::Center;
    text.SetColor(color);
    text.raycastTarget = false;
    return text;
  };
  // Made first, so that it lies under the light copy; the shift of (5, -5) lets it show as a
  // shadow.
  income.text = &label("Text", {5, -5}, {0.05f, 0.2f, 0.05f, 1});
  income.text_fg = &label("Text_fg", {0, 0}, {0.55f, 0.95f, 0.45f, 1});
  income.graphics = {engine::Ref<ui::Graphic>(&*income.text), engine::Ref<ui::Graphic>(&*income.text_fg)};
  income.showDuration = 0.25f;
  income.visibleDuration = 0.9f;
  income.hideDuration = 0.6f;
  income.hideMoveValue = 140;
  return income;
}

}  // namespace

// The new screen is not stored here: Awake registers it and OnDestroy clears it, so a call after
// its destruction builds another one.
DoubleBonusScreen& DoubleBonusScreen::inst() {
  if (DoubleBonusScreen* screen = _instance.get()) return *screen;
  // A view on the overlay layer, over the whole screen, kept across scene loads with it.
  auto& rect = ui_nodes::Stretch(ObjectName, OverlayUI::inst().transform());
  auto& screen = rect.gameObject().AddComponent<DoubleBonusScreen>();
  screen.Build();
  return screen;
}

void DoubleBonusScreen::Build() {
  // Laid over the screen at once, so that the income point reads right before the canvas's first frame.
  if (auto* canvas = ui::Canvas::FindCanvas(transform())) canvas->FitToScreen();
  // Inside the board's ring, under the dice and the rising income texts; a long banner wraps.
  _banner = &PlaceholderText("Banner", transform(), {0, -210}, 72, {1, 0.84f, 0.25f, 1});
  _banner->rectTransform().SetSizeDelta({440, 180});
  auto& point = *engine::GameObject::CreateUI("IncomePosition", &transform()).rectTransform();
  point.SetAnchorMin({0.5f, 0.5f});
  point.SetAnchorMax({0.5f, 0.5f});
  point.SetAnchoredPosition({0, 20});
  incomePosition = &point;
  // World units on the overlay are screen pixels.
  incomePositionOffset = {0, 0};
  // The default step of (1, 1) would move each text by a single pixel here, and they would cover
  // one another.
  incomeNextPositionOffset = {45, 60};
  // The template stays active, so that the pool's new copies are, under a holder that never shows.
  auto& templates = engine::GameObject::CreateUI("Templates", &transform());
  templates.SetActive(false);
  incomeTextPrefab = &MakeIncomeText(templates.transform());
  auto& pooled = engine::GameObject::CreateUI("IncomeTexts", &transform());
  _incomePool = Misc::SimplePool<IncomeText>(&pooled.transform());
  _incomePool.Prepare(*incomeTextPrefab, PooledIncomeTexts);
}

void DoubleBonusScreen::ShowBanner(const std::string& text) {
  // The time starts again with each banner, so a second one replaces the first and still gets its
  // full 1.5 s.
  _bannerLeft = BannerSeconds;
  if (_banner) {
    _banner->SetText("<b>" + text + "</b>");
    // Inside the ring, over none of its tiles.
    if (const MapBehaviour* board = MapBehaviour::inst())
      if (const auto hole = board->RingHoleOnScreen())
        ui_nodes::FitIntoScreenRect(_banner->rectTransform(), _banner->rectTransform(), *hole);
    _banner->gameObject().SetActive(true);
  }
}

void DoubleBonusScreen::Update() {
  if (_bannerLeft <= 0) return;
  // Unscaled time, so the banner also goes away while the game's time scale is zero.
  _bannerLeft -= engine::Time::unscaledDeltaTime();
  // The banner is hidden in the one frame in which the time runs out; later frames return at the
  // first check.
  if (_bannerLeft > 0) return;
  if (_banner) _banner->gameObject().SetActive(false);
}

void DoubleBonusScreen::Awake() {
  _instance = engine::Ref<DoubleBonusScreen>(this);
  // A localization that is already set is kept.
  if (!localization)
    if (ServiceLocator* locator = ServiceLocator::Instance()) localization = locator->Get<ILocalization>();
}

void DoubleBonusScreen::OnDestroy() {
  // A screen that is no longer the registered one must not clear its successor's entry.
  if (_instance.get() == this) _instance = {};
}

void DoubleBonusScreen::Play(const char* trigger) {
  lastTrigger = trigger;
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", trigger));
}

std::string DoubleBonusScreen::Term(const char* key, const char* fallback) const {
  // With no localization the text is empty, so both cases end in the fallback:
  // "#Main/double_bonus.double#" turns into "DOUBLE!".
  std::string text = localization ? localization->Get(key) : std::string();
  // A missing term reads "#key#".
  if (text.empty() || text == "#" + std::string(key) + "#") return fallback;
  return text;
}

void DoubleBonusScreen::PlayDouble() {
  Play(DoubleTrigger);
  ShowBanner(Term(DoubleTerm, "DOUBLE!"));
}

void DoubleBonusScreen::PlayFail() {
  Play(FailTrigger);
  ShowBanner(Term(FailTerm, "TOO MANY DOUBLES!"));
}

void DoubleBonusScreen::PlayDoubleMultiplier(std::int32_t multiplier) {
  // A multiplier of 1 is announced as a plain double, and the multiplier texts keep their last
  // values.
  if (multiplier == 1) {
    PlayDouble();
    return;
  }
  // Looked up without Term, because a missing prefix is also logged as an error.
  std::string prefix = localization ? localization->Get(multiplierLocalizationKey) : std::string();
  // A missing term reads "#key#".
  if (prefix.empty() || prefix == "#" + multiplierLocalizationKey + "#") {
    engine::Log::Error("Localization key \"" + multiplierLocalizationKey + "\" is missing!");
    prefix = "x";
  }
  // With the prefix "x" and multiplier 3 this gives "x3", and the fallback banner below becomes
  // "DOUBLE x3".
  textMultiplier = textMultiplierBackground = fmt::format("{0}{1}", prefix, multiplier);
  Play(MultiplierTrigger);
  // The multiplier goes in by plain replacement, so a translation with a stray brace cannot throw.
  std::string banner = Term(MultiplierTerm, "DOUBLE {0}");
  // Just the first {0} is replaced; a translation without it is shown unchanged.
  if (const auto at = banner.find("{0}"); at != std::string::npos) banner.replace(at, 3, textMultiplier);
  ShowBanner(banner);
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", textMultiplier));
}

void DoubleBonusScreen::PlayIncome(std::int32_t income, std::int32_t count) {
  if (count < 1 || !incomeTextPrefab) return;
  // Without an income point the texts start from the screen's own position.
  const engine::Vector3 origin = incomePosition ? incomePosition->position() : transform().position();
  engine::Vector3 point{origin.x + incomePositionOffset.x, origin.y + incomePositionOffset.y, origin.z};
  float side = -1;
  // With the step (45, 60) set in Build, four texts stand at (0, 0), (-45, 60), (0, 120) and (-45,
  // 180) from the starting point.
  for (std::int32_t i = 0; i < count; ++i) {
    IncomeText* text = _incomePool.Get(*incomeTextPrefab);
    if (!text) break;
    text->transform().SetPosition(point);
    text->SetValue(income);
    // The animation may end after the screen is gone, so the callback holds a reference and checks
    // it before it touches the pool.
    text->PlayAnimation([screen = engine::Ref<DoubleBonusScreen>(this)](IncomeText& done) {
      if (screen) screen->_incomePool.Return(&done);
    });
    engine::Log::Info(
        fmt::format("[DoubleBonusScreen] {0} at ({1}, {2})", IncomeText::Format(income), point.x, point.y));
    point.y += incomeNextPositionOffset.y;
    point.x += side * incomeNextPositionOffset.x;
    side = -side;
  }
}
