#include "ui/UIScreenStack.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "ui/MButton.h"
#include "ui/UIScreen.h"

UIScreenStack* UIScreenStack::Find() {
  engine::SceneWorld* world = engine::SceneWorld::TryCurrent();
  if (!world || !world->PersistentScene()) return nullptr;
  for (engine::GameObject* root : world->PersistentScene()->Roots())
    if (auto* stack = root->GetComponent<UIScreenStack>()) return stack;
  return nullptr;
}

UIScreenStack* UIScreenStack::Ensure() {
  if (UIScreenStack* found = Find()) return found;
  if (!engine::SceneWorld::TryCurrent()) return nullptr;
  engine::GameObject& holder = engine::GameObject::Create("UIScreenStack");
  engine::Object::DontDestroyOnLoad(holder);
  return &holder.AddComponent<UIScreenStack>();
}

void UIScreenStack::Opened(UIScreen& screen) {
  Closed(screen);
  screens_.emplace_back(&screen);
}

void UIScreenStack::Closed(UIScreen& screen) {
  // Destroyed screens read as empty and go with it.
  std::erase_if(screens_, [&screen](const engine::Ref<UIScreen>& listed) {
    return !listed || listed.get() == &screen;
  });
}

std::vector<UIScreen*> UIScreenStack::OpenScreens() {
  std::erase_if(screens_, [](const engine::Ref<UIScreen>& listed) { return !listed; });
  std::vector<UIScreen*> open;
  for (const auto& listed : screens_)
    if (listed->rootIsActive()) open.push_back(listed.get());
  return open;
}

UIScreen* UIScreenStack::GoBack() {
  const std::vector<UIScreen*> open = OpenScreens();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    MButton_Click* back = (*it)->backButton.get();
    if (!back) continue;
    if (!back->interactable || !back->CanInteract()) return nullptr;
    // The action usually closes the screen, which changes the list: nothing is read after it.
    back->OnClickEvent.Invoke();
    return *it;
  }
  return nullptr;
}

void UIScreenStack::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoBack();
}
