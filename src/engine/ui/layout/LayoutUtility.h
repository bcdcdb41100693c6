// Reads the size wishes of an object from all its enabled layout elements (texts, images, groups,
// layout elements): per value the highest priority wins, and among equals the largest value.
#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
 public:
  using Property = float (ILayoutElement::*)() const;

  // Preferred values are never below the minimum; with no wish at all min and preferred are 0.
  static float GetMinWidth(const RectTransform* rect);
  static float GetPreferredWidth(const RectTransform* rect);
  static float GetFlexibleWidth(const RectTransform* rect);
  static float GetMinHeight(const RectTransform* rect);
  static float GetPreferredHeight(const RectTransform* rect);
  static float GetFlexibleHeight(const RectTransform* rect);
  // axis 0 = width, 1 = height.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);

  // Min, preferred and flexible size along an axis in one look at the object's components (what
  // GetMinSize, GetPreferredSize and GetFlexibleSize return), for layouts that need all three.
  struct Sizes {
    float min, preferred, flexible;
  };
  static Sizes GetSizes(const RectTransform* rect, int axis);

  // The winning value of one property, or defaultValue when no element states it (negative).
  // source, when given, receives the element that supplied it (null for the default).
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue,
                                 const ILayoutElement** source = nullptr);
};

}  // namespace engine
