// A scroll view for the list tests: a 400x400 viewport at the screen's top-left whose content
// stacks its rows top to bottom at their own heights and grows to fit them, and a 400x100 row
// template kept under an inactive parent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/input/InputFixture.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace list_test {

using engine::GameObject;
using engine::RectTransform;

class ListTest : public input_test::InputTest {
 protected:
  ListTest() {
    GameObject* view = Box("list", canvas, 0, 0, 400, 400, false);
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    GameObject* contentObject = engine::CreateUIObject("content", view);
    content = Rt(contentObject);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = contentObject->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    contentObject->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content.Reset(content);

    templates = Box("templates", canvas, 0, 0, 10, 10, false);
    templates->SetActive(false);
  }

  // The row template: a tappable 400x100 box.
  GameObject* RowTemplate() {
    GameObject* row = Box("row", templates, 0, 0, 400, 100);
    row->AddComponent<engine::Button>();
    return row;
  }
  static std::shared_ptr<std::vector<std::string>> Words(int count, const std::string& prefix = "w") {
    auto words = std::make_shared<std::vector<std::string>>();
    for (int i = 0; i < count; ++i) words->push_back(prefix + std::to_string(i));
    return words;
  }
  // Scrolls the content to s (0 at the top) and runs the frame in which the view reports it.
  void ScrollTo(float s) {
    content->SetAnchoredPosition({0, s});
    Frames(1);
  }
  float Scroll() const { return content->anchoredPosition().y; }

  engine::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  GameObject* templates = nullptr;
};

}  // namespace list_test
