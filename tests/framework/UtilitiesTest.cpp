// The framework's helpers: nearest canvas, rectangle conversion, easing, swapping and the clock,
// and the small list, text, file, picture and input helpers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/WallClock.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TempFolder.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Texture.h"
#include "engine/ui/input/Input.h"
#include "framework/Utilities/Utilities.h"
#include "sdk/android/AndroidBridge.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tamsk::Utilities;

using UtilitiesTest = testing_support::EngineTest;

// Exercises Tamsk::Utilities in two ways. Pure calculations run on literal tables, while helpers
// that touch UI objects, input, logs, files or the Android bridge run under the engine fixture.
// Several helpers read state behind static setters: the wall clock, the screen size, the pointer
// and the data folder. A test that changes one of these sets it again before it ends, so later
// tests do not inherit it. Rect casts without a check, so pass it only objects made by
// CreateUIObject or CreateCanvas.
RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

TEST_F(UtilitiesTest, GetCanvasIsTheNearestCanvasFromTheElementItselfUp) {
  GameObject* canvasObject = engine::CreateCanvas("canvas");
  GameObject* panel = engine::CreateUIObject("panel", canvasObject);
  GameObject* inner = engine::CreateUIObject("inner", panel);
  auto* nested = inner->AddComponent<engine::Canvas>();
  GameObject* leaf = engine::CreateUIObject("leaf", inner);
  GameObject* loose = engine::CreateUIObject("loose");

  auto* root = canvasObject->GetComponent<engine::Canvas>();
  EXPECT_EQ(Utilities::GetCanvas(canvasObject->transform()), root);
  EXPECT_EQ(Utilities::GetCanvas(panel->transform()), root);
  // The search starts at the element itself: inner carries its own Canvas, so it answers nested
  // although root lies further up. With no canvas anywhere above, as for loose, the result is
  // null.
  EXPECT_EQ(Utilities::GetCanvas(inner->transform()), nested);
  EXPECT_EQ(Utilities::GetCanvas(leaf->transform()), nested);
  EXPECT_EQ(Utilities::GetCanvas(loose->transform()), nullptr);
}

TEST_F(UtilitiesTest, SwitchToRectTransformGivesFromsPivotInTosSpace) {
  GameObject* root = engine::CreateUIObject("root");
  // A pivot at (0, 0) puts the root's local origin in its lower left corner, the same corner the
  // children are anchored to.
  Rect(root)->SetPivot({0, 0});
  Rect(root)->SetSizeDelta({1000, 1000});
  auto place = [&](const char* name, Vector2 pivot, Vector2 at, Vector2 scale) {
    RectTransform* r = Rect(engine::CreateUIObject(name, root));
    // With both anchors on one point, sizeDelta is the plain size and the anchored position is the
    // distance of the pivot from the root's corner.
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot(pivot);
    r->SetAnchoredPosition(at);
    r->SetSizeDelta({50, 40});
    r->SetLocalScale(scale);
    return r;
  };
  // The scale of 2 makes one unit inside this rectangle cover two of the root's, so distances
  // measured in its space come out halved.
  RectTransform* to = place("to", {0, 0}, {100, 200}, {2, 2});
  RectTransform* from = place("from", {0.5f, 0.5f}, {300, 400}, {1, 1});
  RectTransform* corner = place("corner", {1, 1}, {100, 200}, {1, 1});

  Vector2 p = Utilities::SwitchToRectTransform(from, to);
  EXPECT_NEAR(p.x, 100, 1e-3);  // (300 - 100) / 2
  EXPECT_NEAR(p.y, 100, 1e-3);
  // The result is measured from the target's pivot, not its corner. From the corner, this centred
  // 50 x 40 rectangle would give (25, 20) instead of zero.
  Vector2 self = Utilities::SwitchToRectTransform(from, from);
  EXPECT_NEAR(self.x, 0, 1e-3);
  EXPECT_NEAR(self.y, 0, 1e-3);
  // Pivots at opposite corners of the same point meet at the same place.
  Vector2 c = Utilities::SwitchToRectTransform(corner, to);
  EXPECT_NEAR(c.x, 0, 1e-3);
  EXPECT_NEAR(c.y, 0, 1e-3);
}

TEST(UtilitiesPlainTest, EasingSwappingAndTheClock) {
  // Both values fit a cubic curve: 0.5 cubed is 0.125, and one minus that is 0.875.
  EXPECT_FLOAT_EQ(Utilities::EaseIn(0.5f), 0.125f);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0.5f), 0.875f);
  EXPECT_FLOAT_EQ(Utilities::EaseIn(1), 1);
  EXPECT_FLOAT_EQ(Utilities::EaseOut(0), 0);

  float a = 1, b = 2;
  Utilities::SwapValue(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  engine::Color red(1, 0, 0, 1), clear(0, 0, 0, 0);
  Utilities::SwapValue(red, clear);
  EXPECT_EQ(red.a, 0);
  EXPECT_EQ(clear.r, 1);

  // The expected time equals the first argument exactly; the second does not enter into it.
  auto clock = std::make_shared<engine::FakeWallClock>(1700000000123, 3600);
  engine::WallClock::Set(clock);
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000123.0);
  clock->AdvanceSeconds(0.0005);  // the fraction of a millisecond is kept
  EXPECT_DOUBLE_EQ(Utilities::SystemTimeInMilliseconds(), 1700000000123.5);
  // Takes the fake out of the static slot, so that tests running later do not read its frozen
  // time.
  engine::WallClock::Set(nullptr);
}

}  // namespace

namespace {

// The text between braces is read as a number and then checked against the argument count, so {00}
// means place 0 while {-1}, {2} and a number too long for an integer stay as written. Doubled
// braces are no escape: in {{0}} the inner place is filled and the outer pair remains.
TEST(UtilitiesFormatTest, FillsNumberedPlacesAndLeavesEveryOtherBraceAlone) {
  struct Case {
    const char* format;
    const char* expected;
  };
  const std::vector<std::string> args = {"7", "Forest"};
  const Case cases[] = {
      {"Play level {0}", "Play level 7"},
      {"{1}: level {0} of {1}", "Forest: level 7 of Forest"},
      {"{2} has no argument", "{2} has no argument"},
      {"stray { and } braces {", "stray { and } braces {"},
      {"{-1} {x} {} {00}", "{-1} {x} {} 7"},
      {"{99999999999999999999}", "{99999999999999999999}"},
      {"{{0}}", "{7}"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Tamsk::Utilities::Format(c.format, args), c.expected) << c.format;
  EXPECT_EQ(Tamsk::Utilities::Format("Level {0}", {}), "Level {0}");
}

TEST_F(UtilitiesTest, SmallArithmeticAndText) {
  struct GcdCase {
    int a, b, gcd;
  };
  // A zero or negative argument gives 1 here, not the mathematical divisor: (0, 5) and (-4, 8)
  // both answer 1. The last pair lies just below the int maximum, where adding the two would
  // overflow.
  for (GcdCase c : {GcdCase{12, 18, 6}, GcdCase{18, 12, 6}, GcdCase{7, 7, 7}, GcdCase{0, 5, 1}, GcdCase{7, 13, 1},
                    GcdCase{-4, 8, 1}, GcdCase{1, 1, 1}, GcdCase{2147483646, 2147483644, 2}}) {
    EXPECT_EQ(Utilities::GCD(c.a, c.b), c.gcd) << c.a << ", " << c.b;
  }
  EXPECT_EQ(Utilities::CharToLower('A'), 'a');
  EXPECT_EQ(Utilities::CharToLower('Z'), 'z');
  // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range that is off by one.
  // 0xC4 lies outside ASCII and is negative where char is signed.
  for (char c : {'a', '@', '[', '1', static_cast<char>(0xC4)}) EXPECT_EQ(Utilities::CharToLower(c), c);

  using Rows = std::vector<std::vector<std::string>>;
  // Only the newline and the separator split the text. The carriage return stays in its field,
  // quotes are ordinary characters and so "d;e" becomes two fields, and the final newline opens
  // one more row holding an empty field.
  EXPECT_EQ(Utilities::ParseCSVFile("a;b\r\nc;;\"d;e\"\n", ';'),
            (Rows{{"a", "b\r"}, {"c", "", "\"d", "e\""}, {""}}));
  EXPECT_EQ(Utilities::ParseCSVFile("", ','), (Rows{{""}}));

  struct Md5Case {
    const char* input;
    const char* digest;
  };
  for (Md5Case c : {Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Md5Case{"hello", "5d41402abc4b2a76b9719d911017c592"},
                    Md5Case{"h\xC3\xA9llo", "4c654b1e9f349696be9b84f27a9965aa"}}) {  // é reads as '?'
    EXPECT_EQ(Utilities::CalculateMD5Hash(c.input), c.digest) << c.input;
  }
}

TEST_F(UtilitiesTest, ListHelpers) {
  // The lists match whatever their order, but repeats count: both hold 2 twice. The call consumes
  // its arguments, so pass copies if the contents are still needed.
  std::vector<int> a{1, 2, 2, 3}, b{2, 3, 1, 2};
  EXPECT_TRUE(Utilities::CompareLists(a, b));
  EXPECT_TRUE(a.empty() && b.empty()) << "matched elements leave both lists";
  // Equal counts are not enough: the first 1 finds its partner, the second is left with only the
  // 2.
  std::vector<int> c{1, 1}, d{1, 2};
  EXPECT_FALSE(Utilities::CompareLists(c, d));
  std::vector<int> e{1}, f{1, 1};
  EXPECT_FALSE(Utilities::CompareLists(e, f));
  EXPECT_EQ(e.size(), 1u) << "lists of different counts are left alone";

  std::vector<int> numbers{1, 2, 3, 4, 5, 6};
  // The predicate picks what to drop, the reverse of a usual filter, and the list is changed in
  // place. The Map call below therefore sees only 1, 3 and 5.
  Utilities::Filter<int>(numbers, [](const int& n) { return n % 2 == 0; });
  EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5})) << "the matching elements are the ones removed";
  EXPECT_EQ((Utilities::Map<std::string, int>(numbers, [](const int& n) { return std::to_string(n * 10); })),
            (std::vector<std::string>{"10", "30", "50"}));

  engine::LogCapture log;
  Utilities::PrintList(std::vector<std::string>{"", "b", "c"});
  Utilities::PrintList(std::vector<int>{4, 5});
  // The leading separator shows that an empty first element still takes its place. Deciding by
  // whether any text has been written yet would give "b, c".
  EXPECT_TRUE(log.Contains(", b, c"));
  EXPECT_TRUE(log.Contains("4, 5"));
}

TEST_F(UtilitiesTest, FindFileAndGetFilesRecursivelyWalkTheTree) {
  engine::iotest::TempFolder root;
  for (const char* folder : {"a", "a/deep", "b"}) std::filesystem::create_directory(root / folder);
  for (const char* file : {"top.json", "a/x.json", "a/deep/target.txt", "a/deep/y.json", "b/target.json", "b/z.txt"}) {
    std::ofstream(root / file) << "{}";
  }
  // The link points from a/loop to the root, so a walk that followed it would meet the same files
  // again.
  ASSERT_EQ(::symlink(root.Path().c_str(), (root / "a/loop").c_str()), 0);  // a link back up

  EXPECT_EQ(Utilities::FindFile("top", root.Path()), root / "top.json");
  // The name is compared without its extension, so a/deep/target.txt and b/target.json both
  // qualify; folder a is searched to the bottom before b.
  EXPECT_EQ(Utilities::FindFile("target", root.Path()), root / "a/deep/target.txt") << "depth first, in name order";
  EXPECT_EQ(Utilities::FindFile("none", root.Path()), std::nullopt);
  EXPECT_EQ(Utilities::FindFile("top", root / "missing"), std::nullopt);

  EXPECT_THAT(Utilities::GetFilesRecursively(root.Path(), "*.json"),
              testing::ElementsAre(root / "top.json", root / "a/x.json", root / "b/target.json", root / "a/deep/y.json"));
  EXPECT_TRUE(Utilities::GetFilesRecursively(root / "missing", "*").empty());
}

TEST_F(UtilitiesTest, SceneHelpersMapOntoWhatTheEngineHas) {
  GameObject* canvasObject = engine::CreateCanvas("canvas");
  GameObject* panel = engine::CreateUIObject("panel", canvasObject);
  EXPECT_EQ(Utilities::GetCanvasCamera(panel->transform()), nullptr) << "overlay canvases draw without a camera";

  auto* image = panel->AddComponent<engine::Image>();
  image->SetColor(Color(0.1f, 0.2f, 0.3f, 1));
  Utilities::SetAlpha(image, 0.25f);
  EXPECT_EQ(image->color(), Color(0.1f, 0.2f, 0.3f, 0.25f));

  GameObject* child = engine::CreateUIObject("child", canvasObject);
  // This canvas sits two levels down, under a child without one, so the recursive call has to pass
  // through objects that have no canvas.
  auto* childCanvas = engine::CreateUIObject("inner", child)->AddComponent<engine::Canvas>();
  Utilities::SetLayer(canvasObject, 5, false);
  EXPECT_EQ(canvasObject->GetComponent<engine::Canvas>()->sortingOrder, 5);
  EXPECT_EQ(childCanvas->sortingOrder, 0);
  Utilities::SetLayer(canvasObject, 7, true);
  EXPECT_EQ(childCanvas->sortingOrder, 7);

  Utilities::DestroyAllChildren(canvasObject->transform());
  // The children are counted only after a frame has run, so the test does not depend on removal
  // being immediate.
  Frames(1);
  EXPECT_EQ(canvasObject->ChildCount(), 0u);

  std::shared_ptr<engine::Texture> texture = Utilities::CreateTexture(3, 2, Color(1, 0, 0, 0.5f));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  const auto* pixels = static_cast<const Uint32*>(texture->surface()->pixels);
  // Index 5 is the last of the 3 x 2 pixels: row 1 times 3, plus column 2. Reading it this way
  // relies on four bytes per pixel and no padding between rows. An alpha of 0.5 is 127.5 of 255
  // and is stored as 128.
  SDL_GetRGBA(pixels[5], texture->surface()->format, &r, &g, &b, &a);
  EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{255, 0, 0, 128}));
  EXPECT_EQ(Utilities::CreateTexture(0, 4, Color::White()), nullptr);
}

TEST_F(UtilitiesTest, ScreenScalesAndThePointerStandInForTheFirstTouch) {
  const Vector2 before = engine::Canvas::ScreenPixels();
  engine::Canvas::SetScreenPixels(540, 960);
  // 540 of 1080 and 960 of 1920 both give 0.5. The world size stays 1080 x 1920 on the smaller
  // screen.
  EXPECT_FLOAT_EQ(Utilities::XScale(), 0.5f);
  EXPECT_FLOAT_EQ(Utilities::YScale(), 0.5f);
  EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 1080);
  EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 1920);
  engine::Canvas::SetScreenPixels(static_cast<int>(before.x), static_cast<int>(before.y));

  engine::Input::Reset();
  EXPECT_TRUE(Utilities::MouseNone());
  EXPECT_EQ(Utilities::MousePosition(), (Vector2{0, 0}));
  engine::Input::SetPointer({10, 20}, true);
  EXPECT_TRUE(Utilities::MouseDown());
  EXPECT_FALSE(Utilities::MouseNone());
  EXPECT_EQ(Utilities::MousePosition(), (Vector2{10, 20}));
  // A press counts as down only in its own frame; once the next begins, MouseDown is false
  // although the pointer is still held.
  engine::Input::BeginFrame();
  EXPECT_FALSE(Utilities::MouseDown());
  engine::Input::SetPointer({12, 20}, false);
  // In the frame of the release MouseUp and MouseNone are both true, and the position already
  // reads (0, 0). The release point (12, 20) cannot be had from MousePosition.
  EXPECT_TRUE(Utilities::MouseUp());
  EXPECT_TRUE(Utilities::MouseNone());
  EXPECT_EQ(Utilities::MousePosition(), (Vector2{0, 0}));
  engine::Input::Reset();
}

TEST_F(UtilitiesTest, CallExternalAndroidReachesTheActivity) {
  engine::iotest::TempFolder data;  // where the stand-in keeps its record
  engine::DataFolder::SetPath(data.Path());
  sdk::android::Toast::ResetForTests();
  Utilities::CallExternalAndroid("share", {std::string("score"), 42, true, 1.5});
  EXPECT_EQ(Utilities::CallExternalAndroid<int>("count", {}), 0) << "the stand-in answers nothing";
  const auto& calls = sdk::android::AndroidActivity::CallsForTests();
  // Stops the test on a wrong count, since the lines below index both entries. Arguments are
  // recorded as text, so 42, true and 1.5 compare as strings.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "share");
  EXPECT_EQ(calls[0].args, (std::vector<std::string>{"score", "42", "true", "1.5"}));
  EXPECT_EQ(calls[1].method, "count");
  sdk::android::Toast::ResetForTests();
  engine::DataFolder::SetPath("");
}

}  // namespace
