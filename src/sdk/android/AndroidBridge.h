// The platform bridge stand-in: the game runs as if on Android, with the API level a setting
// ("android_api_level" in the SDK settings, default 33) so the rating flow runs; toasts are
// recorded for tests and appended as JSON lines to "android.jsonl" in the data folder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Boxed.h"

namespace sdk::android {

// Whether the game runs on Android (the stand-in says it does).
bool IsAndroid();

// A Java class's static fields, by the class's path ("android/os/Build$VERSION").
class AndroidJavaClass {
 public:
  explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
  // "SDK_INT" of "android/os/Build$VERSION" and "LENGTH_SHORT"/"LENGTH_LONG" of
  // "android.widget.Toast"; any other field throws std::invalid_argument, as the bridge does.
  int GetStaticInt(const std::string& field) const;

 private:
  std::string className_;
};

class Toast {
 public:
  static Toast MakeText(const std::string& text, int duration);
  void Show() const;

  struct Shown {
    std::string text;
    int duration;
  };
  static const std::vector<Shown>& ShownForTests();
  static void ResetForTests();

 private:
  std::string text_;
  int duration_ = 0;
};

// The current activity. The stand-in has no Java side: a call is recorded (method and the
// arguments' text forms) and answers nothing.
class AndroidActivity {
 public:
  static engine::Boxed Call(const std::string& methodName, const engine::BoxedArray& args);

  struct Called {
    std::string method;
    std::vector<std::string> args;
  };
  static const std::vector<Called>& CallsForTests();
};

}  // namespace sdk::android
