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
  float value;
  int priority = INT_MIN;
  bool Offer(float v, int p) {
    if (p < priority || v < 0) return false;  // lower priority, or no wish
    if (p > priority || v > value) {
      value = v;
      priority = p;
      return true;
    }
    return false;
  }
};

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                       const ILayoutElement** source) {
  if (source) *source = nullptr;
  if (!rect || !rect->gameObject()) return defaultValue;
  Pick pick{defaultValue};
  const GameObject* object = rect->gameObject();
  for (const auto& component : object->Components()) {
    // The transform itself is never a layout element; skipping it halves the type checks.
    if (component.get() == object->transform() || !component->isActiveAndEnabled()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
    if (element && pick.Offer((element->*property)(), element->layoutPriority()) && source) *source = element;
  }
  return pick.value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
  Pick min{0}, preferred{0}, flexible{0};
  if (rect && rect->gameObject()) {
    const GameObject* object = rect->gameObject();
    for (const auto& component : object->Components()) {
      if (component.get() == object->transform() || !component->isActiveAndEnabled()) continue;
      const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
      if (!element) continue;
      int priority = element->layoutPriority();
      if (axis == 0) {
        min.Offer(element->minWidth(), priority);
        preferred.Offer(element->preferredWidth(), priority);
        flexible.Offer(element->flexibleWidth(), priority);
      } else {
        min.Offer(element->minHeight(), priority);
        preferred.Offer(element->preferredHeight(), priority);
        flexible.Offer(element->flexibleHeight(), priority);
      }
    }
  }
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
  return GetLayoutProperty(rect, &ILayoutElement::minWidth, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
  return std::max(GetLayoutProperty(rect, &ILayoutElement::minWidth, 0),
                  GetLayoutProperty(rect, &ILayoutElement::preferredWidth, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
  return GetLayoutProperty(rect, &ILayoutElement::flexibleWidth, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
  return GetLayoutProperty(rect, &ILayoutElement::minHeight, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
  return std::max(GetLayoutProperty(rect, &ILayoutElement::minHeight, 0),
                  GetLayoutProperty(rect, &ILayoutElement::preferredHeight, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
  return GetLayoutProperty(rect, &ILayoutElement::flexibleHeight, 0);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace engine
