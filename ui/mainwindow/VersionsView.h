#pragma once
// File > Versions... for the main window: lists the versions of the open
// save (the file on disk now, its backup, the earlier versions every Save
// keeps, another save), compares the document with the one chosen in the
// Versions window and hands every take to the window, which makes it one
// step of its history. The window keeps frame, commands and slot view.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/CVsave.h"
#include "ui/dialogs/ChangesDialog.h"
#include "ui/rules/Changes.h"

class QWidget;
class TVersionsDialog;

// What the view needs of the window.
struct TVersionsHost {
  std::function<std::string()> fileName;  // the open save
  std::function<TImage()> state;          // the document's slots as the history holds them
  // Changes in the words of the Changes list.
  std::function<QList<TChangeRow>(const std::vector<Changes::TChange>&)> rows;
  // Applies take to the document's slots as one step named step.
  std::function<void(const std::function<void(TSlots&)>& take, const QString& step)> take;
  std::function<QString()> lastFolder;  // where the Open dialog last was
};

class TVersionsView : public QObject {
 public:
  TVersionsView(QWidget* window, TVersionsHost host);
  ~TVersionsView() override;

  // Lists the versions and shows the Versions window beside the main one.
  void Show();
  // The document changed (an edit, a take, an undo): the comparison again,
  // while the Versions window is shown.
  void Refresh();

 private:
  void List();
  void CompareWith(int source);
  void ShowComparison();
  void TakeField(int row);

  QWidget* window_;
  TVersionsHost host_;
  TVersionsDialog* dialog_ = nullptr;  // made when first shown; owned by the window
  // A label and the file (empty: another save, chosen with the file dialog).
  // Each source: its label in the list, its file, and how a sentence names
  // it (a label starts a line; in a sentence, languages differ in what
  // lowercasing it would do, so the phrase is a text of its own).
  struct TSource {
    QString label;
    std::string path;
    QString inSentence;
  };
  std::vector<TSource> sources_;
  std::unique_ptr<TSlots> compared_;  // the version chosen, decoded
  QString comparedName_;
};
