// What a component tells the layout about its size wishes. Layout groups, texts, images and
// layout elements implement it; a negative value means "no wish" (ignored by the layout).
#pragma once

namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Called bottom-up before the values are read: horizontal first, then vertical.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  // Among several elements on one object the highest priority wins per value.
  virtual int layoutPriority() const { return 0; }
};

// Something that sets the sizes of its children or of itself (groups, fitters), top-down.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
