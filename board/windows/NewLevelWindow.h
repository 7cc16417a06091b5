#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "ui/UIScreen.h"

class IHeroController;
class ILocalization;
namespace engine::ui {
class Text;
}

// The hero level before a level-up.
struct NewLevelWindowData : WindowData {
  std::int32_t prevLevel = 0;
};

// The hero's new level and how many more dice rolls (maximum energy, premium included) it brings; the hero
// token views a card while it is open.
class NewLevelWindow : public UIWindow<NewLevelWindowData> {
 public:
  static constexpr const char* MaxRollsKey = "Main/max.rolls";

  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> valuesText;

  void Construct(std::shared_ptr<IHeroController> heroController, std::shared_ptr<ILocalization> localization);
  using InjectMethod = engine::di::Method<&NewLevelWindow::Construct>;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  void Draw();

  std::shared_ptr<IHeroController> _heroController;
  std::shared_ptr<ILocalization> _localization;
};
