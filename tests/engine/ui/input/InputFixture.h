// A test scene for pointer input: a 1080x1920 canvas (one canvas unit per pixel), boxes placed by
// their top-left corner in screen points, and a probe that records the pointer events it gets.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "support/EngineFixture.h"

namespace input_test {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// Records "<object>.<event>" for every pointer event it receives.
class Probe : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
  ENGINE_COMPONENT(Probe)
 public:
  explicit Probe(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
  Probe(const Probe&) = default;
  void OnPointerDown(PointerEventData&) override { Note("Down"); }
  void OnPointerUp(PointerEventData&) override { Note("Up"); }
  void OnPointerClick(PointerEventData&) override { Note("Click"); }
  void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
  void OnDrag(PointerEventData& e) override {
    Note("Drag");
    lastDrag = e.position;
  }
  void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
  Vector2 lastDrag;

 private:
  void Note(const char* what) {
    if (journal_) journal_->push_back(name() + "." + what);
  }
  std::vector<std::string>* journal_;
};

class InputTest : public testing_support::EngineTest {
 protected:
  InputTest() {
    engine::Canvas::SetScreenPixels(1080, 1920);
    events = &engine::EventSystem::Install(engine);
    canvas = engine::CreateCanvas("canvas");
  }
  // A box at screen rect (x, y, w, h) measured from the parent's top-left corner.
  static GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                         bool withImage = true) {
    GameObject* o = engine::CreateUIObject(name, parent);
    auto* rt = dynamic_cast<engine::RectTransform*>(o->transform());
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({x, -y});
    rt->SetSizeDelta({w, h});
    if (withImage) o->AddComponent<engine::Image>();
    return o;
  }
  static engine::RectTransform* Rt(GameObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }
  // Queues the events, then runs the frame that dispatches them.
  void Down(float x, float y) {
    events->PointerDown({x, y});
    Frames(1);
  }
  void Move(float x, float y) {
    events->PointerMove({x, y});
    Frames(1);
  }
  void Up(float x, float y) {
    events->PointerUp({x, y});
    Frames(1);
  }
  void Tap(float x, float y) {
    events->PointerDown({x, y});
    events->PointerUp({x, y});
    Frames(1);
  }
  std::string HitName(float x, float y) const {
    auto hit = events->Raycast({x, y});
    return hit.isValid() ? hit.gameObject->name() : "";
  }

  engine::EventSystem* events = nullptr;
  GameObject* canvas = nullptr;
  std::vector<std::string> journal;
};

}  // namespace input_test
