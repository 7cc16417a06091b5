/*
 * Builds and runs an opponent card overlay. Build creates the node tree, wires the references and
 * activates the object; Draw then opens the screen, fills the card and stores the callback. A tap
 * on the full-screen Content node reaches the subscription made in Init, which hides the screen,
 * and OnHide fires the callback. The animation depends on names shared between Build,
 * OpenController and OnShow.
 */
#include "ui/screens/EnemyScreen.h"

#include <utility>

#include "engine/Log.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/DromakProfileData.h"
#include "ui/UIEventsListener.h"
#include "ui/UINodes.h"
#include "ui/qa/QaId.h"
#include "ui/screens/ProfileDrawer.h"

void EnemyScreen::Init() {
  UIScreen::Init();
  if (clickListener) {
    // The handler holds a Ref and tests it, so a click arriving after the screen is destroyed does
    // nothing.
    engine::Ref<EnemyScreen> self(this);
    clickListener->OnClickEvent.Subscribe(this, [self](engine::ui::PointerEventData&) {
      if (self) self->Show(false);
    });
  }
}

void EnemyScreen::OnShow() {
  UIScreen::OnShow();
  if (animator) {
    // OnHide disables the animator, so it has to be enabled again before playing. Starting at time
    // 0 replays the opening on each show.
    animator->SetEnabled(true);
    animator->Play("open", engine::Animator::kAllLayers, 0);
  }
}

void EnemyScreen::OnHide() {
  UIScreen::OnHide();
  // Clearing the callback after the call keeps a later hide from running it again.
  if (OnHideCallback) OnHideCallback();
  OnHideCallback = nullptr;
  if (animator) animator->SetEnabled(false);
}

// Storing the new callback replaces one still pending, which then never runs.
void EnemyScreen::Draw(const DromakProfileData& data, std::function<void()> callback) {
  Show(true);
  if (profileDrawer) profileDrawer->Draw(data);
  OnHideCallback = std::move(callback);
}

namespace {

// The card grows into place as the screen opens.
engine::AnimatorControllerPtr OpenController() {
  auto open = std::make_shared<engine::AnimationClip>();
  open->name = "open";
  open->length = 0.25f;
  // Both axes share one curve: scale 0.8 at the start, 1.05 at 0.18 s, then 1 at 0.25 s, the
  // clip's length. The path is relative to the root that carries the animator and must match the
  // node names given in Build.
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    open->curves.push_back({"Content/ProfileCard",
                            axis,
                            engine::AnimationCurve({{0, 0.8f}, {0.18f, 1.05f}, {0.25f, 1}}),
                            {},
                            {}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "EnemyScreen";
  engine::AnimatorControllerLayer layer;
  // The state takes the clip's name, "open", which is the name OnShow plays.
  layer.defaultState = open->name;
  layer.states = {{open->name, open, 1.0f, {}}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

EnemyScreen& EnemyScreen::Build(engine::Transform& layer) {
  auto& root = ui_nodes::Stretch("EnemyScreen", layer);
  auto& content = ui_nodes::Stretch("Content", root);
  // The whole screen takes the tap that closes it.
  content.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.7f});
  auto& listener = content.gameObject().AddComponent<UIEventsListener>();
  QA_TRACE(QaId::Tag(&listener, "enemy_close"));

  auto& card = ui_nodes::Node("ProfileCard", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 420});
  auto& cardFace = card.gameObject().AddComponent<engine::ui::Image>();
  cardFace.SetColor({0.55f, 0.16f, 0.18f, 1});
  // Neither the card nor the portrait takes raycasts, so a tap on them reaches the Content image
  // behind.
  cardFace.raycastTarget = false;
  auto& portrait = ui_nodes::Node("Portrait", card, {0, 0.5f}, {0, 0.5f}, {150, 0}, {220, 220});
  auto& portraitImage = portrait.gameObject().AddComponent<engine::ui::Image>();
  portraitImage.raycastTarget = false;
  auto& drawer = card.gameObject().AddComponent<ProfileDrawer>();
  drawer.profileImage = &portraitImage;
  constexpr engine::Color kWhite{1, 1, 1, 1};
  drawer.nameText = &ui_nodes::Label("Name", card, {0, 1}, {1, 1}, {130, -70}, {-300, 70}, 52, kWhite);
  drawer.levelText = &ui_nodes::Label("Level", card, {0, 0.5f}, {0, 0.5f}, {150, -150}, {220, 50}, 40, kWhite);
  drawer.powerText = &ui_nodes::Label("Power", card, {0, 0}, {1, 0}, {130, 130}, {-300, 160}, 44, kWhite);

  // Kept inactive until the references and the animator's controller are set, then activated as
  // the last step. Init skips the click subscription if clickListener is still empty when it runs.
  root.gameObject().SetActive(false);
  auto& screen = root.gameObject().AddComponent<EnemyScreen>();
  screen.contentRootT = &content;
  screen.clickListener = &listener;
  screen.profileDrawer = &drawer;
  auto& animator = root.gameObject().AddComponent<engine::Animator>();
  animator.SetController(OpenController());
  screen.animator = &animator;
  root.gameObject().SetActive(true);
  return screen;
}
