#pragma once
// The words of the main window's file work: the questions Open, Revert and
// Save put to the player, what they say afterwards and the notice of
// another program's write. The window decides when each is asked and what
// follows from the answer; this says what the player reads.

#include <QCoreApplication>
#include <QString>

#include <string>

#include "model/CVsave.h"
#include "model/SaveQuestions.h"
#include "ui/desktop/Platform.h"

class QWidget;

class TFileQuestions {
  Q_DECLARE_TR_FUNCTIONS(TFileQuestions)

 public:
  explicit TFileQuestions(QWidget* owner) : owner_(owner) {}

  // Before another file replaces one with unsaved edits: Save, Discard or
  // Cancel.
  Platform::Answer DropEdits(const std::string& file) const;
  // Whether to open a compressed save whose writer was stopped before it
  // finished, its chunks holding the whole save.
  bool OpenCutShort(const std::string& path) const;
  // Whether to discard every edit and load the file on disk again.
  bool Revert() const;
  // A question of the save (SaveAsking) about writing path; ownFile is the
  // document's own file.
  TSaveAnswer BeforeSaving(TSaveQuestion question, const std::string& path, const std::string& ownFile) const;
  // The save went through but kept no earlier version (why: the file
  // layer's reason).
  void VersionNotKept(const std::string& why) const;
  // The copy an interrupted save of path left: Yes restores it, No removes
  // it, anything else decides nothing.
  Platform::Answer Recovery(const std::string& path, const TRecoveryOffer& offer) const;
  // After a restore: where what the file held before is kept.
  void Restored(const std::string& path, const std::string& kept) const;
  // The notice of another program's write to file; empty when there is
  // nothing to say. edits: the window holds edits the file never had (else
  // it shows the version last read or written).
  static QString Notice(const std::string& file, const TOutsideChange& change, bool edits);
  // Added to the notice when the other program wrote the other form.
  static QString FormNow(TSaveForm form);
  // What a screen reader says once the file work is done ("Saved game.srm").
  static QString Saved(const std::string& path);
  static QString Reloaded();
  static QString RestoredFrom(const std::string& path);

 private:
  QWidget* owner_;
};
