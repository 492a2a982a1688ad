#pragma once
// One character's page, built from the form CharacterPage.ui (the four pages
// are one form): the record's fields as CharacterFields lists them, the
// equipment lists and the two magic sliders with the spells they reach.
// Its controls are named with the character's code (edVEEne for Vela's
// energy) and its hints with the character's name. The window owns the page.

#include <QObject>

#include <array>
#include <memory>

#include "model/CVsave.h"
#include "ui/mainwindow/SlotPage.h"
#include "ui/rules/Spells.h"

namespace Ui {
class TCharacterPage;
}
class QLabel;
class QLineEdit;
class QSlider;
class TFocusMark;

class TCharacterPage : public QObject, public TSlotPage {
  Q_OBJECT

 public:
  // Builds the form into page for character index (0 Vela to 3 Zolt).
  // Errors of the handlers are shown over owner; the sliders get a focus
  // mark from focusMark.
  TCharacterPage(QWidget* page, int index, QWidget* owner, TFocusMark* focusMark);
  ~TCharacterPage() override;

  void Show(const TPartida& slot) override;
  void Store(TPartida& slot) const override;
  void SetEnabled(bool enabled) override;
  QWidget* Page() const override { return page_; }

  // The control of a field (an index into CharacterFields); null for a
  // field without one, and for the magic of a character who knows none.
  QWidget* Control(std::size_t field) const { return fields_[field]; }
  QList<QLineEdit*> NumberFields(std::size_t width) const override;

 private:
  void Build(QWidget* owner, TFocusMark* focusMark);
  void FillEquipmentLists();
  QSlider* Magic(Spells::Kind kind) const;
  void ShowSpells(Spells::Kind kind);

  QWidget* page_;
  int index_;
  std::array<QWidget*, CharacterFields.size()> fields_{};
  QLabel* battleNames_ = nullptr;
  QLabel* mapNames_ = nullptr;
};
