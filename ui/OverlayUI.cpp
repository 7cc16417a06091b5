#include "ui/OverlayUI.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

RectTransform& Node(const std::string& name, engine::Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                    Vector2 position, Vector2 size) {
  auto& rt = *GameObject::CreateUI(name, &parent).rectTransform();
  rt.SetAnchorMin(anchorMin);
  rt.SetAnchorMax(anchorMax);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

engine::Color PanelColor(QuickMessageType type) {
  switch (type) {
    case QuickMessageType::Success:
      return {0.18f, 0.55f, 0.27f, 1};
    case QuickMessageType::Failure:
      return {0.72f, 0.2f, 0.2f, 1};
    case QuickMessageType::Info:
      break;
  }
  return {0.16f, 0.36f, 0.7f, 1};
}

}  // namespace

OverlayUI& OverlayUI::inst() {
  if (OverlayUI* live = _instance.get()) return *live;
  auto& root = GameObject::CreateUI(ObjectName);
  auto& canvas = root.AddComponent<ui::Canvas>();
  canvas.sortingOrder = SortingOrder;
  auto& scaler = root.AddComponent<ui::CanvasScaler>();
  scaler.uiScaleMode = ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  engine::Object::DontDestroyOnLoad(root);
  auto& overlay = root.AddComponent<OverlayUI>();
  _instance = &overlay;
  overlay.Build();
  return overlay;
}

void OverlayUI::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void OverlayUI::Build() {
  auto& screen = Node("QuickMessageScreen", transform(), {0, 0}, {1, 1}, {}, {});
  // The dim behind the panel takes every tap: nothing under the message reacts.
  screen.gameObject().AddComponent<ui::Image>().SetColor({0, 0, 0, 0.6f});
  auto& panel = Node("Panel", screen, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 560});
  auto& panelImage = panel.gameObject().AddComponent<ui::Image>();
  auto& icon = Node("Icon", panel, {0.5f, 1}, {0.5f, 1}, {0, -80}, {96, 96});
  icon.gameObject().AddComponent<ui::Image>().SetColor({1, 1, 1, 0.9f});
  auto& iconMark = Node("Mark", icon, {0, 0}, {1, 1}, {}, {});
  auto& mark = iconMark.gameObject().AddComponent<ui::Text>();
  mark.SetFontSize(64);
  mark.alignment = ui::TextAlignment::Center;
  mark.SetColor({0.16f, 0.36f, 0.7f, 1});
  mark.raycastTarget = false;
  mark.SetText("<b>i</b>");
  auto& textRect = Node("Text", panel, {0, 0}, {1, 1}, {0, 20}, {-80, -300});
  auto& text = textRect.gameObject().AddComponent<ui::Text>();
  text.SetFontSize(44);
  text.alignment = ui::TextAlignment::Center;
  text.raycastTarget = false;
  auto& buttonRect = Node("OkButton", panel, {0.5f, 0}, {0.5f, 0}, {0, 90}, {320, 110});
  buttonRect.gameObject().AddComponent<ui::Image>().SetColor({1, 0.78f, 0.25f, 1});
  auto& button = buttonRect.gameObject().AddComponent<ui::Button>();
  auto& captionRect = Node("Caption", buttonRect, {0, 0}, {1, 1}, {}, {});
  auto& caption = captionRect.gameObject().AddComponent<ui::Text>();
  caption.SetFontSize(44);
  caption.alignment = ui::TextAlignment::Center;
  caption.SetColor({0.1f, 0.1f, 0.12f, 1});
  caption.raycastTarget = false;
  caption.SetText("<b>OK</b>");
  button.onClick.AddListener([this] { PressQuickMessageButton(); });
  _screen = &screen.gameObject();
  _panel = &panelImage;
  _text = &text;
  screen.gameObject().SetActive(false);
}

void OverlayUI::ShowQuickMessage(QuickMessageScreenArgs args) {
  engine::Log::Info("[OverlayUI] Quick message (" + std::string(engine::Enum::ToString(args.type)) +
                    "): " + args.text);
  if (_panel) _panel->SetColor(PanelColor(args.type));
  if (_text) _text->SetText(args.text);
  if (_screen) _screen->SetActive(true);
  _args = std::move(args);
}

bool OverlayUI::IsQuickMessageShown() const {
  return _screen && _screen->activeSelf();
}

const std::string& OverlayUI::QuickMessageText() const {
  static const std::string none;
  return _args ? _args->text : none;
}

void OverlayUI::PressQuickMessageButton() {
  if (!_args || !IsQuickMessageShown()) return;
  // The action may show the next message: keep what this one asked for.
  const std::function<void()> action = _args->buttonAction;
  const bool autoHide = _args->autoHide;
  if (action) action();
  if (autoHide && _screen) _screen->SetActive(false);
}

void OverlayUI::TapQuickMessageLink(const std::string& linkId) {
  if (_args && _args->linkAction && IsQuickMessageShown()) _args->linkAction(linkId);
}
