// The simulated relay as it starts holds settings the program takes as they are: read from it,
// saved, opened with the port closed and saved again, the file comes back byte for byte and the
// file error log stays shut, for an older and an extended relay.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "pages/CommsModulePage.h"
#include "pages/UnitFileDialog.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "support/ShellWorld.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(RelayStartValues, ReadSaveOpenSaveKeepsTheFileAndLogsNothing) {
  for (const char* revision : {"3b", "4e"}) {
    SCOPED_TRACE(std::string("revision ") + revision);
    ShellWorld w(true, revision);
    SetNowProvider([] { return EncodeDate(2024, 5, 17) + EncodeTime(14, 5, 30, 0); });
    std::vector<std::string> logged;
    FrmFileDialog->OnShow = [&] {
      for (int i = 0; i < FrmFileDialog->memFileErrors.Lines.Count(); ++i)
        logged.push_back(FrmFileDialog->memFileErrors.Lines[i]);
      w.hb.After(10, [] { FrmFileDialog->Close(); });
    };

    w.ConnectAndRead();
    ASSERT_TRUE(w.f2().IsOpen());
    // Every list the read fills shows one of its items.
    using namespace editors::settings;
    for (std::span<const EditorSpec> table : {Editors(), StarterEditors(), ExtModuleEditors()}) {
      for (const EditorSpec& e : table) {
        if (e.Type == Kind::Combo && (e.LoadWay == Load::Item || e.LoadWay == Load::Voltage)) {
          EXPECT_GE(static_cast<TComboBox&>(e.Control(w.f1())).ItemIndex(), 0) << e.Name;
        }
      }
    }
    for (const editors::comms::BlockCell& c : editors::comms::BlockLayout()) {
      if (c.Kind == editors::comms::Cell::Item &&
          c.Protocol == w.f1().CommsModulePage().ExtCommsProtocol) {
        EXPECT_GE(static_cast<TComboBox&>(c.Control(w.f1())).ItemIndex(), 0)
            << "comms data block byte " << int(c.FirstByte);
      }
    }
    const std::string first = DriveCRoot() + "/start-first.set",
                      second = DriveCRoot() + "/start-second.set";
    w.SaveCloseOpenSave(first, second);
    ASSERT_FALSE(w.f2().IsOpen());
    SetNowProvider(nullptr);

    EXPECT_EQ(logged, std::vector<std::string>{});
    const std::string a = Slurp(first), b = Slurp(second);
    ASSERT_GT(a.size(), 1000u);
    if (a == b) continue;
    // The first line that differs, with its number, says which setting did not survive.
    size_t line = 1, at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) line += a[at++] == '\n';
    const size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    ADD_FAILURE() << "line " << line << " changed:\n  " << a.substr(from, a.find('\n', at) - from)
                  << "\n  " << b.substr(from, b.find('\n', at) - from);
  }
}
