// The framework's static helpers: nearest canvas, rectangle-to-rectangle conversion, the
// millisecond clock, value swapping, cubic easing and the save-document writer, plus small list,
// text, file and input helpers.
#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/Math2D.h"
#include "framework/Utilities/SaveValue.h"

namespace engine {
class Canvas;
class GameObject;
class Graphic;
class RectTransform;
class Texture;
class Transform;
}  // namespace engine

namespace Tamsk {

class Utilities {
 public:
  Utilities() = delete;

  // The canvas on transform itself or on the nearest parent that has one; null when none does.
  static engine::Canvas* GetCanvas(const engine::Transform* transform);

  // The point of from's pivot in to's local coordinates, relative to to's pivot.
  static engine::Vector2 SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to);

  // Milliseconds from 1970-01-01 00:00 UTC to now, on the injectable wall clock.
  static double SystemTimeInMilliseconds();

  template <class T>
  static void SwapValue(T& value1, T& value2) {
    using std::swap;
    swap(value1, value2);
  }

  static float EaseIn(float t) { return t * t * t; }
  static float EaseOut(float t) {
    float q = 1.0f - t;
    return 1.0f - q * q * q;
  }

  static std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);

  // The format with each "{N}" replaced by args[N]; anything else, a stray brace or a number
  // without an argument among them, stays as it is. Table texts ("Play level {0}") are filled here.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  template <class TOut, class TIn>
  using MapFunc = std::function<TOut(const TIn&)>;
  template <class T>
  using FilterFunc = std::function<bool(const T&)>;

  // The camera that draws the canvas above canvasChild. Every canvas here is a screen overlay
  // drawn without a camera, so the answer is always null.
  static engine::Canvas* GetCanvasCamera(const engine::Transform* canvasChild);
  // Keeps red, green and blue.
  static void SetAlpha(engine::Graphic* graphic, float alpha);

  // The engine draws no camera: the world is the canvas, measured in canvas units.
  static float WorldWidth();
  static float WorldHeight();
  // Display pixels against the 1080x1920 reference.
  static float XScale();
  static float YScale();

  // The engine has one pointer, which stands in for the first touch.
  static engine::Vector2 MousePosition();  // (0, 0) while nothing is pressed
  static bool MouseDown();
  static bool MouseUp();
  static bool MouseNone();

  // Only 'A' to 'Z' change.
  static char CharToLower(char c);
  // The largest n from min(a, b) down to 2 dividing both, else 1 (so 1 for 0 and 5).
  static int GCD(int a, int b);

  // Calls the method on the current Android activity.
  static void CallExternalAndroid(const std::string& methodname, const engine::BoxedArray& args);
  // The method's result as T; a default T when it gives none or something else.
  template <class T>
  static T CallExternalAndroid(const std::string& methodname, const engine::BoxedArray& args) {
    engine::Boxed result = CallActivity(methodname, args);
    const T* value = std::any_cast<T>(&result.Raw());
    return value ? *value : T{};
  }

  // Render layers map onto canvas sorting order, the one draw-order setting the engine has:
  // objects without a canvas have nothing to set.
  static void SetLayer(engine::GameObject* object, int layer, bool applyToChildren);

  // Lines at every line feed, fields at every delimiter; no quoting, carriage returns kept.
  static std::vector<std::vector<std::string>> ParseCSVFile(std::string_view fileContents, char delimiter);

  // Every child of parent, last child first.
  static void DestroyAllChildren(engine::Transform* parent);

  // The first file directly in directory whose name without extension is fileName, else the
  // first found below it, subfolders in name order, depth first. Folder links are not followed,
  // so a link back up cannot loop the search. Unreadable folders are skipped.
  static std::optional<std::string> FindFile(const std::string& fileName, const std::string& directory);
  // Files matching the shell pattern ("*.json") in path and every folder below it, folder by
  // folder, breadth first, names in order within a folder; empty when path does not exist.
  static std::vector<std::string> GetFilesRecursively(const std::string& path, const std::string& searchPatter);

  // The MD5 digest of the text's ASCII form (each non-ASCII character as '?'), in 32 lower-case
  // hexadecimal digits; empty when libcrypto cannot be loaded.
  static std::string CalculateMD5Hash(std::string_view input);

  // A width x height picture filled with color; null for a size below 1. RGBA, the engine's one
  // pixel format; every picture here is drawn with the renderer's own filtering.
  static std::shared_ptr<engine::Texture> CreateTexture(int width, int height, const engine::Color& color);

  // Equal as multisets. Matched elements are taken out of both lists, from list1's end.
  template <class T>
  static bool CompareLists(std::vector<T>& list1, std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    while (!list1.empty()) {
      auto partner = std::find(list2.begin(), list2.end(), list1.back());
      if (partner == list2.end()) return false;
      list2.erase(partner);
      list1.pop_back();
    }
    return true;
  }
  // Removes every element for which func answers true.
  template <class T>
  static void Filter(std::vector<T>& list, const FilterFunc<T>& func) {
    for (size_t i = list.size(); i-- > 0;) {
      if (func(list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  template <class TOut, class TIn>
  static std::vector<TOut> Map(const std::vector<TIn>& list, const MapFunc<TOut, TIn>& func) {
    std::vector<TOut> out;
    out.reserve(list.size());
    for (const TIn& item : list) out.push_back(func(item));
    return out;
  }
  // Logs the elements' text forms joined by ", ".
  template <class T>
  static void PrintList(const std::vector<T>& list) {
    std::string line;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) line += ", ";
      line += TextOf(list[i]);
    }
    engine::Log::Info(line);
  }

 private:
  static engine::Boxed CallActivity(const std::string& methodname, const engine::BoxedArray& args);
  template <class T>
  static std::string TextOf(const T& item) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(item));
    } else {
      return std::to_string(item);
    }
  }
};

}  // namespace Tamsk
