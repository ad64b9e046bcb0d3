// The comms data block of the Communication Module page: packing the page's editors into the
// block to send, unpacking a received block into them, and the register map through the two
// selection lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "editors/CommsLayout.h"
#include "pages/CommsModulePage.h"
#include "pages/StatisticsPage.h"
#include "platform/rtl/Paths.h"
#include "support/CommsWorld.h"

using namespace editors::comms;

namespace {

using Block = std::array<uint8_t, kBlockBytes>;

// The bytes of a packed block that differ from `base`, as byte -> value.
std::map<int, int> Changed(const Block& packed, const Block& base) {
  // Keys the result by byte index, so one map comparison checks both which bytes were packed and
  // their values. A block equal to base except byte 0 = 2 gives {{0, 2}}.
  std::map<int, int> out;
  for (int i = 0; i < kBlockBytes; ++i)
    if (packed[i] != base[i]) out[i] = packed[i];
  return out;
}

// Every byte a protocol's rows cover, and byte 0.
std::vector<int> BytesOf(int protocol) {
  // Byte 0 is included because packing writes the selected protocol there whatever the protocol,
  // as the CANbus case below shows.
  std::vector<int> bytes{0};
  // A cell covers CellWidth(c.Kind) consecutive bytes from FirstByte, so a two-byte cell at byte 3
  // adds 3 and 4.
  for (const BlockCell& c : BlockLayout())
    if (c.Protocol == protocol)
      for (int i = 0; i < CellWidth(c.Kind); ++i) bytes.push_back(c.FirstByte + i);
  return bytes;
}

}  // namespace

// Written out by hand: where each Modbus-RTU and PROFINET value lands.
TEST(CommsBlock, PackingPutsEachValueWhereTheBlockHoldsIt) {
  CommsWorld w;
  TForm1& f = w.f1();
  Block& tx = w.vt().CommsDataBlockTx;
  // An all-zero base makes Changed list every byte the packing made nonzero; a value packed as 0
  // drops out of the list.
  const Block zero{};

  w.SetReceived(1, kModbusRTU);  // the relay holds the type: its editors show its block
  w.Show(kModbusRTU);
  f.CommsModulePage().speditExtComms_ModbusRTU_Address.UserType("17");
  f.CommsModulePage().cbExtComms_ModbusRTU_BaudRate.UserPick(3);  // 19200
  f.CommsModulePage().speditExtComms_ModbusRTU_TimeOut.UserType("300");
  f.CommsModulePage().strgridExtCommsConfigBits.SetCell(1, 1,
                                                        "Bit code 005");  // Config Bits 0, bit 00
  f.CommsModulePage().strgridExtCommsConfigBits.SetCell(1, 9,
                                                        "Bit code 200");  // Config Bits 0, bit 08
  f.CommsModulePage().strgridExtCommsConfigBits.SetCell(2, 16,
                                                        "One('1')");  // Config Bits 1, bit 15
  f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, 0, "Word code 047");
  f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, 19, "Word code 255");
  f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
  // Byte 0 is the protocol (2), byte 1 the address and byte 2 the baud index. The timeout 300 goes
  // high byte first, as 1 * 256 + 44. Config Bits 0 rows 1 to 16 land on bytes 34 to 49, so bit 08
  // lands on 34 + 8 = 42; Config Bits 1 bit 15 lands on 65, and word rows 0 to 19 land on bytes 66
  // to 85.
  EXPECT_EQ(Changed(tx, zero), (std::map<int, int>{{0, 2},
                                                   {1, 17},
                                                   {2, 3},
                                                   {3, 1},
                                                   {4, 44},
                                                   {34, 5},
                                                   {42, 200},
                                                   {65, 1},
                                                   {66, 47},
                                                   {85, 255}}));
  // The record's protocol field in the send column carries byte 0 as three digits.
  EXPECT_EQ(w.Sent(1), "002");

  // Bytes outside the chosen protocol's cells are packed from the received block. Zeroing it
  // clears the Modbus-RTU bytes just packed and leaves only PROFINET's in the comparison.
  w.vt().CommsDataBlockRx1 = zero;
  w.Show(kPROFINET);
  f.CommsModulePage().comboxExtCommsPROFINET_IP_Type.UserPick(1);
  // Octet V4 goes to the lowest byte of each address: the IP at 2 to 5, the mask at 6 to 9 and the
  // gateway at 10 to 13. Octets typed as 0 or left alone stay out of the map.
  const std::pair<TSpinEdit*, const char*> numbers[] = {
      {&f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV4, "192"},
      {&f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV3, "168"},
      {&f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV2, "0"},
      {&f.CommsModulePage().speditExtCommsPROFINET_IP_AddrV1, "10"},
      {&f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV4, "255"},
      {&f.CommsModulePage().speditExtCommsPROFINET_MaskAddrV1, "7"},
      {&f.CommsModulePage().speditExtCommsPROFINET_GatewayV4, "11"},
      {&f.CommsModulePage().speditExtCommsPROFINET_GatewayV1, "1"}};
  for (auto [se, text] : numbers) se->UserType(text);
  // The name is packed as its character codes from byte 14: 'a' 97, 'b' 98, '-' 45, '1' 49.
  f.CommsModulePage().editExtCommsPROFINET_DeviceName.UserType("ab-1");
  f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
  EXPECT_EQ(Changed(tx, zero), (std::map<int, int>{{0, 4},
                                                   {1, 1},
                                                   {2, 192},
                                                   {3, 168},
                                                   {5, 10},
                                                   {6, 255},
                                                   {9, 7},
                                                   {10, 11},
                                                   {13, 1},
                                                   {14, 97},
                                                   {15, 98},
                                                   {16, 45},
                                                   {17, 49}}));
  EXPECT_EQ(w.Sent(1), "004");
}

// A read block shown and packed again gives the same bytes, for every protocol; the values are
// spread over each editor's range, and the page is packed from a different received block, so
// only the editors can carry them.
TEST(CommsBlock, UnpackThenPackGivesTheBlockBackForEveryProtocol) {
  for (int p = 0; p < kProtocolCount; ++p) {
    SCOPED_TRACE(p);
    CommsWorld w;
    TForm1& f = w.f1();
    const Block sent = ValidBlock(f, p);
    // The protocol is chosen by code and the received block unpacked into that protocol's editors.
    w.vt().CommsDataBlockRx1 = sent;
    f.CommsModulePage().cbExtCommsSelProt.SetItemIndex(p);
    f.CommsModulePage().UpdateExtCommsSettingTabFromSettings();

    Block other{};
    // 0x5A in every received byte marks any byte that packing took from the received block rather
    // than from an editor.
    other.fill(0x5A);
    w.vt().CommsDataBlockRx1 = other;
    f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
    const Block& tx = w.vt().CommsDataBlockTx;
    const std::vector<int> own = BytesOf(p);
    // Each byte of the protocol's cells, and byte 0, must come back as sent; every other byte must
    // be the 0x5A of the received block.
    for (int i = 0; i < kBlockBytes; ++i) {
      const bool packed = std::find(own.begin(), own.end(), i) != own.end();
      EXPECT_EQ(tx[i], packed ? sent[i] : other[i]) << "byte " << i;
    }
  }
}

// A spin edit of the block emptied by the user: leaving it shows the value a write packs (and a
// save writes, from the same value), never an empty box beside a value sent; the Modbus-RTU
// address shows 1, the lowest address.
TEST(CommsBlock, AnEmptiedSpinEditShowsWhatTheBlockCarriesOnceLeft) {
  for (int p = 0; p < kProtocolCount; ++p) {
    CommsWorld w;
    TForm1& f = w.f1();
    w.Show(p);
    // Only this protocol's Spin and Word cells are tried; their controls are cast to TSpinEdit.
    for (const BlockCell& c : BlockLayout()) {
      if (c.Protocol != p || (c.Kind != Cell::Spin && c.Kind != Cell::Word)) continue;
      auto& se = static_cast<TSpinEdit&>(c.Control(f));
      SCOPED_TRACE(se.Name());
      // Starting at the maximum makes an emptied box that resolves to the minimum differ from its
      // last value.
      se.SetValue(se.MaxValue());
      // The focus must be the user's for leaving to run the box's exit check.
      ASSERT_TRUE(se.TakeUserFocus());
      se.UserSetText("");
      f.UserLeave();
      f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
      const Block& tx = w.vt().CommsDataBlockTx;
      // A Word cell is read high byte first, so bytes 1 and 44 give 300.
      const int packed = c.Kind == Cell::Word ? tx[c.FirstByte] * 256 + tx[c.FirstByte + 1]
                                              : tx[c.FirstByte];
      // The shown text and the packed value must agree, and both must be the minimum.
      EXPECT_EQ(se.Text(), std::to_string(packed));
      EXPECT_EQ(se.Value(), se.MinValue());
    }
  }
  // The address is checked apart from the loop, starting from a value other than its maximum.
  CommsWorld w;
  TSpinEdit& address = w.f1().CommsModulePage().speditExtComms_ModbusRTU_Address;
  w.Show(kModbusRTU);
  address.SetValue(17);
  ASSERT_TRUE(address.TakeUserFocus());
  address.UserSetText("");
  w.f1().UserLeave();
  EXPECT_EQ(address.Text(), "1");
}

TEST(CommsBlock, NamesUnpackWithoutZeroBytesAndProtocolsOnlyTouchTheirOwnBytes) {
  CommsWorld w;
  TForm1& f = w.f1();
  // Byte 15 stays zero between 'a' at 14 and 'b' at 16, and the name shows as "ab": the zero byte
  // neither ends the name nor appears in it.
  Block rx{};
  rx[14] = 'a';
  rx[16] = 'b';
  w.vt().CommsDataBlockRx1 = rx;
  w.SetReceived(1, kEtherNetIP);
  w.Show(kEtherNetIP);
  EXPECT_EQ(f.CommsModulePage().editExtCommsEtherNetIP_DeviceName.Text(), "ab");

  // CANbus: byte 0 and the record's protocol byte only; the basic combo follows.
  rx.fill(9);
  // Every received byte, byte 0 included, is 9, so any byte the packing changes stands out.
  w.vt().CommsDataBlockRx1 = rx;
  w.Show(kCANbus);
  // The Statistics page's basic protocol combo follows the module page to index 3.
  EXPECT_EQ(f.StatisticsPage().cbCommsProtocol.ItemIndex(), 3);
  EXPECT_TRUE(f.CommsModulePage().grpboxExtCommsCAN.Visible());
  EXPECT_FALSE(f.CommsModulePage().grpboxExtCommsConfigBitsAndWords.Visible());
  f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
  // Only byte 0 differs from the received block, set to the protocol 3; every other byte is sent
  // back as the 9 received.
  Block want = rx;
  want[0] = 3;
  EXPECT_EQ(w.vt().CommsDataBlockTx, want);
  EXPECT_EQ(w.Sent(1), "003");
}

// Text typed into the protocol combo that matches no item leaves the index, the visible group and
// the packed byte 0 at Modbus-TCP.
TEST(CommsBlock, ATypedProtocolTextThatNamesNoneKeepsTheProtocol) {
  CommsWorld w;
  TForm1& f = w.f1();
  w.Show(kModbusTCP);
  f.CommsModulePage().cbExtCommsSelProt.UserSetText("Fieldbus X");
  EXPECT_EQ(f.CommsModulePage().cbExtCommsSelProt.ItemIndex(), kModbusTCP);
  EXPECT_TRUE(f.CommsModulePage().grpboxExtCommsModbusTCP.Visible());
  f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
  EXPECT_EQ(w.vt().CommsDataBlockTx[0], kModbusTCP);
  EXPECT_EQ(w.Sent(1), "005");
}

// Selection lines of the test's own: line 3 holds a name that contains the name of line 7.
struct RegisterCase {
  // Label for the trace of a failing case.
  const char* name;
  // Text set into the Config Bits 0 cell of bit 04.
  const char* cell;
  int code;  // -1: the code last received stays
};

TEST(CommsRegisters, ANamePacksToTheLineThatGivesItExactly) {
  CommsWorld w;
  TForm1& f = w.f1();
  // The bits dialog's memo holds the list register names are looked up in; the test replaces it
  // with its own 256 lines.
  TMemo& lines = frmCommsBitsSel->memCommsBitSelFile;
  lines.Lines.Clear();
  // Each line is the code in four digits followed by the name, for example "0012Spare 12".
  for (int i = 0; i < 256; ++i) lines.Lines.Add(wire::PadNum(i, 4) + "Spare " + std::to_string(i));
  lines.Lines.Delete(3);
  lines.Lines.Insert(3, "0003Alarm A2");
  lines.Lines.Delete(7);
  lines.Lines.Insert(7, "0007Alarm A");
  // clang-format off
  const RegisterCase cases[] = {
      {"exact name on a later line", "Alarm A", 7},
      {"longer name", "Alarm A2", 3},
      {"part of a name", "Alarm", -1},
      {"the code characters are no part of the name", "0007Alarm A", -1},
      {"empty cell", "", -1},
      {"unknown name", "Motor running", -1},
  };
  // clang-format on
  Block rx{};
  // Every received byte is 77, so a cell whose name finds no line packs byte 38 back as 77.
  rx.fill(77);
  w.vt().CommsDataBlockRx1 = rx;
  w.Show(kModbusRTU);
  for (const RegisterCase& c : cases) {
    SCOPED_TRACE(c.name);
    f.CommsModulePage().strgridExtCommsConfigBits.SetCell(1, 5, c.cell);  // byte 38
    f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
    EXPECT_EQ(w.vt().CommsDataBlockTx[38], c.code < 0 ? 77 : c.code);
  }
}

TEST(CommsRegisters, WithoutACompleteListTheCodesGoBackAsRead) {
  // Lists of 0, 255 and 257 lines are all incomplete; a complete list holds exactly 256 lines.
  for (int count : {0, 255, 257}) {
    SCOPED_TRACE(count);
    CommsWorld w;
    TForm1& f = w.f1();
    TMemo& lines = frmCommsWordSel->memCommsWordSelFile;
    lines.Lines.Clear();
    for (int i = 0; i < count; ++i) lines.Lines.Add("    Word " + std::to_string(i));
    Block rx{};
    // Each received byte holds its own index, so tx[b] == b shows byte b was sent as read.
    for (int i = 0; i < kBlockBytes; ++i) rx[i] = static_cast<uint8_t>(i);
    // Byte 0 carries the protocol instead of its index.
    rx[0] = kModbusTCP;
    w.vt().CommsDataBlockRx1 = rx;
    w.SetReceived(1, kModbusTCP);
    w.Show(kModbusTCP);
    f.CommsModulePage().strgridExtCommsConfigWords.SetCell(1, 0, "Word 1");
    f.CommsModulePage().UpdateExtCommsSettingInTxBuff();
    // Bytes 66 to 85 are the 20 word codes; all go back as read even though a cell was set to
    // "Word 1".
    for (int b = 66; b < 86; ++b) EXPECT_EQ(w.vt().CommsDataBlockTx[b], b) << b;
    // The bit list is complete: its codes are packed from the cells.
    EXPECT_EQ(w.vt().CommsDataBlockTx[34], 34);
  }
}

TEST(CommsRegisters, LoadDefaultsSetsTheListedCellsOnly) {
  CommsWorld w;
  TForm1& f = w.f1();
  TStringGrid& bits = f.CommsModulePage().strgridExtCommsConfigBits;
  TStringGrid& words = f.CommsModulePage().strgridExtCommsConfigWords;
  // Cells the defaults do not set keep their text through the load.
  bits.SetCell(1, 5, "keep");
  bits.SetCell(2, 16, "keep too");
  f.CommsModulePage().butComsLoadDefaultBitAndWordsClick();
  EXPECT_EQ(bits.Cell(1, 1), "Bit code 004");
  EXPECT_EQ(bits.Cell(1, 4), "Bit code 003");
  EXPECT_EQ(bits.Cell(1, 5), "keep");
  EXPECT_EQ(bits.Cell(1, 8), "Zero('0')");
  EXPECT_EQ(bits.Cell(1, 16), "Bit code 052");
  EXPECT_EQ(bits.Cell(2, 1), "Bit code 079");
  EXPECT_EQ(bits.Cell(2, 15), "Bit code 090");
  EXPECT_EQ(bits.Cell(2, 16), "keep too");
  EXPECT_EQ(words.Cell(1, 0), "Status word");
  EXPECT_EQ(words.Cell(1, 3), "Word code 026");
  EXPECT_EQ(words.Cell(1, 19), "Word code 047");
}

TEST(CommsRegisters, TheSelectionFilesBesideTheProgramNameEveryCodeOnce) {
  CommsWorld w;
  // Both dialogs are walked through their common base, each holding the file found beside the
  // program.
  for (TCommsSelDialog* d : {static_cast<TCommsSelDialog*>(frmCommsBitsSel),
                             static_cast<TCommsSelDialog*>(frmCommsWordSel)}) {
    SCOPED_TRACE(d->FileName());
    ASSERT_TRUE(d->Complete());
    EXPECT_EQ(d->Combo().Items.Count(), 256);
    // Each code's name finds that same code again, so no two lines share a name.
    for (int code = 0; code < 256; ++code) EXPECT_EQ(d->FindCode(d->NameOf(code)), code);
  }
  EXPECT_EQ(frmCommsBitsSel->NameOf(0), "Zero('0')");
  EXPECT_EQ(frmCommsWordSel->NameOf(0), "Status word");
}

TEST(CommsRegisters, DoubleClickEditsTheCellThroughItsDialog) {
  CommsWorld w;
  TForm1& f = w.f1();
  TStringGrid& bits = f.CommsModulePage().strgridExtCommsConfigBits;
  // Column 2, row 3 is the cell the double click edits.
  bits.UserSelectCell(2, 3);
  w.hb.cursorX = 300;
  w.hb.cursorY = 40;  // near the top of the screen
  // The dialog is modal, so the pick and the OK click are scheduled to run while the double-click
  // handler waits in it.
  w.hb.After(10, [] {
    TComboBox& combo = frmCommsBitsSel->comboxCommsConfBitSel;
    combo.UserPick(combo.Items.IndexOf("Bit code 123"));
    frmCommsBitsSel->Button1.UserClick();
  });
  // Returns once Button1 closes the dialog with the picked name.
  f.CommsModulePage().strgridExtCommsConfigBitsDblClick();
  EXPECT_EQ(bits.Cell(2, 3), "Bit code 123");
  // The dialog's left is the cursor's x. From cursor y 40 its top comes to 0, and from y 500
  // further below it comes to 435.
  EXPECT_EQ(frmCommsBitsSel->Left, 300);
  EXPECT_EQ(frmCommsBitsSel->Top, 0);
  w.hb.cursorY = 500;
  // Button2 closes the dialog without taking the pick.
  w.hb.After(10, [] { frmCommsBitsSel->Button2.UserClick(); });
  f.CommsModulePage().strgridExtCommsConfigBitsDblClick();
  EXPECT_EQ(bits.Cell(2, 3), "Bit code 123");  // Cancel changes nothing
  EXPECT_EQ(frmCommsBitsSel->Top, 435);
}

TEST(CommsBlock, DeviceNameKeys) {
  CommsWorld w;
  TEdit& name = w.f1().CommsModulePage().editExtCommsModbusTCP_DeviceName;
  // The leading digit, the upper-case letter and the blank are refused; a digit later in the name
  // ("9") is kept.
  name.UserType("1aB-.9 x");
  EXPECT_EQ(name.Text(), "a-.9x");
}

TEST(CommsRegisters, AnIncompleteSelectionListIsReportedInTheStatusBar) {
  CommsWorld w;
  TForm1& f = w.f1();
  // With both lists complete, the status panel stays empty.
  f.CommsModulePage().ReportSelectionFiles();
  EXPECT_EQ(f.StatusBar1.PanelText(2), "");
  // Dropping one line leaves the word list at 255 lines.
  frmCommsWordSel->memCommsWordSelFile.Lines.Delete(255);
  f.CommsModulePage().ReportSelectionFiles();
  EXPECT_EQ(f.StatusBar1.PanelText(2),
            "Selection list missing or not 256 lines: CommsDD_ConfigWords01 EN.dat; register codes "
            "are sent as "
            "last read.");
  // The problem is reported in the status bar only, with no message box.
  EXPECT_TRUE(w.hb.boxes.empty());
}

// A selection list larger than one can be is refused unread: 256 lines of 300 characters each;
// at its limit of 65536 bytes (256 lines of 256 bytes) it is read, one byte more is refused.
TEST(CommsRegisters, ASelectionListLargerThanOneCanBeIsNotRead) {
  CommsWorld w;
  // A folder named after the process id keeps concurrent runs of the test from sharing files.
  const std::string folder = "selection_test_" + std::to_string(::getpid());
  std::filesystem::create_directories(ProgramFolder() + folder);
  const std::string name = folder + "/large.dat";
  const struct {
    int nameLength;  // of every line's name
    int lastExtra;   // characters more in the last line's name
    bool tooLarge;
  } cases[] = {{300, 0, true}, {250, 0, false}, {250, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nameLength + c.lastExtra);
    {
      // The inner scope closes the stream before the file is measured and read. Each line is three
      // digits, a blank, the name and CR LF, so nameLength + 6 bytes. A length of 250 gives 256 *
      // 256 = 65536 bytes, 300 gives 78336, and one extra character gives 65537.
      std::ofstream out(ProgramFolder() + name, std::ios::binary);
      for (int i = 0; i < 256; ++i)
        out << wire::PadNum(i, 3) << " "
            << std::string(c.nameLength + (i == 255 ? c.lastExtra : 0), 'n') << "\r\n";
    }
    if (c.nameLength == 250) {
      EXPECT_EQ(std::filesystem::file_size(ProgramFolder() + name), 65536u + c.lastExtra);
    }
    // The file name is relative to the program folder.
    TCommsSelDialog d("d", "d", "combo", "memo", name);
    d.LoadSelectionFile();
    EXPECT_EQ(d.TooLarge(), c.tooLarge);
    EXPECT_EQ(d.Complete(), !c.tooLarge);
    // A refused file loads no lines at all and, below, no combo items.
    EXPECT_EQ(d.LineBox().Lines.Count(), c.tooLarge ? 0 : 256);
    if (c.tooLarge) {
      EXPECT_EQ(d.Combo().Items.Count(), 0);
    }
  }
  // Removes the folder and the file written for the cases.
  std::filesystem::remove_all(ProgramFolder() + folder);
}
