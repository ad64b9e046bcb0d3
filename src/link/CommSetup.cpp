#include "link/CommSetup.h"

#include "link/UnitProgress.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(RelayLink& link)
    : TForm("Form2", "Comms Setup"),
      link_(link),
      Label1(this, "Label1", "Select serial port :"),
      ComComboBox1(this, "ComComboBox1"),
      ButtonRefresh(this, "ButtonRefresh", "Refresh"),
      bCommSettingOk(this, "bCommSettingOk", "Ok") {
  Position = TFormPosition::poScreenCenter;
  Resizable = false;
  bCommSettingOk.Default = true;
  ComComboBox1.Style = TComboBoxStyle::csDropDownList;
  ComComboBox1.OnPortPicked = [this](const std::string& port) { link_.SetPortName(port); };

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  // Closing by the title bar ends the dialog as "Ok" does.
  OnClose = [this] {
    if (IsModal() && ModalResult() == mrNone) SetModalResult(mrOk);
  };
  ButtonRefresh.OnClick = [this] { ButtonRefreshClick(); };
  bCommSettingOk.OnClick = [this] { bCommSettingOkClick(); };

  // What the link has to say goes to the progress dialog, and its errors to a box.
  link_.TellTransferNotesTo([](RelayLink::TransferNote note, const std::string& text) {
    if (!FrmProgress) return;
    TFrmProgress& p = *FrmProgress;
    p.ProgLabProgDesc.SetCaption(text);
    switch (note) {
      case RelayLink::TransferNote::Cleared:
        p.ProgBarDisProg.SetPosition(1);
        p.ProgButButton.SetCaption("Ok");
        break;
      case RelayLink::TransferNote::WriteRefused:
        p.Failed();
        break;
      case RelayLink::TransferNote::EchoDiffers:
        break;
    }
  });
  link_.TellErrorsTo(ShowErrorLater);
}

void TForm2::FormCreate() {
  try {
    ComComboBox1.ListPorts();
    if (ComComboBox1.Items.Count() > 0) {
      ComComboBox1.SetItemIndex(0);
      link_.SetPortName(ComComboBox1.Items[0]);
    }
  } catch (const std::exception&) {
    if (Application) Application->MessageBox("No ports active", "Error");
  }
}

void TForm2::ListPortsAndSelect(bool reportEmpty) {
  std::string remembered;
  if (ComComboBox1.ItemIndex() >= 0) remembered = ComComboBox1.Items[ComComboBox1.ItemIndex()];
  try {
    ComComboBox1.ListPorts();  // a list that cannot be read stays as it was
  } catch (const std::exception&) {
  }
  if (ComComboBox1.Items.Count() == 0) {
    if (reportEmpty && Application) Application->MessageBox("No ports active", "Error");
    return;
  }
  int index = 0;
  if (remembered.size() >= 2) {
    index = ComComboBox1.Items.IndexOf(remembered);
    if (index < 0) index = 0;
  }
  ComComboBox1.SetItemIndex(index);
  // Selecting by program does not reach the port, so the name is applied here.
  link_.SetPortName(ComComboBox1.Items[index]);
}

void TForm2::FormShow() { ListPortsAndSelect(true); }

void TForm2::ButtonRefreshClick() { ListPortsAndSelect(false); }

void TForm2::bCommSettingOkClick() {
  SetModalResult(mrOk);
  Close();
}
