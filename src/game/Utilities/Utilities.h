// The game's static helpers; they behave exactly as the framework's, which they forward to. The
// canvas camera and SetAlpha are the framework's alone.
#pragma once

#include "framework/Utilities/Utilities.h"

namespace Vellum {

// Re-exports a chosen set of framework helpers under the game's own class, adding no logic.
// Inheritance is private, so a base name is reachable through this class only if it is listed in
// the public part below. Each using line brings in every overload of its name, and a name the base
// lacks fails to compile.
class Utilities : private Tamsk::Utilities {
 public:
  // No instance can be made, so callers write Utilities::Name and only static members are usable
  // from outside.
  Utilities() = delete;

  // Another name for the framework's type, not a new one: MapFunc<int, float> here and there are
  // interchangeable.
  template <class TOut, class TIn>
  using MapFunc = Tamsk::Utilities::MapFunc<TOut, TIn>;
  // Declared publicly because private inheritance would otherwise stop callers from naming the
  // base's FilterFunc through this class.
  template <class T>
  using FilterFunc = Tamsk::Utilities::FilterFunc<T>;

  using Tamsk::Utilities::CalculateMD5Hash;
  using Tamsk::Utilities::CallExternalAndroid;
  using Tamsk::Utilities::CharToLower;
  using Tamsk::Utilities::CompareLists;
  using Tamsk::Utilities::ConvertToJsonString;
  using Tamsk::Utilities::CreateTexture;
  using Tamsk::Utilities::DestroyAllChildren;
  using Tamsk::Utilities::EaseIn;
  using Tamsk::Utilities::EaseOut;
  using Tamsk::Utilities::Filter;
  using Tamsk::Utilities::FindFile;
  using Tamsk::Utilities::Format;
  using Tamsk::Utilities::GCD;
  using Tamsk::Utilities::GetCanvas;
  using Tamsk::Utilities::GetFilesRecursively;
  using Tamsk::Utilities::Map;
  using Tamsk::Utilities::MouseDown;
  using Tamsk::Utilities::MouseNone;
  using Tamsk::Utilities::MousePosition;
  using Tamsk::Utilities::MouseUp;
  using Tamsk::Utilities::ParseCSVFile;
  using Tamsk::Utilities::PrintList;
  using Tamsk::Utilities::SetLayer;
  using Tamsk::Utilities::SwapValue;
  using Tamsk::Utilities::SwitchToRectTransform;
  using Tamsk::Utilities::SystemTimeInMilliseconds;
  using Tamsk::Utilities::WorldHeight;
  using Tamsk::Utilities::WorldWidth;
  using Tamsk::Utilities::XScale;
  using Tamsk::Utilities::YScale;
};

}  // namespace Vellum
