#pragma once

#include <cstdint>
#include <memory>

#include "board/ETileType.h"
#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "fight/IFightRestartWindow.h"

// The service of the injection, complete here, since the container names it by type.
#include "ui/IViewProvider.h"

class BannerDrawer;
namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

// The offer of a lost kiosk fight again for a rewarded ad: the kiosk's banner, the restart ads left of their
// maximum, a claim and a close button. Game time stands still while it is up.
class FightRestartWindowView : public engine::Component, public IFightRestartWindow {
 public:
  static constexpr const char* TemplateName = "FightRestartWindowView";

  engine::Ref<BannerDrawer> bannerDrawer;
  engine::Ref<engine::ui::Text> attemptCountText;
  engine::Ref<engine::ui::Button> claimButton;
  engine::Ref<engine::ui::Button> closeButton;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  engine::Event<>& OnClaimClicked() override { return _claimClicked; }
  engine::Event<>& OnCloseClicked() override { return _closeClicked; }
  void Show(std::int32_t availableAdvertisements, std::int32_t totalAdvertisements, std::int32_t bannerImageId,
            ETileType tileType) override;
  // Time runs at speed 1 afterwards, whatever speed the fight had.
  void Hide() override;

 protected:
  void Awake() override;

 private:
  engine::Event<> _claimClicked;
  engine::Event<> _closeClicked;
};

// Loads the offer window through the view provider and gives it back on release.
class FightRestartWindowProvider final : public IFightRestartWindowProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IViewProvider>>;
  explicit FightRestartWindowProvider(std::shared_ptr<IViewProvider> views);

  engine::Task<IFightRestartWindow*> GetAsync() override;
  void Release() override;

 private:
  std::shared_ptr<IViewProvider> _views;
};

namespace FightRestartWindowViews {

inline constexpr const char* TitleTerm = "Main/fight.restart.title";
inline constexpr const char* DescriptionTerm = "Main/fight.restart.description";
inline constexpr const char* ClaimTerm = "Main/fight.restart.claim";
inline constexpr const char* CloseTerm = "Main/cancel";

// The window as the content carries it: hidden, over the fight screen and its popups.
engine::Template MakeWindow();
void Register();

}  // namespace FightRestartWindowViews
