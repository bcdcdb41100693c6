// A dialog over the current screen: opens with a payload of boxed values and a fade or a zoom,
// and on closing hands its close handler a cancelled flag and result values.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Boxed.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class Popup : public UIMonoBehaviour {
  ENGINE_COMPONENT(Popup)

 public:
  enum class AnimType { Fade = 0, Zoom = 1 };
  using PopupClosed = std::function<void(bool cancelled, const engine::BoxedArray& outData)>;

  Popup() = default;

  bool canAndroidBackClosePopup = false;
  float animDuration = 0;
  AnimType animType = AnimType::Fade;
  engine::AnimationCurve animCurve;            // the zoom's scale curve
  engine::Ref<engine::RectTransform> animContainer;  // the child the zoom scales

  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
  bool IsShowing() const { return isShowing; }

  virtual void Initialize() {}
  void Show() { Show({}, nullptr); }
  // The handler replaces the previous one, also when the popup is already open.
  void Show(const engine::BoxedArray& inData, PopupClosed popupClosed);
  virtual void OnShowing(const engine::BoxedArray& /*inData*/) {}
  void Hide(bool cancelled) { Hide(cancelled, {}); }
  void Hide(bool cancelled, const engine::BoxedArray& outData);
  void HideWithAction(const std::string& action) { Hide(false, {engine::Boxed(action)}); }
  virtual void OnHiding();

 protected:
  // Payload item index as T: a missing item or one of another type gives fallback and one error
  // line naming this popup, never a crash.
  template <class T>
  T ReadValue(const engine::BoxedArray& inData, size_t index, const T& fallback) const {
    return engine::BoxedAt<T>(inData, index, fallback, "[PopupController] " + name());
  }

 private:
  void ShowAnimation();
  void HideAnimation();

  // Whether it is open and its handler belong to the instance.
  engine::Transient<bool> isShowing;
  engine::Transient<PopupClosed> callback;
};

}  // namespace Tamsk
