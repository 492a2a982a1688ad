#include "model/SaveQuestions.h"

#include "files/Words.h"

namespace {

// One save from its first question to the written file: what the user
// agreed to write over travels from question to write.
class TSaveRun {
 public:
  TSaveRun(TCVsave& save, const std::string& path, const TAskSaveQuestion& ask) : save_(save), path_(path), ask_(ask) {}

  // Whether the file may be written over, asking when another program
  // changed the document's own file since the user last agreed.
  std::optional<TSaveOutcome> MayWriteOver() {
    if (!save_.IsOwnFile(path_)) return std::nullopt;  // another file: the file dialog asked
    // A folder put at the file's name (while a question was open, or
    // during the write) is no file to compare or to write over.
    if (IsFolderAt(path_)) {
      throw EFileError(
          Words::Say("Save", "Cannot write \"%1\": another program put a folder at its name; nothing was written")
              .Arg(path_));
    }
    TFileStamp now;
    switch (save_.DiskState(path_, agreed_ ? *agreed_ : save_.Stamp, &now)) {
      case TDiskState::Unchanged:
      case TDiskState::Missing: agreed_ = now; return std::nullopt;
      case TDiskState::NotASave:
        // Emulators truncate their file before they write it: one stopped
        // there leaves it empty, and the edits are the way back.
        if (ask_(now.size == 0 ? TSaveQuestion::ReplaceEmpty : TSaveQuestion::ReplaceNotASave) != TSaveAnswer::Yes) {
          return TSaveOutcome::Declined;
        }
        agreed_ = now;
        return std::nullopt;
      case TDiskState::Changed: {
        // A game that keeps writing its save (autosave) changes it under
        // every question: say so, and after the third time offer another
        // file rather than a question without end.
        ++changedAsks_;
        if (changedAsks_ > MostChangedAsks) {
          return ask_(TSaveQuestion::KeepsChanging) == TSaveAnswer::Yes ? TSaveOutcome::SaveAsked
                                                                        : TSaveOutcome::Declined;
        }
        const TSaveQuestion question =
            changedAsks_ == 1 ? TSaveQuestion::ReplaceChanged : TSaveQuestion::ReplaceChangedAgain;
        if (ask_(question) != TSaveAnswer::Yes) return TSaveOutcome::Declined;
        agreed_ = now;
        return std::nullopt;
      }
    }
    return TSaveOutcome::Declined;
  }

  // The backup question, or, where no backup can be made, the offer to
  // save without one. Unset: no save.
  std::optional<bool> AskForBackup() {
    if (Vanished() || !TCVsave::BackupFits(path_)) {
      const TSaveQuestion offer =
          Vanished() ? TSaveQuestion::SaveWithoutBackupFileGone : TSaveQuestion::SaveWithoutBackupNameTooLong;
      if (ask_(offer) != TSaveAnswer::Yes) return std::nullopt;
      return false;
    }
    const TSaveAnswer answer = ask_(TSaveQuestion::Backup);
    if (answer == TSaveAnswer::Cancel) return std::nullopt;
    return answer == TSaveAnswer::Yes;
  }

  TSaveOutcome Run(const TSaveRequest& request) {
    // Asked before the backup question, so a backup keeps the other
    // program's version.
    if (const auto refused = MayWriteOver()) return *refused;
    bool backup = false;
    if (request.offerBackup) {
      const std::optional<bool> wanted = AskForBackup();
      if (!wanted) return TSaveOutcome::Declined;
      // Asked again when another program wrote the file while the question
      // was open.
      if (const auto refused = MayWriteOver()) return *refused;
      // Gone while the backup question was open: the backup asked for
      // cannot be made, which the user is told before anything is written.
      if (*wanted && Vanished() && !AskForBackup()) return TSaveOutcome::Declined;
      backup = *wanted && !Vanished();
    }
    if (request.beforeWrite) request.beforeWrite();
    // When another program writes the file during the save, nothing is
    // written and the changed-file question comes again.
    for (;;) {
      try {
        save_.Save(path_, TSaveOptions{backup, agreed_, request.form, request.keepVersion});
        return TSaveOutcome::Saved;
      } catch (const EFileChanged&) {
        if (const auto refused = MayWriteOver()) return *refused;
        if (Vanished()) backup = false;  // gone meanwhile: nothing left to back up
      }
    }
  }

 private:
  bool Vanished() const { return agreed_ && !agreed_->known; }

  TCVsave& save_;
  const std::string& path_;
  const TAskSaveQuestion& ask_;
  std::optional<TFileStamp> agreed_;  // the file as the user last agreed to write over it
  static constexpr int MostChangedAsks = 3;
  int changedAsks_ = 0;  // how often this save asked about another program's version
};

}  // namespace

TSaveOutcome SaveAsking(TCVsave& save, const std::string& path, const TSaveRequest& request,
                        const TAskSaveQuestion& ask) {
  return TSaveRun(save, path, ask).Run(request);
}
