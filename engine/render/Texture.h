#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"

namespace engine {

enum class TextureFormat { RGBA32, R8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };

// What a deferred texture's first use makes: its pixels, and a warning to log once they are made (none
// when empty).
struct DeferredPixels {
  Image image;
  std::string warning;
};

// Pixels on the CPU are the truth in every backend; a window only keeps display copies, refreshed when
// `version()` moves. Pixel (0, 0) is the bottom-left one. Channel values read as byte / 255.
// A deferred texture (an image file) knows its size at once and makes its pixels on their first use:
// drawing, a pixel read or write, a copy. Making them is thread-safe; changing pixels is not.
class Texture : public Object {
 public:
  int width() const { return pending_.load(std::memory_order_acquire) ? deferredWidth_ : image_.width; }
  int height() const { return pending_.load(std::memory_order_acquire) ? deferredHeight_ : image_.height; }
  TextureFormat format() const { return format_; }
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;

  const Image& image() const {
    MakePixels();
    return image_;
  }
  // False while a deferred texture's pixels wait for their first use.
  bool pixelsMade() const { return !pending_.load(std::memory_order_acquire); }
  // Makes the pixels of each deferred texture of `textures` that still waits for them, several at once on
  // worker threads: a frame that first shows a screen decodes its pictures together, not one after another.
  // Their warnings are logged on the calling thread.
  static void MakePixelsTogether(const std::vector<const Texture*>& textures);
  // Bumped on every change of the pixels (making a deferred texture's pixels is none).
  std::uint64_t version() const { return version_; }

  Color GetPixel(int x, int y) const;
  // Wrapped or clamped by `wrapMode`, filtered by `filterMode`; u, v in [0, 1] across the texture.
  Color GetPixelBilinear(float u, float v) const;

 protected:
  Texture(std::string name, int width, int height, TextureFormat format);
  // Makes the source's pixels first.
  Texture(const Texture& other);
  void ReleaseResources() override;
  void MakePixels() const {
    if (pending_.load(std::memory_order_acquire)) MakeDeferredPixels();
  }
  // The pixels to change: made first.
  Image& pixels() {
    MakePixels();
    return image_;
  }
  // Deferred pixels that are never to be made: the texture's pixels are replaced as a whole.
  void DropDeferred();
  // Stores what a format keeps: R8 drops green, blue and alpha (they read 0, 0, 1).
  Color32 Store(Color32 c) const;

  mutable Image image_;
  TextureFormat format_;
  std::uint64_t version_ = 1;
  // While `pending_`: the size the pixels will have and what makes them.
  int deferredWidth_ = 0;
  int deferredHeight_ = 0;
  mutable std::function<DeferredPixels()> makePixels_;
  mutable std::atomic<bool> pending_{false};

  friend class Graphics;

 private:
  void MakeDeferredPixels() const;
};

// A texture with pixels the code reads and writes (made in code, or loaded from an image file).
class Texture2D final : public Texture {
 public:
  static std::shared_ptr<Texture2D> Create(int width, int height,
                                           TextureFormat format = TextureFormat::RGBA32,
                                           std::string name = {});
  static std::shared_ptr<Texture2D> FromImage(Image image, std::string name = {});
  // A texture of the given size whose pixels `make` makes on their first use (then it is let go).
  static std::shared_ptr<Texture2D> CreateDeferred(int width, int height, std::function<DeferredPixels()> make,
                                                   std::string name = {});
  // What stands in, at the header's size, for a file whose pixels do not decode.
  using Fallback = std::function<Image(int width, int height)>;
  // A PNG file, decoded on first use: its size comes from the header, read at once. Null (logged) when the
  // file is missing or its header is not a supported PNG. Pixels that do not decode (or no longer match
  // the header) become `fallback`'s image (transparent without one), with one warning naming the file.
  static std::shared_ptr<Texture2D> Load(const std::string& path, Fallback fallback = {});
  // The same for a file whose header was read already.
  static std::shared_ptr<Texture2D> Load(const std::string& path, int width, int height, Fallback fallback);

  void SetPixel(int x, int y, Color color);
  std::vector<Color32> GetPixels32() const;
  void SetPixels32(const std::vector<Color32>& pixels);
  // Uploads changes; pixels written by SetPixel are visible to the CPU at once either way.
  void Apply() { ++version_; }
  // Decodes a PNG into this texture, resizing it; false when the bytes are not one.
  bool LoadImage(const std::vector<std::uint8_t>& bytes);
  void Reinitialize(int width, int height);

  Texture2D(int width, int height, TextureFormat format, std::string name);
  // Copies the pixels under a new identity.
  Texture2D(const Texture2D& other) : Texture(other) {}
};

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  int msaaSamples = 1;
  int depthBufferBits = 0;
  bool useMipMap = false;
  bool enableRandomWrite = false;
};

// A drawing target. Released by Release() or Destroy(); a released target reads 0×0 until recreated.
class RenderTexture final : public Texture {
 public:
  static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor,
                                               std::string name = {});
  const RenderTextureDescriptor& descriptor() const { return descriptor_; }
  void Release();
  bool IsCreated() const { return !image_.Empty(); }
  void Create();

  RenderTexture(const RenderTextureDescriptor& descriptor, std::string name);

 private:
  RenderTextureDescriptor descriptor_;
};

// Drawing on textures on the CPU, the same in every backend.
class Graphics {
 public:
  static void Fill(Texture& target, Color color);
  // `source` stretched over a rectangle given in pixels with the top-left corner of the target as origin,
  // blended over what is there.
  static void DrawTexture(Texture& target, const Rect& topLeftPixels, const Texture& source,
                          Color tint = Color::white());
  // Copies a rectangle of `source` (pixels, bottom-left origin) into `destination` at (destX, destY).
  static void ReadPixels(const Texture& source, const Rect& rect, Texture2D& destination, int destX,
                         int destY);
  // A new texture of the given size holding `source` scaled (and moved by `offset`, in source pixels).
  static std::shared_ptr<Texture2D> Resize(const Texture& source, int width, int height, Vector2 offset = {});
};

}  // namespace engine
