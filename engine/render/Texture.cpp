/*
 * Keeps texture pixels in memory, samples and blends them on the CPU, and can put off decoding
 * until the pixels are needed. A deferred texture carries a maker function and a pending flag; the
 * maker runs under one shared mutex, its image is stored, and only then is the flag cleared. Code
 * that replaces the whole image of such a texture drops the maker first, or a late decode would
 * overwrite the new pixels. Edits raise version_, while finishing a deferred decode leaves it
 * alone. Image rows run bottom to top, whereas DrawTexture takes its rect from the top.
 */
#include "engine/render/Texture.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/fs/Path.h"
#include "engine/render/PngReader.h"

namespace engine {

namespace {

// Maps any index into 0..n-1, or to 0 when n is not positive. With n = 4, index -1 becomes 3 under
// Repeat and 0 under Mirror or Clamp; index 4 becomes 0 under Repeat and 3 under Mirror, which
// shows the edge pixel twice. The second remainder is needed because C++ gives a negative one for
// negative operands.
int Wrap(int i, int n, TextureWrapMode mode) {
  if (n <= 0) return 0;
  switch (mode) {
    case TextureWrapMode::Repeat:
      return ((i % n) + n) % n;
    case TextureWrapMode::Mirror: {
      const int period = 2 * n;
      int k = ((i % period) + period) % period;
      return k < n ? k : period - 1 - k;
    }
    case TextureWrapMode::Clamp:
      break;
  }
  return std::clamp(i, 0, n - 1);
}

// Guards making deferred pixels, so two threads drawing one texture first decode it once.
std::mutex& DeferredMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

Texture::Texture(std::string name, int width, int height, TextureFormat format)
    : Object(std::move(name)), image_(width, height), format_(format) {}

// The copy reads its pixels through image() and takes over neither the pending flag nor the maker,
// so it does not depend on the source's deferred work.
Texture::Texture(const Texture& other)
    : Object(other),
      filterMode(other.filterMode),
      wrapMode(other.wrapMode),
      image_(other.image()),
      format_(other.format_),
      version_(other.version_) {}

void Texture::MakeDeferredPixels() const {
  std::string warning;
  {
    std::lock_guard lock(DeferredMutex());
    // Another thread may have finished the pixels while this one waited for the lock. Relaxed
    // order is enough because the mutex already orders the two.
    if (!pending_.load(std::memory_order_relaxed)) return;
    // If the maker throws, the flag and maker stay as they were, so the next use tries again. The
    // maker runs under the shared, non-recursive mutex and so must not request the pixels of
    // another pending texture.
    DeferredPixels made = makePixels_();
    image_ = std::move(made.image);
    warning = std::move(made.warning);
    makePixels_ = nullptr;
    // Cleared last, with release order: a reader that sees false through an acquire load can use
    // image_ without taking the lock.
    pending_.store(false, std::memory_order_release);
  }
  // Outside the lock: a log listener may draw.
  if (!warning.empty()) Log::Warning(warning);
}

// Collects the distinct pending textures, runs their makers on a few threads, then stores the
// results on the calling thread. Null entries are skipped, and duplicates must be dropped because
// two threads could otherwise run the same maker at once.
void Texture::MakePixelsTogether(const std::vector<const Texture*>& textures) {
  std::vector<const Texture*> waiting;
  for (const Texture* t : textures)
    if (t && t->pending_.load(std::memory_order_acquire) &&
        std::find(waiting.begin(), waiting.end(), t) == waiting.end())
      waiting.push_back(t);
  if (waiting.size() < 2) {
    for (const Texture* t : waiting) t->MakePixels();
    return;
  }
  std::vector<std::string> warnings;
  {
    std::lock_guard lock(DeferredMutex());
    // One slot per texture. The atomic counter hands out each index once, so threads write
    // different slots and need no further lock.
    std::vector<std::optional<DeferredPixels>> made(waiting.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
      for (std::size_t i; (i = next.fetch_add(1)) < waiting.size();) {
        // The list was gathered before the lock was taken, so a texture may have been finished in
        // between.
        if (!waiting[i]->pending_.load(std::memory_order_relaxed)) continue;
        // One that fails is made again, alone, on its first use.
        try {
          // An exception leaving a thread's function would terminate the program, so it stops here
          // and the slot stays empty.
          made[i] = waiting[i]->makePixels_();
        } catch (...) {
        }
      }
    };
    // The calling thread works too, hence the minus one: six textures on eight cores get three
    // helpers. hardware_concurrency may answer 0, which becomes 1 and leaves all the work to the
    // caller.
    const std::size_t helpers =
        std::min<std::size_t>(waiting.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    // The slots may be read only after every helper has ended; joining also makes their writes
    // visible here.
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < waiting.size(); ++i) {
      // An empty slot was either finished elsewhere or failed; a failed texture keeps its maker
      // and stays pending.
      if (!made[i]) continue;
      const Texture& t = *waiting[i];
      t.image_ = std::move(made[i]->image);
      if (!made[i]->warning.empty()) warnings.push_back(std::move(made[i]->warning));
      t.makePixels_ = nullptr;
      t.pending_.store(false, std::memory_order_release);
    }
  }
#if defined(__GLIBC__)
  // The decoders' scratch memory, freed on the helper threads, goes back to the system rather than staying with
  // their allocation arenas.
  malloc_trim(0);
#endif
  // Outside the lock: a log listener may draw.
  for (const std::string& warning : warnings) Log::Warning(warning);
}

// Leaves image_ untouched, so callers set the image they want afterwards.
void Texture::DropDeferred() {
  std::lock_guard lock(DeferredMutex());
  makePixels_ = nullptr;
  pending_.store(false, std::memory_order_release);
}

void Texture::ReleaseResources() {
  DropDeferred();
  image_ = Image();
  ++version_;
}

// Gives a colour the form its format keeps: in an R8 texture (200, 90, 10, 128) is stored as (200,
// 0, 0, 255).
Color32 Texture::Store(Color32 c) const {
  if (format_ == TextureFormat::R8) return {c.r, 0, 0, 255};
  return c;
}

// Coordinates outside the image are allowed and follow wrapMode; an empty image reads as clear.
Color Texture::GetPixel(int x, int y) const {
  const Image& pixels = image();
  if (pixels.Empty()) return Color::clear();
  return pixels.At(Wrap(x, pixels.width, wrapMode), Wrap(y, pixels.height, wrapMode)).ToColor();
}

// Pixel centres lie at half coordinates, hence the 0.5 shift. At width 4, u = 0.5 gives fx = 1.5,
// an even mix of columns 1 and 2, while Point picks column 2. Flooring, unlike a plain cast, sends
// -0.25 to -1, so wrapping also works left of the image. Neighbours wrap in GetPixel, so Repeat
// blends across the seam.
Color Texture::GetPixelBilinear(float u, float v) const {
  if (image().Empty()) return Color::clear();
  const float fx = u * width() - 0.5f, fy = v * height() - 0.5f;
  if (filterMode == FilterMode::Point)
    return GetPixel(static_cast<int>(std::floor(u * width())), static_cast<int>(std::floor(v * height())));
  const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - x0, ty = fy - y0;
  return Color::LerpUnclamped(Color::LerpUnclamped(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx),
                              Color::LerpUnclamped(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx), ty);
}

// --- Texture2D ---

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string name)
    : Texture(std::move(name), width, height, format) {
  // Matches what Store keeps for R8, so unwritten pixels are opaque black too.
  if (format == TextureFormat::R8) image_.Fill({0, 0, 0, 255});
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, std::string name) {
  return std::make_shared<Texture2D>(width, height, format, std::move(name));
}

std::shared_ptr<Texture2D> Texture2D::FromImage(Image image, std::string name) {
  // Starts at 0x0 so that no buffer is allocated just to be replaced by the moved image.
  auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32, std::move(name));
  texture->image_ = std::move(image);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::CreateDeferred(int width, int height, std::function<DeferredPixels()> make,
                                                     std::string name) {
  auto texture = std::make_shared<Texture2D>(0, 0, TextureFormat::RGBA32, std::move(name));
  // Without a maker the texture is simply empty, and the requested size is ignored.
  if (!make) return texture;
  texture->deferredWidth_ = std::max(0, width);
  texture->deferredHeight_ = std::max(0, height);
  texture->makePixels_ = std::move(make);
  // Set after the size and maker, so that whoever sees the flag finds both in place.
  texture->pending_.store(true, std::memory_order_release);
  return texture;
}

// Reads only the header and gives null when that fails. The fallback is not used in that case; it
// serves only a decode that fails later.
std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, Fallback fallback) {
  PngHeader header;
  std::string error;
  if (!ReadPngFileHeader(path, header, &error)) {
    Log::Warning("[Texture2D] Can't load " + path + ": " + error);
    return nullptr;
  }
  return Load(path, header.width, header.height, std::move(fallback));
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, int width, int height, Fallback fallback) {
  // Captures by value because it runs after Load has returned.
  auto decode = [path, width, height, fallback = std::move(fallback)] {
    DeferredPixels made;
    std::string error;
    // The size was announced from the header, so an image of another size, perhaps from a file
    // replaced meanwhile, counts as a failure. Such a decode leaves no error text, which is why
    // one is supplied below.
    if (LoadPngFile(path, made.image, &error) && made.image.width == width && made.image.height == height)
      return made;
    if (error.empty()) error = "its size no longer matches its header";
    made.image = fallback ? fallback(width, height) : Image(width, height);
    made.warning = "[Texture2D] Can't decode " + path + ": " + error;
    return made;
  };
  return CreateDeferred(width, height, std::move(decode), fs::GetFileNameWithoutExtension(path));
}

void Texture2D::SetPixel(int x, int y, Color color) {
  Image& image = pixels();
  // A position outside the image is ignored and leaves the version unchanged.
  if (!image.Contains(x, y)) return;
  image.At(x, y) = Store(Color32::FromColor(color));
  ++version_;
}

std::vector<Color32> Texture2D::GetPixels32() const {
  return image().pixels;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
  Image& image = pixels();
  // A wrong count changes nothing: the error is logged before any pixel is written.
  if (colors.size() != image.pixels.size()) {
    Log::Error("[Texture2D] SetPixels32 got " + std::to_string(colors.size()) + " pixels for a " +
               std::to_string(width()) + "x" + std::to_string(height()) + " texture.");
    return;
  }
  for (std::size_t i = 0; i < colors.size(); ++i) image.pixels[i] = Store(colors[i]);
  ++version_;
}

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
  // Decoding into a local image means bad bytes leave the texture as it was. On success the size
  // follows the PNG and the format becomes RGBA32, whatever it was.
  Image decoded;
  if (!DecodePng(bytes, decoded)) return false;
  DropDeferred();
  image_ = std::move(decoded);
  format_ = TextureFormat::RGBA32;
  ++version_;
  return true;
}

void Texture2D::Reinitialize(int width, int height) {
  DropDeferred();
  image_ = Image(width, height);
  ++version_;
}

// --- RenderTexture ---

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor, std::string name)
    : Texture(std::move(name), descriptor.width, descriptor.height, descriptor.format),
      descriptor_(descriptor) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor,
                                                     std::string name) {
  return std::make_shared<RenderTexture>(descriptor, std::move(name));
}

// The descriptor stays, so the parameterless Create can allocate the same size again.
void RenderTexture::Release() {
  image_ = Image();
  ++version_;
}

void RenderTexture::Create() {
  // An existing image is kept with its contents rather than allocated anew.
  if (IsCreated() || !IsAlive()) return;
  image_ = Image(descriptor_.width, descriptor_.height);
  ++version_;
}

// --- Graphics ---

void Graphics::Fill(Texture& target, Color color) {
  target.pixels().Fill(target.Store(Color32::FromColor(color)));
  ++target.version_;
}

// Blends the source, stretched over `r`, onto the target. `r` is in target pixels with y down from
// the top, and parts outside the target are clipped.
void Graphics::DrawTexture(Texture& target, const Rect& r, const Texture& source, Color tint) {
  if (target.width() <= 0 || target.height() <= 0 || source.image().Empty() || r.width <= 0 || r.height <= 0)
    return;
  Image& pixels = target.pixels();
  const int h = pixels.height;
  // Rounding outward includes partly covered pixels. Their centres can lie just outside `r`,
  // giving u or v beyond 0..1, which the source's wrap mode resolves.
  const int x0 = std::max(0, static_cast<int>(std::floor(r.x)));
  const int x1 = std::min(pixels.width, static_cast<int>(std::ceil(r.x + r.width)));
  const int top0 = std::max(0, static_cast<int>(std::floor(r.y)));
  const int top1 = std::min(h, static_cast<int>(std::ceil(r.y + r.height)));
  if (source.filterMode == FilterMode::Point && tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f &&
      tint.a == 1.0f) {
    // Point sampling without a tint blends the source's stored pixels as they are: a byte read as a channel
    // and stored again is the same byte, so the per-pixel conversions are skipped with the same result.
    const Image& from = source.image();
    for (int ty = top0; ty < top1; ++ty) {
      const float v = 1.0f - ((ty + 0.5f) - r.y) / r.height;
      const int sy = Wrap(static_cast<int>(std::floor(v * from.height)), from.height, source.wrapMode);
      // Flips the row to bottom-up storage. With a target 100 high and `r` at y 0 and height 10,
      // ty = 0 gives v = 0.95, near the source's top, and writes stored row 99.
      const int y = h - 1 - ty;
      for (int x = x0; x < x1; ++x) {
        const float u = ((x + 0.5f) - r.x) / r.width;
        const int sx = Wrap(static_cast<int>(std::floor(u * from.width)), from.width, source.wrapMode);
        pixels.At(x, y) = target.Store(BlendOver(pixels.At(x, y), from.At(sx, sy)));
      }
    }
    ++target.version_;
    return;
  }
  for (int ty = top0; ty < top1; ++ty) {
    // Row `ty` counted from the top; its v runs from the top of the source.
    const float v = 1.0f - ((ty + 0.5f) - r.y) / r.height;
    const int y = h - 1 - ty;
    for (int x = x0; x < x1; ++x) {
      const float u = ((x + 0.5f) - r.x) / r.width;
      const Color c = source.GetPixelBilinear(u, v) * tint;
      pixels.At(x, y) = target.Store(BlendOver(pixels.At(x, y), Color32::FromColor(c)));
    }
  }
  ++target.version_;
}

// Copies without scaling or blending. Both images use stored rows, so nothing is flipped as in
// DrawTexture, and rect values are truncated to whole pixels.
void Graphics::ReadPixels(const Texture& source, const Rect& rect, Texture2D& destination, int destX,
                          int destY) {
  const int rx = static_cast<int>(rect.x), ry = static_cast<int>(rect.y);
  const int rw = static_cast<int>(rect.width), rh = static_cast<int>(rect.height);
  const Image& from = source.image();
  Image& to = destination.pixels();
  for (int y = 0; y < rh; ++y)
    for (int x = 0; x < rw; ++x) {
      // Skips single pixels outside either image, so a rect that overlaps partly still copies the
      // rest.
      if (!from.Contains(rx + x, ry + y) || !to.Contains(destX + x, destY + y)) continue;
      to.At(destX + x, destY + y) = destination.Store(from.At(rx + x, ry + y));
    }
  ++destination.version_;
}

// Samples at the centres of the new pixels using the source's own filter and wrap modes; `offset`
// is in source pixels. With a bilinear source 4 wide resized to 2, x = 0 gives u = 0.25 and mixes
// columns 0 and 1 evenly; an x offset of 1 moves that to columns 1 and 2.
std::shared_ptr<Texture2D> Graphics::Resize(const Texture& source, int width, int height, Vector2 offset) {
  auto result = Texture2D::Create(width, height, TextureFormat::RGBA32, source.name());
  if (source.image().Empty() || width <= 0 || height <= 0) return result;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const float u = ((x + 0.5f) / width) + offset.x / source.width();
      const float v = ((y + 0.5f) / height) + offset.y / source.height();
      result->image_.At(x, y) = Color32::FromColor(source.GetPixelBilinear(u, v));
    }
  result->Apply();
  return result;
}

}  // namespace engine
