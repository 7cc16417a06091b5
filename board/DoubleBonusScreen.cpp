#include "board/DoubleBonusScreen.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/UINodes.h"

namespace {

namespace ui = engine::ui;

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

// Least form until IncomeText exists. "+" and the value with a space before every group of three digits from
// the right.
std::string IncomeLabel(std::int32_t value) {
  std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), " ");
  return (value < 0 ? "+-" : "+") + digits;
}

// Board units of the income point to canvas units.
constexpr float CanvasUnitsPerBoardUnit = 60.0f;

}  // namespace

DoubleBonusScreen& DoubleBonusScreen::inst() {
  if (DoubleBonusScreen* screen = _instance.get()) return *screen;
  auto& object = engine::GameObject::CreateUI(ObjectName);
  ui_nodes::ScreenCanvas(object, SortingOrder);
  engine::Object::DontDestroyOnLoad(object);
  auto& screen = object.AddComponent<DoubleBonusScreen>();
  screen.Build();
  return screen;
}

void DoubleBonusScreen::Build() {
  _banner = &PlaceholderText("Banner", transform(), {0, 420}, 96, {1, 0.84f, 0.25f, 1});
  for (int i = 0; i < PooledIncomeTexts; ++i) IncomeTextAt(static_cast<std::size_t>(i));
}

ui::Text& DoubleBonusScreen::IncomeTextAt(std::size_t index) {
  while (_incomeTexts.size() <= index)
    _incomeTexts.emplace_back(&PlaceholderText("IncomeText", transform(), {}, 64, {0.55f, 0.95f, 0.45f, 1}));
  return *_incomeTexts[index];
}

void DoubleBonusScreen::ShowBanner(const std::string& text) {
  _bannerLeft = BannerSeconds;
  if (_banner) {
    _banner->SetText("<b>" + text + "</b>");
    _banner->gameObject().SetActive(true);
  }
}

void DoubleBonusScreen::Update() {
  if (_bannerLeft <= 0) return;
  _bannerLeft -= engine::Time::unscaledDeltaTime();
  if (_bannerLeft > 0) return;
  if (_banner) _banner->gameObject().SetActive(false);
  for (const auto& text : _incomeTexts)
    if (text) text->gameObject().SetActive(false);
}

void DoubleBonusScreen::Awake() {
  _instance = engine::Ref<DoubleBonusScreen>(this);
  if (!localization)
    if (ServiceLocator* locator = ServiceLocator::Instance()) localization = locator->Get<ILocalization>();
}

void DoubleBonusScreen::OnDestroy() {
  if (_instance.get() == this) _instance = {};
}

void DoubleBonusScreen::Play(const char* trigger) {
  lastTrigger = trigger;
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", trigger));
}

std::string DoubleBonusScreen::Term(const char* key, const char* fallback) const {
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
  if (multiplier == 1) {
    PlayDouble();
    return;
  }
  std::string prefix = localization ? localization->Get(multiplierLocalizationKey) : std::string();
  // A missing term reads "#key#".
  if (prefix.empty() || prefix == "#" + multiplierLocalizationKey + "#") {
    engine::Log::Error("Localization key \"" + multiplierLocalizationKey + "\" is missing!");
    prefix = "x";
  }
  textMultiplier = textMultiplierBackground = fmt::format("{0}{1}", prefix, multiplier);
  Play(MultiplierTrigger);
  // The multiplier goes in by plain replacement, so a translation with a stray brace cannot throw.
  std::string banner = Term(MultiplierTerm, "DOUBLE {0}");
  if (const auto at = banner.find("{0}"); at != std::string::npos) banner.replace(at, 3, textMultiplier);
  ShowBanner(banner);
  engine::Log::Info(fmt::format("[DoubleBonusScreen] {0}", textMultiplier));
}

void DoubleBonusScreen::PlayIncome(std::int32_t income, std::int32_t count) {
  incomes.clear();
  for (const auto& text : _incomeTexts)
    if (text) text->gameObject().SetActive(false);
  if (count < 1) return;
  const engine::Vector3 origin = incomePosition;
  engine::Vector3 point{origin.x + incomePositionOffset.x, origin.y + incomePositionOffset.y, origin.z};
  float side = -1;
  for (std::int32_t i = 0; i < count; ++i) {
    incomes.push_back({income, point});
    ui::Text& text = IncomeTextAt(static_cast<std::size_t>(i));
    text.SetText("<b>" + IncomeLabel(income) + "</b>");
    text.rectTransform().SetAnchoredPosition({point.x * CanvasUnitsPerBoardUnit, point.y * CanvasUnitsPerBoardUnit});
    text.gameObject().SetActive(true);
    engine::Log::Info(fmt::format("[DoubleBonusScreen] {0} at ({1}, {2})", IncomeLabel(income), point.x, point.y));
    point.y += incomeNextPositionOffset.y;
    point.x += side * incomeNextPositionOffset.x;
    side = -side;
  }
}
