# Sourced by the benchmark scripts: end-to-end script steps they share, written to stdout.

# Connects (F6) and waits until the status bar says so and the full read's progress window has
# closed: three steps, so a script's step 3 starts once the program is connected.
connect_steps() {
  echo 'key F6'
  echo 'until Form1.StatusBar1 panel:0 contains Connected. 30000'
  echo 'until FrmProgress visible = false 120000'
}

# The Recorder page with every channel group ticked: all 120 traces drawn while it is on show.
recorder_all_groups_steps() {
  echo 'tab Form1.tsRecorder'
  for g in DF_Inp ExtDF_Inp Rel ExtRel PLC_Inp Cntr Tmr LF_ Latch Other AF TF RTD; do
    echo "click Form1.cb_Rec${g}Vis"
  done
}
