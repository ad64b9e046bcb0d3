// The message of every request, byte for byte, built from given send-column values, and writes
// refused because a value does not fit its field.
#include <gtest/gtest.h>

#include <functional>

#include "pages/ClockPage.h"
#include "pages/TestPage.h"
#include "wire/Numeric.h"
#include "wire/Requests.h"
#include "support/Answers.h"
#include "support/LinkWorld.h"

using namespace wire;

namespace {

// Builds the runs of '0' that stand for untouched fields in an expected message. For example,
// Zeros(3) gives "000".
std::string Zeros(int n) { return std::string(static_cast<size_t>(n), '0'); }

// The message the link writes for `code`, alone in the queue of a link just connected.
std::string BuildFor(LinkWorld& w, uint8_t code) {
  // Connects first so that the request queued next is the only one in the queue. drive.Next then
  // returns exactly the message built for `code`.
  w.Connect();
  w.f2().QueueRequest(code);
  return w.drive.Next();
}

void SetSend(RecordId id, int row, const std::string& text) {
  // Column 2 is the send column, which the builder reads. Row numbers are the record's field rows.
  FormVariableTable->Grid(id).SetCell(2, row, text);
}

}  // namespace

TEST(MessageBuilder, DefaultSettingsWrite) {
  LinkWorld w(false);
  // With no send-column value changed, the settings write must equal the stored default message
  // exactly.
  EXPECT_EQ(BuildFor(w, ReqDownloadSetting), kSettingsDefaultWrite);
}

// Each case gets its own fresh LinkWorld. For request 17 the cases show the sent number is 1400
// minus EventCntr: 1200 gives 00200, 0 gives 01400, and 1401 gives -1, sent as 65535.
TEST(MessageBuilder, EveryRequestMessage) {
  struct Case {
    uint8_t code;
    std::function<void(TForm1&)> setup;
    std::string expected;
  };
  auto none = [](TForm1&) {};
  // The 86 block bytes are set to i*5%256 in cases 37 and 38. Half A carries bytes 0..42 and half
  // B carries bytes 43..85, each as three digits. For example, i=2 gives "010" and i=52 gives
  // 260%256, so "004".
  const std::string blocksA = [] {
    std::string s = "*MA";
    for (int i = 0; i < 43; ++i) s += PadNum(i * 5 % 256, 3);
    return s + "#";
  }();
  const std::string blocksB = [] {
    std::string s = "*MB";
    for (int i = 43; i < 86; ++i) s += PadNum(i * 5 % 256, 3);
    return s + "#";
  }();
  // clang-format off
  const std::vector<Case> cases = {
      {1, none, "*?A#"},
      {2, none, "*?a#"},
      {3, none, "*?I#"},
      {4, none, "*?S#"},
      {5, none, "*?R#"},
      {6, none, "*?C#"},
      {7, none, "*?T#"},
      {8, none, "*?O#"},
      {9, none, "*?U#"},
      {10, none, "*?J#"},
      {11, none, "*?W#"},
      {12, none, "*?Q#"},
      {13, none, "*?M#"},
      {14, none, "*?N#"},
      {15, none, "*?>#*?F#*?<#"},
      {16, none, "*?>#*?<#"},
      {17, [](TForm1& f) { f.Relay.EventCntr = 1200; }, "*?>#*?E00200#*?<#"},
      {17, [](TForm1& f) { f.Relay.EventCntr = 0; }, "*?>#*?E01400#*?<#"},
      {17, [](TForm1& f) { f.Relay.EventCntr = 1399; }, "*?>#*?E00001#*?<#"},
      {17, [](TForm1& f) { f.Relay.EventCntr = 1401; }, "*?>#*?E65535#*?<#"},
      {18, none, "*Hr#"},
      {19, none, "*Hw#"},
      {20, none, "*Hb#"},
      {21,
       [](TForm1&) {
         // The send column holds the value as shown to the user. The side notes give the
         // conversion each field applies before it goes out, such as 080 becoming 100-80, so
         // "020".
         SetSend(RecordId::Settings, 1, "080");    // 100 minus: 020
         SetSend(RecordId::Settings, 6, "005");    // times 20: 100
         SetSend(RecordId::Settings, 7, "123");    // goes after row 20
         SetSend(RecordId::Settings, 12, "00250"); // div 50: 005
         SetSend(RecordId::Settings, 15, "00007"); // times 20, 5 digits: 00140
         SetSend(RecordId::Settings, 20, "002");
         SetSend(RecordId::Settings, 37, "-030");  // plus 30: 000
         SetSend(RecordId::Settings, 50, "00100");
       },
       // Each at its place in the write: row 7 goes after row 20.
       WithFields(kSettingsDefaultWrite, {{3, "020"}, {18, "100"}, {35, "005"}, {44, "00140"}, {63, "002"},
                                          {66, "123"}, {117, "000"}, {156, "00100"}})},
      {22,
       [](TForm1&) {
         // Row 58 is sent as -10+30, giving "020". The seven rows after it stay at 0 and so go out
         // as "030" each, which is the repeated run in the expected text.
         SetSend(RecordId::Logic, 1, "255");
         SetSend(RecordId::Logic, 25, "00003");  // times 20: 00060
         SetSend(RecordId::Logic, 58, "-010");   // plus 30: 020
         SetSend(RecordId::Logic, 66, "007");
       },
       "*W255" + Zeros(69) + "00060" + Zeros(100) + "020030030030030030030030" + "007#"},
      {23,
       [](TForm1&) {
         // Row 23 is divided by 50 on the way out: 00150 becomes "003". The other fields stay at
         // their zero defaults.
         SetSend(RecordId::StartConf, 1, "001");
         SetSend(RecordId::StartConf, 23, "00150");  // div 50: 003
         SetSend(RecordId::StartConf, 30, "002");
       },
       "*Q001" + Zeros(57) + Zeros(5) + "000" + "003" + Zeros(5) + Zeros(3) + Zeros(5) + Zeros(3) + Zeros(3) +
           Zeros(3) + "002#"},
      {24,
       [](TForm1& f) {
         // Each clock field goes out as three digits, with the year cut to its last digits: 2099
         // becomes "099", and month 12 becomes "012".
         f.ClockPage().seYear.SetValue(2099);
         f.ClockPage().seMonth.SetValue(12);
         f.ClockPage().seDate.SetValue(31);
         f.ClockPage().seHour.SetValue(23);
         f.ClockPage().seMinute.SetValue(59);
       },
       "*R099012031023059#"},
      {25, [](TForm1&) { SetSend(RecordId::Calibration, 11, "-005"); SetSend(RecordId::Calibration, 1, "105"); },
       "*C105" + Zeros(27) + "251" + Zeros(21) + "#"},
      {26,
       [](TForm1&) {
         // The model goes out as three characters, followed by the serial as eight.
         SetSend(RecordId::Identity, 1, "002");
         SetSend(RecordId::Identity, 2, "01234567");
       },
       "*I00201234567#"},
      {27, none, "*?X#"},
      {28,
       [](TForm1&) {
         // The description is sent as typed, trailing spaces included, followed by the tag.
         SetSend(RecordId::Desc, 1, "Pump 3              ");
         SetSend(RecordId::Desc, 2, "PMP-0003");
       },
       "*UPump 3              PMP-0003#"},
      {29, [](TForm1&) { SetSend(RecordId::Bluetooth, 1, "4711"); }, "*J4711#"},
      {30, [](TForm1&) { SetSend(RecordId::Comms, 1, "133"); SetSend(RecordId::Comms, 10, "039"); },
       "*M133" + Zeros(24) + "039#"},
      {31,
       [](TForm1&) {
         // Row 5 is absent from the expected text: "099" never appears between the zero runs.
         SetSend(RecordId::Statistics, 1, "00012");
         SetSend(RecordId::Statistics, 5, "099");  // not sent
         SetSend(RecordId::Statistics, 17, "54321");
       },
       "*T00012" + Zeros(15) + Zeros(10) + "54321#"},
      {32, [](TForm1& f) { f.SimFlag = false; }, "*z#"},
      {32,
       [](TForm1& f) {
         // With SimFlag clear the request sends only "*z#". When it is set, every simulation
         // control is read into "*Z...".
         f.SimFlag = true;
         // Positions are rounded half to even: 100.5 gives 00100, 101.5 gives 00102, and 999.4
         // gives 00999.
         f.TestPage().isSimIred.SetPosition(100.5);  // halves to even: 100
         f.TestPage().isSimIwhite.SetPosition(101.5);  // 102
         f.TestPage().isSimIblue.SetPosition(999.4);
         f.TestPage().isSimVred.SetPosition(400);
         f.TestPage().isSimVwhite.SetPosition(0);
         f.TestPage().isSimVblue.SetPosition(230);
         f.TestPage().isSimFrequency.SetPosition(50);
         f.TestPage().isSimPowerFactor.SetPosition(85);
         f.TestPage().isSimEL.SetPosition(3000);
         f.SimFieldInputs = 5;
         f.SimExtFldInputs = 255;
         // RTD values go out with 30 added: -30 gives 000, 0 gives 030, 25 gives 055, and 220
         // gives 250.
         f.TestPage().seSimRTD1.SetValue(-30);
         f.TestPage().seSimRTD2.SetValue(0);
         f.TestPage().seSimRTD3.SetValue(25);
         f.TestPage().seSimRTD4.SetValue(220);
       },
       "*Z00100001020099900400000000023005008503000005255000030055250#"},
      {33, [](TForm1&) { SetSend(RecordId::ExtMod, 1, "00500"); SetSend(RecordId::ExtMod, 8, "12750"); },
       "*O010" + Zeros(18) + "255#*?O#"},
      {34, none, "*?V#"},
      {35, none, "*?-#"},
      {36, none, "*?+#"},
      {37, [](TForm1&) { for (int i = 0; i < 86; ++i) FormVariableTable->CommsDataBlockTx[i] = static_cast<uint8_t>(i * 5 % 256); },
       blocksA},
      {38, [](TForm1&) { for (int i = 0; i < 86; ++i) FormVariableTable->CommsDataBlockTx[i] = static_cast<uint8_t>(i * 5 % 256); },
       blocksB},
      {39, none, "*?MA#"},
      {40, none, "*?MB#"},
      {41, none, "*?NA#"},
  };
  // clang-format on
  for (const Case& c : cases) {
    LinkWorld w(false);
    // Setup runs before BuildFor connects, so the values are in place when the message is built.
    c.setup(w.f1());
    // Tags any failure below with the request code, since every case runs in one test.
    SCOPED_TRACE("request " + std::to_string(c.code));
    std::string msg = BuildFor(w, c.code);
    EXPECT_EQ(msg, c.expected);
    // For the two block writes, the message sent is also kept in CommsDataBlockRx2.
    if (c.code == 37 || c.code == 38) {
      EXPECT_EQ(w.vt().CommsDataBlockRx2, c.expected);
    }
    // Unanswered, it is built again at its reply time-out, the same.
    if (Request(c.code)->Answered()) {
      EXPECT_EQ(w.drive.Next(), c.expected);
    }
    // Write lengths as the relay expects them.
    if (const RequestInfo* r = Request(c.code); r->Kind == MessageKind::RecordWrite) {
      EXPECT_EQ(static_cast<int>(msg.size()), Layout(r->Record).WriteLength);
    }
  }
}

TEST(MessageBuilder, EmptyQueueOrBadHeadBuildsNothing) {
  LinkWorld w(false);
  w.Connect();
  // With the queue empty after connecting, no message is produced.
  EXPECT_EQ(w.drive.Next(), "");
  // A code outside 1..41 cannot be queued, so nothing is sent for it.
  EXPECT_EQ(w.f2().QueueRequest(42), -2);
  EXPECT_EQ(w.drive.Next(), "");
}

TEST(MessageBuilder, PcClockWriteTakesThePcTime) {
  LinkWorld w(false);
  // With this box checked, the clock write takes the PC's time instead of the editors' values.
  w.f1().ClockPage().cbRTC_UpdatePC.SetChecked(true);
  int dateChanges = 0;
  w.f1().ClockPage().seDate.OnChange = [&] { ++dateChanges; };
  w.f1().ClockPage().seDate.SetText("");  // any day the PC shows differs from an empty text
  // The counter is reset because SetText above may itself fire OnChange. Only the change made by
  // the write should be counted.
  dateChanges = 0;
  std::string msg = BuildFor(w, ReqDownloadRTC);
  // 18 characters is "*R", plus five three-digit fields, plus "#".
  ASSERT_EQ(msg.size(), 18u);
  EXPECT_EQ(msg.substr(0, 2), "*R");
  EXPECT_TRUE(DigitsAt(msg, 3, 17));
  EXPECT_EQ(dateChanges, 1);
  // The editors are refilled from the PC time, with the year shown in four digits and the hour in
  // two.
  EXPECT_EQ(w.f1().ClockPage().seYear.Text().size(), 4u);
  EXPECT_EQ(w.f1().ClockPage().seHour.Text().size(), 2u);
}

// A write whose value does not fit is never put on the wire: it leaves the queue, its transfer
// ends with the progress dialog showing the failure and the user is told the field and value.
TEST(MessageBuilder, RefusedWriteEndsTheTransfer) {
  LinkWorld w(false);
  w.Connect();
  w.f1().Relay.MassDownload = true;
  w.f1().Relay.DownloadSetting = true;
  // This flag belongs to a different transfer and must survive the failed settings write.
  w.f1().Relay.UploadLogic = true;  // another transfer's flag stays
  // Row 6 is multiplied by 20, so "050" becomes 1000, which exceeds the three digits case 21 shows
  // for it ("005" goes out as "100").
  SetSend(RecordId::Settings, 6, "050");
  w.f2().QueueRequest(ReqDownloadSetting);
  w.f2().QueueRequest(ReqUploadActual);
  // Starting with "Cancel" lets the test see the dialog switch to "Ok" when the transfer fails.
  w.prog().ProgButButton.SetCaption("Cancel");
  w.hb.RunFor(25);
  ASSERT_FALSE(w.Written().empty());
  EXPECT_EQ(w.Written().front(), "*?A#");  // the next request went out instead
  // No settings write reaches the wire at any point during the run.
  for (const std::string& m : w.Written()) EXPECT_NE(m.substr(0, 2), "*S");
  EXPECT_FALSE(w.f1().Relay.DownloadSetting);
  EXPECT_FALSE(w.f1().Relay.SettingDownloaded);
  EXPECT_FALSE(w.f1().Relay.MassDownload);
  EXPECT_TRUE(w.f1().Relay.UploadLogic);
  EXPECT_EQ(w.prog().ProgLabProgDesc.Caption(), "Downloading failed");
  EXPECT_EQ(w.prog().ProgButButton.Caption(), "Ok");
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].kind, BoxKind::Error);
  // The error box names the field and quotes the value as typed.
  EXPECT_NE(w.hb.boxes[0].text.find("Unbal Trip Del"), std::string::npos);
  EXPECT_NE(w.hb.boxes[0].text.find("050"), std::string::npos);
}

TEST(MessageBuilder, HalfTypedSimulationValueIsDropped) {
  LinkWorld w(false);
  w.Connect();
  w.f1().SimFlag = true;
  // With the +30 offset used for RTD fields, "-45" would go out as -15, below zero. The whole
  // simulation message is therefore dropped.
  w.f1().TestPage().seSimRTD2.SetText("-45");  // typed, not yet clamped on leaving the field
  w.f2().QueueRequest(ReqSimulation);
  w.f2().QueueRequest(ReqUploadActual);
  w.hb.RunFor(25);
  // Only the next request is written, and no message box is raised for the dropped value.
  ASSERT_EQ(w.Written().size(), 1u);
  EXPECT_EQ(w.Written()[0], "*?A#");
  EXPECT_TRUE(w.hb.boxes.empty());
}
