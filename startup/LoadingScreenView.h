#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "startup/foundation/ILoadingScreenView.h"
#include "startup/LogoLanguage.h"

namespace engine {
class Template;
namespace tween {
template <typename T>
class Tweener;
}
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

#include "core/ILocalization.h"
#include "startup/foundation/GameConfigSO.h"

// The full-screen view of the boot: a logo that follows the language, a bar with a percent text (and a
// slider when the template has one), a status line, a download line, a tip, and the build's version and
// environment. It only shows what its controller tells it. The bar, the slider and the download text are
// optional parts of the template; the others are expected.
class LoadingScreenView : public engine::Component, public ILoadingScreenView {
 public:
  static constexpr const char* TemplateName = "LoadingScreenView";
  static constexpr const char* SettingsFile = "loading_screen.json";
  static constexpr int SortingOrder = 900;

  // The shipped template: its layout here, its logo list and bar timing from
  // <AppDataPath>/content/loading_screen.json, the build configuration from the build settings.
  static engine::Template MakeTemplate();

  void Construct(std::shared_ptr<ILocalization> localization);
  using InjectMethod = engine::di::Method<&LoadingScreenView::Construct>;

  // Settings, filled in the template.
  float animationChargeDuration = 0.3f;
  std::shared_ptr<GameConfigSO> gameConfig;
  engine::Ref<engine::ui::Text> versionInfoText;
  engine::Ref<engine::ui::Text> environmentBuildInfoText;
  engine::Ref<engine::ui::Text> environmentConfigInfoText;
  engine::Ref<engine::ui::Text> environmentContentRouteInfoText;
  engine::Ref<engine::ui::Image> logoImage;
  // The first entry is the fallback logo.
  std::vector<LogoLanguage> logoLanguages;
  engine::Ref<engine::ui::Text> loadingInfoText;
  engine::Ref<engine::ui::Text> downloadProgressText;
  engine::Ref<engine::ui::Text> wisdomText;
  engine::Ref<engine::ui::Text> loadingProgressPercentText;
  engine::Ref<engine::ui::Image> loadingProgressBarImage;
  engine::Ref<engine::ui::Slider> loadingProgressSlider;

  void ShowLoadingProgress(float progress, std::optional<std::string> statusLine) override;
  // Animates the bar's fill to `progress` over the charge duration.
  void ShowLoadingFillingBurst(float progress);
  // "downloaded / total (speed/s)" in size texts, with " · label" when there is a label. A negative total
  // counts as 0, with a warning.
  void SetDownloadProgress(std::int64_t downloadedBytes, std::int64_t totalBytes, std::int64_t speed,
                           const std::string& sourceLabel) override;
  void ClearDownloadProgress() override;
  void SetWisdomText(const std::string& text) override;
  void Show();
  void Hide() override;
  void UpdateLogo();
  bool IsActive() const override;
  void SetActive(bool active) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ResetProgressVisuals();
  void StopBarAnimation();

  std::shared_ptr<ILocalization> _localization;
  engine::SubscriptionToken _languageSubscription = 0;
  std::shared_ptr<engine::tween::Tweener<float>> _barAnimation;
};
