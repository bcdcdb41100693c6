// The link button's click subscription.
#include "framework/UI/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/platform/Browser.h"

namespace Tamsk {

void OpenLinkButton::Start() {
  engine::Button* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning("[OpenLinkButton] " + name() + " has no Button to listen to.");
    return;
  }
  click_ = button->onClick.Subscribe(engine::WeakCall(this, &OpenLinkButton::OpenLink));
}

void OpenLinkButton::OnDestroy() { click_.Cancel(); }

bool OpenLinkButton::OpenLink() const { return engine::Browser::OpenURL(url, "[OpenLinkButton]"); }

}  // namespace Tamsk
