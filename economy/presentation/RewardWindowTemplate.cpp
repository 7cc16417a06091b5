// The reward window's template.
#include <string>

#include "core/ServiceLocator.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/ResultView.h"
#include "economy/presentation/RewardGridWaveAnimator.h"
#include "economy/presentation/RewardWindow.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "ui/ObservedButton.h"
#include "ui/UINodes.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

constexpr engine::Color kDim{0.02f, 0.02f, 0.05f, 0.78f};
constexpr engine::Color kButton{0.3f, 0.74f, 0.36f, 1};
constexpr engine::Color kOpenButton{1, 0.76f, 0.22f, 1};
constexpr engine::Color kLabel{0.12f, 0.12f, 0.15f, 1};

// Builds one button from the bottom centre of the parent, 460 by 150 units: a coloured image, the
// toolkit button that uses it as its target graphic, the T component that wraps that button, and a
// localized label inside.
template <class T>
T& Button(const std::string& name, Transform& parent, Vector2 position, engine::Color face, const char* term) {
  auto& rt = ui_nodes::Node(name, parent, {0.5f, 0}, position, {460, 150});
  auto& image = rt.gameObject().AddComponent<ui::Image>();
  image.SetColor(face);
  auto& toolkit = rt.gameObject().AddComponent<ui::Button>();
  toolkit.targetGraphic = &image;
  auto& button = rt.gameObject().AddComponent<T>();
  button.Button = &toolkit;
  auto& label = ui_nodes::Label("Label", rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 120}, 64, kLabel);
  auto& localized = label.gameObject().AddComponent<ui::LocalizedText>();
  // The template can be built without a service locator; the label then gets only its term and no
  // manager.
  if (auto* locator = ServiceLocator::Instance())
    localized.SetManager(locator->Get<engine::localization::LocalizationManager>().get());
  localized.SetTerm(term);
  // Chosen at compile time: only a T with a _text member has its label and image wired, and such a
  // T needs _boxImage as well.
  if constexpr (requires { button._text; }) {
    button._text = &label;
    button._boxImage = &image;
  }
  return button;
}

}  // namespace

engine::Template RewardWindow::MakeTemplate() {
  return engine::Template(
      TemplateName,
      [](GameObject& root) {
        auto& rect = *root.rectTransform();
        // Anchors at opposite corners with a zero size delta make the window fill its parent.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& window = root.AddComponent<RewardWindow>();
        auto& content = ui_nodes::Stretch("Root", root.transform());
        // Open and Close switch this child, not the object that carries the window component, so
        // that object stays active while the window is closed.
        window._root = &content.gameObject();

        // The grid's header: the result view over a dim of its own, so a single show (drawn by the router
        // below this canvas) is never dimmed by the window.
        GameObject& result = engine::Instantiate(ResultView::MakeTemplate(), &content);
        result.rectTransform()->SetAnchoredPosition({0, 120});
        // The offset of -120 cancels the 120 by which the header was raised, which keeps the dim
        // centred on the header's unraised position.
        auto& dim = ui_nodes::Node("Dim", result.transform(), {0.5f, 0.5f}, {0, -120}, {4000, 4000});
        dim.gameObject().AddComponent<ui::Image>().SetColor(kDim);
        // As first sibling the dim is drawn behind the header's other children.
        dim.SetAsFirstSibling();
        auto& view = *result.GetComponent<ResultView>();
        window._resultView = &view;
        Transform& container = view._resultContainer->transform();
        view._resultContainer->rectTransform()->SetSizeDelta({820, 520});
        GameObject& grid = engine::Instantiate(ItemViewTemplates::MakeGrid(), &container);
        window._complexItemView = grid.GetComponentInChildren<ComplexItemView>(true);
        window._gridLayout = grid.GetComponentInChildren<ui::GridLayoutGroup>(true);
        auto& animator = root.AddComponent<RewardGridWaveAnimator>();
        // The animator sits on the window's root and reaches the tiles' container through the
        // canvas group added here.
        animator._resultContainer = &container.gameObject().AddComponent<ui::CanvasGroup>();
        window._waveAnimator = &animator;

        // Claim and open share one place because a show waits on just one of them. The double
        // button sits 180 higher, which leaves a gap of 30 above a button 150 high. All three are
        // added after the result view and so lie over its dim.
        window._claimButton = &Button<BoxWithTextButton>("ClaimButton", content, {0, 260}, kButton, ClaimTerm);
        window._openButton = &Button<ObservedButton>("OpenButton", content, {0, 260}, kOpenButton, OpenTerm);
        window._doubleButton =
            &Button<ObservedButton>("DoubleButton", content, {0, 440}, kOpenButton, "Main/granny.double_reward");
        window._autoCloseSeconds = 3;
      },
      true);
}
