#include "ui/UIScreenStack.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneWorld.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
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

bool UIScreenStack::Entry::IsOpen() const {
  if (screen) return screen->rootIsActive();
  return key && key->gameObject().activeInHierarchy();
}

void UIScreenStack::Opened(UIScreen& screen) {
  Closed(screen);
  entries_.push_back({engine::Ref<UIScreen>(&screen), {}});
}

void UIScreenStack::Closed(UIScreen& screen) {
  // Destroyed views read as empty and go with it.
  std::erase_if(entries_, [&screen](const Entry& listed) { return listed.Gone() || listed.screen.get() == &screen; });
}

void UIScreenStack::Opened(UIBackKey& view) {
  Closed(view);
  entries_.push_back({{}, engine::Ref<UIBackKey>(&view)});
}

void UIScreenStack::Closed(UIBackKey& view) {
  std::erase_if(entries_, [&view](const Entry& listed) { return listed.Gone() || listed.key.get() == &view; });
}

engine::GameObject& UIScreenStack::ViewObjectOf(const Entry& listed) {
  if (!listed.screen) return listed.key->gameObject();
  return listed.screen->contentRootT ? listed.screen->contentRootT->gameObject() : listed.screen->gameObject();
}

std::vector<UIScreen*> UIScreenStack::OpenScreens() {
  std::erase_if(entries_, [](const Entry& listed) { return listed.Gone(); });
  std::vector<UIScreen*> open;
  for (const Entry& listed : entries_)
    if (listed.screen && listed.IsOpen()) open.push_back(listed.screen.get());
  return open;
}

bool UIScreenStack::GoBack() {
  std::erase_if(entries_, [](const Entry& listed) { return listed.Gone(); });
  std::vector<Entry> open;
  for (const Entry& listed : entries_)
    if (listed.IsOpen()) open.push_back(listed);
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    // The way back usually closes the view, which changes the list: nothing is read after it.
    UIScreen* screen = it->screen.get();
    UIBackKey* key = screen ? screen->gameObject().GetComponent<UIBackKey>() : it->key.get();
    if (key) return key->Press();
    MButton_Click* back = screen->backButton.get();
    if (!back && screen->ClosesOnBackgroundTap()) {
      screen->TapBackground();
      return true;
    }
    if (!back) continue;
    if (!back->interactable || !back->CanInteract()) return false;
    back->OnClickEvent.Invoke();
    return true;
  }
  return false;
}

void UIScreenStack::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoBack();
}
