// Rect transform math: anchors and pivot against the parent's rect, and the world matrix.
#include "engine/ui/canvas/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace engine {
namespace {
// Elements waiting for the UI pass's size check; a destroyed one leaves a null behind.
std::vector<RectTransform*>& SizeQueue() {
  static std::vector<RectTransform*> queue;
  return queue;
}
// Counts the nulls in the queue, to decide when compacting pays; reset wherever the nulls are
// dropped.
size_t gQueueHoles = 0;
}  // namespace

RectTransform::~RectTransform() {
  if (run_.sizeQueueSlot < 0) return;
  // Nulled and not erased: erasing would shift the later elements and make their stored slots
  // wrong.
  SizeQueue()[static_cast<size_t>(run_.sizeQueueSlot)] = nullptr;
  ++gQueueHoles;
}

bool RectTransform::CacheStamp::Holds() const {
  // The geometry version is shared by all rect transforms, so a change to any of them makes every
  // cache stale; that covers ancestors without tracking them. It starts at 1 and a new stamp at 0,
  // so a value not yet computed never holds.
  return geometry == geometryVersion_ && hierarchy == GameObject::HierarchyVersion();
}

void RectTransform::CacheStamp::Renew() {
  geometry = geometryVersion_;
  hierarchy = GameObject::HierarchyVersion();
}

void RectTransform::MarkDirty() {
  ++version_;
  ++geometryVersion_;
}

void RectTransform::MarkSizeDirty() {
  MarkDirty();
  QueueSizeChange();
}

void RectTransform::QueueSizeChange() {
  // A slot of -1 means not queued. An element already waiting keeps its first place, so it is
  // listed once.
  if (run_.sizeQueueSlot >= 0) return;
  std::vector<RectTransform*>& queue = SizeQueue();
  // Without a UI pass to clear it (a scene with no canvas) objects made and destroyed would
  // leave their holes behind for good.
  if (gQueueHoles > 64 && gQueueHoles * 2 > queue.size()) {
    size_t out = 0;
    for (RectTransform* rect : queue) {
      if (!rect) continue;
      // Slots are rewritten as elements move down; the destructor finds its entry by this index.
      rect->run_.sizeQueueSlot = static_cast<int>(out);
      queue[out++] = rect;
    }
    queue.resize(out);
    gQueueHoles = 0;
  }
  run_.sizeQueueSlot = static_cast<int>(queue.size());
  queue.push_back(this);
}

// This is the live queue: a size change made while looping over it may reallocate the vector, so
// callers pick out what they need first.
const std::vector<RectTransform*>& RectTransform::PendingSizeChanges() { return SizeQueue(); }

void RectTransform::ClearSizeChanges() {
  for (RectTransform* rect : SizeQueue()) {
    // Without this reset an element would still look queued, and QueueSizeChange would ignore its
    // later changes.
    if (rect) rect->run_.sizeQueueSlot = -1;
  }
  SizeQueue().clear();
  gQueueHoles = 0;
}

void RectTransform::OnTransformParentChanged() { MarkSizeDirty(); }

// Position, scale and rotation move an element without changing its size.
void RectTransform::SetAnchorMin(Vector2 v) { anchorMin_ = v; MarkSizeDirty(); }
void RectTransform::SetAnchorMax(Vector2 v) { anchorMax_ = v; MarkSizeDirty(); }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; MarkSizeDirty(); }
// The pivot shifts the rect's origin but is no part of its size, so no size check is queued.
void RectTransform::SetPivot(Vector2 v) { pivot_ = v; MarkDirty(); }
void RectTransform::SetAnchoredPosition(Vector2 v) { anchoredPosition_ = v; MarkDirty(); }
void RectTransform::SetSizeDelta(Vector2 v) { sizeDelta_ = v; MarkSizeDirty(); }
void RectTransform::SetLocalScale(Vector2 v) { localScale_ = v; MarkDirty(); }
void RectTransform::SetLocalRotation(float degrees) { rotation_ = degrees; MarkDirty(); }

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// Moves the minimum edges and leaves the maximum ones in place. With size delta 100, pivot 0.5 and
// position 0, going from -50 to -30 gives size delta 80 and position 10, so the other edge stays
// at 50.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  sizeDelta_ -= offset;
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  MarkSizeDirty();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  sizeDelta_ += offset;
  // The pivot's share of the growth moves the position; with pivot 0 the position stays and only
  // the size grows.
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  MarkSizeDirty();
}

RectTransform* RectTransform::parentRect() const { return AsRectTransform(parent()); }

Rect RectTransform::ParentRect() const {
  if (RectTransform* p = parentRect()) return p->rect();
  return {};  // a root (the canvas) is placed by its own values alone
}

Rect RectTransform::rect() const {
  return run_.rectCache.Get([this] { return ComputeRect(); });
}

Rect RectTransform::ComputeRect() const {
  Rect parent = ParentRect();
  // Anchors 0 to 1 in a parent 1080 wide with size delta -40 give 1040, and pivot 0.5 puts the
  // left edge at -520. Where the anchors meet, the size delta is the size.
  Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect parent = ParentRect();
  Vector2 delta = sizeDelta_;
  // ComputeRect's sum solved for the size delta: 500 wide across a full 1080 parent needs -580.
  delta[axis] = size - parent.size()[axis] * (anchorMax_[axis] - anchorMin_[axis]);
  SetSizeDelta(delta);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = {-(left + right), -(bottom + top)};
  // Holds for the centred pivot set above: left 10 and right 30 give size delta -40 and position
  // -10, so the offsets come out as 10 and -30.
  anchoredPosition_ = {(left - right) / 2, (bottom - top) / 2};
  MarkSizeDirty();
}

Vector2 RectTransform::localPosition() const {
  Rect parent = ParentRect();
  Vector2 anchorMinPos = parent.min() + Vector2::Scale(anchorMin_, parent.size());
  Vector2 anchorMaxPos = parent.min() + Vector2::Scale(anchorMax_, parent.size());
  // The anchored position counts from the point that lies between the anchors at the pivot's
  // fraction: 540 for a full stretch of 1080 with pivot 0.5 and the parent's minimum at 0.
  Vector2 reference = anchorMinPos + Vector2::Scale(anchorMaxPos - anchorMinPos, pivot_);
  return reference + anchoredPosition_;
}

// The anchored position adds straight into localPosition, so shifting it by the difference lands
// on p with anchors and size unchanged.
void RectTransform::SetLocalPosition(Vector2 p) { SetAnchoredPosition(anchoredPosition_ + (p - localPosition())); }

namespace {
// A plain transform has no geometry: it sits at the origin of the nearest rect transform above it.
// The world matrix and the world-keeping operations must agree on that ancestor.
RectTransform* GeometryParent(const Transform* t) {
  Transform* p = t->parent();
  while (p && !AsRectTransform(p)) p = p->parent();
  return static_cast<RectTransform*>(p);
}
}  // namespace

Matrix2D RectTransform::localToWorld() const {
  return run_.worldCache.Get([this] { return ComputeLocalToWorld(); });
}

Matrix2D RectTransform::ComputeLocalToWorld() const {
  Matrix2D local = Matrix2D::TRS(localPosition(), rotation_, localScale_);
  // The local matrix is on the right, so it applies first. The parent's matrix comes from its own
  // cache, which siblings share.
  if (RectTransform* rp = GeometryParent(this)) return rp->localToWorld() * local;
  return local;
}

void RectTransform::SetPosition(Vector2 world) {
  RectTransform* p = GeometryParent(this);
  // For a collapsed parent the inverse is the identity, and the world point is then taken as
  // local.
  Vector2 local = p ? p->worldToLocal().MultiplyPoint(world) : world;
  SetLocalPosition(local);
}

float RectTransform::worldRotation() const { return localToWorld().RotationDegrees(); }
Vector2 RectTransform::lossyScale() const { return localToWorld().Scale(); }

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Matrix2D m = localToWorld();
  return {m.MultiplyPoint({r.xMin(), r.yMin()}), m.MultiplyPoint({r.xMin(), r.yMax()}),
          m.MultiplyPoint({r.xMax(), r.yMax()}), m.MultiplyPoint({r.xMax(), r.yMin()})};
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (!worldPositionStays) {
    Transform::SetParent(newParent, false);
    MarkDirty();
    return;
  }
  // Must be read before the move, as localToWorld follows the current parent; GeometryParent below
  // already finds the new one.
  Matrix2D world = localToWorld();
  Transform::SetParent(newParent, true);
  RectTransform* p = GeometryParent(this);
  Matrix2D local = p ? p->worldToLocal() * world : world;
  rotation_ = local.RotationDegrees();
  localScale_ = local.Scale();
  MarkDirty();
  // Solved against the new parent's rect; anchors, pivot and size delta keep their values, so a
  // stretched element can still change size.
  SetLocalPosition(local.Translation());
}

// The flip is its own inverse, so WorldToScreen has the same form: y 100 becomes 1820 and back.
Vector2 ScreenToWorld(Vector2 screen) { return {screen.x, Canvas::ScreenSize().y - screen.y}; }
Vector2 WorldToScreen(Vector2 world) { return {world.x, Canvas::ScreenSize().y - world.y}; }

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2* local) {
  if (!rect) return false;
  Matrix2D m = rect->localToWorld();
  // On failure the output point is left unwritten.
  if (!m.Invertible()) return false;
  if (local) *local = m.Inverse().MultiplyPoint(ScreenToWorld(screen));
  return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
  Vector2 local;
  // The order matters: a null or collapsed element stops here before rect is followed or local is
  // read.
  return ScreenPointToLocalPointInRectangle(rect, screen, &local) && rect->rect().Contains(local);
}

GameObject* CreateUIObject(const std::string& name, GameObject* parent) {
  return GameObject::Create(name, parent, std::make_unique<RectTransform>());
}

}  // namespace engine
