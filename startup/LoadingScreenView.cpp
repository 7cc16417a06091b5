/*
 * Builds the loading screen's object tree from code and a small settings file, then shows the
 * progress, texts and logo it is handed. The template creates the nodes and stores references to
 * them in the view's public fields; the methods write through those references and skip the ones
 * that are unset. The bar's fill is written both directly and by an animation, so each writer
 * first stops the animation that may be running. The logo is chosen at the start and again at each
 * language change, through a subscription that is dropped when the view is destroyed.
 */
#include "startup/LoadingScreenView.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/MFormat.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "startup/EnvironmentExtensions.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/UINodes.h"
#include "hud/GameUI.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// The values used when the file gives none: the duration has its default here, while an empty logo
// list is filled after reading.
struct TemplateSettings {
  float chargeDuration = 0.3f;
  std::vector<std::pair<DeviceLanguage, std::string>> logos;
};

// The template's content settings; a missing or unreadable file keeps the English logo alone.
TemplateSettings LoadTemplateSettings() {
  TemplateSettings settings;
  const std::string path =
      engine::Application::AppDataPath() + "/content/" + LoadingScreenView::SettingsFile;
  try {
    // Thrown into the handler below, so a missing file and a malformed one end the same way: a
    // warning and the defaults.
    if (!engine::fs::FileExists(path)) throw engine::FileNotFound("no such file");
    const engine::Json root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    // A value of the wrong type is passed over and the default stays; it does not make the rest of
    // the file unreadable.
    if (const auto* charge = engine::json::Find(root, "chargeDuration"); charge && charge->is_number())
      settings.chargeDuration = charge->get<float>();
    if (const auto* logos = engine::json::Find(root, "logos"); logos && logos->is_array()) {
      for (const auto& entry : *logos) {
        const auto* language = engine::json::Find(entry, "language");
        const auto* sprite = engine::json::Find(entry, "sprite");
        // An entry without both strings is skipped silently, while a language name that does not
        // parse is logged. Either way the remaining entries are still read.
        if (!language || !language->is_string() || !sprite || !sprite->is_string()) continue;
        if (const auto parsed = ParseDeviceLanguage(language->get<std::string>()))
          settings.logos.emplace_back(*parsed, sprite->get<std::string>());
        else
          engine::Log::Warning("[LoadingScreenView] Unknown logo language '" + language->get<std::string>() + "'");
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("[LoadingScreenView] " + path + " is unreadable (" + e.what() + "): English logo only.");
  }
  // Keeps the list non-empty, which the view relies on for its fallback logo. It also covers a
  // readable file whose entries were all skipped.
  if (settings.logos.empty()) settings.logos.emplace_back(DeviceLanguage::English, "logo_en");
  return settings;
}

// The cast cuts off the fraction: 0.999 shows as 99%, so the text does not reach 100% early.
std::string PercentText(float progress) {
  return fmt::format("{}%", static_cast<int>(progress * 100.0f));
}

}  // namespace

// The lambda holds the whole layout and reads the settings file each time it runs, not when the
// template object is made.
engine::Template LoadingScreenView::MakeTemplate() {
  return engine::Template(TemplateName, [](GameObject& root) {
    const TemplateSettings settings = LoadTemplateSettings();
    ui_nodes::ScreenCanvas(root, SortingOrder);
    engine::Transform& t = root.transform();
    const engine::Color light{0.93f, 0.92f, 0.88f, 1};
    const engine::Color dim{0.62f, 0.64f, 0.7f, 1};

    // The backdrop takes every tap while the screen is up.
    ui_nodes::Stretch("Background", t)
        .gameObject()
        .AddComponent<ui::Image>()
        .SetColor({0.07f, 0.08f, 0.11f, 1});
    auto& logo = ui_nodes::Node("Logo", t, {0.5f, 1}, {0.5f, 1}, {0, -430}, {840, 420})
                     .gameObject()
                     .AddComponent<ui::Image>();
    logo.preserveAspect = true;
    logo.raycastTarget = false;
    auto& wisdom = ui_nodes::Label("Wisdom", t, {0, 0.5f}, {1, 0.5f}, {0, -120}, {-160, 260}, 44, light);
    wisdom.enableWordWrapping = true;

    auto& barFrame = ui_nodes::Node("ProgressBar", t, {0.5f, 0}, {0.5f, 0}, {0, 430}, {860, 64});
    barFrame.gameObject().AddComponent<ui::Image>().SetColor({0.16f, 0.18f, 0.23f, 1});
    // Stretched over the frame and 12 units smaller each way, which leaves a border of 6 on every
    // side.
    auto& fill = ui_nodes::Node("Fill", barFrame, {0, 0}, {1, 1}, {}, {-12, -12})
                     .gameObject()
                     .AddComponent<ui::Image>();
    fill.SetColor({1, 0.76f, 0.22f, 1});
    // Filled mode is what makes the fill amount, set by the progress methods, decide how much of
    // the bar is visible.
    fill.type = ui::Image::Type::Filled;
    fill.fillMethod = ui::Image::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    fill.raycastTarget = false;
    // Above the bar, where it reads the same on the filled and the empty part.
    auto& percent = ui_nodes::Label("Percent", t, {0.5f, 0}, {0.5f, 0}, {0, 500}, {860, 60}, 40, light);
    auto& status = ui_nodes::Label("Status", t, {0.5f, 0}, {0.5f, 0}, {0, 350}, {860, 60}, 34, dim);
    auto& download = ui_nodes::Label("Download", t, {0.5f, 0}, {0.5f, 0}, {0, 295}, {860, 50}, 30, dim);
    auto& version =
        ui_nodes::Label("Version", t, {0, 0}, {0, 0}, {260, 60}, {460, 50}, 28, dim, ui::TextAlignment::Left);
    auto& environment = ui_nodes::Label("Environment", t, {1, 0}, {1, 0}, {-260, 60}, {460, 50}, 28, dim,
                                        ui::TextAlignment::Right);
    auto& configInfo = ui_nodes::Label("EnvironmentConfig", t, {1, 0}, {1, 0}, {-260, 105}, {460, 40}, 24,
                                       dim, ui::TextAlignment::Right);
    auto& routeInfo = ui_nodes::Label("EnvironmentContentRoute", t, {1, 0}, {1, 0}, {-260, 145}, {460, 40},
                                      24, dim, ui::TextAlignment::Right);

    // No slider is built here, so loadingProgressSlider stays unset and the progress methods pass
    // over it.
    auto& view = root.AddComponent<LoadingScreenView>();
    view.animationChargeDuration = settings.chargeDuration;
    view.gameConfig = GameConfigSO::Load();
    view.versionInfoText = &version;
    view.environmentBuildInfoText = &environment;
    view.environmentConfigInfoText = &configInfo;
    view.environmentContentRouteInfoText = &routeInfo;
    view.logoImage = &logo;
    // Keeps the order of the settings file, because the first entry doubles as the fallback.
    for (const auto& [language, sprite] : settings.logos)
      view.logoLanguages.push_back({language, engine::Sprites::Get(sprite)});
    view.loadingInfoText = &status;
    view.downloadProgressText = &download;
    view.wisdomText = &wisdom;
    view.loadingProgressPercentText = &percent;
    view.loadingProgressBarImage = &fill;
  }, true);
}

// Can be called again: the old localization is unsubscribed before it is replaced, so one language
// change does not reach the view twice. Without a localization the token is 0, which the other
// methods read as "not subscribed".
void LoadingScreenView::Construct(std::shared_ptr<ILocalization> localization) {
  if (_localization && _languageSubscription != 0) _localization->OnLanguageChange().Unsubscribe(_languageSubscription);
  _localization = std::move(localization);
  _languageSubscription =
      _localization ? _localization->OnLanguageChange().Subscribe(this, &LoadingScreenView::UpdateLogo) : 0;
}

// Only an object without a parent is kept across scene loads by this call. The visuals are reset
// here so that the first frame does not show leftover values.
void LoadingScreenView::Awake() {
  // The screen stays up while the bootstrap scene gives way to the game scene.
  if (!gameObject().transform().parent()) engine::Object::DontDestroyOnLoad(gameObject());
  ResetProgressVisuals();
}

void LoadingScreenView::Start() {
  // A missing configuration still gives a readable line: bundle code 0 here, and the Dev
  // environment below.
  if (versionInfoText)
    versionInfoText->SetText(fmt::format("{} ({})", engine::Application::Version(),
                                         gameConfig ? gameConfig->BundleCode : 0));
  if (environmentBuildInfoText)
    environmentBuildInfoText->SetText(EnvironmentExtensions::ToEnvironmentString(
        gameConfig ? gameConfig->BuildEnvironment : EBuildEnvironment::Dev));
  // The subscription reports changes only, so the logo for the current language has to be set once
  // by hand.
  UpdateLogo();
}

// Both the animation and the subscription refer to this view or its parts, so both end here.
void LoadingScreenView::OnDestroy() {
  StopBarAnimation();
  if (_localization && _languageSubscription != 0) _localization->OnLanguageChange().Unsubscribe(_languageSubscription);
  _languageSubscription = 0;
}

// An animation left running would go on writing the fill amount and overwrite a value set
// directly. Dropping the pointer makes a second call do nothing.
void LoadingScreenView::StopBarAnimation() {
  if (_barAnimation && _barAnimation->IsActive()) _barAnimation->Kill();
  _barAnimation.reset();
}

void LoadingScreenView::ResetProgressVisuals() {
  if (loadingProgressBarImage) {
    StopBarAnimation();
    loadingProgressBarImage->SetFillAmount(0);
  }
  if (loadingProgressSlider) loadingProgressSlider->SetValue(0);
  if (loadingProgressPercentText) loadingProgressPercentText->SetText("0%");
  if (loadingInfoText) loadingInfoText->SetText("");
  if (downloadProgressText) downloadProgressText->SetText("");
}

// Sets the bar, the percent text and the slider from one clamped value, so they agree: 1.2 gives a
// full bar and "100%". Without a status line the old one stays; an empty string clears it.
void LoadingScreenView::ShowLoadingProgress(float progress, std::optional<std::string> statusLine) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (loadingProgressBarImage) {
    StopBarAnimation();
    loadingProgressBarImage->SetFillAmount(progress);
  }
  if (loadingProgressPercentText) loadingProgressPercentText->SetText(PercentText(progress));
  if (loadingProgressSlider) loadingProgressSlider->SetValue(progress);
  if (statusLine && loadingInfoText) loadingInfoText->SetText(std::move(*statusLine));
}

// Moves the bar alone; the percent text and the slider keep their last values until the next
// ShowLoadingProgress. A burst that is still running is replaced and the new one starts from where
// the bar stands.
void LoadingScreenView::ShowLoadingFillingBurst(float progress) {
  if (!loadingProgressBarImage) return;
  StopBarAnimation();
  _barAnimation = engine::tween::DOFillAmount(*loadingProgressBarImage, std::clamp(progress, 0.0f, 1.0f),
                                              animationChargeDuration);
}

void LoadingScreenView::SetDownloadProgress(std::int64_t downloadedBytes, std::int64_t totalBytes,
                                            std::int64_t speed, const std::string& sourceLabel) {
  if (!downloadProgressText) return;
  // Has to come before the clamp below, since std::clamp is undefined when its upper bound is
  // under its lower one.
  if (totalBytes < 0) {
    engine::Log::Warning(fmt::format("[LoadingScreenView] Negative download total {}: counted as 0.", totalBytes));
    totalBytes = 0;
  }
  // The downloaded amount is held within the total: 12 of 10 bytes is shown as 10 of 10, and with
  // a total of 0 both sides show 0. The speed is passed on as it comes.
  std::string line = MFormat::SizeSuffix(std::clamp<std::int64_t>(downloadedBytes, 0, totalBytes), 1) + " / " +
                     MFormat::SizeSuffix(totalBytes, 1) + " (" + MFormat::SizeSuffix(speed, 1) + "/s)";
  if (!sourceLabel.empty()) line += " \u00b7 " + sourceLabel;
  downloadProgressText->SetText(std::move(line));
}

void LoadingScreenView::ClearDownloadProgress() {
  if (downloadProgressText) downloadProgressText->SetText("");
}

void LoadingScreenView::SetWisdomText(const std::string& text) {
  if (wisdomText) wisdomText->SetText(text);
}

// Also clears the progress of an earlier run, which SetActive(true) leaves in place.
void LoadingScreenView::Show() {
  gameObject().SetActive(true);
  ResetProgressVisuals();
}

// Besides hiding the screen it makes the game's HUD canvas opaque; SetActive(false) does not, so
// the two are not interchangeable.
void LoadingScreenView::Hide() {
  gameObject().SetActive(false);
  // Before the board's HUD exists there is no canvas to make opaque.
  if (GameUI* hud = GameUI::inst(); hud && hud->GameCanvasGroup) hud->GameCanvasGroup->alpha = 1;
}

bool LoadingScreenView::IsActive() const {
  return gameObject().activeSelf();
}

void LoadingScreenView::SetActive(bool active) {
  gameObject().SetActive(active);
}

// The first entry for the current language wins, and later duplicates are ignored. If none
// matches, or the match has no sprite, the first entry's sprite is used. Without a localization
// the language counts as English.
void LoadingScreenView::UpdateLogo() {
  if (!logoImage || logoLanguages.empty()) return;
  const DeviceLanguage current = _localization ? _localization->CurrentLanguage() : DeviceLanguage::English;
  std::shared_ptr<engine::Sprite> sprite;
  for (const LogoLanguage& entry : logoLanguages) {
    if (entry.SystemLanguage != current) continue;
    sprite = entry.Sprite;
    break;
  }
  if (!sprite) sprite = logoLanguages.front().Sprite;
  logoImage->SetSprite(std::move(sprite));
  logoImage->gameObject().SetActive(true);
}
