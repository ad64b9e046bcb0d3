// The main window's control tree as start-up leaves it: every control's name, kind, parent, place
// among its siblings, caption, bounds and the name a screen reader is given. The window's
// declarations are spread over several classes; their construction order decides the tree, so a
// move of declarations that changes a parent, an order or a bound fails here. A deliberate change
// of the window is recorded with VUMA_RECORD_TREE=1, and the diff of the recording shows what
// changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Startup.h"
#include "link/RelayLink.h"
#include "main/Main.h"
#include "platform/headless/Headless.h"
#include "platform/ui/Application.h"
#include "support/FormGlobals.h"

namespace {

// Captions may hold line breaks; the recording keeps one control a line.
std::string Escaped(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch == '\n') out += "\\n";
    else if (ch == '\r') out += "\\r";
    else if (ch == '"' || ch == '\\') out += std::string("\\") + ch;
    else out += ch;
  }
  return out;
}

void Record(const TControl& c, const std::string& path, std::ostringstream& out) {
  out << path << " kind=" << static_cast<int>(c.Kind()) << " caption=\"" << Escaped(c.Caption()) << "\""
      << " bounds=" << c.Left << "," << c.Top << "," << c.Width << "," << c.Height
      << " visible=" << c.Visible() << " enabled=" << c.Enabled() << " tag=" << c.Tag
      << " taborder=" << c.TabOrder;
  // The name a screen reader says where the caption or the label beside does not name it.
  if (!c.AccessibleName().empty()) out << " name=\"" << Escaped(c.AccessibleName()) << "\"";
  out << "\n";
  int i = 0;
  for (const TControl* child : c.Children()) {
    if (child) Record(*child, path + "/" + std::to_string(i) + ":" + child->Name(), out);
    ++i;
  }
}

TEST(MainWindowTree, StandsAsRecorded) {
  HeadlessBackend hb;
  std::optional<RelayLink> link;
  TApplication app(&hb);
  StartUp(app, link);
  ASSERT_NE(Form1, nullptr);
  std::ostringstream now;
  Record(*Form1, Form1->Name(), now);
  ForgetForms();

  const std::string file = std::string(VUMA_TESTS_DIR) + "/main/main_window_tree.txt";
  if (std::getenv("VUMA_RECORD_TREE")) {
    std::ofstream(file, std::ios::binary) << now.str();
    GTEST_SKIP() << "recorded " << file;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no recording at " << file << "; run once with VUMA_RECORD_TREE=1";
  std::stringstream recorded;
  recorded << in.rdbuf();
  // Line by line, so a failure names the first control that moved.
  std::istringstream a(recorded.str()), b(now.str());
  std::string la, lb;
  int line = 0;
  while (true) {
    const bool ha = static_cast<bool>(std::getline(a, la));
    const bool hb2 = static_cast<bool>(std::getline(b, lb));
    ++line;
    if (!ha && !hb2) break;
    ASSERT_EQ(ha ? la : "<end>", hb2 ? lb : "<end>") << "first difference at line " << line;
  }
}

}  // namespace
