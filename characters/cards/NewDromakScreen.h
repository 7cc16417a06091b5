#pragma once

#include <vector>

#include "characters/DromakCard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "ui/UIScreen.h"

class DromakCardDrawer;
class MButton_Click;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Presents newly received character cards one at a time: the card large over background layers tinted in
// its rarity colour, darker towards the back, a mark on cards new to the roster, and a take button that
// moves on to the next card and closes the screen after the last.
class NewDromakScreen : public UIScreen {
 public:
  static constexpr const char* TemplateName = "NewDromakScreen";
  // How much darker each background layer is than the one in front of it.
  static constexpr float LayerDarkening = 0.05f;

  engine::Ref<DromakCardDrawer> cardDrawer;
  engine::Ref<MButton_Click> takeButton;
  // Front to back; at least two.
  std::vector<engine::Ref<engine::ui::Image>> backgroundImages;
  engine::Ref<engine::ui::Image> spikesImage;
  engine::Ref<engine::ui::Image> buttonShadowImage;
  engine::Ref<engine::ui::Text> buttonText;
  engine::Ref<engine::ui::Text> isNewText;

  // Keeps a copy of the cards (at least one), shows the screen and presents the first.
  void Open(std::vector<DromakCard> cards);
  const std::vector<DromakCard>& CardsToOpen() const { return cardsToOpen; }

  // The screen's layout with four background layers.
  static engine::Template MakeTemplate();
  static void RegisterTemplate();

 protected:
  void Awake() override;

 private:
  void BindTakeButton();
  void OnTake();
  void PresentNext();

  std::vector<DromakCard> cardsToOpen;
  bool _takeBound = false;
};
