// The comms setup window: the port list at creation, on showing and on "Refresh".
#include <gtest/gtest.h>

#include "support/LinkWorld.h"

namespace {
std::vector<std::string> Items(const TComboBox& c) { return c.Items.Lines(); }
using Ports = std::vector<std::string>;
}  // namespace

TEST(CommSetup, CreationListsSortedPortsAndTakesTheFirst) {
  // The ports are given as COM3, COM10, COM2 and are listed in string order, so "COM10" comes
  // before "COM2" because '1' sorts before '2'.
  LinkWorld w(false, Ports{"COM3", "COM10", "COM2"});
  EXPECT_EQ(Items(w.commsSetup().ComComboBox1), (Ports{"COM10", "COM2", "COM3"}));
  EXPECT_EQ(w.commsSetup().ComComboBox1.ItemIndex(), 0);
  EXPECT_EQ(w.f2().PortName(), "COM10");
  EXPECT_TRUE(w.hb.boxes.empty());
}

TEST(CommSetup, CreationWithoutPortsIsSilent) {
  // This runs once with an empty list and once with no list at all; both keep the default port
  // COM1 and show no box.
  for (auto ports : {std::optional<Ports>(Ports{}), std::optional<Ports>()}) {
    LinkWorld w(false, ports);
    EXPECT_TRUE(Items(w.commsSetup().ComComboBox1).empty());
    EXPECT_EQ(w.f2().PortName(), "COM1");
    EXPECT_TRUE(w.hb.boxes.empty());
  }
}

TEST(CommSetup, CreationErrorShowsNoPortsActive) {
  // The third argument makes creation fail, so one error box appears and Connect then queues
  // nothing.
  LinkWorld w(false, Ports{"COM2"}, true);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].caption, "Error");
  EXPECT_EQ(w.hb.boxes[0].text, "No ports active");
  w.Connect();
  EXPECT_EQ(w.drive.Next(), "");  // nothing is queued
  EXPECT_NE(Form2, nullptr);
}

TEST(CommSetup, ShowingSelectsByTheRememberedPort) {
  struct Case {
    Ports before;
    int selected;  // -1: nothing selected before showing
    Ports after;
    std::string port;
  };
  const Case cases[] = {
      {{"COM1", "COM4"}, 1, {"COM1", "COM4", "COM7"}, "COM4"},  // still listed: kept
      {{"COM1", "COM4"}, 1, {"COM1", "COM7"}, "COM1"},          // gone: the first
      {{"COM1", "COM4"}, -1, {"COM4", "COM7"}, "COM4"},         // nothing selected: the first
  };
  for (const Case& c : cases) {
    LinkWorld w(false, c.before);
    TForm2& f = w.commsSetup();
    f.ComComboBox1.SetItemIndex(c.selected);
    // The port list is replaced after creation, so showing the window reads it again.
    w.ports = c.after;
    // After 50 ms of virtual time the OK click ends the modal loop that ShowModal runs.
    w.hb.After(50, [&] { f.bCommSettingOk.UserClick(); });
    EXPECT_EQ(f.ShowModal(), mrOk);
    EXPECT_EQ(f.ComComboBox1.Text(), c.port);
    EXPECT_EQ(w.f2().PortName(), c.port);
    EXPECT_TRUE(w.hb.boxes.empty());
  }
}

TEST(CommSetup, ShowingWithoutPortsSaysSoAndChangesNothing) {
  LinkWorld w(false, Ports{"COM2"});
  TForm2& f = w.commsSetup();
  w.ports = Ports{};
  // Closing from the title bar still makes ShowModal return mrOk.
  w.hb.After(50, [&] { f.Close(); });  // the title bar
  EXPECT_EQ(f.ShowModal(), mrOk);
  ASSERT_EQ(w.hb.boxes.size(), 1u);
  EXPECT_EQ(w.hb.boxes[0].text, "No ports active");
  EXPECT_EQ(w.hb.boxes[0].caption, "Error");
  EXPECT_EQ(w.f2().PortName(), "COM2");
  EXPECT_TRUE(Items(f.ComComboBox1).empty());
}

TEST(CommSetup, RefreshWithoutPortsIsSilent) {
  LinkWorld w(false, Ports{"COM2", "COM3"});
  TForm2& f = w.commsSetup();
  w.ports = Ports{};
  f.ButtonRefresh.Click();
  EXPECT_TRUE(w.hb.boxes.empty());
  EXPECT_EQ(w.f2().PortName(), "COM2");
  // The remembered COM2 is no longer listed, so Refresh takes the first port, COM3.
  w.ports = Ports{"COM3", "COM9"};
  f.ButtonRefresh.Click();
  EXPECT_EQ(w.f2().PortName(), "COM3");
}

TEST(CommSetup, PickingAPortAppliesItAtOnceAndReopens) {
  LinkWorld w(false, Ports{"COM1", "COM2"});
  TForm2& f = w.commsSetup();
  w.f2().Open();
  // The open count is taken after the explicit Open, so picking a port must reopen the line
  // exactly once.
  int opens = w.line.opens;
  f.ComComboBox1.UserPickPort(1);
  EXPECT_EQ(w.f2().PortName(), "COM2");
  EXPECT_TRUE(w.f2().IsOpen());
  EXPECT_EQ(w.line.opens, opens + 1);
}
