// Layout property lookup across the layout elements of one object.
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {
namespace {

// The value of one property among several elements: highest priority first, then the largest.
struct Pick {
  // Starts as the caller's default through aggregate initialisation, while priority starts at
  // INT_MIN. An element with any higher priority therefore replaces the default even with a
  // smaller value: a default of 5 gives way to a wish of 0.
  float value;
  int priority = INT_MIN;
  bool Offer(float v, int p) {
    // A negative value returns before priority is touched, so an element without a wish doesn't
    // shut out lower ones. Offers of 100 at priority 0, -1 at priority 5 and 40 at priority 1 end
    // at 40.
    if (p < priority || v < 0) return false;  // lower priority, or no wish
    // The comparison is strict, so on a full tie the element offered first stays the winner, which
    // decides what GetLayoutProperty reports as source.
    if (p > priority || v > value) {
      value = v;
      priority = p;
      return true;
    }
    return false;
  }
};

// The properties along each axis: 0 is width, 1 is height.
constexpr LayoutUtility::Property kMin[2] = {&ILayoutElement::minWidth, &ILayoutElement::minHeight};
constexpr LayoutUtility::Property kPreferred[2] = {&ILayoutElement::preferredWidth, &ILayoutElement::preferredHeight};
constexpr LayoutUtility::Property kFlexible[2] = {&ILayoutElement::flexibleWidth, &ILayoutElement::flexibleHeight};

// Calls f with each enabled layout element of rect's object.
template <class F>
void ForEachElement(const RectTransform* rect, F&& f) {
  // With no rect or object f is never called, so callers fall back to their starting values.
  if (!rect || !rect->gameObject()) return;
  const GameObject* object = rect->gameObject();
  for (const auto& component : object->Components()) {
    // The transform itself is never a layout element; skipping it halves the type checks.
    if (component.get() == object->transform() || !component->isActiveAndEnabled()) continue;
    if (const auto* element = dynamic_cast<const ILayoutElement*>(component.get())) f(*element);
  }
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
  if (source) *source = nullptr;
  Pick pick{defaultValue};
  ForEachElement(rect, [&](const ILayoutElement& element) {
    // Offer stands before the source test so that the pick advances even when the caller passed no
    // source. The pointer handed out refers to the component itself, which its object still owns.
    if (pick.Offer((element.*property)(), element.layoutPriority()) && source) *source = &element;
  });
  return pick.value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
  // Each value has its own pick, so the minimum may come from one element and the preferred size
  // from another.
  Pick min{0}, preferred{0}, flexible{0};
  ForEachElement(rect, [&](const ILayoutElement& element) {
    const int priority = element.layoutPriority();
    const bool width = axis == 0;
    min.Offer(width ? element.minWidth() : element.minHeight(), priority);
    preferred.Offer(width ? element.preferredWidth() : element.preferredHeight(), priority);
    flexible.Offer(width ? element.flexibleWidth() : element.flexibleHeight(), priority);
  });
  // The minimum is applied only after all elements were seen, since the two winners are
  // independent: a minimum of 80 and a preferred size of 50 give 80 for both.
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
float LayoutUtility::GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

// The axis indexes a two-entry table directly, so it must be 0 or 1.
float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) { return GetLayoutProperty(rect, kMin[axis], 0); }
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  // This walks the components twice, once per property; GetSizes gets the same result in one walk.
  return std::max(GetMinSize(rect, axis), GetLayoutProperty(rect, kPreferred[axis], 0));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, kFlexible[axis], 0);
}

}  // namespace engine
