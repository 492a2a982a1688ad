// The words of the main window's file work.

#include "ui/mainwindow/FileQuestions.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

QString Shown(const std::string& path) { return Platform::ShownFileName(path); }
QString NameOf(const std::string& path) { return QFileInfo(Shown(path)).fileName(); }
QString TimeOf(std::int64_t ns, const char* format) {
  return QDateTime::fromMSecsSinceEpoch(ns / 1'000'000).toString(format);
}

TSaveAnswer YesOrNo(Platform::Answer answer) {
  return answer == Platform::Answer::Yes ? TSaveAnswer::Yes : TSaveAnswer::No;
}

}  // namespace

Platform::Answer TFileQuestions::DropEdits(const std::string& file) const {
  return Platform::AskSaveDiscardCancel(owner_, "\"" + NameOf(file) +
                                                    "\" has unsaved edits.\nSave them before another file is "
                                                    "opened? Discard drops them.");
}

bool TFileQuestions::OpenCutShort(const std::string& path) const {
  return Platform::Ask(owner_, "\"" + NameOf(path) +
                                   "\": the program that wrote this file was stopped before it finished; the file "
                                   "still holds a whole save.\nOpen it? Save then writes the file whole again.") ==
         Platform::Answer::Yes;
}

bool TFileQuestions::Revert() const {
  // Kept word for word as the editor has always asked it, "gama" and all:
  // players and their guides know the question by these words.
  return Platform::Ask(owner_,
                       "This will discard changes made to the save gama.\n"
                       "Are you sure you want to revert to the previously saved version?") == Platform::Answer::Yes;
}

TSaveAnswer TFileQuestions::BeforeSaving(TSaveQuestion question, const std::string& path,
                                         const std::string& ownFile) const {
  const QString shown = Shown(path);
  QString offer;
  switch (question) {
    case TSaveQuestion::ReplaceChanged:
      return YesOrNo(Platform::Ask(owner_, "Another program changed the file \"" + Shown(ownFile) +
                                               "\" since it was opened here.\n"
                                               "Do you want to replace it with the save shown here? "
                                               "No keeps the file on disk as it is (Revert loads it)."));
    case TSaveQuestion::ReplaceChangedAgain:
      return YesOrNo(Platform::Ask(owner_, "The file \"" + Shown(ownFile) +
                                               "\" changed again while the question was open: the game is probably "
                                               "still writing it.\n"
                                               "Do you want to replace it with the save shown here? "
                                               "No keeps the file on disk as it is (Revert loads it)."));
    case TSaveQuestion::KeepsChanging:
      return YesOrNo(Platform::Ask(owner_, "The file \"" + Shown(ownFile) +
                                               "\" changed once more while the question was open: the game keeps "
                                               "writing it (it saves by itself every little while).\n"
                                               "Do you want to write your edits to another file now (Save As)? No "
                                               "waits: close the game, or the content running in it, then Save "
                                               "again."));
    case TSaveQuestion::Backup: {
      const QString backupName = NameOf(TCVsave::BackupNameOf(path));
      switch (Platform::Ask(owner_, "Create backup file \"" + backupName + "\"?", true)) {
        case Platform::Answer::Yes: return TSaveAnswer::Yes;
        case Platform::Answer::No: return TSaveAnswer::No;
        default: return TSaveAnswer::Cancel;
      }
    }
    case TSaveQuestion::ReplaceEmpty:
    case TSaveQuestion::ReplaceNotASave:
      return YesOrNo(Platform::Ask(owner_, "The file \"" + shown + "\" " +
                                               (question == TSaveQuestion::ReplaceEmpty
                                                    ? "is empty now: the program writing it may have been stopped."
                                                    : "no longer holds a Crimson Vault save: another program wrote "
                                                      "something else there.") +
                                               "\nWrite your edits to it?"));
    case TSaveQuestion::SaveWithoutBackupFileGone:
      offer = "The file \"" + shown + "\" is no longer there, so there is nothing to back up.\n";
      break;
    case TSaveQuestion::SaveWithoutBackupNameTooLong:
      offer = "The name \"" + NameOf(path) + "\" is too long to add \"" + TCVsave::BackupSuffix +
              "\" to it for a backup.\n";
      break;
  }
  return YesOrNo(Platform::Ask(owner_, offer + "Do you want to save the file without a backup?"));
}

void TFileQuestions::VersionNotKept(const std::string& why) const {
  Platform::Inform(owner_,
                   "The file was saved, but the version it replaced could not be kept among its earlier versions:\n" +
                       Platform::ShownMessage(why.c_str()) +
                       "\nSaves go on without keeping earlier versions until that is mended.");
}

Platform::Answer TFileQuestions::Recovery(const std::string& path, const TRecoveryOffer& offer) const {
  const QString name = NameOf(path);
  const QString copyName = Shown(offer.copy.path);
  const QString when = TimeOf(offer.copy.madeNs, "yyyy-MM-dd HH:mm:ss");
  const QString later = "Cancel decides later: both stay, and this question comes again at the next Open.";
  if (offer.fileHolds == TRecoveryCase::Torn) {
    return Platform::Ask(
        owner_,
        "A save of \"" + name + "\" was stopped before it finished (the program was ended or the power went), " +
            "so the file may be damaged. A copy of its previous content was kept: \"" + copyName + "\", from " + when +
            ".\n\nYes writes that content back into the file itself (its links, owner and permissions stay) "
            "and opens it; what the file holds now is kept beside it. No keeps the file as it is now and "
            "removes the copy. " +
            later,
        true);
  }
  return Platform::AskUrgingNothing(
      owner_, "A save of \"" + name + "\" finished writing the file at " + when +
                  ", but the program was ended before it removed the copy of the version before it: \"" + copyName +
                  "\". The file holds the saved version whole.\n\nYes puts that earlier version back (what the file "
                  "holds now is kept beside it). No keeps the file as it is and removes the copy. " +
                  later);
}

void TFileQuestions::Restored(const std::string& path, const std::string& kept) const {
  Platform::Inform(owner_, "The copy was written back into \"" + NameOf(path) +
                               "\". What the file held before is kept in \"" + Shown(kept) + "\".");
}

QString TFileQuestions::FormNow(TSaveForm form) {
  return form == TSaveForm::Compressed ? " It is now kept compressed, and Save writes it compressed."
                                       : " It is now kept uncompressed, and Save writes it uncompressed.";
}

QString TFileQuestions::Saved(const std::string& path) { return "Saved " + NameOf(path); }
QString TFileQuestions::Reloaded() { return QStringLiteral("Loaded the file on disk again"); }
QString TFileQuestions::RestoredFrom(const std::string& path) {
  return "Restored " + NameOf(path) + " from the interrupted save's copy";
}

QString TFileQuestions::Notice(const std::string& file, const TOutsideChange& change, bool edits) {
  const QString name = NameOf(file);
  const QString at = change.modifiedNs != 0 ? TimeOf(change.modifiedNs, "HH:mm:ss")
                                            : QDateTime::currentDateTime().toString("HH:mm:ss");
  const QString kept = edits ? "The edits in this window are kept: " : "The version shown here is kept: ";
  switch (change.state) {
    case TDiskState::Changed:
      // Without edits there is nothing to write over that version.
      if (!edits) return "Another program changed \"" + name + "\" at " + at + ". Revert loads that version.";
      return "Another program changed \"" + name + "\" at " + at + ". " + kept +
             "Save writes them over that version, Revert loads it.";
    case TDiskState::NotASave:
      return "Another program changed \"" + name + "\" at " + at + ", and it no longer holds a save. " + kept +
             (edits ? "Save As writes them to another file." : "Save As writes it to another file.");
    case TDiskState::Missing:
      return "\"" + name + "\" was removed by another program (noticed at " + at + "). " + kept +
             "Save writes the file again.";
    case TDiskState::Unchanged: break;
  }
  return {};
}
