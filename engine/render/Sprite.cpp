/*
 * Turns a texture rect into world bounds and texture coordinates, and resolves sprite names
 * through one process-wide library. A lookup tries the cache, then the art file, then a generated
 * placeholder whose look comes from the name's hash. For a file with a readable header, the pixels
 * stay undecoded until they are needed. One mutex guards the root and both caches, and changing
 * the root or clearing sends later lookups back to disk.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/PngReader.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit, border);
}

// The Object base is initialised before texture_, so the texture's name is read while the
// parameter still holds it. A pixelsPerUnit of zero or less becomes the default, which keeps the
// division in bounds() finite.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : Object(texture ? texture->name() : std::string()),
      texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      border_(border) {}

// The centre is the offset from the pivot to the middle of the quad. A 200x100 rect at 100 pixels
// per unit with pivot (0, 0) has size (2, 1) and centre (1, 0.5); pivot (0.5, 0.5) puts the centre
// at the origin.
Bounds Sprite::bounds() const {
  const Vector2 size = rect_.size() / pixelsPerUnit_;
  const Vector2 centre{(0.5f - pivot_.x) * size.x, (0.5f - pivot_.y) * size.y};
  return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}

Rect Sprite::uvRect() const {
  // With no texture, or one without area, the answer is the whole unit square, which avoids
  // dividing by zero.
  if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return Rect(0, 0, 1, 1);
  const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return Rect(rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h);
}

// Adding a name again replaces its earlier sprite.
void SpriteAtlas::Add(std::string name, std::shared_ptr<Sprite> sprite) {
  sprites_[std::move(name)] = std::move(sprite);
}

// An unknown name gives null, unlike Sprites::Get, which makes a placeholder.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : it->second;
}

// --- Library ---

namespace {

// The mutex guards all the other fields. An empty root stands for the default folder, and byName
// holds a strong reference that keeps each resolved sprite alive.
struct Library {
  std::mutex mutex;
  std::string root;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> byName;
  // Whether a name's art file exists, asked once per name: text layouts ask it for every sprite they
  // show, and the content does not change under a running game.
  std::map<std::string, bool, std::less<>> artFound;
};

Library& GetLibrary() {
  static Library library;
  return library;
}

std::string ArtPath(const std::string& root, std::string_view name) {
  return root + "/sprites/" + std::string(name) + ".png";
}

// The caller must hold the library mutex. Code already inside the lock uses this instead of
// ContentRoot, which would lock the non-recursive mutex a second time.
std::string RootLocked(Library& library) {
  if (library.root.empty()) return Application::AppDataPath() + "/content";
  return library.root;
}

}  // namespace

// Both caches describe files under the old root, so they go with it. Sprites that callers still
// hold stay valid through their own references.
void Sprites::SetContentRoot(std::string path) {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  library.root = std::move(path);
  library.byName.clear();
  library.artFound.clear();
}

std::string Sprites::ContentRoot() {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  return RootLocked(library);
}

bool Sprites::HasArt(std::string_view name) {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  if (auto it = library.artFound.find(name); it != library.artFound.end()) return it->second;
  std::error_code ec;
  // The error_code overload reports a failed query as false instead of throwing, and that answer
  // is cached like any other.
  const bool found = std::filesystem::is_regular_file(ArtPath(RootLocked(library), name), ec);
  library.artFound.emplace(std::string(name), found);
  return found;
}

// The lock is held for the whole lookup, so two threads asking for a new name cannot create two
// sprites for it. Nothing called from here may call back into a Sprites method that locks.
std::shared_ptr<Sprite> Sprites::Get(std::string_view name) {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  if (auto it = library.byName.find(name); it != library.byName.end()) return it->second;
  std::shared_ptr<Texture2D> texture;
  bool placeholder = true;
  const std::string path = ArtPath(RootLocked(library), name);
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    // Only the header is read now; the pixels are decoded when first drawn or read. A damaged file shows
    // the placeholder, with its warning given then.
    PngHeader header;
    std::string error;
    if (ReadPngFileHeader(path, header, &error)) {
      placeholder = false;
      // The name is copied because the view may be gone when the fallback runs. The fallback
      // receives the header's size, so the rect set below still fits the pixels.
      texture = Texture2D::Load(path, header.width, header.height, [key = std::string(name)](int w, int h) {
        return MakePlaceholder(key, w, h);
      });
    } else {
      // A file with an unreadable header gives no size, so the placeholder's default 100x100 is
      // declared.
      texture = Texture2D::CreateDeferred(100, 100, [key = std::string(name), path, error] {
        return DeferredPixels{MakePlaceholder(key), "[Texture2D] Can't decode " + path + ": " + error};
      });
    }
  }
  if (!texture) texture = Texture2D::FromImage(MakePlaceholder(name), std::string(name));
  // Load names the texture after its file, so a name with a folder part such as "ui/ok" is
  // restored whole here.
  texture->SetName(std::string(name));
  auto sprite = Sprite::Create(
      texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())));
  sprite->SetName(std::string(name));
  sprite->isPlaceholder = placeholder;
  library.byName.emplace(std::string(name), sprite);
  return sprite;
}

void Sprites::Clear() {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  library.byName.clear();
  library.artFound.clear();
}

// A use count of 1 is the library's own reference. The artFound answers stay, since they do not
// depend on who holds a sprite.
int Sprites::ReleaseUnused() {
  auto& library = GetLibrary();
  std::lock_guard lock(library.mutex);
  // Copies only leave the library through Get, under this lock, so a count of 1 cannot grow meanwhile.
  return static_cast<int>(
      std::erase_if(library.byName, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

std::uint32_t Sprites::NameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  // Reading bytes as unsigned gives names with bytes above 127 the same hash whether plain char is
  // signed or not; the multiplication wraps at 32 bits.
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

Image Sprites::MakePlaceholder(std::string_view name, int width, int height) {
  Image image(width, height);
  const std::uint32_t h = NameHash(name);
  const Color base = Color::HSVToRGB(static_cast<float>(h % 360) / 360.0f, 0.55f, 0.85f);
  const Color32 fill = Color32::FromColor(base);
  // Scaling by 0.6 darkens the colour but also lowers alpha to 0.6; the added 0.4 makes the edge
  // opaque again.
  const Color32 edge = Color32::FromColor(base * 0.6f + Color(0, 0, 0, 0.4f));
  const float cx = (width - 1) / 2.0f, cy = (height - 1) / 2.0f;
  // For a width of 100, cx is 49.5 and rx is 49, so column 0 falls just outside the outline and
  // the shape keeps a one-pixel margin.
  const float rx = width / 2.0f - 1, ry = height / 2.0f - 1;
  // Three shapes, so neighbouring placeholders differ in outline as well as colour.
  const int shape = static_cast<int>((h >> 9) % 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float dx = std::abs(x - cx) / rx, dy = std::abs(y - cy) / ry;
      float d;  // 1 on the outline
      switch (shape) {
        case 0:
          d = std::max(dx, dy);
          break;  // square
        case 1:
          d = std::sqrt(dx * dx + dy * dy);
          break;  // disc
        default:
          d = dx + dy;
          break;  // diamond
      }
      if (d > 1.0f) continue;
      // The edge is a band 4 pixels deep along the smaller radius: with a radius of 49 it starts
      // at d of about 0.918.
      image.At(x, y) = d > 1.0f - 4.0f / std::min(rx, ry) ? edge : fill;
    }
  // The name, shortened to fit, with a dark shadow for contrast.
  std::string label(
      name.substr(0, static_cast<std::size_t>(std::max(1, (width - 4) / BitmapFont::kAdvance))));
  // Double size is used only when it leaves at least 8 pixels of the width free.
  const int scale = BitmapFont::TextWidth(label, 2) <= width - 8 ? 2 : 1;
  const int textW = BitmapFont::TextWidth(label, scale);
  const int x = (width - textW) / 2;
  const int top = height / 2 + BitmapFont::kGlyphHeight * scale / 2;
  // The shadow goes first so that the white label covers it where they overlap.
  BitmapFont::Draw(image, x + 1, top - 1, label, {0, 0, 0, 160}, scale);
  BitmapFont::Draw(image, x, top, label, {255, 255, 255, 255}, scale);
  return image;
}

}  // namespace engine
