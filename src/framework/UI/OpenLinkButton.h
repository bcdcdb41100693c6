// Opens a web page when the button on the same object is clicked. The address is scene data; only
// an https address on a plain host name opens (engine::Browser), anything else logs an error.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/widgets/Button.h"

namespace Tamsk {

class OpenLinkButton : public engine::Component {
  ENGINE_COMPONENT(OpenLinkButton)

 public:
  OpenLinkButton() = default;

  std::string url;

  // What a click does; true when the page was handed to the browser (or recorded).
  bool OpenLink() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // The copy listens to its own button once it starts.
  engine::Subscription click_;
};

}  // namespace Tamsk
