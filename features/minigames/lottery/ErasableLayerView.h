#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"

namespace engine {
class Camera;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class ParticleView;

// The scratch-off cover of a lottery ticket. It keeps a private copy of the mask (white is covered),
// stamps the brush into it where the held pointer meets the cover, and counts the uncovered pixels as they
// first darken, for the central counting area and for the whole mask, so the shares stay current without
// rescanning the mask. Dust follows the finger while the uncovered share grows.
class ErasableLayerView : public engine::Component {
 public:
  float _brushSize = 1;
  float _zoneWidth = 0.4f;
  float _zoneHeight = 0.4f;
  float _pivotOffsetX = 0;
  float _pivotOffsetY = 0;
  std::shared_ptr<engine::RenderTexture> _maskTexture;
  std::shared_ptr<engine::Texture2D> _brushTexture;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<ParticleView> _particle;
  float _idleParticleTimeout = 0.6f;

  // Uncovered share of the counting area, and of the whole mask, in whole percent.
  std::int32_t ErasedPercent = 0;
  std::int32_t TotalErasedPercent = 0;

  // The first stamp after an enabling that uncovered a pixel.
  engine::Event<> EraseStarted;
  // The pointer was lifted while erasing was not blocked.
  engine::Event<> EraseStopped;

  const std::shared_ptr<engine::RenderTexture>& ActiveMaskTexture() const {
    return _runtimeMaskTexture ? _runtimeMaskTexture : _maskTexture;
  }
  // Blocks erasing until the next enabling, stops the dust and blows it away.
  engine::Task<> StopErasing();

  // Stamps the brush centred at a mask position (pixels from the top-left corner); true when a pixel was
  // newly uncovered. Every stamp is clipped to the mask.
  bool StampBrush(engine::Vector2 maskPosition);
  // Where the pointer at `screen` meets the cover, in mask pixels; none without a camera, a cover or a hit.
  std::optional<engine::Vector2> PointerToMask(engine::Vector2 screen) const;
  // round(100 × part / whole), halves to the even neighbour; 0 when `whole` is 0.
  static std::int32_t Percent(std::int64_t part, std::int64_t whole);

  std::int32_t TotalPixels() const { return _totalPixels; }
  std::int32_t ErasedPixels() const { return _erasedPixels; }
  std::int32_t TotalPixelsFull() const { return _totalPixelsFull; }
  std::int32_t ErasedPixelsFull() const { return _erasedPixelsFull; }
  bool ErasingBlocked() const { return _erasingBlocked; }
  engine::Camera* ActiveCamera() const { return _activeCamera.get(); }
  void SetActiveCamera(engine::Camera* camera);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ComputeCountArea();
  void ResetCounts();
  void ReleaseRuntimeMask();
  void MoveParticle(engine::Vector2 maskPosition);
  void SetEmission(bool on);
  void MonitorIdle();
  // The renderer draws no mask of its own: the cover it shows is the cover art with the mask's darkened
  // pixels made clear, kept up to date over each stamped block.
  void ComposeCover();
  void UpdateCover(int blockLeft, int blockTop, int blockWidth, int blockHeight);
  void RestoreCover();

  std::shared_ptr<engine::RenderTexture> _runtimeMaskTexture;
  std::shared_ptr<engine::Texture2D> _maskReadTexture;
  std::vector<std::uint8_t> _erasedMatrix;
  // Per column and per row: inside the counting area.
  std::vector<std::uint8_t> _inAreaColumn;
  std::vector<std::uint8_t> _inAreaRow;
  std::int32_t _totalPixels = 0;
  std::int32_t _erasedPixels = 0;
  std::int32_t _totalPixelsFull = 0;
  std::int32_t _erasedPixelsFull = 0;
  float _countAreaMinX = 0;
  float _countAreaMaxX = 0;
  float _countAreaMinY = 0;
  float _countAreaMaxY = 0;
  bool _erasingBlocked = false;
  bool _isScratchStarted = false;
  bool _created = false;
  engine::Ref<engine::Camera> _activeCamera;
  engine::Vector3 _startParticlePos;
  std::int32_t _lastErasedPercent = 0;
  float _idleTimer = 0;
  bool _monitoring = false;
  std::shared_ptr<engine::Sprite> _coverSource;
  std::shared_ptr<engine::Texture2D> _coverTexture;
  std::shared_ptr<engine::Sprite> _coverSprite;
};
