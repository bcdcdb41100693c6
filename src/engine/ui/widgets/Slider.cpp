// Slider value, visuals and dragging.
#include "engine/ui/widgets/Slider.h"

#include <cmath>

#include "engine/ui/canvas/RectTransform.h"

namespace engine {
namespace {
// Setting an anchor marks the transform dirty, which redraws and relayouts; skip when equal.
void SetAnchorsIfChanged(RectTransform* rt, Vector2 min, Vector2 max) {
  if (rt && !(rt->anchorMin() == min && rt->anchorMax() == max)) rt->SetAnchors(min, max);
}
}  // namespace

float Slider::ClampValue(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const { return ClampValue(value_); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (std::fabs(maxValue - minValue) < 1e-6f) return 0;
  return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
  float old = value();
  value_ = ClampValue(v);
  UpdateVisuals();
  if (notify && value_ != old) onValueChanged.Invoke(value_);
}

Slider::Anchors Slider::FillAnchors() const {
  const int a = axis();
  const float t = normalizedValue();
  Anchors anchors{{0, 0}, {1, 1}};
  if (reversed()) anchors.min[a] = 1 - t;
  else anchors.max[a] = t;
  return anchors;
}

Slider::Anchors Slider::HandleAnchors() const {
  const int a = axis();
  const float t = normalizedValue();
  Anchors anchors{{0, 0}, {1, 1}};
  anchors.min[a] = anchors.max[a] = reversed() ? 1 - t : t;
  return anchors;
}

void Slider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.Get()) {
    const Anchors anchors = FillAnchors();
    SetAnchorsIfChanged(fill, anchors.min, anchors.max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    const Anchors anchors = HandleAnchors();
    SetAnchorsIfChanged(handle, anchors.min, anchors.max);
  }
}

double Slider::SecondsUntilDue() const {
  // Due while the fill or the handle is not where the value puts it (bounds changed from outside).
  const auto placed = [](const RectTransform* rt, const Anchors& anchors) {
    return !rt || (rt->anchorMin() == anchors.min && rt->anchorMax() == anchors.max);
  };
  if (!placed(fillRect.Get(), FillAnchors()) || !placed(handleRect.Get(), HandleAnchors())) return 0;
  return Selectable::SecondsUntilDue();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  // Bounds may have changed since the value was set.
  UpdateVisuals();
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Positions are read in the track the handle (or else the fill) moves in.
  RectTransform* track = nullptr;
  if (handleRect) track = handleRect->parentRect();
  if (!track && fillRect) track = fillRect->parentRect();
  if (!track) return;
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(track, eventData.position, &local)) return;
  Rect r = track->rect();
  int a = axis();
  if (r.size()[a] <= 0) return;
  float t = std::clamp(((local - offset_)[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  offset_ = {};
  RectTransform* handle = handleRect.Get();
  Vector2 local;
  if (handle && RectangleContainsScreenPoint(handle, eventData.position) &&
      ScreenPointToLocalPointInRectangle(handle, eventData.position, &local)) {
    // Grabbing the handle off-centre must not make it jump.
    offset_ = local - handle->rect().center();
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A slider follows the finger from the first pixel.
  eventData.useDragThreshold = false;
}

}  // namespace engine
