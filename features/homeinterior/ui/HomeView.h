#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class FurnitureWindowView;
class HomeScreenView;
class HomeUIView;

// The home's view bundle: the HUD over the interior, the furniture list screen and the furniture window.
class HomeView : public engine::Component {
 public:
  static constexpr const char* TemplateName = "HomeView";

  engine::Ref<HomeUIView> _homeUI;
  engine::Ref<HomeScreenView> _homeScreen;
  engine::Ref<FurnitureWindowView> _furnitureWindow;

  HomeUIView* HomeUI() const { return _homeUI.get(); }
  HomeScreenView* HomeScreen() const { return _homeScreen.get(); }
  FurnitureWindowView* FurnitureWindow() const { return _furnitureWindow.get(); }
};
