// Android device helpers: the API level, and a short toast.
#pragma once

#include <string>

namespace Mosaic_board::Scripts::Utility {

class AndroidNativeUtils {
 public:
  AndroidNativeUtils() = delete;

  // "SDK_INT" of "android/os/Build$VERSION" through the bridge, logged.
  static int GetAndroidOSVersion();
  static void ShowErrorToast(const std::string& text);
};

}  // namespace Mosaic_board::Scripts::Utility
