#pragma once

#include "characters/cards/DromakCardDrawer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/drawers/MDrawer.h"

namespace testing_support {

// A card drawer with every part of the card face, built in code: background, portrait, class icon,
// experience bar, level, `rankIcons` rank icons, the seeds indicator and an ability drawer template of three
// images under the card. The card's object is active; the template is not.
template <class Drawer = DromakCardDrawer>
Drawer& MakeCardDrawer(int rankIcons = 5) {
  auto& root = engine::GameObject::CreateUI("Card");
  root.SetActive(false);
  auto image = [&root](const char* name) {
    return &engine::GameObject::CreateUI(name, &root.transform()).AddComponent<engine::ui::Image>();
  };
  auto& abilityTemplate = engine::GameObject::CreateUI("Ability", &root.transform());
  auto& ability = abilityTemplate.AddComponent<MDrawer>();
  ability.rootT = abilityTemplate.rectTransform();
  for (int i = 0; i < 3; ++i)
    ability.imageArray.emplace_back(
        &engine::GameObject::CreateUI("Image", &abilityTemplate.transform()).AddComponent<engine::ui::Image>());
  abilityTemplate.SetActive(false);
  auto& drawer = root.AddComponent<Drawer>();
  drawer.background = image("Background");
  drawer.dromakImage = image("Portrait");
  drawer.classIcon = image("Class");
  drawer.experienceBar = image("Exp");
  drawer.fighterClassSprite = engine::Sprites::Get("class_fighter");
  drawer.levelText = &engine::GameObject::CreateUI("Level", &root.transform()).AddComponent<engine::ui::Text>();
  drawer.abilityDrawerContainerT = &engine::GameObject::CreateUI("Abilities", &root.transform()).transform();
  drawer.abilityDrawerPrefab = &ability;
  drawer._canUpgradeSeedsIndicator = &engine::GameObject::CreateUI("Seeds", &root.transform());
  for (int i = 0; i < rankIcons; ++i) drawer.rangIcons.emplace_back(image("Rank"));
  root.SetActive(true);
  return drawer;
}

}  // namespace testing_support
