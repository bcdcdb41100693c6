// The UI transform: anchors, pivot, anchored position and size delta relative to the parent's rect,
// scale and Z rotation. Its rect is always computed from the current values, never cached.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_COMPONENT(RectTransform)
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;
  ~RectTransform() override;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 localScale() const { return localScale_; }
  float localRotation() const { return rotation_; }  // degrees about Z, counter-clockwise
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetLocalScale(Vector2 v);
  void SetLocalRotation(float degrees);

  // Edges relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rect in this element's own space (origin at the pivot).
  Rect rect() const;
  Vector2 size() const { return rect().size(); }
  // Sets the size along an axis (0 = x, 1 = y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);
  // Anchors and size as a full-parent stretch with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  // The pivot's position in the parent's space.
  Vector2 localPosition() const;
  void SetLocalPosition(Vector2 p);
  // World space: canvas units, y up, origin at the canvas's bottom-left corner.
  Matrix2D localToWorld() const;
  Matrix2D worldToLocal() const { return localToWorld().Inverse(); }
  Vector2 position() const { return localToWorld().Translation(); }
  void SetPosition(Vector2 world);
  float worldRotation() const;
  Vector2 lossyScale() const;
  // Bottom-left, top-left, top-right, bottom-right in world space.
  std::array<Vector2, 4> GetWorldCorners() const;
  Vector2 TransformPoint(Vector2 local) const { return localToWorld().MultiplyPoint(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return worldToLocal().MultiplyPoint(world); }

  // Keeps world position, rotation and scale by solving the local values back when asked.
  void SetParent(Transform* newParent, bool worldPositionStays = true) override;
  RectTransform* parentRect() const;

  // Bumps whenever a value of this transform changes; drawing and layout compare it.
  unsigned version() const { return version_; }
  void MarkDirty() override;
  bool IsRectTransform() const override { return true; }
  // Grows with every change of any rect transform's values; with the hierarchy's version it
  // tells whether a cached rect or matrix still holds.
  static uint64_t GeometryVersion() { return geometryVersion_; }

  // Last size the UI pass saw, for the size-changed notification.
  Vector2 lastNotifiedSize;
  // The elements whose size may have changed since the last clear (a value that sizes them
  // changed, they were moved or switched on), in the order that happened, a destroyed one as
  // null; the UI pass looks at these and their subtrees only.
  static const std::vector<RectTransform*>& PendingSizeChanges();
  static void ClearSizeChanges();
  // Whether this element is among the pending ones.
  bool SizeChangePending() const { return run_.sizeQueueSlot >= 0; }

 protected:
  void OnEnable() override { QueueSizeChange(); }
  void OnTransformParentChanged() override;

 private:
  Rect ParentRect() const;
  Rect ComputeRect() const;
  Matrix2D ComputeLocalToWorld() const;
  void MarkSizeDirty();
  void QueueSizeChange();
  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{}, sizeDelta_{100, 100}, localScale_{1, 1};
  float rotation_ = 0;
  unsigned version_ = 0;
  // The versions a cached value was computed at.
  struct CacheStamp {
    uint64_t geometry = 0, hierarchy = 0;
    bool Holds() const;
    void Renew();
  };
  // A value as last computed: computed again when the geometry or the hierarchy changed since.
  template <class T>
  struct Cached : CacheStamp {
    T value{};
    template <class Compute>
    const T& Get(Compute compute) {
      if (!Holds()) {
        value = compute();
        Renew();
      }
      return value;
    }
  };
  // A copy computes its own rect and localToWorld, and is in no queue.
  struct RunState {
    mutable Cached<Rect> rectCache;
    mutable Cached<Matrix2D> worldCache;
    int sizeQueueSlot = -1;
    bool rebuildPending = false;  // listed for this frame's layout pass
  };
  Transient<RunState> run_;
  friend class UiSystem;
  static inline uint64_t geometryVersion_ = 1;
};

// The rect transform behind a transform, or null for a plain one.
inline RectTransform* AsRectTransform(Transform* transform) {
  return transform && transform->IsRectTransform() ? static_cast<RectTransform*>(transform) : nullptr;
}

// Screen points are canvas units with the origin at the top-left and y down, as a player's
// finger reports them; world space has y up.
Vector2 ScreenToWorld(Vector2 screen);
Vector2 WorldToScreen(Vector2 world);
// False when the element is collapsed (zero scale) and no local point exists.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2* local);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);

// Creates a UI object (with a rect transform) under parent.
GameObject* CreateUIObject(const std::string& name, GameObject* parent = nullptr);

}  // namespace engine
