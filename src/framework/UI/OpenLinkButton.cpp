// The link button's click subscription.
#include "framework/UI/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/platform/Browser.h"
#include "framework/UI/OwnButton.h"

namespace Tamsk {

void OpenLinkButton::Start() {
  click_ = OwnButton::Subscribe(this, &OpenLinkButton::OpenLink,
                                "[OpenLinkButton] " + name() + " has no Button to listen to.");
}

// click_ is still empty here when Start found no button.
void OpenLinkButton::OnDestroy() { click_.Cancel(); }

// Reads url at the click, not in Start, so a value set later is the one that opens.
bool OpenLinkButton::OpenLink() const { return engine::Browser::OpenURL(url, "[OpenLinkButton]"); }

}  // namespace Tamsk
