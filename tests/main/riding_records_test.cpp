// A write changes on the relay only what the user chose to send. The protocol writes the
// calibration with the settings, and the mass download the device ID with them too: a settings
// write carries of those only the supply frequency and its limits that the Settings page edits,
// and the rest as the relay holds it, whether the calibration facility is locked or not; the
// typed work stays on the pages, still not on the relay. The Calibration page's transmit and the
// Calibration box send them as typed. Every message written out by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/UnitMassDwnSel.h"
#include "main/UserPassword.h"
#include "main/uPassword.h"
#include "pages/CalibrationPage.h"
#include "pages/SettingsPage.h"
#include "support/ShellWorld.h"

using wire::RecordId;

namespace {

// The relay's calibration, rows 1 to 18 as the wire carries them: the voltage, current and earth
// leakage factors, the frequency limits and choice, the eight temperature offsets.
constexpr const char* kRelayCalibration[18] = {"101", "102", "103", "104", "096", "097",
                                               "098", "065", "045", "000", "001", "002",
                                               "003", "004", "005", "006", "007", "008"};

struct Relay {
  ShellWorld w;
  TForm1& f = w.f1();

  explicit Relay(bool unlocked) {
    for (int row = 1; row <= 18; ++row)
      w.model().SetField(RecordId::Calibration, row, kRelayCalibration[row - 1]);
    w.model().SetField(RecordId::Identity, 1, "002");
    w.model().SetField(RecordId::Identity, 2, "12345678");
    w.ConnectAndRead();
    EXPECT_TRUE(Done());
    w.hb.After(5, [] {
      fUserPassword->meUserPassword.UserType("tumbleweedfires");
      fUserPassword->bOK.UserClick();
    });
    f.MMenSiteModePswClick();
    EXPECT_TRUE(f.SiteModeActive);
    if (unlocked) {
      w.hb.After(5, [] {
        fPassword->ePSW.UserType("quiltrove");
        fPassword->bOk.UserClick();
      });
      f.CalibrationPage().bCalbLock.UserClick();
    }
    w.hb.RunFor(300);  // the system timer enables the buttons by the lock
    w.hb.boxes.clear();
  }
  bool Done() {
    return w.hb.RunUntil([&] { return !FrmProgress->Visible(); }, 60000);
  }
  // Work on both pages: a voltage factor and a temperature offset and the serial number on the
  // Calibration page, the high frequency limit on the Settings page.
  void Type() {
    f.PageControl1.UserSelectTab(&f.tsCalibration);
    f.CalibrationPage().seVredCorrectFact.UserType("109");
    f.CalibrationPage().seRTD1_PT100_Offset.UserType("-5");
    f.CalibrationPage().ebSerialNumber.UserType("87654321");
    f.UserLeave();
    f.PageControl1.UserSelectTab(&f.tsSettings);
    f.SettingsPage().seSetHighFreqLimit.UserType("62");
    f.UserLeave();
  }
  void MassDownload(const std::vector<TCheckBox TFrmMassDwnSel::*>& boxes) {
    w.hb.After(10, [this, boxes] {
      for (auto box : boxes) (w.sel().*box).UserClick();
      w.sel().ButDwnSelOk.UserClick();
    });
    f.SButWriteSetToRelayClick();
  }
  std::vector<std::string> Written(size_t from, const char* head) const {
    std::vector<std::string> out;
    for (size_t i = from; i < w.line.written.size(); ++i)
      if (w.line.written[i].starts_with(head)) out.push_back(w.line.written[i]);
    return out;
  }
};

using Sel = TFrmMassDwnSel;
using Strings = std::vector<std::string>;

// The relay's factors and offsets with the frequency limit typed on the Settings page; everything
// typed.
const std::string kHeldWithFrequency = "*C101102103104096097098062045000001002003004005006007008#";
const std::string kAllTyped = "*C109102103104096097098062045000251002003004005006007008#";

struct WriteCase {
  const char* name;
  bool unlocked;
  std::function<void(Relay&)> write;
  Strings calibration, identity;  // the messages that went out
  bool typedOnRelay;              // the relay holds the Calibration page's work afterwards
};

}  // namespace

TEST(RidingRecords, AWriteCarriesOfTheCalibrationWhatTheUserChose) {
  auto settingsPage = [](Relay& r) { r.f.SettingsPage().bTxSettings.UserClick(); };
  auto settingsTicked = [](Relay& r) { r.MassDownload({&Sel::CBoxMassDwnSelSettings}); };
  // clang-format off
  const WriteCase cases[] = {
      {"Settings page transmit, facility locked", false, settingsPage, {kHeldWithFrequency}, {}, false},
      {"Settings page transmit, facility unlocked", true, settingsPage, {kHeldWithFrequency}, {}, false},
      {"Settings ticked, facility locked", false, settingsTicked, {kHeldWithFrequency}, {"*I00212345678#"}, false},
      {"Settings ticked, facility unlocked", true, settingsTicked, {kHeldWithFrequency}, {"*I00212345678#"}, false},
      // Chosen: the Calibration page's own transmit, the Calibration box.
      {"Calibration page transmit", true, [](Relay& r) { r.f.CalibrationPage().bTxCalibration.UserClick(); },
       {kAllTyped}, {}, true},
      {"Settings and Calibration ticked", false,
       [](Relay& r) { r.MassDownload({&Sel::CBoxMassDwnSelSettings, &Sel::CBoxMassDwnSelCal}); },
       {kAllTyped}, {"*I00287654321#"}, true},
  };
  // clang-format on
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.name);
    Relay r(c.unlocked);
    r.Type();
    const size_t from = r.w.line.written.size();
    c.write(r);
    ASSERT_TRUE(r.Done());
    EXPECT_EQ(r.Written(from, "*C"), c.calibration);
    EXPECT_EQ(r.Written(from, "*I"), c.identity);
    EXPECT_EQ(r.w.model().Field(RecordId::Calibration, 8), "062");
    EXPECT_EQ(r.w.model().Field(RecordId::Calibration, 1), c.typedOnRelay ? "109" : "101");
    // The work stays where it was typed, and the program knows the relay does not hold it.
    EXPECT_EQ(r.f.CalibrationPage().seVredCorrectFact.Text(), "109");
    EXPECT_EQ(r.f.CalibrationPage().ebSerialNumber.Text(), "87654321");
    EXPECT_EQ(r.f.Relay.Unsent.Any(model::UnsentWork::Of({RecordId::Calibration})),
              !c.typedOnRelay);
    EXPECT_TRUE(r.w.hb.boxes.empty());
  }
}

// Download Selection says what each box brings; the Calibration box that the Settings box ticks
// for a download is the user's own again afterwards, so the next one sends the calibration as
// typed only where the user ticks it.
TEST(RidingRecords, DownloadSelectionSaysWhatEachBoxBrings) {
  Relay r(false);
  std::vector<std::string> hints;
  r.w.hb.After(10, [&] {
    for (TControl* box : r.w.sel().Children())
      if (box->Kind() == ControlKind::CheckBox) hints.push_back(box->Name() + ": " + box->Hint());
    r.w.sel().CBoxMassDwnSelSettings.UserClick();
    r.w.sel().ButDwnSelOk.UserClick();
  });
  r.f.SButWriteSetToRelayClick();
  ASSERT_TRUE(r.Done());
  ASSERT_EQ(hints.size(), 8u);
  for (const std::string& hint : hints) EXPECT_FALSE(hint.ends_with(": ")) << hint;
  EXPECT_FALSE(r.w.sel().CBoxMassDwnSelCal.Checked());
}
