// The remote-configuration debug panel: its buttons, its "dev_" preferences and its JSON test.
#include "services/FirebaseDebugger.h"

#include <gtest/gtest.h>

#include "engine/ui/input/PointerEventData.h"
#include "services/ServicesFixture.h"

namespace services_test {
namespace {

using Utility::FirebaseDebugger;

TEST(FirebaseDebuggerJsonTest, AcceptsOnlyBracketedDocumentsThatParse) {
  struct Case {
    const char* text;
    bool valid;
  };
  // The outer brackets are a rule on top of parsing: "42" and a quoted text are valid JSON yet
  // refused. Blanks around the document are allowed, but brackets that do not pair up or a member
  // without a value fail.
  const Case cases[] = {
      {"", false},           {"   ", false},       {"{}", true},         {" [1, 2] \n", true},
      {"{\"a\": 1", false},  {"{\"a\": 1]", false}, {"\"text\"", false}, {"42", false},
      {"{\"a\": }", false},  {"[{\"a\": [true]}]", true},
  };
  for (const Case& c : cases) EXPECT_EQ(FirebaseDebugger::IsValidJson(c.text), c.valid) << c.text;
}

using FirebaseDebuggerTest = ServicesTest;

TEST_F(FirebaseDebuggerTest, ChangedParametersBecomeDevPreferencesByTheirKind) {
  auto* panel = Add<FirebaseDebugger>("FirebaseDebugger");
  // The preference's type follows the kind of the value: a flag is stored as the integer 1, a text
  // as a text and an integer as an integer.
  panel->OnParamValueChanged("is_spinner_enabled", true);
  panel->OnParamValueChanged("pack_order", std::string("CITY"));
  panel->OnParamValueChanged("session_num_show_spinner", 4);
  panel->OnParamValueChanged("ratio", 0.5);
  panel->OnParamValueChanged("nothing", engine::Boxed());
  // The default of -1 tells a missing preference from a stored one.
  EXPECT_EQ(engine::Preferences::GetInt("dev_is_spinner_enabled", -1), 1);
  EXPECT_EQ(engine::Preferences::GetString("dev_pack_order"), "CITY");
  EXPECT_EQ(engine::Preferences::GetInt("dev_session_num_show_spinner", -1), 4);
  EXPECT_FALSE(engine::Preferences::HasKey("dev_ratio"));
  EXPECT_FALSE(engine::Preferences::HasKey("dev_nothing"));
  // All five changes are remembered here, including the fraction and the empty value that produced
  // no preference.
  EXPECT_EQ(panel->TestParams().size(), 5u);
  EXPECT_FALSE(engine::Preferences::HasKey("is_spinner_enabled")) << "the game's own keys are untouched";
}

TEST_F(FirebaseDebuggerTest, StartShowsTheInfoPanelCloseHidesThePanelAndDisablingReleasesBoth) {
  engine::GameObject* root = engine::GameObject::Create("debugger");
  auto button = [](const char* name) { return engine::GameObject::Create(name)->AddComponent<engine::Button>(); };
  engine::Button* start = button("startBtn");
  engine::Button* close = button("closeBtn");
  engine::GameObject* info = engine::GameObject::Create("infoPanel");
  // Hidden to begin with, so that the click on the start button has a visible effect to check.
  info->SetActive(false);
  auto* panel = root->AddComponent<FirebaseDebugger>();
  // The fields are filled in while the object is inactive; the panel must find its buttons when it
  // is activated again below, as that is when it can bind to them.
  root->SetActive(false);
  panel->startBtn = start;
  panel->closeBtn = close;
  panel->infoPanel = info;
  root->SetActive(true);

  start->onClick.Invoke();
  EXPECT_TRUE(info->activeSelf());
  close->onClick.Invoke();
  EXPECT_FALSE(root->activeSelf());
  // Closing hid root but left the info panel showing, so it is hidden by hand here. The start
  // button is not part of root and can still be clicked; a listener left on it would show the info
  // panel again.
  info->SetActive(false);
  start->onClick.Invoke();
  EXPECT_FALSE(info->activeSelf()) << "the bindings went with the panel";
}

}  // namespace
}  // namespace services_test
