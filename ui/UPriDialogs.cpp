// The commands that run the two dialogs.

#include "UCopySave.h"
#include "UPri.h"
#include "USobre.h"

void TfrmPri::acCopySaveExecute() {
  // The controls are not stored first: the dialog copies slots as the
  // document holds them, and a copy refills the controls from the document.
  TfrmCopySave dialog(this);
  if (dialog.Execute(*FSave) == 1) ShowSlot();
}

void TfrmPri::acSobreExecute() {
  TfrmSobre dialog(this);
  dialog.exec();
}
