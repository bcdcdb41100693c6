// The social SDK's activation.
#include "services/FacebookController.h"

#include "sdk/social/Social.h"

namespace Utility {

void FacebookController::Activate() {
  if (sdk::social::Social::IsInitialized()) {
    sdk::social::Social::ActivateApp();
  } else {
    sdk::social::Social::Init([] { sdk::social::Social::ActivateApp(); });
  }
}

}  // namespace Utility
