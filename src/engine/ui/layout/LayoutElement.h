// Size wishes set by hand on an object (they outrank texts and images by default), or the
// request that the parent group leaves the object alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutIgnorer.h"

namespace engine {

class RectTransform;

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  ENGINE_COMPONENT(LayoutElement)
 public:
  LayoutElement() = default;
  LayoutElement(const LayoutElement&) = default;

  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }

  // Negative: no wish (the default).
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float v) { Set(minWidth_, v); }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float v) { Set(minHeight_, v); }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int priority) { Set(layoutPriority_, priority); }

  RectTransform* rectTransform() const;
  // Asks the layout this object belongs to for a new pass.
  void SetDirty();

  void OnTransformParentChanged() override { SetDirty(); }

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override;

 private:
  template <class T>
  void Set(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
  int layoutPriority_ = 1;
};

}  // namespace engine
