// The platform bridge stand-in.
#include "engine/core/ProcessState.h"
#include "sdk/android/AndroidBridge.h"

#include <any>
#include <cstdint>
#include <stdexcept>

#include "engine/core/TypeName.h"

#include "sdk/common/JsonLinesFile.h"
#include "sdk/common/SdkSettings.h"

namespace sdk::android {
namespace {

// Answers static field reads from a short fixed list and turns toasts and activity calls into
// records. Each record goes two ways: into a list in the shared State, which the ForTests
// accessors return by reference, and into a JSON lines file. Activity arguments pass through
// TextOf first, so both places hold the same plain strings.
constexpr int kDefaultApiLevel = 33;

struct State {
  std::vector<Toast::Shown> toasts;
  std::vector<AndroidActivity::Called> calls;
  JsonLinesFile file{"android.jsonl"};
};

State& TheState() {
  static engine::ProcessLocal<State> state;
  return *state;
}

// What a Java method would be handed, as text for the record.
std::string TextOf(const engine::Boxed& value) {
  const std::any& raw = value.Raw();
  if (!raw.has_value()) return "null";
  // The pointer form of any_cast yields null unless the stored type matches exactly, with no
  // conversions. A type not tried here, such as an unsigned int, ends as its type name rather than
  // its value.
  if (const auto* v = std::any_cast<std::string>(&raw)) return *v;
  if (const auto* v = std::any_cast<bool>(&raw)) return *v ? "true" : "false";
  if (const auto* v = std::any_cast<int>(&raw)) return std::to_string(*v);
  if (const auto* v = std::any_cast<int64_t>(&raw)) return std::to_string(*v);
  // The JSON dump keeps the text short, 0.5 giving "0.5" where std::to_string would give
  // "0.500000".
  if (const auto* v = std::any_cast<float>(&raw)) return nlohmann::json(*v).dump();
  if (const auto* v = std::any_cast<double>(&raw)) return nlohmann::json(*v).dump();
  return engine::TypeName(raw.type());
}

}  // namespace

bool IsAndroid() { return true; }

int AndroidJavaClass::GetStaticInt(const std::string& field) const {
  // Names are compared exactly, so the slashes here and the dots of the toast class are not
  // interchangeable: "android.os.Build$VERSION" would reach the throw.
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
engine::Boxed AndroidActivity::Call(const std::string& methodName, const engine::BoxedArray& args) {
  Called called{methodName, {}};
  for (const engine::Boxed& arg : args) called.args.push_back(TextOf(arg));
  // Must come before the push_back, which moves the method and arguments out of called.
  TheState().file.Append({{"call", called.method}, {"args", called.args}});
  TheState().calls.push_back(std::move(called));
  return {};
}

const std::vector<AndroidActivity::Called>& AndroidActivity::CallsForTests() { return TheState().calls; }

// Replaces the whole shared State, so recorded activity calls are dropped along with the toasts.
void Toast::ResetForTests() { TheState() = State(); }

}  // namespace sdk::android
