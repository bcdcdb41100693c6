// Title updates of the demo screen.
#include "app/DemoController.h"

#include "engine/ui/TextGraphic.h"

namespace app {

void DemoController::OnDemoButtonClicked() {
  ++clicks;
  if (title) title->text = "Clicked " + std::to_string(clicks) + (clicks == 1 ? " time" : " times");
}

void DemoController::OnRowClicked(int row) {
  if (title) title->text = "Row " + std::to_string(row);
}

}  // namespace app
