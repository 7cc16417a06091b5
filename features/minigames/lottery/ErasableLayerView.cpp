/*
 * Turns a held pointer into erased pixels of a mask and keeps the visible cover and the erased
 * shares in step with it. OnEnable prepares a white runtime mask, zeroes the counts and builds a
 * writable copy of the cover sprite. Each Update then maps the pointer to mask pixels, and
 * StampBrush draws the brush, reads the touched block back, counts the new pixels and refreshes
 * the cover there. MonitorIdle runs last and switches the dust by the change in the total share.
 * Awake has to succeed first: without a mask texture, _created stays false and both OnEnable and
 * Update return at once.
 */
#include "features/minigames/lottery/ErasableLayerView.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "ui/particles/ParticleView.h"

namespace {
constexpr const char* kLotteryMaskProperty = "_MaskTex";
}

// Works in integers: 3 of 8 gives 300 / 8 = 37 with rest 4, an exact half, and odd 37 becomes 38;
// 1 of 8 gives 12.5 and stays at even 12. Because of the rounding, 199 of 200 already reports 100,
// so 100 does not prove that every pixel is gone.
std::int32_t ErasableLayerView::Percent(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  const std::int64_t scaled = part * 100;
  std::int64_t quotient = scaled / whole;
  const std::int64_t twiceRest = (scaled % whole) * 2;
  // Exact halves go to the even neighbour.
  if (twiceRest > whole || (twiceRest == whole && quotient % 2 != 0)) ++quotient;
  return static_cast<std::int32_t>(quotient);
}

void ErasableLayerView::SetActiveCamera(engine::Camera* camera) {
  _activeCamera = camera;
}

void ErasableLayerView::Awake() {
  if (!_maskTexture) {
    engine::Log::Error("MaskTexture is not set for lottery ticket");
    return;
  }
  _zoneWidth = std::clamp(_zoneWidth, 0.0f, 1.0f);
  _zoneHeight = std::clamp(_zoneHeight, 0.0f, 1.0f);
  _pivotOffsetX = std::clamp(_pivotOffsetX, -0.5f, 0.5f);
  _pivotOffsetY = std::clamp(_pivotOffsetY, -0.5f, 0.5f);
  ComputeCountArea();
  _maskReadTexture = engine::Texture2D::Create(_maskTexture->width(), _maskTexture->height(), engine::TextureFormat::R8,
                                               _maskTexture->name() + "_Read");
  if (_particle) _startParticlePos = _particle->transform().localPosition();
  _created = true;
}

// Bounds are shares of the mask, inclusive at both ends. With the default zone of 0.4 and no
// offset they run from 0.3 to 0.7; on a 256 by 256 mask that is columns and rows 77 to 179, so 103
// × 103 = 10609 counted pixels out of 65536. Rows count from the top, so a positive Y offset moves
// the area down the mask.
void ErasableLayerView::ComputeCountArea() {
  const auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  _countAreaMinX = clamp01(_pivotOffsetX + 0.5f - _zoneWidth / 2);
  _countAreaMaxX = clamp01(_pivotOffsetX + 0.5f + _zoneWidth / 2);
  _countAreaMinY = clamp01(_pivotOffsetY + 0.5f - _zoneHeight / 2);
  _countAreaMaxY = clamp01(_pivotOffsetY + 0.5f + _zoneHeight / 2);
  const auto& mask = ActiveMaskTexture();
  const int width = mask ? mask->width() : 0;
  const int height = mask ? mask->height() : 0;
  _inAreaColumn.assign(static_cast<std::size_t>(width), 0);
  _inAreaRow.assign(static_cast<std::size_t>(height), 0);
  int columns = 0, rows = 0;
  for (int i = 0; i < width; ++i) {
    const float x = static_cast<float>(i) / static_cast<float>(width);
    if (x >= _countAreaMinX && x <= _countAreaMaxX) _inAreaColumn[static_cast<std::size_t>(i)] = 1, ++columns;
  }
  for (int j = 0; j < height; ++j) {
    const float y = static_cast<float>(j) / static_cast<float>(height);
    if (y >= _countAreaMinY && y <= _countAreaMaxY) _inAreaRow[static_cast<std::size_t>(j)] = 1, ++rows;
  }
  _totalPixels = columns * rows;
  _totalPixelsFull = width * height;
  // One flag per mask pixel, so this has to run again whenever the active mask may have changed
  // size; StampBrush indexes the flags and the area tables by the mask's current width and height.
  _erasedMatrix.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

void ErasableLayerView::OnEnable() {
  if (!_created) return;
  // Stamps go into this runtime copy, which leaves the configured mask texture unpainted.
  // OnDisable releases it, so the next enabling makes a new one.
  if (_maskTexture && !_runtimeMaskTexture) {
    engine::RenderTextureDescriptor descriptor = _maskTexture->descriptor();
    descriptor.msaaSamples = 1;
    descriptor.depthBufferBits = 0;
    descriptor.useMipMap = false;
    descriptor.enableRandomWrite = false;
    _runtimeMaskTexture = engine::RenderTexture::Create(descriptor, _maskTexture->name() + "_Runtime");
    _runtimeMaskTexture->filterMode = _maskTexture->filterMode;
    _runtimeMaskTexture->wrapMode = _maskTexture->wrapMode;
    ComputeCountArea();
    // The read-back texture must hold the largest possible block, which is the whole mask.
    if (_maskReadTexture->width() != _runtimeMaskTexture->width() ||
        _maskReadTexture->height() != _runtimeMaskTexture->height())
      _maskReadTexture->Reinitialize(_runtimeMaskTexture->width(), _runtimeMaskTexture->height());
    if (_spriteRenderer) _spriteRenderer->material()->SetTexture(kLotteryMaskProperty, _runtimeMaskTexture);
  }
  // A camera set earlier through SetActiveCamera is kept; the main camera is only the fallback.
  if (!_activeCamera) _activeCamera = engine::Camera::main();
  _erasingBlocked = false;
  _isScratchStarted = false;
  SetEmission(false);
  if (_particle) _particle->transform().SetLocalPosition(_startParticlePos);
  // White means covered. The fill and the count reset belong together: flags left from the last
  // round would keep the newly covered pixels from being counted again.
  engine::Graphics::Fill(*ActiveMaskTexture(), engine::Color::white());
  ResetCounts();
  ComposeCover();
  if (_particle) _particle->Clear();
  _lastErasedPercent = 0;
  _idleTimer = 0;
  _monitoring = true;
}

void ErasableLayerView::ResetCounts() {
  _erasedPixels = 0;
  _erasedPixelsFull = 0;
  ErasedPercent = 0;
  TotalErasedPercent = 0;
  std::fill(_erasedMatrix.begin(), _erasedMatrix.end(), std::uint8_t{0});
}

void ErasableLayerView::ReleaseRuntimeMask() {
  if (!_runtimeMaskTexture) return;
  // The material goes back to the configured mask before the runtime one is released, so it is not
  // left pointing at a released texture.
  if (_spriteRenderer) _spriteRenderer->material()->SetTexture(kLotteryMaskProperty, _maskTexture);
  _runtimeMaskTexture->Release();
  _runtimeMaskTexture = nullptr;
}

void ErasableLayerView::OnDisable() {
  _monitoring = false;
  ReleaseRuntimeMask();
  RestoreCover();
}

void ErasableLayerView::ComposeCover() {
  engine::SpriteRenderer* renderer = _spriteRenderer.get();
  if (!renderer) return;
  std::shared_ptr<engine::Sprite> shown = renderer->sprite();
  // A sprite other than our own copy is taken as new cover art. When the copy itself is still
  // showing, the earlier source stays, or the scratched pixels would become the art of the next
  // round.
  if (shown && shown != _coverSprite) _coverSource = shown;
  if (!_coverSource || !_coverSource->texture()) return;
  const engine::Sprite& source = *_coverSource;
  _coverTexture = engine::Texture2D::FromImage(source.texture()->image(), source.name() + "_Scratched");
  _coverSprite = engine::Sprite::Create(_coverTexture, source.rect(), source.normalizedPivot(), source.pixelsPerUnit());
  renderer->SetSprite(_coverSprite);
}

void ErasableLayerView::RestoreCover() {
  // The art is put back only while our copy is still on the renderer; a sprite set by other code
  // in the meantime stays.
  if (_spriteRenderer && _coverSource && _spriteRenderer->sprite() == _coverSprite) _spriteRenderer->SetSprite(_coverSource);
  _coverSprite = nullptr;
  _coverTexture = nullptr;
}

void ErasableLayerView::UpdateCover(int blockLeft, int blockTop, int blockWidth, int blockHeight) {
  const auto& mask = ActiveMaskTexture();
  if (!_coverTexture || !_coverSource || !mask) return;
  const int maskWidth = mask->width(), maskHeight = mask->height();
  const int width = _coverTexture->width(), height = _coverTexture->height();
  const engine::Image& source = _coverSource->texture()->image();
  const engine::Image& masked = mask->image();
  // Source and copy are read and written with the same x and y, so their sizes must match.
  if (source.width != width || source.height != height || maskWidth <= 0 || maskHeight <= 0) return;
  // The cover's pixels over the block, rows counted from the top as the mask's are.
  const int x0 = blockLeft * width / maskWidth, x1 = std::min(width, ((blockLeft + blockWidth) * width + maskWidth - 1) / maskWidth);
  // Both ends round outward so that no partly touched cover pixel is missed. For a mask 256 wide
  // and a cover 100 wide, a block of 5 columns from 10 gives x0 = 1000 / 256 = 3 and x1 = 1755 /
  // 256 = 6, so columns 3 to 5.
  const int y0 = blockTop * height / maskHeight,
            y1 = std::min(height, ((blockTop + blockHeight) * height + maskHeight - 1) / maskHeight);
  for (int top = y0; top < y1; ++top) {
    // Image rows count from the bottom while the block counts from the top, so both the cover row
    // and the mask row are flipped.
    const int y = height - 1 - top;
    const int maskY = maskHeight - 1 - std::min(maskHeight - 1, top * maskHeight / height);
    for (int x = x0; x < x1; ++x) {
      const int maskX = std::min(maskWidth - 1, x * maskWidth / width);
      // Starting from the untouched source each time keeps repeated stamps from multiplying the
      // alpha down again and again. Alpha 200 under a mask value of 128 becomes 200 * 128 / 255 =
      // 100.
      engine::Color32 pixel = source.At(x, y);
      pixel.a = static_cast<std::uint8_t>(pixel.a * masked.At(maskX, maskY).r / 255);
      _coverTexture->SetPixel(x, y, pixel.ToColor());
    }
  }
}

void ErasableLayerView::OnDestroy() {
  _monitoring = false;
  ReleaseRuntimeMask();
  _maskReadTexture = nullptr;
  EraseStopped.Clear();
}

// The cover is treated as lying flat in the XZ plane. Its world bounds map X to columns and Z,
// reversed, to rows from the top: with centre 0 and extents 2, a hit at x = 1, z = 1 gives u =
// 0.75 and v = 0.25, which is (192, 64) on a 256 mask. The result is not clamped, so a hit beside
// the cover lies outside the mask and is left to StampBrush to clip.
std::optional<engine::Vector2> ErasableLayerView::PointerToMask(engine::Vector2 screen) const {
  engine::Camera* camera = _activeCamera.get();
  engine::SpriteRenderer* sprite = _spriteRenderer.get();
  const auto& mask = ActiveMaskTexture();
  if (!camera || !sprite || !mask) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  const engine::Plane plane(engine::Vector3::up(), sprite->transform().position());
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return std::nullopt;
  const engine::Vector3 hit = ray.GetPoint(enter);
  const engine::Bounds bounds = sprite->bounds();
  const engine::Vector3 c = bounds.center, e = bounds.extents;
  if (e.x <= 0 || e.z <= 0) return std::nullopt;
  const float u = (hit.x - (c.x - e.x)) / (2 * e.x);
  const float v = 1 - (hit.z - (c.z - e.z)) / (2 * e.z);
  return engine::Vector2{u * static_cast<float>(mask->width()), v * static_cast<float>(mask->height())};
}

bool ErasableLayerView::StampBrush(engine::Vector2 maskPosition) {
  const auto& mask = ActiveMaskTexture();
  if (!mask || !_brushTexture || !_maskReadTexture) return false;
  const int maskWidth = mask->width(), maskHeight = mask->height();
  // The stamp is a square whose side comes from the brush's width alone; its height is not used.
  const float size = _brushSize * static_cast<float>(_brushTexture->width());
  // The brush rectangle, clipped to the mask on every side.
  const float x0 = maskPosition.x - size / 2, y0 = maskPosition.y - size / 2;
  // A side of 10 starting at x0 = -3 becomes left 0 and width 7; starting at 250 on a 256 mask it
  // becomes width 6. A stamp wholly outside ends with no width or height and changes nothing.
  const float left = std::max(0.0f, x0), top = std::max(0.0f, y0);
  float width = size + std::min(0.0f, x0), height = size + std::min(0.0f, y0);
  width = std::max(0.0f, std::min(width, static_cast<float>(maskWidth) - left));
  height = std::max(0.0f, std::min(height, static_cast<float>(maskHeight) - top));
  if (width <= 0 || height <= 0) return false;

  engine::Graphics::DrawTexture(*mask, engine::Rect(left, top, width, height), *_brushTexture);
  // With left 10.6 and width 5, the block runs from column 10 up to ceil(15.6) = 16, so it is 6
  // pixels wide.
  const int blockLeft = static_cast<int>(std::floor(left)), blockTop = static_cast<int>(std::floor(top));
  // The block spans every pixel the stretched brush touched: a rectangle starting inside a pixel reaches one
  // pixel further than its rounded-up size.
  const int blockWidth = std::min(static_cast<int>(std::ceil(left + width)), maskWidth) - blockLeft;
  const int blockHeight = std::min(static_cast<int>(std::ceil(top + height)), maskHeight) - blockTop;
  // The read-back texture counts rows from the bottom, as the mask does.
  engine::Graphics::ReadPixels(*mask,
                               engine::Rect(static_cast<float>(blockLeft),
                                            static_cast<float>(maskHeight - blockTop - blockHeight),
                                            static_cast<float>(blockWidth), static_cast<float>(blockHeight)),
                               *_maskReadTexture, 0, 0);
  // The block was copied to the corner of the read-back texture, so reads use block coordinates
  // with the row reversed, while the flags use mask coordinates.
  const engine::Image& read = _maskReadTexture->image();
  std::int32_t newArea = 0, newFull = 0;
  for (int row = 0; row < blockHeight; ++row) {
    const int y = blockTop + row;
    for (int column = 0; column < blockWidth; ++column) {
      const int x = blockLeft + column;
      if (x < 0 || y < 0 || x >= maskWidth || y >= maskHeight) continue;
      // The flag makes a pixel count once, however many stamps cross it.
      std::uint8_t& flag = _erasedMatrix[static_cast<std::size_t>(y) * static_cast<std::size_t>(maskWidth) +
                                         static_cast<std::size_t>(x)];
      // At most 0.5 of full red counts as uncovered.
      if (flag || read.At(column, blockHeight - 1 - row).r > 127) continue;
      flag = 1;
      ++newFull;
      if (_inAreaColumn[static_cast<std::size_t>(x)] && _inAreaRow[static_cast<std::size_t>(y)]) ++newArea;
    }
  }
  // The cover is recomposed only when a pixel newly passed the threshold, so holding the pointer
  // over bare ground skips this per-pixel pass.
  if (newFull > 0) UpdateCover(blockLeft, blockTop, blockWidth, blockHeight);
  _erasedPixels += newArea;
  _erasedPixelsFull += newFull;
  ErasedPercent = Percent(_erasedPixels, _totalPixels);
  TotalErasedPercent = Percent(_erasedPixelsFull, _totalPixelsFull);
  return newFull > 0;
}

// The clamping keeps the dust at the cover's edge when the pointer leaves it. Local Y grows
// upward, hence the flipped row; Z keeps the value stored in Awake.
void ErasableLayerView::MoveParticle(engine::Vector2 maskPosition) {
  const auto& mask = ActiveMaskTexture();
  if (!_particle || !_spriteRenderer || !mask) return;
  const float u = std::clamp(maskPosition.x / static_cast<float>(mask->width()), 0.0f, 1.0f);
  const float up = std::clamp(1 - maskPosition.y / static_cast<float>(mask->height()), 0.0f, 1.0f);
  const engine::Bounds local = _spriteRenderer->localBounds();
  const engine::Vector3 min = local.min(), max = local.max();
  _particle->transform().SetLocalPosition(
      {min.x + (max.x - min.x) * u, min.y + (max.y - min.y) * up, _startParticlePos.z});
}

void ErasableLayerView::SetEmission(bool on) {
  if (_particle) _particle->HandleParticleEffect(on);
}

void ErasableLayerView::Update() {
  if (!_created) return;
  if (!_erasingBlocked) {
    bool handled = true;
    if (engine::Input::GetMouseButton(0)) {
      const engine::Vector3 pointer = engine::Input::mousePosition();
      const std::optional<engine::Vector2> position = PointerToMask({pointer.x, pointer.y});
      if (!position) {
        SetEmission(false);
        handled = false;
      } else if (position->x != 0 || position->y != 0) {
        // The dust follows each stamp, but EraseStarted waits for the first one that uncovers
        // something and is then held back by _isScratchStarted until the next enabling.
        const bool uncovered = StampBrush(*position);
        MoveParticle(*position);
        if (uncovered && !_isScratchStarted) {
          _isScratchStarted = true;
          EraseStarted.Raise();
        }
      }
    }
    // A release raises EraseStopped even if nothing was uncovered, so listeners can get it without
    // a preceding EraseStarted.
    if (handled && engine::Input::GetMouseButtonUp(0)) {
      SetEmission(false);
      EraseStopped.Raise();
    }
  }
  MonitorIdle();
}

void ErasableLayerView::MonitorIdle() {
  if (!_monitoring) return;
  if (_erasingBlocked) {
    SetEmission(false);
    return;
  }
  // The comparison uses whole percents: on a 65536-pixel mask a step is about 655 pixels, and
  // slower scratching lets the idle timer run on. The dust stops once _idleParticleTimeout passes
  // without a step.
  if (TotalErasedPercent != _lastErasedPercent) {
    _idleTimer = 0;
    SetEmission(true);
    _lastErasedPercent = TotalErasedPercent;
    return;
  }
  _idleTimer += engine::Time::deltaTime();
  if (_idleTimer >= _idleParticleTimeout) SetEmission(false);
}

engine::Task<> ErasableLayerView::StopErasing() {
  // Set before the wait, so frames that pass while the dust blows away stamp nothing and raise no
  // EraseStopped. Without a particle view the task ends without waiting.
  _erasingBlocked = true;
  SetEmission(false);
  if (_particle) {
    engine::Task<> blow = _particle->PlayBlowEffect(0.5f, 0.2f);
    co_await blow;
  }
}
