#include "ui/screens/EnemyScreen.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/UIEventsListener.h"
#include "ui/screens/DromakProfileData.h"
#include "ui/screens/ProfileDrawer.h"

void EnemyScreen::Init() {
  UIScreen::Init();
  if (clickListener) {
    engine::Ref<EnemyScreen> self(this);
    clickListener->OnClickEvent.Subscribe(this, [self](engine::ui::PointerEventData&) {
      if (self) self->Show(false);
    });
  }
}

void EnemyScreen::OnShow() {
  UIScreen::OnShow();
  if (animator) {
    animator->SetEnabled(true);
    animator->Play("open", engine::Animator::kAllLayers, 0);
  }
}

void EnemyScreen::OnHide() {
  UIScreen::OnHide();
  if (OnHideCallback) OnHideCallback();
  OnHideCallback = nullptr;
  if (animator) animator->SetEnabled(false);
}

void EnemyScreen::Draw(const DromakProfileData& data, std::function<void()> callback) {
  Show(true);
  if (profileDrawer) profileDrawer->Draw(data);
  OnHideCallback = std::move(callback);
}

namespace {

engine::RectTransform& ScreenNode(const std::string& name, engine::Transform& parent, engine::Vector2 anchorMin,
                            engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size) {
  auto& rt = *engine::GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

engine::ui::Text& Label(engine::RectTransform& rt, int size) {
  auto& text = rt.gameObject().AddComponent<engine::ui::Text>();
  text.SetFontSize(size);
  text.alignment = engine::ui::TextAlignment::Center;
  text.SetColor({1, 1, 1, 1});
  text.raycastTarget = false;
  return text;
}

// The card grows into place as the screen opens.
engine::AnimatorControllerPtr OpenController() {
  auto open = std::make_shared<engine::AnimationClip>();
  open->name = "open";
  open->length = 0.25f;
  for (auto axis : {engine::ClipProperty::LocalScaleX, engine::ClipProperty::LocalScaleY})
    open->curves.push_back({"Content/ProfileCard",
                            axis,
                            engine::AnimationCurve({{0, 0.8f}, {0.18f, 1.05f}, {0.25f, 1}}),
                            {},
                            {}});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = "EnemyScreen";
  engine::AnimatorControllerLayer layer;
  layer.defaultState = open->name;
  layer.states = {{open->name, open, 1.0f, {}}};
  controller->layers.push_back(std::move(layer));
  return controller;
}

}  // namespace

EnemyScreen& EnemyScreen::Build(engine::Transform& layer) {
  auto& root = ScreenNode("EnemyScreen", layer, {0, 0}, {1, 1}, {}, {});
  auto& content = ScreenNode("Content", root, {0, 0}, {1, 1}, {}, {});
  // The whole screen takes the tap that closes it.
  content.gameObject().AddComponent<engine::ui::Image>().SetColor({0, 0, 0, 0.7f});
  auto& listener = content.gameObject().AddComponent<UIEventsListener>();

  auto& card = ScreenNode("ProfileCard", content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {700, 420});
  auto& cardFace = card.gameObject().AddComponent<engine::ui::Image>();
  cardFace.SetColor({0.55f, 0.16f, 0.18f, 1});
  cardFace.raycastTarget = false;
  auto& portrait = ScreenNode("Portrait", card, {0, 0.5f}, {0, 0.5f}, {150, 0}, {220, 220});
  auto& portraitImage = portrait.gameObject().AddComponent<engine::ui::Image>();
  portraitImage.raycastTarget = false;
  auto& drawer = card.gameObject().AddComponent<ProfileDrawer>();
  drawer.profileImage = &portraitImage;
  drawer.nameText = &Label(ScreenNode("Name", card, {0, 1}, {1, 1}, {130, -70}, {-300, 70}), 52);
  drawer.levelText = &Label(ScreenNode("Level", card, {0, 0.5f}, {0, 0.5f}, {150, -150}, {220, 50}), 40);
  drawer.powerText = &Label(ScreenNode("Power", card, {0, 0}, {1, 0}, {130, 130}, {-300, 160}), 44);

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
