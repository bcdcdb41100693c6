// The Android bridge calls.
#include "services/AndroidNativeUtils.h"

#include "engine/core/Log.h"
#include "framework/Utilities/Utilities.h"
#include "sdk/android/AndroidBridge.h"

namespace Mosaic_board::Scripts::Utility {

int AndroidNativeUtils::GetAndroidOSVersion() {
  const int version = sdk::android::AndroidJavaClass("android/os/Build$VERSION").GetStaticInt("SDK_INT");
  engine::Log::Info(Tamsk::Utilities::Format("Android OS Version: {0}", {std::to_string(version)}));
  return version;
}

void AndroidNativeUtils::ShowErrorToast(const std::string& text) {
  const int shortDuration = sdk::android::AndroidJavaClass("android.widget.Toast").GetStaticInt("LENGTH_SHORT");
  sdk::android::Toast::MakeText(text, shortDuration).Show();
}

}  // namespace Mosaic_board::Scripts::Utility
