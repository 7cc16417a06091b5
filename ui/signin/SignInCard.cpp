/*
 * Builds the node tree the sign-in screens stand on: Make lays canvas, dim, rim, face and title
 * under the given root, and Button adds one button to a face. Make comes first, since the face it
 * returns is the parent its buttons need.
 */
#include "ui/signin/SignInCard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/UINodes.h"

namespace signin_card {

namespace {

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kEdge{0.27f, 0.22f, 0.17f, 1};
const engine::Color kPanel{0.96f, 0.94f, 0.89f, 1};

}  // namespace

Card Make(engine::GameObject& root, int sortingOrder, engine::Vector2 size, const char* titleTerm) {
  ui_nodes::ScreenCanvas(root, sortingOrder);
  auto& content = ui_nodes::Stretch("Content", root.transform());
  // Switched off before any part is added, so the card is built under an inactive parent and stays
  // unseen until its content is turned on.
  content.gameObject().SetActive(false);
  ui_nodes::Plate(ui_nodes::Stretch("Background", content), kDim, true);
  auto& edge = ui_nodes::Node("Panel", content, {0.5f, 0.5f}, {0, 0}, size);
  ui_nodes::Plate(edge, kEdge, true);
  // Stretched over the whole rim and then made 16 units smaller on each axis, so the rim stays
  // visible around it: a card 900 wide has a face 884 wide.
  auto& face = ui_nodes::Node("Face", edge, {0, 0}, {1, 1}, {}, {-16, -16});
  ui_nodes::Plate(face, kPanel);
  auto& title = ui_nodes::Label("Title", face, {0.5f, 1}, {0.5f, 1}, {0, -80}, {820, 100}, 56, kInk);
  title.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*title.gameObject().rectTransform(), titleTerm);
  return Card{&content, &face};
}

MButton_Click& Button(const std::string& name, engine::RectTransform& face, engine::Vector2 position,
                      engine::Color color, const char* term) {
  auto& rt = ui_nodes::Node(name, face, {0.5f, 0}, {0.5f, 0}, position, {380, 120});
  auto& image = ui_nodes::Plate(rt, color, true);
  auto& button = rt.gameObject().AddComponent<MButton_Click>();
  button.buttonFaceImage = &image;
  auto& label = ui_nodes::Label("Label", rt, {0, 0}, {1, 1}, {}, {-20, 0}, 44, {1, 1, 1, 1});
  label.fontStyle = engine::ui::FontBold;
  ui_nodes::Term(*label.gameObject().rectTransform(), term);
  return button;
}

}  // namespace signin_card
