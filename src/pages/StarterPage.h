/*
 * Gathers the starter configuration tab's controls into one class. Each member is built in place
 * by its default member initializer and given a parent (the tab sheet or a group box), a component
 * name and, for most, a caption. Members initialize in declaration order, so the sheet reference
 * is bound first and every group box is declared above the controls placed in it. Moving a control
 * above its parent would hand it a parent not yet built. The constructor in
 * StarterPageControls.cpp only links the grid to its caption and names the slider for screen
 * readers. SetUp and the transfer handlers work on these public members directly.
 */
#pragma once
// The "Starter Configuration" page's controls: the starter record's editors and the starter
// display.

#include <array>
#include <cstdint>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Instruments.h"

// Only a reference to the frame is kept, so a forward declaration is enough here.
class TMainFrame;

class TStarterPage {
 public:
  // Built on its tab sheet of the window, in the window's constructor.
  TStarterPage(TMainFrame& window, TTabSheet& sheet);
  // The window's frame, for the handlers that reach beyond this page.
  TMainFrame& Window() const { return window_; }

 private:
  // The frame must outlive the page, since only a reference is held and Window() hands it out as
  // it is.
  TMainFrame& window_;
  // A reference member is bound in the constructor's initializer list before any default member
  // initializer below runs, which is what makes &Sheet a valid parent for them.
  TTabSheet& Sheet;  // declared before the controls it holds

 public:
  // Across all controls the second argument is the component name, equal to the member's own name,
  // and the third, where given, is the caption shown.
  TButton bTxStarterConfigToRL{&Sheet, "bTxStarterConfigToRL", "Transmit settings to relay"};
  TButton bRxStarterConfigFromRL{&Sheet, "bRxStarterConfigFromRL", "Read settings from relay"};
  // The statistics' start counts, one row per thermal capacity band (0 to 9), under its caption.
  TLabel labStartup_TC_Req{&Sheet, "labStartup_TC_Req", "Starts per thermal capacity band"};
  // Built with the arguments 2 and 10, where ten matches the bands 0 to 9. The constructor sets
  // FixedRows to 0, so band 0's row holds data rather than a heading.
  TStringGrid sgStartup_TC_Req{&Sheet, "sgStartup_TC_Req", 2, 10};

  // -- Starter Configuration page: the " Starter Output" box (its meaning labels are the starter
  // display's, further down) with its trip flag and activity flag groups --
  TGroupBox gbStarterOutputs{&Sheet, "gbStarterOutputs", " Starter Output"};
  // The suffix is the starter signal number: outputs 1 to 5 are here, and 6 to 9 sit in the
  // activity flag group, so signals 1 to 9 span two group boxes.
  TiLedRectangle iLedStarterOP_1{&gbStarterOutputs, "iLedStarterOP_1", "Output 1"};
  TiLedRectangle iLedStarterOP_2{&gbStarterOutputs, "iLedStarterOP_2", "Output 2"};
  TiLedRectangle iLedStarterOP_3{&gbStarterOutputs, "iLedStarterOP_3", "Output 3"};
  TiLedRectangle iLedStarterOP_4{&gbStarterOutputs, "iLedStarterOP_4", "Output 4"};
  TiLedRectangle iLedStarterOP_5{&gbStarterOutputs, "iLedStarterOP_5", "Output 5"};
  // Nested inside gbStarterOutputs and declared after it, so the output box exists when this one
  // is built; its three lamps carry no signal number.
  TGroupBox gbStarterTripFlags{&gbStarterOutputs, "gbStarterTripFlags", " Starter Trip Flags"};
  TiLedRectangle iLedExecFault{&gbStarterTripFlags, "iLedExecFault", "Execution Fault"};
  TiLedRectangle iLedFeedbackFault{&gbStarterTripFlags, "iLedFeedbackFault", "Feedback Fault"};
  TiLedRectangle iLedUnAuthCrntFault{&gbStarterTripFlags, "iLedUnAuthCrntFault",
                                     "Unauthorised Current"};
  // Starter signals 6 to 9 follow outputs 1 to 5 in the signal tables: the four activity flags.
  TGroupBox gbActivityFlags{&gbStarterOutputs, "gbActivityFlags", " Activity Flags"};
  TiLedRectangle iLedStarterOP_6{&gbActivityFlags, "iLedStarterOP_6", "Pre Start Warning Active"};
  TiLedRectangle iLedStarterOP_7{&gbActivityFlags, "iLedStarterOP_7", "DC Brake Injection Active"};
  TiLedRectangle iLedStarterOP_8{&gbActivityFlags, "iLedStarterOP_8", "Transition Active"};
  TiLedRectangle iLedStarterOP_9{&gbActivityFlags, "iLedStarterOP_9", "Backspin Active"};

  // -- Starter Configuration page --
  TiSwitchSlider issLocationSelect{
      &Sheet,
      "issLocationSelect",
      {"Local Field", "Remote Field", " Auto (PLC)", "Operator Panel"}};

  // -- Starter type and what its outputs and start signals do --
  TGroupBox gbStarterTypeShown{&Sheet, "gbStarterTypeShown", " Starter Type"};
  // Built without a caption, unlike the labels around it, so no text is given here.
  TEdit mbStarterType{&gbStarterTypeShown, "mbStarterType"};
  // These title and value pairs are placed in gbStarterOutputs, declared far above, not in the
  // Starter Type box they follow, and each value label starts as "( )". The value labels are
  // spelled LabStarterOP_1 to LabStarterOP_3 but labStarterOP_4 and labStarterOP_5, so code
  // reaching them by name must use each spelling as it stands.
  TLabel labStarterOP_1Title{&gbStarterOutputs, "labStarterOP_1Title", "Starter OP_1 :"};
  TLabel LabStarterOP_1{&gbStarterOutputs, "LabStarterOP_1", "( )"};
  TLabel labStarterOP_2Title{&gbStarterOutputs, "labStarterOP_2Title", "Starter OP_2 :"};
  TLabel LabStarterOP_2{&gbStarterOutputs, "LabStarterOP_2", "( )"};
  TLabel labStarterOP_3Title{&gbStarterOutputs, "labStarterOP_3Title", "Starter OP_3 :"};
  TLabel LabStarterOP_3{&gbStarterOutputs, "LabStarterOP_3", "( )"};
  TLabel labStarterOP_4Title{&gbStarterOutputs, "labStarterOP_4Title", "Starter OP_4 :"};
  TLabel labStarterOP_4{&gbStarterOutputs, "labStarterOP_4", "( )"};
  TLabel labStarterOP_5Title{&gbStarterOutputs, "labStarterOP_5Title", "Starter OP_5 :"};
  TLabel labStarterOP_5{&gbStarterOutputs, "labStarterOP_5", "( )"};
  TGroupBox gbStartAssignment{&Sheet, "gbStartAssignment", " Starter Input Assignment"};
  // Each caption has a value label beside it: stS1 for "Start >>", stS2 for "Start >", stS3 for
  // "Start <<" and stS4 for "Start <", each holding three spaces at first.
  TLabel labS1{&gbStartAssignment, "labS1", "Start >>"};
  TLabel stS1{&gbStartAssignment, "stS1", "   "};
  TLabel labS2{&gbStartAssignment, "labS2", "Start >"};
  TLabel stS2{&gbStartAssignment, "stS2", "   "};
  TLabel labS3{&gbStartAssignment, "labS3", "Start <<"};
  TLabel stS3{&gbStartAssignment, "stS3", "   "};
  TLabel labS4{&gbStartAssignment, "labS4", "Start <"};
  TLabel stS4{&gbStartAssignment, "stS4", "   "};

  // -- Location selector: two inputs forming the location code --
  TGroupBox gbLocationSelector{&Sheet, "gbLocationSelector", " Location Selector"};
  // The codes put the msb input first. With the msb input set and the lsb clear the pair reads 10,
  // Auto; with both set it reads 11, Operator Panel; with both clear it reads 00, Local Field.
  TLabel stLocationCodes{&gbLocationSelector, "stLocationCodes",
                         " Local Field = 00,  Remote Field = 01,  Auto = 10, Operator Panel = 11"};
  TLabel labControlSelectorLsb{&gbLocationSelector, "labControlSelectorLsb", "Input (lsb)"};
  // Both selector combo boxes are built with no items here.
  TComboBox cbControlSelectorLsb{&gbLocationSelector, "cbControlSelectorLsb"};
  TLabel labControlSelectorMsb{&gbLocationSelector, "labControlSelectorMsb", "Input (msb)"};
  TComboBox cbControlSelectorMsb{&gbLocationSelector, "cbControlSelectorMsb"};

  // -- Start, interlock and stop inputs of the three control locations --
  TGroupBox gbLocal{&Sheet, "gbLocal", " Local"};
  // The three location boxes repeat one pattern of six rows, four starts then interlock and stop,
  // and differ only in the Loc, Rem and Auto prefixes. A row added to one box has no counterpart
  // in the others unless it is added there too.
  TLabel labLocStart_Ff{&gbLocal, "labLocStart_Ff", "Start >>"};
  TComboBox cbLocStart_Ff{&gbLocal, "cbLocStart_Ff"};
  TLabel labLocStart_Fs{&gbLocal, "labLocStart_Fs", "Start >"};
  TComboBox cbLocStart_Fs{&gbLocal, "cbLocStart_Fs"};
  TLabel labLocStart_Rf{&gbLocal, "labLocStart_Rf", "Start <<"};
  TComboBox cbLocStart_Rf{&gbLocal, "cbLocStart_Rf"};
  TLabel labLocStart_Rs{&gbLocal, "labLocStart_Rs", "Start <"};
  TComboBox cbLocStart_Rs{&gbLocal, "cbLocStart_Rs"};
  TLabel labLocInterlock{&gbLocal, "labLocInterlock", "Interlock"};
  TComboBox cbLocInterlock{&gbLocal, "cbLocInterlock"};
  TLabel labLocStop{&gbLocal, "labLocStop", "Stop"};
  TComboBox cbLocStop{&gbLocal, "cbLocStop"};
  TGroupBox gbRemote{&Sheet, "gbRemote", " Remote"};
  TLabel labRemStart_Ff{&gbRemote, "labRemStart_Ff", "Start >>"};
  TComboBox cbRemStart_Ff{&gbRemote, "cbRemStart_Ff"};
  TLabel labRemStart_Fs{&gbRemote, "labRemStart_Fs", "Start >"};
  TComboBox cbRemStart_Fs{&gbRemote, "cbRemStart_Fs"};
  TLabel labRemStart_Rf{&gbRemote, "labRemStart_Rf", "Start <<"};
  TComboBox cbRemStart_Rf{&gbRemote, "cbRemStart_Rf"};
  TLabel labRemStart_Rs{&gbRemote, "labRemStart_Rs", "Start <"};
  TComboBox cbRemStart_Rs{&gbRemote, "cbRemStart_Rs"};
  TLabel labRemInterlock{&gbRemote, "labRemInterlock", "Interlock"};
  TComboBox cbRemInterlock{&gbRemote, "cbRemInterlock"};
  TLabel labRemStop{&gbRemote, "labRemStop", "Stop"};
  TComboBox cbRemStop{&gbRemote, "cbRemStop"};
  TGroupBox gbAuto{&Sheet, "gbAuto", " Auto"};
  TLabel labAutoStart_Ff{&gbAuto, "labAutoStart_Ff", "Start >>"};
  TComboBox cbAutoStart_Ff{&gbAuto, "cbAutoStart_Ff"};
  TLabel labAutoStart_Fs{&gbAuto, "labAutoStart_Fs", "Start >"};
  TComboBox cbAutoStart_Fs{&gbAuto, "cbAutoStart_Fs"};
  TLabel labAutoStart_Rf{&gbAuto, "labAutoStart_Rf", "Start <<"};
  TComboBox cbAutoStart_Rf{&gbAuto, "cbAutoStart_Rf"};
  TLabel labAutoStart_Rs{&gbAuto, "labAutoStart_Rs", "Start <"};
  TComboBox cbAutoStart_Rs{&gbAuto, "cbAutoStart_Rs"};
  TLabel labAutoInterlock{&gbAuto, "labAutoInterlock", "Interlock"};
  TComboBox cbAutoInterlock{&gbAuto, "cbAutoInterlock"};
  TLabel labAutoStop{&gbAuto, "labAutoStop", "Stop"};
  TComboBox cbAutoStop{&gbAuto, "cbAutoStop"};

  // -- Starter timers and the switchgear's feedback signal --
  TGroupBox gbStarterTimers{&Sheet, "gbStarterTimers", " Starter Timer Settings"};
  // Each timer row is a caption, a spin editor and a unit label. The units shown are seconds for
  // pre-start warning, execution, backspin, restart and star maximum, and milliseconds for
  // feedback, DC braking, transition and unauthorised current. Equal numbers in two editors
  // therefore need not mean equal times.
  TLabel labPreWarnTime{&gbStarterTimers, "labPreWarnTime", "Pre Start Warning Time :"};
  TSpinEdit sePreWarnTime{&gbStarterTimers, "sePreWarnTime"};
  TLabel labPreWarnTimeUnit{&gbStarterTimers, "labPreWarnTimeUnit", "sec"};
  TLabel labExecTime{&gbStarterTimers, "labExecTime", "ExecutionTime :"};
  TSpinEdit seExecTime{&gbStarterTimers, "seExecTime"};
  TLabel labExecTimeUnit{&gbStarterTimers, "labExecTimeUnit", "sec"};
  TLabel labFeedbackTime{&gbStarterTimers, "labFeedbackTime", "Feedback Time :"};
  TSpinEdit seFeedbackTime{&gbStarterTimers, "seFeedbackTime"};
  TLabel labFeedbackTimeUnit{&gbStarterTimers, "labFeedbackTimeUnit", "ms"};
  TLabel labBackSpinTime{&gbStarterTimers, "labBackSpinTime", "Backspin Time :"};
  TSpinEdit seBackSpinTime{&gbStarterTimers, "seBackSpinTime"};
  TLabel labBackSpinTimeUnit{&gbStarterTimers, "labBackSpinTimeUnit", "sec"};
  TLabel labDC_BreakTime{&gbStarterTimers, "labDC_BreakTime", "DC Braking Time :"};
  TSpinEdit seDC_BreakTime{&gbStarterTimers, "seDC_BreakTime"};
  TLabel labDC_BreakTimeUnit{&gbStarterTimers, "labDC_BreakTimeUnit", "ms"};
  TLabel labRestartTime{&gbStarterTimers, "labRestartTime", "* Restart Time :"};
  TSpinEdit seRestartTime{&gbStarterTimers, "seRestartTime"};
  TLabel labRestartTimeUnit{&gbStarterTimers, "labRestartTimeUnit", "sec"};
  TLabel labStarMaxTime{&gbStarterTimers, "labStarMaxTime", "Star Maximum Time :"};
  TSpinEdit seStarMaxTime{&gbStarterTimers, "seStarMaxTime"};
  TLabel labStarMaxTimeUnit{&gbStarterTimers, "labStarMaxTimeUnit", "sec"};
  TLabel labTransitionTime{&gbStarterTimers, "labTransitionTime", "Transition Time :"};
  TSpinEdit seTransitionTime{&gbStarterTimers, "seTransitionTime"};
  TLabel labTransitionTimeUnit{&gbStarterTimers, "labTransitionTimeUnit", "ms"};
  TLabel labFrozenContactTime{&gbStarterTimers, "labFrozenContactTime",
                              "Unautherised current Time :"};
  TSpinEdit seFrozenContactTime{&gbStarterTimers, "seFrozenContactTime"};
  TLabel labFrozenContactTimeUnit{&gbStarterTimers, "labFrozenContactTimeUnit", "ms"};
  // Both sit on the sheet itself, outside the timer box; the arrow in the caption points at
  // cbFeedback, which is built with no items.
  TLabel labFeedback{&Sheet, "labFeedback", "---->  Feedback Signal from Switchgear"};
  TComboBox cbFeedback{&Sheet, "cbFeedback"};

  // ---- Handlers (editors/StarterPage.cpp) ----
  // Every editor of the page is a row of the starter editor table (editors/SettingsEditors.h);
  // its change handler is the generic code for its row.
  void SetUp();
  // The transfer commands of the page's buttons.
  void bRxStarterConfigFromRLClick();
  void bTxStarterConfigToRLClick();
};
