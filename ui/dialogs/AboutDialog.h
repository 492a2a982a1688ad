#pragma once
// The About dialog: the title artwork, version and date, the maker's credit
// and the contact address as a mail link.

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSobre;
}

class TfrmSobre : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmSobre(QWidget* owner);
  ~TfrmSobre() override;

  void Label6Click();
  void Button1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  std::unique_ptr<Ui::TfrmSobre> ui;
};
