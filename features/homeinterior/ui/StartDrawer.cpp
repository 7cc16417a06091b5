/*
 * Puts a badge picture on a furniture item and looks that picture up by furniture id. The lookup
 * data comes from a JSON file with two lists matched by position; Load turns any failure into one
 * error naming the file, and LoadShipped logs that error and returns null, so its callers must
 * check for it.
 */
#include "features/homeinterior/ui/StartDrawer.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

void StartDrawer::Init(std::shared_ptr<engine::Sprite> sprite) {
  if (_image) _image->SetSprite(std::move(sprite));
}

std::shared_ptr<engine::Sprite> StartDrawerSo::GetStartDrawerSprite(std::int32_t furnitureId) const {
  // For a repeated id the first entry wins.
  const auto at = std::find(_furnitureId.begin(), _furnitureId.end(), furnitureId);
  if (at == _furnitureId.end()) return nullptr;
  const auto index = static_cast<std::size_t>(at - _furnitureId.begin());
  // The lists may differ in length, as Load does not compare them. With ids 7 and 9 and a single
  // sprite, 7 gets that sprite, while 9 is at index 1 and gets null.
  return index < _startDrawerSprites.size() ? _startDrawerSprites[index] : nullptr;
}

std::shared_ptr<StartDrawerSo> StartDrawerSo::Load(const std::string& path) {
  try {
    const auto root = engine::json::Parse(engine::fs::ReadAllText(path), {.allowComments = true});
    const auto* ids = engine::json::Find(root, "_furnitureId");
    const auto* sprites = engine::json::Find(root, "_startDrawerSprites");
    if (!ids || !ids->is_array() || !sprites || !sprites->is_array())
      throw engine::InvalidData("\"_furnitureId\" and \"_startDrawerSprites\" are lists");
    // Filled locally and returned only once every entry has passed, so one bad entry rejects the
    // whole file and no half-read lists get out.
    auto so = std::make_shared<StartDrawerSo>();
    for (const auto& id : *ids) {
      if (!id.is_number_integer()) throw engine::InvalidData("a furniture id is a whole number");
      so->_furnitureId.push_back(id.get<std::int32_t>());
    }
    for (const auto& name : *sprites) {
      if (!name.is_string() || name.get<std::string>().empty())
        throw engine::InvalidData("a badge picture is a sprite name");
      so->_startDrawerSprites.push_back(engine::Sprites::Get(name.get<std::string>()));
    }
    return so;
  } catch (const std::exception& e) {
    throw engine::FormatError(
        fmt::format("The badge pictures {} cannot be read: {}", path, engine::ExceptionFullText(e)));
  }
}

std::shared_ptr<StartDrawerSo> StartDrawerSo::LoadShipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  try {
    return Load(path);
  } catch (const std::exception& e) {
    engine::Log::Error("[StartDrawerSo] " + engine::ExceptionFullText(e));
    return nullptr;
  }
}
