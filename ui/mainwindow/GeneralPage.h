#pragma once
// The General page, built from the form GeneralPage.ui: the slot's title
// (typed characters filtered to the ones the game can write), the Saved box,
// the money and the party roster, whose slider shows one to four travellers'
// portraits centred under it. The window owns the page.

#include <QObject>

#include <array>
#include <memory>
#include <string>

#include "ui/mainwindow/SlotPage.h"
#include "ui/rules/Changes.h"

namespace Ui {
class TGeneralPage;
}
class QLabel;
class TFocusMark;

class TGeneralPage : public QObject, public TSlotPage {
  Q_OBJECT

 public:
  // Builds the form into page. Errors of the handlers are shown over owner;
  // the roster slider gets a focus mark from focusMark.
  TGeneralPage(QWidget* page, QWidget* owner, TFocusMark* focusMark);
  ~TGeneralPage() override;

  void Show(const TPartida& slot) override;
  void Store(TPartida& slot) const override;
  void SetEnabled(bool enabled) override;
  QWidget* Page() const override { return page_; }
  QList<QLineEdit*> NumberFields(std::size_t width) const override;

  // The title as it would be stored.
  std::string Title() const;
  // The control of a slot field (the Items page's fields are not here).
  QWidget* Control(Changes::SlotField field) const;

 signals:
  // The focus left the title for another control of the window.
  void titleLeft();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayoutRoster(int position);
  void DrawRosterPictures(bool colour);

  std::unique_ptr<Ui::TGeneralPage> ui;
  QWidget* page_;
  // The roster: each traveller's portrait and name, Vela first.
  std::array<QLabel*, CharacterCount> pictures_{};
  std::array<QLabel*, CharacterCount> names_{};
};
