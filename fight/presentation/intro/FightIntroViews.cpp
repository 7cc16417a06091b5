/*
 * Builds the boss presentation overlay in code and registers it as a template under its name. The
 * builder lays a tap-catching dim plate, a background picture and the boss picture under one
 * canvas group, then hands the group and both pictures to the BossPresentationScreen component
 * through its fields.
 */
#include "fight/presentation/intro/FightIntroViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "fight/presentation/BossPresentationScreen.h"
#include "ui/UINodes.h"

namespace FightIntroViews {

namespace {

using engine::GameObject;
using engine::RectTransform;
using ui_nodes::Node;

engine::ui::Image& Picture(RectTransform& rt) {
  // Pictures ignore raycasts, so a tap on one falls through to the dim plate behind it.
  auto& image = rt.gameObject().AddComponent<engine::ui::Image>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

}  // namespace

engine::Template MakeBossPresentationScreen() {
  return engine::Template(
      BossPresentationTemplate,
      [](GameObject& root) {
        ui_nodes::ScreenCanvas(root, BossPresentationSortingOrder);
        auto& group = root.AddComponent<engine::ui::CanvasGroup>();
        // The overlay starts unseen and lets taps through, and stays so until the group's values
        // are changed.
        group.alpha = 0;
        group.blocksRaycasts = false;
        group.interactable = false;
        auto& screen = root.AddComponent<BossPresentationScreen>();
        screen.root = &group;
        // A full-screen catcher, so the overlay takes the taps while it blocks input.
        auto& catcher = ui_nodes::Stretch("Dim", root.transform());
        ui_nodes::Plate(catcher, {0.03f, 0.02f, 0.05f, 0.72f}, true);
        auto& back = Node("BacgroundLoopPicture", root.transform(), {0.5f, 0.5f}, {0, 0}, {1500, 1500});
        screen.BacgroundLoopPicture = &Picture(back);
        screen.BacgroundLoopPicture->SetSprite(engine::Sprites::Get(BossBackgroundSprite));
        auto& boss = Node("BossPicture", root.transform(), {0.5f, 0.5f}, {0, 0}, {420, 420});
        screen.bossPicture = &Picture(boss);
        // At zero scale the boss stays unseen even once the group's alpha is raised, until
        // something scales it up.
        boss.SetLocalScale({0, 0, 0});
      },
      true);
}

void Register() {
  engine::Templates::Register(BossPresentationTemplate, MakeBossPresentationScreen());
}

}  // namespace FightIntroViews
