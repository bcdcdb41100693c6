// The link button's click subscription.
#include "framework/UI/OpenLinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/platform/Browser.h"

namespace Tamsk {

void OpenLinkButton::Start() {
  button_ = GetComponent<engine::Button>();
  if (!button_) {
    engine::Log::Warning("[OpenLinkButton] " + name() + " has no Button to listen to.");
    return;
  }
  engine::Ref<OpenLinkButton> self(this);
  clickToken_ = button_->onClick.AddListener([self] {
    if (OpenLinkButton* link = self.Get()) link->OpenLink();
  });
}

void OpenLinkButton::OnDestroy() {
  if (engine::Button* button = button_.Get()) button->onClick.RemoveListener(clickToken_);
}

bool OpenLinkButton::OpenLink() const { return engine::Browser::OpenURL(url, "[OpenLinkButton]"); }

}  // namespace Tamsk
