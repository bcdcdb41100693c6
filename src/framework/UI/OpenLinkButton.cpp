// The link button's click subscription.
#include "framework/UI/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/platform/Browser.h"

namespace Tamsk {

void OpenLinkButton::Start() {
  if (!click_.Listen(GetComponent<engine::Button>(), this, &OpenLinkButton::OpenLink)) {
    engine::Log::Warning("[OpenLinkButton] " + name() + " has no Button to listen to.");
  }
}

void OpenLinkButton::OnDestroy() { click_.Stop(); }

bool OpenLinkButton::OpenLink() const { return engine::Browser::OpenURL(url, "[OpenLinkButton]"); }

}  // namespace Tamsk
