// The commands that run the two dialogs.

#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/CopySaveDialog.h"
#include "ui/mainwindow/MainWindow.h"

void TfrmPri::acCopySaveExecute() {
  // The shown slot is stored first, so the dialog lists its current title and
  // a copy takes its edits. A field that does not convert shows its error and
  // the dialog does not open, as for a save.
  StoreSlot();
  TfrmCopySave dialog(this);
  if (dialog.Execute(*FSave) == 1) {
    ShowSlot();
    RecordEdit(nullptr, "Copy Save");
  }
}

void TfrmPri::acSobreExecute() {
  TfrmSobre dialog(this);
  dialog.exec();
}
