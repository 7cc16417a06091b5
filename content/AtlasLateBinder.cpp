/*
 * Answers the engine's requests for missing sprite atlases: a request's tag is matched to a known
 * address, the atlas file is loaded through the content system and its sprites are gathered into
 * an atlas for the callback. All state is static, and Apply has to run before a request can be
 * served. Each started load is kept in _handles.
 */
#include "content/AtlasLateBinder.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"

std::shared_ptr<IContentSystem> AtlasLateBinder::_contentSystem;
std::vector<engine::Task<>> AtlasLateBinder::_handles;
engine::SubscriptionToken AtlasLateBinder::_subscription = 0;

void AtlasLateBinder::Apply(std::shared_ptr<IContentSystem> contentSystem) {
  // Dropping the earlier subscription first keeps a repeated Apply from answering one request
  // twice.
  if (_subscription) engine::SpriteAtlasManager::atlasRequested.Unsubscribe(_subscription);
  _contentSystem = std::move(contentSystem);
  _subscription = engine::SpriteAtlasManager::atlasRequested.Subscribe(&AtlasLateBinder::OnAtlasRequested);
}

std::optional<std::string> AtlasLateBinder::FindAddress(const std::string& tag) {
  // The leading slash makes the tag match a whole file name: "Atlas_UI_Icons" finds an address,
  // "Icons" finds none.
  const std::string suffix = "/" + tag + ".spriteatlasv2";
  for (const char* address : AtlasAddresses)
    if (engine::text::EndsWith(address, suffix)) return std::string(address);
  return std::nullopt;
}

void AtlasLateBinder::OnAtlasRequested(const std::string& tag, engine::SpriteAtlasManager::Callback callback) {
  const std::optional<std::string> address = FindAddress(tag);
  if (!address || !_contentSystem) return;
  _handles.push_back(LoadAtlasAsync(_contentSystem, tag, *address, std::move(callback)));
}

// Parameters are taken by value because the coroutine can still be running after OnAtlasRequested
// has returned.
engine::Task<> AtlasLateBinder::LoadAtlasAsync(std::shared_ptr<IContentSystem> contentSystem, std::string tag,
                                               std::string address, engine::SpriteAtlasManager::Callback callback) {
  std::shared_ptr<engine::SpriteAtlas> atlas;
  try {
    engine::Task<std::shared_ptr<const engine::Json>> load = contentSystem->LoadDataAsync(AssetReference(address));
    const std::shared_ptr<const engine::Json> content = co_await load;
    if (content) {
      // An atlas file lists its sprites by name: {"sprites": ["icon_a", ...]}.
      atlas = std::make_shared<engine::SpriteAtlas>(tag);
      for (const engine::Json& name : content->at("sprites"))
        atlas->Add(name.get<std::string>(), engine::Sprites::Get(name.get<std::string>()));
    }
  } catch (const std::exception&) {
    // An atlas that failed halfway is discarded, so the callback gets a fully read one or isn't
    // called.
    atlas.reset();
  }
  if (!atlas) {
    engine::Log::Error("[AtlasLateBinder] Атлас '" + tag + "' не загрузился по адресу '" + address + "'.");
    co_return;
  }
  if (callback) callback(atlas);
}

void AtlasLateBinder::Testing::Reset() {
  if (_subscription) engine::SpriteAtlasManager::atlasRequested.Unsubscribe(_subscription);
  _subscription = 0;
  _contentSystem.reset();
  _handles.clear();
}
