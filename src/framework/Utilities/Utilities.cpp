// The framework's static helpers.
#include "framework/Utilities/Utilities.h"

#include <SDL2/SDL.h>
#include <fnmatch.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/WallClock.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/input/Input.h"
#include "framework/Utilities/JsonWriter.h"
#include "sdk/android/AndroidBridge.h"

namespace Tamsk {
namespace {

// The pivot's offset inside the rectangle, measured from the rectangle's own origin.
engine::Vector2 PivotDerivedOffset(const engine::RectTransform* rect) {
  engine::Rect r = rect->rect();
  engine::Vector2 pivot = rect->pivot();
  // For example, a width of 100, a pivot of 0.5 and an xMin of 10 give an x offset of 60.
  return {r.width * pivot.x + r.xMin(), r.height * pivot.y + r.yMin()};
}

}  // namespace

// The search starts at the transform itself and climbs, so the nearest canvas wins; null when
// there is none up to the root.
engine::Canvas* Utilities::GetCanvas(const engine::Transform* transform) {
  for (const engine::Transform* t = transform; t != nullptr; t = t->parent()) {
    if (auto* canvas = t->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

// Goes through screen space: the source's position plus its pivot offset becomes a screen point,
// which is turned into the target's local space and corrected by the target's own pivot offset.
// Either rectangle being null gives a default vector.
engine::Vector2 Utilities::SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to) {
  if (from == nullptr || to == nullptr) return {};
  engine::Vector2 screen = engine::WorldToScreen(from->position()) + PivotDerivedOffset(from);
  engine::Vector2 local;
  engine::ScreenPointToLocalPointInRectangle(to, screen, &local);
  return local - PivotDerivedOffset(to);
}

// Microseconds kept: the count-up animations compute with fractions of a millisecond.
double Utilities::SystemTimeInMilliseconds() { return static_cast<double>(engine::WallClock::NowUtcMicros()) / 1000.0; }

std::string Utilities::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
  // The namespace must be spelled out: an unqualified name would find this method itself and
  // recurse.
  return Tamsk::ConvertToJsonString(data, addQuoteEscapes);
}

}  // namespace Tamsk

namespace Tamsk {

// Replaces {n} with args[n]: "{0} of {1}" with "3" and "10" gives "3 of 10". A brace group that is
// not a valid index, such as {2} with two arguments, is copied as it stands. Inserted text is not
// scanned again, so braces inside an argument stay.
std::string Utilities::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      const size_t close = format.find('}', i + 1);
      size_t index = 0;
      // The length limit leaves room for at most nine characters between the braces.
      if (close != std::string_view::npos && close - i <= 10 &&
          engine::Text::ParseNumber(format.substr(i + 1, close - i - 1), index) && index < args.size()) {
        out += args[index];
        i = close + 1;
        continue;
      }
    }
    out += format[i++];
  }
  return out;
}

}  // namespace Tamsk

namespace Tamsk {

engine::Canvas* Utilities::GetCanvasCamera(const engine::Transform* /*canvasChild*/) { return nullptr; }

void Utilities::SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

float Utilities::WorldWidth() { return engine::Canvas::ScreenSize().x; }
float Utilities::WorldHeight() { return engine::Canvas::ScreenSize().y; }
// The ratio to a width of 1080 pixels: a screen 540 pixels wide gives 0.5.
float Utilities::XScale() { return engine::Canvas::ScreenPixels().x / 1080.0f; }
float Utilities::YScale() { return engine::Canvas::ScreenPixels().y / 1920.0f; }

// With no press the answer is (0, 0), which looks the same as a press at that point; MouseNone
// tells them apart.
engine::Vector2 Utilities::MousePosition() {
  return engine::Input::PointerPressed() ? engine::Input::PointerPosition() : engine::Vector2{0, 0};
}
bool Utilities::MouseDown() { return engine::Input::PointerWentDown(); }
bool Utilities::MouseUp() { return engine::Input::PointerWentUp(); }
bool Utilities::MouseNone() { return !engine::Input::PointerPressed(); }

// Only A to Z change; bytes of multi-byte characters pass through untouched.
char Utilities::CharToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// GCD(12, 18) is 6, while GCD(0, 5) is 1, where std::gcd alone would answer 5. The result is thus
// at least 1 and can be divided by.
int Utilities::GCD(int a, int b) {
  // Counting down from min(a, b) finds the greatest common divisor when both are positive, and
  // nothing when either is below 1; Euclid gives the same without the count.
  if (a < 1 || b < 1) return 1;
  return std::gcd(a, b);
}

void Utilities::CallExternalAndroid(const std::string& methodname, const engine::BoxedArray& args) {
  CallActivity(methodname, args);
}

engine::Boxed Utilities::CallActivity(const std::string& methodname, const engine::BoxedArray& args) {
  return sdk::android::AndroidActivity::Call(methodname, args);
}

// The layer is a canvas sorting order. An object without a canvas is passed over, but its children
// are still visited when applyToChildren is set.
void Utilities::SetLayer(engine::GameObject* object, int layer, bool applyToChildren) {
  if (!object) return;
  if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->sortingOrder = layer;
  if (!applyToChildren) return;
  for (size_t i = 0; i < object->ChildCount(); ++i) SetLayer(object->Child(i), layer, true);
}

// Splits on line feeds and the delimiter only: quotes have no special meaning and a carriage
// return stays in the last field. Rows may differ in length.
std::vector<std::vector<std::string>> Utilities::ParseCSVFile(std::string_view fileContents, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  for (size_t lineStart = 0;;) {
    const size_t lineEnd = std::min(fileContents.find('\n', lineStart), fileContents.size());
    std::string_view line = fileContents.substr(lineStart, lineEnd - lineStart);
    std::vector<std::string>& fields = rows.emplace_back();
    for (size_t fieldStart = 0;;) {
      const size_t fieldEnd = std::min(line.find(delimiter, fieldStart), line.size());
      fields.emplace_back(line.substr(fieldStart, fieldEnd - fieldStart));
      // The end is tested before stepping past the delimiter, so "a," yields "a" and an empty
      // field.
      if (fieldEnd == line.size()) break;
      fieldStart = fieldEnd + 1;
    }
    // Likewise a final line feed adds a last row with one empty field, and empty contents give
    // just such a row.
    if (lineEnd == fileContents.size()) break;
    lineStart = lineEnd + 1;
  }
  return rows;
}

void Utilities::DestroyAllChildren(engine::Transform* parent) {
  if (!parent || !parent->gameObject()) return;
  engine::GameObject* object = parent->gameObject();
  // Counting down keeps the remaining indices valid even if a child leaves the list as it is
  // destroyed.
  for (size_t i = object->ChildCount(); i-- > 0;) engine::Destroy(object->Child(i));
}

namespace {

namespace fs = std::filesystem;

// A folder's entries in name order; a folder that cannot be read has none.
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code ec;
  // The error_code forms keep the file system from throwing; an error midway ends the loop with
  // the entries read so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(*it);
  // Directory iteration has no fixed order, so sorting makes the search results repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  return entries;
}

bool IsFolder(const fs::directory_entry& entry) {
  std::error_code ec;
  // Links to folders are left out, so a link pointing back up the tree cannot make the searches
  // endless.
  return entry.is_directory(ec) && !entry.is_symlink(ec);
}

bool IsFile(const fs::directory_entry& entry) {
  std::error_code ec;
  return entry.is_regular_file(ec);
}

}  // namespace

// Compares names without their last extension: "data" matches "data.json", and "data.tar.gz" is
// found as "data.tar". Files directly in a folder come before those in its subfolders, which are
// then searched depth first in name order.
std::optional<std::string> Utilities::FindFile(const std::string& fileName, const std::string& directory) {
  const std::vector<fs::directory_entry> entries = Entries(directory);
  for (const fs::directory_entry& entry : entries) {
    if (IsFile(entry) && entry.path().stem() == fileName) return entry.path().string();
  }
  for (const fs::directory_entry& entry : entries) {
    if (!IsFolder(entry)) continue;
    if (std::optional<std::string> found = FindFile(fileName, entry.path().string())) return found;
  }
  return std::nullopt;
}

// Works through a queue, so files of nearer folders are listed before those of deeper ones. The
// pattern is a shell wildcard such as "*.json", matched against the file name alone and not the
// path.
std::vector<std::string> Utilities::GetFilesRecursively(const std::string& path, const std::string& searchPatter) {
  std::vector<std::string> files;
  std::deque<fs::path> folders{path};
  while (!folders.empty()) {
    const fs::path folder = folders.front();
    folders.pop_front();
    for (const fs::directory_entry& entry : Entries(folder)) {
      if (IsFolder(entry)) {
        folders.push_back(entry.path());
      } else if (IsFile(entry) && fnmatch(searchPatter.c_str(), entry.path().filename().c_str(), 0) == 0) {
        files.push_back(entry.path().string());
      }
    }
  }
  return files;
}

namespace {

// libcrypto's digest, loaded with the first hash: the game seldom needs one, and the library is a
// good part of a window's memory. Null when it cannot be loaded.
struct CryptoDigest {
  // Must stay the first member: the two functions below are looked up in it as they are
  // initialised.
  engine::SharedLibrary library{"libcrypto.so.3", "libcrypto"};
  using Digest = int(const void*, size_t, unsigned char*, unsigned int*, const EVP_MD*, ENGINE*);
  engine::SharedLibrary::Function<Digest> digest{library, "EVP_Digest"};
  engine::SharedLibrary::Function<const EVP_MD*()> md5{library, "EVP_md5"};
};

const CryptoDigest* LoadedCrypto() {
  // The load is tried once per process; a failure is remembered as null and not tried again.
  static const CryptoDigest* loaded = []() -> const CryptoDigest* {
    static CryptoDigest crypto;
    return crypto.library.Usable() ? &crypto : nullptr;
  }();
  return loaded;
}

}  // namespace

// Gives 32 lower-case hex digits, or an empty string when the library is missing or the digest
// fails. The text is reduced to ASCII first, one '?' for each non-ASCII character: the two bytes
// of "é", C3 A9, become a single '?'.
std::string Utilities::CalculateMD5Hash(std::string_view input) {
  const CryptoDigest* crypto = LoadedCrypto();
  if (!crypto) return {};
  std::string ascii;
  ascii.reserve(input.size());
  for (unsigned char c : input) {
    if (c < 0x80) ascii += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80) ascii += '?';  // a character's lead byte; its other bytes are dropped
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (crypto->digest(ascii.data(), ascii.size(), digest, &length, crypto->md5(), nullptr) != 1) return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first, so the byte 0x3F is written "3f" and small bytes keep their leading zero.
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 0xF];
  }
  return hex;
}

std::shared_ptr<engine::Texture> Utilities::CreateTexture(int width, int height, const engine::Color& color) {
  if (width < 1 || height < 1) return nullptr;
  SDL_Surface* surface = engine::Texture::NewSurface(width, height);
  if (!surface) return nullptr;
  // Clamping comes before the cast because 1.2 would scale to 306, which does not fit a byte.
  // Rounding makes 0.5 into 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // A null rectangle fills the whole surface, and the fill writes the alpha as given without
  // blending.
  SDL_FillRect(surface, nullptr,
               SDL_MapRGBA(surface->format, channel(color.r), channel(color.g), channel(color.b), channel(color.a)));
  return std::make_shared<engine::Texture>(surface);
}

}  // namespace Tamsk
