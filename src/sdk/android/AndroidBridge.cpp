// The platform bridge stand-in.
#include "sdk/android/AndroidBridge.h"

#include <stdexcept>

#include "sdk/common/JsonLinesFile.h"
#include "sdk/common/SdkSettings.h"

namespace sdk::android {
namespace {

constexpr int kDefaultApiLevel = 33;

struct State {
  std::vector<Toast::Shown> toasts;
  JsonLinesFile file{"android.jsonl"};
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

bool IsAndroid() { return true; }

int AndroidJavaClass::GetStaticInt(const std::string& field) const {
  if (className_ == "android/os/Build$VERSION" && field == "SDK_INT")
    return SdkSettings::GetInt("android_api_level", kDefaultApiLevel);
  if (className_ == "android.widget.Toast" && field == "LENGTH_SHORT") return 0;
  if (className_ == "android.widget.Toast" && field == "LENGTH_LONG") return 1;
  throw std::invalid_argument("no static field " + field + " in " + className_);
}

Toast Toast::MakeText(const std::string& text, int duration) {
  Toast toast;
  toast.text_ = text;
  toast.duration_ = duration;
  return toast;
}

void Toast::Show() const {
  TheState().toasts.push_back({text_, duration_});
  TheState().file.Append({{"toast", text_}, {"duration", duration_}});
}

const std::vector<Toast::Shown>& Toast::ShownForTests() { return TheState().toasts; }
void Toast::ResetForTests() { TheState() = State(); }

}  // namespace sdk::android
