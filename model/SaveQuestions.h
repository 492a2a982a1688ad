#pragma once
// A save that asks before it writes. Whoever starts it supplies only the
// question: a function that puts it to the user and returns the answer.
// The save looks at the disk itself, asks whenever the file changed since
// the user last agreed, and tries again when another program writes the
// file while the save is under way; the user is never asked about a state
// of the file older than the one written over.

#include <functional>
#include <optional>
#include <string>

#include "model/CVsave.h"

enum class TSaveQuestion {
  // Another program changed the document's own file since it was read or
  // written: replace that version with the document? (Yes or No)
  ReplaceChanged,
  // The same, asked again in the same save: the file changed again while
  // the question was open, so the program (a game) is probably still
  // writing it. (Yes or No)
  ReplaceChangedAgain,
  // The file changed while the question was open a third time: the game
  // keeps writing it. Write the document to another file instead (Save
  // As)? No waits, nothing written. (Yes or No)
  KeepsChanging,
  // Keep the file's previous content as BackupNameOf(path)? (Yes, No, or
  // Cancel for no save at all)
  Backup,
  // No backup can be made (the file is gone, or the backup's name does not
  // fit): save without one? (Yes or No)
  SaveWithoutBackupFileGone,
  SaveWithoutBackupNameTooLong,
  // The document's own file became empty (the program writing it may have
  // been stopped), or holds something that is no save, since it was read or
  // written: write the document over it? (Yes or No)
  ReplaceEmpty,
  ReplaceNotASave,
};

enum class TSaveAnswer { Yes, No, Cancel };

enum class TSaveOutcome {
  Saved,
  Declined,   // the user said no: nothing written
  SaveAsked,  // the user asked to save to another file instead: nothing written
};

using TAskSaveQuestion = std::function<TSaveAnswer(TSaveQuestion)>;

struct TSaveRequest {
  bool offerBackup = false;       // Save asks about a backup; Save As does not
  std::optional<TSaveForm> form;  // unset: the form the document's file is in
  // Runs once every question is answered yes, before anything is written
  // (the window stores its controls into the document then, so that a save
  // the user declines leaves the document as it was). May throw to stop.
  std::function<void()> beforeWrite;
  // Keep what the file holds as its newest earlier version first.
  bool keepVersion = false;
};

// Writes the document to path, asking through ask. Errors of the write
// itself are thrown as Save throws them. A file another program keeps
// changing is asked about at most three times in one save; the fourth
// change offers another file (KeepsChanging), so the save always ends.
TSaveOutcome SaveAsking(TCVsave& save, const std::string& path, const TSaveRequest& request,
                        const TAskSaveQuestion& ask);
