// The words of the main window's file work.

#include "ui/mainwindow/FileQuestions.h"

#include <QDateTime>
#include <QFileInfo>

#include "ui/desktop/Language.h"

namespace {

QString Shown(const std::string& path) { return Platform::ShownFileName(path); }
// The path is made displayable first and then cut to its last part, so "saves/a.dat" gives
// "a.dat". The result is for messages.
QString NameOf(const std::string& path) { return QFileInfo(Shown(path)).fileName(); }
// Takes nanoseconds since the epoch. The integer division drops what is below a millisecond:
// 2,999,999 ns counts as 2 ms. The time is shown in local time.
QString TimeOf(std::int64_t ns, const QString& format) {
  return Language::Locale().toString(QDateTime::fromMSecsSinceEpoch(ns / 1'000'000), format);
}

// Folds every answer but Yes into No, so a question passed through here cannot report a Cancel of
// its own.
TSaveAnswer YesOrNo(Platform::Answer answer) {
  return answer == Platform::Answer::Yes ? TSaveAnswer::Yes : TSaveAnswer::No;
}

}  // namespace

// The three-way answer goes back as it is; saving or dropping the edits is left to the caller.
Platform::Answer TFileQuestions::DropEdits(const std::string& file) const {
  return Platform::AskSaveDiscardCancel(
      owner_,
      tr("\"%1\" has unsaved edits.\nSave them before another file is opened? Discard drops them.").arg(NameOf(file)));
}

// True only for an explicit Yes; every other answer leaves the file unopened.
bool TFileQuestions::OpenCutShort(const std::string& path) const {
  return Platform::Ask(owner_, tr("\"%1\": the program that wrote this file was stopped before it finished; the "
                                  "file still holds a whole save.\nOpen it? Save then writes the file whole again.")
                                   .arg(NameOf(path))) == Platform::Answer::Yes;
}

bool TFileQuestions::Revert() const {
  // Kept word for word as the editor has always asked it, "gama" and all:
  // players and their guides know the question by these words.
  return Platform::Ask(owner_, tr("This will discard changes made to the save gama.\n"
                                  "Are you sure you want to revert to the previously saved version?")) ==
         Platform::Answer::Yes;
}

// Most cases ask their own question and return. The two cases where no backup can be made only set
// offer and break, to share the question at the end. The questions about a changed file name
// ownFile, the others name path.
TSaveAnswer TFileQuestions::BeforeSaving(TSaveQuestion question, const std::string& path,
                                         const std::string& ownFile) const {
  const QString shown = Shown(path);
  QString offer;
  switch (question) {
    case TSaveQuestion::ReplaceChanged:
      return YesOrNo(Platform::Ask(owner_, tr("Another program changed the file \"%1\" since it was opened here.\n"
                                              "Do you want to replace it with the save shown here? "
                                              "No keeps the file on disk as it is (Revert loads it).")
                                               .arg(Shown(ownFile))));
    case TSaveQuestion::ReplaceChangedAgain:
      return YesOrNo(Platform::Ask(owner_, tr("The file \"%1\" changed again while the question was open: the game "
                                              "is probably still writing it.\n"
                                              "Do you want to replace it with the save shown here? "
                                              "No keeps the file on disk as it is (Revert loads it).")
                                               .arg(Shown(ownFile))));
    // Yes means something else here than in the two cases above: the edits go to another file
    // through Save As, and the file on disk is not replaced. A caller must not treat it as leave
    // to overwrite.
    case TSaveQuestion::KeepsChanging:
      return YesOrNo(Platform::Ask(owner_, tr("The file \"%1\" changed once more while the question was open: the "
                                              "game keeps writing it (it saves by itself every little while).\n"
                                              "Do you want to write your edits to another file now (Save As)? No "
                                              "waits: close the game, or the content running in it, then Save "
                                              "again.")
                                               .arg(Shown(ownFile))));
    // The one question of this method that keeps Cancel apart from No, so it does not go through
    // YesOrNo. Any answer besides Yes and No counts as Cancel.
    case TSaveQuestion::Backup: {
      const QString backupName = NameOf(TCVsave::BackupNameOf(path));
      switch (Platform::Ask(owner_, tr("Create backup file \"%1\"?").arg(backupName), true)) {
        case Platform::Answer::Yes: return TSaveAnswer::Yes;
        case Platform::Answer::No: return TSaveAnswer::No;
        default: return TSaveAnswer::Cancel;
      }
    }
    case TSaveQuestion::ReplaceEmpty:
      return YesOrNo(Platform::Ask(
          owner_, tr("The file \"%1\" is empty now: the program writing it may have been stopped.\nWrite your edits "
                     "to it?")
                      .arg(shown)));
    case TSaveQuestion::ReplaceNotASave:
      return YesOrNo(Platform::Ask(owner_, tr("The file \"%1\" no longer holds a Crimson Vault save: another program "
                                              "wrote something else there.\nWrite your edits to it?")
                                               .arg(shown)));
    // The reason ends in a line break, so the shared question starts on a line of its own below
    // it.
    case TSaveQuestion::SaveWithoutBackupFileGone:
      offer = tr("The file \"%1\" is no longer there, so there is nothing to back up.\n").arg(shown);
      break;
    case TSaveQuestion::SaveWithoutBackupNameTooLong:
      // Both values go into one arg call, which replaces the markers in a single pass. With
      // chained calls, a file name that itself contains "%2" would have the suffix put into it.
      offer = tr("The name \"%1\" is too long to add \"%2\" to it for a backup.\n")
                  .arg(NameOf(path), QString::fromLatin1(TCVsave::BackupSuffix));
      break;
  }
  return YesOrNo(Platform::Ask(owner_, offer + tr("Do you want to save the file without a backup?")));
}

// Only informs: the save is already done, so there is nothing to answer. The reason is passed
// through ShownMessage before it enters the text.
void TFileQuestions::VersionNotKept(const std::string& why) const {
  Platform::Inform(owner_, tr("The file was saved, but the version it replaced could not be kept among its earlier "
                              "versions:\n%1\nSaves go on without keeping earlier versions until that is mended.")
                               .arg(Platform::ShownMessage(why.c_str())));
}

// Asks only, and returns the answer unchanged; the caller has to do what the text promises: Yes
// puts the copy's content back, No removes the copy, Cancel leaves both files for the next Open.
Platform::Answer TFileQuestions::Recovery(const std::string& path, const TRecoveryOffer& offer) const {
  const QString name = NameOf(path);
  const QString copyName = Shown(offer.copy.path);
  // The format goes through tr as well, so a translation can order the date in its own way.
  const QString when = TimeOf(offer.copy.madeNs, tr("yyyy-MM-dd HH:mm:ss"));
  const QString later = tr("Cancel decides later: both stay, and this question comes again at the next Open.");
  // A torn file may be damaged, so here Yes is described as the way back to the content kept
  // before the save.
  if (offer.fileHolds == TRecoveryCase::Torn) {
    return Platform::Ask(
        owner_,
        tr("A save of \"%1\" was stopped before it finished (the program was ended or the power went), so the file "
           "may be damaged. A copy of its previous content was kept: \"%2\", from %3.\n\nYes writes that content "
           "back into the file itself (its links, owner and permissions stay) and opens it; what the file holds now "
           "is kept beside it. No keeps the file as it is now and removes the copy. %4")
            .arg(name, copyName, when, later),
        true);
  }
  // Every case but Torn ends here, with the file whole, so Yes would replace a finished save by an
  // older one. The markers are numbered differently from the text above: %2 is the time and %3 the
  // copy, hence the other order of arguments.
  return Platform::AskUrgingNothing(
      owner_, tr("A save of \"%1\" finished writing the file at %2, but the program was ended before it removed the "
                 "copy of the version before it: \"%3\". The file holds the saved version whole.\n\nYes puts that "
                 "earlier version back (what the file holds now is kept beside it). No keeps the file as it is and "
                 "removes the copy. %4")
                  .arg(name, when, copyName, later));
}

// The restored file is named without its folder, but kept goes through Shown alone, so its folder
// is not cut off here.
void TFileQuestions::Restored(const std::string& path, const std::string& kept) const {
  Platform::Inform(owner_, tr("The copy was written back into \"%1\". What the file held before is kept in \"%2\".")
                               .arg(NameOf(path), Shown(kept)));
}

// Both sentences start with a space because they are meant to follow another sentence directly.
// Any form other than Compressed is described as uncompressed.
QString TFileQuestions::FormNow(TSaveForm form) {
  return form == TSaveForm::Compressed ? tr(" It is now kept compressed, and Save writes it compressed.")
                                       : tr(" It is now kept uncompressed, and Save writes it uncompressed.");
}

QString TFileQuestions::Saved(const std::string& path) { return tr("Saved %1").arg(NameOf(path)); }
QString TFileQuestions::Reloaded() { return tr("Loaded the file on disk again"); }
QString TFileQuestions::RestoredFrom(const std::string& path) {
  return tr("Restored %1 from the interrupted save's copy").arg(NameOf(path));
}

// Builds the notice for a file changed from outside; edits chooses between words about unsaved
// edits and words about the version shown. An empty result means there is nothing to tell.
QString TFileQuestions::Notice(const std::string& file, const TOutsideChange& change, bool edits) {
  const QString name = NameOf(file);
  // A modifiedNs of 0 stands for no known time, and the present moment is used instead. That is
  // why the text for a missing file says "noticed at".
  const QString at = change.modifiedNs != 0 ? TimeOf(change.modifiedNs, tr("HH:mm:ss"))
                                            : Language::Locale().toString(QDateTime::currentDateTime(), tr("HH:mm:ss"));
  switch (change.state) {
    case TDiskState::Changed:
      // Without edits there is nothing to write over that version.
      if (!edits) return tr("Another program changed \"%1\" at %2. Revert loads that version.").arg(name, at);
      return tr("Another program changed \"%1\" at %2. The edits in this window are kept: Save writes them over "
                "that version, Revert loads it.")
          .arg(name, at);
    // Both texts point to Save As, since the file now holds something that is not a save and plain
    // Save would write over it.
    case TDiskState::NotASave:
      return edits ? tr("Another program changed \"%1\" at %2, and it no longer holds a save. The edits in this "
                        "window are kept: Save As writes them to another file.")
                         .arg(name, at)
                   : tr("Another program changed \"%1\" at %2, and it no longer holds a save. The version shown "
                        "here is kept: Save As writes it to another file.")
                         .arg(name, at);
    // Here plain Save is the advice, as no other content stands at that path to be overwritten.
    case TDiskState::Missing:
      return edits ? tr("\"%1\" was removed by another program (noticed at %2). The edits in this window are kept: "
                        "Save writes the file again.")
                         .arg(name, at)
                   : tr("\"%1\" was removed by another program (noticed at %2). The version shown here is kept: "
                        "Save writes the file again.")
                         .arg(name, at);
    // Leaves the switch for the empty string below. Without a default label, a compiler can warn
    // when a new state is not handled here.
    case TDiskState::Unchanged: break;
  }
  return {};
}
