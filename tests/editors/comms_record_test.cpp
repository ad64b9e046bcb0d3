// The comms record parser with the pages' hooks: the layout by the relay's revision, the editors
// a read loads, the echo rule of a write; and the block's second half reloading the page.
#include <gtest/gtest.h>

#include "editors/CommsLayout.h"
#include "editors/SettingsEditors.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "support/CommsWorld.h"
#include "support/RelayRevision.h"

namespace {

// "*M" and ten three-digit fields.
std::string Record(std::initializer_list<int> bytes) {
  // For example, Record({5, 1, 0, 0, 0, 0, 0, 0, 0, 0}) gives "*M005001", then 24 zeros and "#":
  // 33 characters.
  std::string s = "*M";
  for (int b : bytes) s += wire::PadNum(b, 3);
  return s + "#";
}

}  // namespace

TEST(CommsRecordParser, AnswersItRefusesChangeNothing) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  // Arms the read, so the answer is parsed as data to load.
  f.Relay.UploadComms = true;
  const std::string refused[] = {
      "*M001002003004005006007008009x10#",  // a letter in a field
      "*M 01002003004005006007008009010#",  // a blank
  };
  for (const std::string& a : refused) {
    SCOPED_TRACE(a);
    // A cell of the comms grid taken before the answer must be unchanged after it.
    const std::string before = w.comms().Cell(1, 1);
    EXPECT_EQ(w.Answer(wire::ReqUploadComms, a), 0);
    EXPECT_TRUE(f.StatisticsPage().gbOldCommsSet.Visible());
    EXPECT_FALSE(f.tabsExtendedCommsSet.TabVisible());
    EXPECT_EQ(w.comms().Cell(1, 1), before);
  }
}

TEST(CommsRecordParser, ExtendedReadSwitchesToTheModulePageAndLoadsTheCANbusEditors) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  f.Relay.UploadComms = true;
  f.Relay.UploadCommsExtBlock0 = f.Relay.UploadCommsExtBlock1 = true;
  // Address 200 shows as 72 (200 - 128: bit 7 dropped for CANbus). Protocol 131 is 3 with bit 7
  // set, which shows labExtCommsErrFRAM. Fields 16 and 39 give 39 * 256 + 16 = 10000, fields 1 and
  // 2 give 513, and fields 255 and 255 give 65535.
  ASSERT_EQ(w.Answer(wire::ReqUploadComms, Record({200, 131, 2, 1, 16, 39, 1, 2, 255, 255})), 1);
  EXPECT_FALSE(f.StatisticsPage().gbOldCommsSet.Visible());
  EXPECT_TRUE(f.tabsExtendedCommsSet.TabVisible());
  EXPECT_EQ(f.tsStatistics.Caption(), "Statistics");
  EXPECT_TRUE(f.CommsModulePage().labExtCommsErrFRAM.Visible());
  EXPECT_EQ(f.CommsModulePage().cbExtCommsSelProt.ItemIndex(), editors::comms::kCANbus);
  EXPECT_TRUE(f.CommsModulePage().grpboxExtCommsCAN.Visible());
  EXPECT_EQ(f.CommsModulePage().speditExtComms_CANbus_Address.Text(), "72");
  EXPECT_EQ(f.CommsModulePage().cbExtComms_CANbus_StructTypeSel.ItemIndex(), 1);
  EXPECT_EQ(f.CommsModulePage().cbExtComms_CANbus_BaudRate.ItemIndex(), 2);
  EXPECT_EQ(f.CommsModulePage().cbExtComms_CANbus_IdentType.ItemIndex(), 1);
  EXPECT_EQ(f.CommsModulePage().speditExtComms_CANbus_CmdBaseAddr.Text(), "10000");
  EXPECT_EQ(f.CommsModulePage().speditExtComms_CANbus_ActBaseAddr.Text(), "513");
  EXPECT_EQ(f.CommsModulePage().speditExtComms_CANbus_SetBaseAddr.Text(), "65535");
  // On the extended revision both block halves stay armed after the read.
  EXPECT_TRUE(f.Relay.UploadCommsExtBlock0 && f.Relay.UploadCommsExtBlock1);
  // The send column is the relay's, bit 7 of the protocol byte included.
  EXPECT_EQ(w.Sent(1), "131");
  // The address byte is kept with bit 7 as well.
  EXPECT_EQ(w.Sent(0), "200");

  // Protocol 1 without bit 7 selects Profibus DP and hides the error label.
  ASSERT_EQ(w.Answer(wire::ReqUploadComms, Record({5, 1, 0, 0, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_FALSE(f.CommsModulePage().labExtCommsErrFRAM.Visible());
  EXPECT_EQ(f.CommsModulePage().cbExtCommsSelProt.ItemIndex(), editors::comms::kProfibusDP);
  EXPECT_TRUE(f.CommsModulePage().grpboxExtCommsProfibusDP.Visible());
  EXPECT_FALSE(f.CommsModulePage().grpboxExtCommsCAN.Visible());

  // A later read from an older relay brings the basic editors back.
  SetRelayRevision(f, "Rev 3b");
  ASSERT_EQ(w.Answer(wire::ReqUploadComms, Record({5, 1, 0, 0, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_TRUE(f.StatisticsPage().gbOldCommsSet.Visible());
  EXPECT_FALSE(f.tabsExtendedCommsSet.TabVisible());
  EXPECT_EQ(f.tsStatistics.Caption(), "Comms + Statistics");
  // A read on the older revision disarms both halves.
  EXPECT_FALSE(f.Relay.UploadCommsExtBlock0 || f.Relay.UploadCommsExtBlock1);
}

TEST(CommsRecordParser, OlderRevisionLoadsTheBasicEditorsByProtocol) {
  struct Case {
    const char* name;
    std::string answer;
    int protocol;
    std::string address;
  };
  // clang-format off
  const Case cases[] = {
      {"CANbus", Record({200, 3, 1, 1, 16, 39, 0, 0, 0, 0}), 3, "72"},
      // Modbus addresses take all eight bits: the protocol has widened the editor's range first.
      {"Modbus keeps bit 7", Record({200, 2, 3, 30, 0, 0, 0, 0, 0, 0}), 2, "200"},
      {"Profibus", Record({133, 1, 0, 0, 0, 0, 0, 0, 0, 0}), 1, "5"},
      // Bit 7 of the protocol byte is the relay's flag that it could not load these settings
      // from its memory: the protocol and its settings show.
      {"bit 7 of the protocol byte", Record({3, 130, 4, 9, 0, 0, 0, 0, 0, 0}), 2, "3"},
      // A protocol byte the list does not name: shown as the byte it is, no group.
      {"protocol beyond the list", Record({3, 4, 4, 9, 0, 0, 0, 0, 0, 0}), -1, "4"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world on the older revision.
    CommsWorld w("Rev 3b", false);
    TForm1& f = w.f1();
    f.Relay.UploadComms = true;
    ASSERT_EQ(w.Answer(wire::ReqUploadComms, c.answer), 1);
    EXPECT_EQ(f.StatisticsPage().cbCommsProtocol.ItemIndex(), c.protocol);
    // For a protocol byte outside the list, c.address holds the expected combo text.
    if (c.protocol < 0) {
      EXPECT_EQ(f.StatisticsPage().cbCommsProtocol.Text(), c.address);
      EXPECT_EQ(f.StatisticsPage().cbCommsProtocol.Color(), editors::settings::kBeyondRangeColor);
      EXPECT_FALSE(f.StatisticsPage().seCommsAddr.Visible());
      continue;
    }
    // CANbus 200 shows 72 and Profibus 133 shows 5 with bit 7 dropped, while Modbus keeps 200.
    EXPECT_EQ(f.StatisticsPage().seCommsAddr.Text(), c.address);
  }
  CommsWorld w("Rev 3b", false);
  TForm1& f = w.f1();
  f.Relay.UploadComms = true;
  // The CANbus fields 16 and 39 make the command base 39 * 256 + 16 = 10000.
  ASSERT_EQ(w.Answer(wire::ReqUploadComms, Record({200, 3, 1, 1, 16, 39, 0, 0, 0, 0})), 1);
  EXPECT_EQ(f.StatisticsPage().cbCommsStrucSel.ItemIndex(), 1);
  EXPECT_EQ(f.StatisticsPage().cbBaudRate.ItemIndex(), 1);
  EXPECT_EQ(f.StatisticsPage().cbCommsIdentifierType.ItemIndex(), 1);
  EXPECT_EQ(f.StatisticsPage().seCommsCommandBaseAddr.Text(), "10000");
  EXPECT_TRUE(f.StatisticsPage().gbCANbus.Visible());
  // In the same world a Modbus record follows: byte 2 (3) is the baud index and byte 3 (30) the
  // timeout.
  ASSERT_EQ(w.Answer(wire::ReqUploadComms, Record({200, 2, 3, 30, 0, 0, 0, 0, 0, 0})), 1);
  EXPECT_EQ(f.StatisticsPage().cbModbusBaudRate.ItemIndex(), 3);
  EXPECT_EQ(f.StatisticsPage().seModbusTimeOut.Text(), "30");
}

TEST(CommsRecordParser, WriteEchoMayDifferInBit7OfTheAddressOnly) {
  struct Case {
    int echoAddress;
    int result;
  };
  for (Case c : {Case{5, 1}, Case{133, 1}, Case{6, 0}}) {
    SCOPED_TRACE(c.echoAddress);
    CommsWorld w("Rev 3b", false);
    TForm1& f = w.f1();
    // The sent record holds address 133 and zeros, then protocol "003".
    for (int b = 0; b < 10; ++b) w.SetSent(b, b == 0 ? "133" : "000");
    w.SetSent(1, "003");
    f.Relay.DownloadComm = true;
    // An echoed address of 133 matches. An address of 5 differs only in bit 7 (133 = 5 + 128) and
    // is accepted, while 6 is refused.
    EXPECT_EQ(w.Answer(wire::ReqDownloadComm, Record({c.echoAddress, 3, 0, 0, 0, 0, 0, 0, 0, 0})), c.result);
  }
}

TEST(CommsBlockParser, TheSecondHalfReloadsThePage) {
  CommsWorld w("Rev 4e", false);
  TForm1& f = w.f1();
  f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(editors::comms::kModbusRTU);
  // Each half is a tagged string of 43 three-digit fields; together they are the block's 86 bytes.
  std::string half0 = "*mA", half1 = "*mB";
  for (int i = 0; i < 43; ++i)
    half0 += wire::PadNum(i == 0 ? 2 : i == 1 ? 17 : i == 2 ? 4 : i == 4 ? 9 : 0, 3);
  // Field i of the second half is block byte 43 + i; only byte 66, the first word code, is 12.
  for (int i = 0; i < 43; ++i) half1 += wire::PadNum(43 + i == 66 ? 12 : 0, 3);
  half0 += "#";
  half1 += "#";
  // The first half alone reloads no editor.
  ASSERT_EQ(w.Answer(wire::ReqUploadCommsExtBlock0, half0), 1);
  EXPECT_EQ(f.CommsModulePage().speditExtComms_ModbusRTU_Address.Text(), "1");  // not yet reloaded
  ASSERT_EQ(w.Answer(wire::ReqUploadCommsExtBlock1, half1), 1);
  EXPECT_EQ(f.CommsModulePage().speditExtComms_ModbusRTU_Address.Text(), "17");
  EXPECT_EQ(f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate.ItemIndex(), 4);
  EXPECT_EQ(f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut.Text(), "9");
  EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigWords.Cell(1, 0), "Word code 012");
  // Byte 34, received as 0, shows as the bit list's name for code 0.
  EXPECT_EQ(f.CommsModulePage().strgridExtCommsConfigBits.Cell(1, 1), "Zero('0')");
}
