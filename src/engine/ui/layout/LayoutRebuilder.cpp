// The two layout walks, and finding the root a deferred rebuild starts from.
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutGroup.h"
#include "engine/ui/layout/ILayoutSelfController.h"

namespace engine {
namespace {

template <class I>
bool HasEnabled(const GameObject* object) {
  for (const auto& component : object->Components()) {
    Component* c = component.get();
    if (c != object->transform() && c->isActiveAndEnabled() && dynamic_cast<I*>(c)) return true;
  }
  return false;
}

RectTransform* AsRect(GameObject* object) { return AsRectTransform(object->transform()); }

// Type checks dominate a rebuild, so each component is looked at once per walk and what it is
// kept in a small buffer; an object with more layout components than that is rescanned.
constexpr int kBuffered = 8;

void CalculateOn(ILayoutElement* element, int axis) {
  if (axis == 0) element->CalculateLayoutInputHorizontal();
  else element->CalculateLayoutInputVertical();
}

void ControlOn(ILayoutController* controller, int axis) {
  if (axis == 0) controller->SetLayoutHorizontal();
  else controller->SetLayoutVertical();
}

// Children first, so a group sees its children's totals. An object with neither a layout element
// nor a group ends the walk: nothing below it feeds this layout. (The transform itself is never
// a layout component.)
void Calculate(RectTransform* rect, int axis) {
  GameObject* object = rect->gameObject();
  ILayoutElement* elements[kBuffered];
  int count = 0;
  bool overflow = false, group = false;
  for (const auto& component : object->Components()) {
    Component* c = component.get();
    if (c == object->transform() || !c->isActiveAndEnabled()) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c)) {
      if (count < kBuffered) elements[count++] = element;
      else overflow = true;
    } else if (count == 0 && !group && dynamic_cast<ILayoutGroup*>(c)) {
      group = true;
    }
  }
  if (count == 0 && !group) return;
  for (size_t i = 0; i < object->ChildCount(); ++i) {
    GameObject* child = object->Child(i);
    if (!child->activeInHierarchy()) continue;
    if (RectTransform* childRect = AsRect(child)) Calculate(childRect, axis);
  }
  if (!overflow) {
    for (int i = 0; i < count; ++i) CalculateOn(elements[i], axis);
    return;
  }
  for (const auto& component : object->Components()) {
    Component* c = component.get();
    if (c == object->transform() || !c->isActiveAndEnabled()) continue;
    if (auto* element = dynamic_cast<ILayoutElement*>(c)) CalculateOn(element, axis);
  }
}

// Parents first, so a child is laid out inside its final rect: fitters size the rect that the
// groups then fill. An object without a controller ends the walk (a group further down is a
// layout root of its own).
void Control(RectTransform* rect, int axis) {
  GameObject* object = rect->gameObject();
  ILayoutController* fitters[kBuffered];
  ILayoutController* others[kBuffered];
  int fitterCount = 0, otherCount = 0;
  bool overflow = false;
  for (const auto& component : object->Components()) {
    Component* c = component.get();
    if (c == object->transform() || !c->isActiveAndEnabled()) continue;
    auto* controller = dynamic_cast<ILayoutController*>(c);
    if (!controller) continue;
    if (dynamic_cast<ILayoutSelfController*>(controller)) {
      if (fitterCount < kBuffered) fitters[fitterCount++] = controller;
      else overflow = true;
    } else {
      if (otherCount < kBuffered) others[otherCount++] = controller;
      else overflow = true;
    }
  }
  if (fitterCount + otherCount == 0) return;
  if (!overflow) {
    for (int i = 0; i < fitterCount; ++i) ControlOn(fitters[i], axis);
    for (int i = 0; i < otherCount; ++i) ControlOn(others[i], axis);
  } else {
    for (bool selfPass : {true, false}) {
      for (const auto& component : object->Components()) {
        Component* c = component.get();
        if (c == object->transform() || !c->isActiveAndEnabled()) continue;
        auto* controller = dynamic_cast<ILayoutController*>(c);
        if (controller && (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) == selfPass) {
          ControlOn(controller, axis);
        }
      }
    }
  }
  for (size_t i = 0; i < object->ChildCount(); ++i) {
    GameObject* child = object->Child(i);
    if (!child->activeInHierarchy()) continue;
    if (RectTransform* childRect = AsRect(child)) Control(childRect, axis);
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot || !layoutRoot->gameObject() || !layoutRoot->gameObject()->activeInHierarchy()) return;
  Calculate(layoutRoot, 0);
  Control(layoutRoot, 0);
  Calculate(layoutRoot, 1);
  Control(layoutRoot, 1);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->gameObject() || !Engine::HasCurrent()) return;
  RectTransform* root = rect;
  for (;;) {
    RectTransform* parent = root->parentRect();
    if (!parent || !HasEnabled<ILayoutGroup>(parent->gameObject())) break;
    root = parent;
  }
  if (root == rect && !HasEnabled<ILayoutController>(rect->gameObject())) return;
  UiSystem::Install(Engine::Current()).AddPendingRebuild(root, &ForceRebuildLayoutImmediate);
}

}  // namespace engine
