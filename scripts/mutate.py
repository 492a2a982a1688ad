#!/usr/bin/env python3
"""Measures whether the tests hold the promises: puts one plausible fault at a
time into a scratch copy of the tree, rebuilds what it touches, runs the
tests that concern it with a time-out, and reports which faults a test caught
and which survived. Run it (make mutate) before resolving an issue that
touches the save path or the accessibility layer; it takes minutes, so CI
does not.

  scripts/mutate.py [--scratch DIR] [--only NAME-SUBSTRING]

Each fault names the exact text it replaces; a fault whose text is no longer
in the file is reported as stale, to be brought up to date with the code."""
import argparse
import pathlib
import resource
import shutil
import signal
import subprocess
import sys
import time

# (what the fault is, file, text replaced, replacement, tests run: a CTest -R pattern)
FAULTS = [
    ("backup copy compares only that the file exists", "files/SafeFile.cpp",
     "if (expected != nullptr && (!expected->known || hash != expected->hash)) throw changed();",
     "(void)hash; if (expected != nullptr && !expected->known) throw changed();", "tst_savepath|tst_mainwindow"),
    ("failed in-place save not cut back to its old length", "files/SafeFile.cpp",
     "if (file.Size(shownPath) != previous.size()) file.Truncate(previous.size(), shownPath);",
     "(void)0;", "tst_savepath"),
    ("space not secured before writing in place", "files/SafeFile.cpp",
     "file.ReserveForWrite(previous.size(), source.Size(), previous.size(), shownPath);",
     "(void)0;", "tst_savepath"),
    ("copy-on-write space check forgets the kept copy", "files/FileSystem_posix.cpp",
     "const std::uint64_t needed = newSize + keptCopy + CopyOnWriteMetadata;",
     "const std::uint64_t needed = newSize + 0 * (keptCopy + CopyOnWriteMetadata);", "tst_savepath"),
    ("a backup in an append-only folder goes through a rename", "files/SafeFile.cpp",
     "  const bool asNewName = purpose == Purpose::Backup && onlyNewNames;",
     "  const bool asNewName = false && onlyNewNames;", "tst_savepath"),
    ("reader follows a file that keeps growing", "files/SafeFile.cpp",
     'if (grown > growthAllowed) Fail(CannotRead, path, "the file keeps growing while it is read");',
     "(void)growthAllowed;", "tst_savepath"),
    ("a file-size limit ends the program mid-save", "files/SafeFile.cpp",
     "  LetFileSizeLimitFail();\n  const TTerminationHeld held;\n  const bool followLinks",
     "  const TTerminationHeld held;\n  const bool followLinks", "tst_savefile|tst_savepath"),
    ("hidden copy of the previous content readable by everyone", "files/FileSystem_posix.cpp",
     "const int ignored = ::fchmod(fd, 0600);", "const int ignored = ::fchmod(fd, 0644);", "tst_savepath"),
    ("a folder's default access list widens a saved file", "files/FileSystem_posix.cpp",
     "  if (!Allowed(FileFaults::Call::AccessList, target) || !MatchAccessList(fd, target)) return false;",
     "  if (!Allowed(FileFaults::Call::AccessList, target) || (fd < 0 && !MatchAccessList(fd, target))) return false;",
     "tst_savepath"),
    ("the backup does not get the save's access list", "files/FileSystem_posix.cpp",
     "  if (!Allowed(FileFaults::Call::AccessList, shownPath) || !MatchAccessList(fd, source.handle_->fd)) {",
     "  if (!Allowed(FileFaults::Call::AccessList, shownPath) || (fd < 0 && !MatchAccessList(fd, source.handle_->fd))) {",
     "tst_savepath"),
    ("the hidden copy keeps a folder's default access list", "files/FileSystem_posix.cpp",
     "      KeepPrivate(privateFile);\n      return true;\n    }\n    if (errno != EOPNOTSUPP",
     "      return true;\n    }\n    if (errno != EOPNOTSUPP", "tst_savepath"),
    ("ntfs-3g long name: the set-aside save not put back", "files/FileSystem_posix.cpp",
     "    if (!aside.empty()) ::rename(aside.c_str(), target_.c_str());\n", "", "tst_savepath_ntfs"),
    ("the recovery copy made like any new file (0644)", "files/SafeFile.cpp",
     "  if (!copy.Create(target, true)) {", "  if (!copy.Create(target, false)) {", "tst_savepath"),
    ("a backup keeps a group's rights it cannot give the group", "files/FileSystem_posix.cpp",
     "    mode &= ~mode_t{0070};\n", "", "tst_savepath"),
    ("a backup without the save's access list keeps group and others' rights", "files/FileSystem_posix.cpp",
     "    mode &= ~mode_t{0077};\n", "", "tst_savepath"),
    ("save deleted while saved with a backup: backup asked again", "model/SaveQuestions.cpp",
     "if (Vanished()) backup = false;", "(void)0;", "tst_mainwindow|tst_savequestions"),
    ("agreed version not checked before replacing", "model/CVsave.cpp",
     "if (options.agreed && !StillAsStamped(path, *options.agreed)) {", "if (false) {",
     "tst_savepath|tst_mainwindow|tst_document"),
    ("no backup made when asked", "model/CVsave.cpp",
     "if (options.backup) CopyFileReplacing(path, BackupNameOf(path), options.agreed ? &*options.agreed : nullptr);",
     "(void)0;", "tst_savepath|tst_mainwindow|tst_document"),
    ("file test accepts one byte short", "model/CVsave.cpp",
     "return image.size() >= MinimumImageSize && std::equal(",
     "return image.size() + 1 >= MinimumImageSize && std::equal(", "tst_document"),
    ("saved flag one byte early", "model/CVsave.h",
     "{SavedFlagsAt, 1, 1, &TPartida::Saved, nullptr},",
     "{SavedFlagsAt - 1, 1, 1, &TPartida::Saved, nullptr},", "tst_document"),
    ("compressed: trailing bytes accepted", "model/CompressedSave.cpp",
     "if (at != file.size()) {", "if (false) {", "tst_compressed"),
    ("compressed: empty chunk accepted", "model/CompressedSave.cpp",
     'if (size == 0) Damaged(ChunkName(index) + " is empty");', "(void)0;", "tst_compressed"),
    ("compressed: declared size not bounded by the file's", "model/CompressedSave.cpp",
     "if (total > LargestData || total > bodySize * LargestRatio) {",
     "if (total > LargestData || total > bodySize * LargestRatio * 1000000) {",
     "tst_compressed"),
    ("compressed: a chunk that inflates short is zero-filled", "model/CompressedSave.cpp",
     "    if (z.avail_out != 0) {\n      Damaged(ChunkName(index) + \" holds \"",
     "    if (false) {\n      Damaged(ChunkName(index) + \" holds \"", "tst_compressed"),
    ("compressed: one byte more than declared accepted", "model/CompressedSave.cpp",
     "if (result != Z_STREAM_END || z.avail_out == 0) {", "if (result != Z_STREAM_END) {", "tst_compressed"),
    ("compressed: chunks written stored, not compressed", "model/CompressedSave.cpp",
     "constexpr int Level = 6;", "constexpr int Level = 0;", "tst_compressed"),
    ("outside change noticed again for the same content", "ui/mainwindow/MainWindow.cpp",
     "if (noticed_ == change.content) return;", "(void)change;", "tst_emulator"),
    ("Save leaves the notice's memory of the last content", "ui/mainwindow/MainWindow.cpp",
     "void TfrmPri::FileSettled() {\n  noticed_.reset();", "void TfrmPri::FileSettled() {", "tst_emulator"),
    ("Save and Revert leave the notice standing", "ui/mainwindow/MainWindow.cpp",
     "  ShowModified();\n  notice_->hide();", "  ShowModified();", "tst_emulator"),
    ("a write of something else carries no content", "model/CVsave.cpp",
     "if (change.state == TDiskState::Changed || change.state == TDiskState::NotASave) {",
     "if (change.state == TDiskState::Changed) {", "tst_emulator"),
    ("the history's state skips slot 5", "model/CVsave.cpp",
     "  for (int n = 1; n <= SlotCount; ++n) Partidas[n].WriteTo(state);\n  return state;",
     "  for (int n = 1; n < SlotCount; ++n) Partidas[n].WriteTo(state);\n  return state;", "tst_undo"),
    ("an undo leaves the run of merged changes open", "ui/mainwindow/EditHistory.cpp",
     "  state_ = state;\n  run_ = false;\n  apply_(", "  state_ = state;\n  apply_(", "tst_undo"),
    ("a run merges across slots", "ui/mainwindow/EditHistory.cpp",
     "if (!history_->run_ || next->place_.slot != place_.slot ||", "if (!history_->run_ ||", "tst_undo"),
    ("a run does not end when the focus moves", "ui/mainwindow/EditRecorder.cpp",
     "[history = history_] { history->EndRun(); }", "[] {}", "tst_undo"),
    ("a change of nothing is a step", "ui/mainwindow/EditHistory.cpp",
     "  if (runs.empty()) return;\n  state_ = state;", "  state_ = state;", "tst_undo"),
    ("the older of two recovery copies offered", "model/CVsave.cpp",
     "for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {",
     "for (auto copy = copies.begin(); copy != copies.end(); ++copy) {", "tst_recovery"),
    ("travellers in words: '3 character'", "ui/rules/Changes.cpp",
     '(travelling == 1 ? QStringLiteral(" character") : QStringLiteral(" characters"))',
     '(travelling == 3 ? QStringLiteral(" character") : QStringLiteral(" characters"))', "tst_undo"),
    ("a pasted 8-bit letter in the title becomes a blank at once", "ui/mainwindow/GeneralPage.cpp",
     "bytes += c < 256 ? static_cast<char>(c) : ' ';", "bytes += c < 128 ? static_cast<char>(c) : ' ';", "tst_undo"),
    ("a slot's tab reads its title as UTF-8", "ui/rules/SlotLabel.h",
     'QString::fromLatin1(title).replace(', 'QString::fromUtf8(title).replace(', "tst_undo"),
    ("tab says it is focused while its strip is not", "ui/desktop/Accessibility.cpp",
     "state.focused = state.selected && bar_->hasFocus();", "state.focused = state.selected;", "tst_keyboard"),
    ("a focused strip no longer reports its current tab", "ui/desktop/Accessibility.cpp",
     "            focus.setChild(bar->currentIndex());\n", "", "tst_keyboard"),
    ("an equipment entry announced twice", "ui/desktop/Accessibility.cpp",
     "      if (combo->hasFocus() && !combo->view()->isVisible()) Announce(combo, SpokenEntry(combo, index));",
     "      if (combo->hasFocus() && !combo->view()->isVisible()) Announce(combo, SpokenEntry(combo, index));\n"
     "      if (combo->hasFocus()) Announce(combo, SpokenEntry(combo, index));", "tst_keyboard"),
    ("spoken tab name drops every '&'", "ui/desktop/Accessibility.cpp",
     "      spoken += QLatin1Char('&');\n", "", "tst_keyboard"),
    ("new slot title not announced", "ui/mainwindow/MainWindow.cpp",
     "Accessibility::TabTextChanged(tabs, slot - 1);", "(void)0;", "e2e_real_display"),
    ("help text with a blank line more", "app/CommandLine.cpp",
     "line.output = Usage + text.mid(text.indexOf('\\n') + 1);",
     "line.output = Usage + \"\\n\" + text.mid(text.indexOf('\\n') + 1);", "tst_commandline"),
]

TEST_TIMEOUT = 300
FILE_LIMIT = 1 << 30  # as make test: a runaway writer fails its test, not the disk


def run(command, cwd, timeout=None, quiet=True):
    def limits():
        resource.setrlimit(resource.RLIMIT_FSIZE, (FILE_LIMIT, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))
    try:
        result = subprocess.run(command, cwd=cwd, timeout=timeout, preexec_fn=limits,
                                stdout=subprocess.DEVNULL if quiet else None,
                                stderr=subprocess.DEVNULL if quiet else None)
        return result.returncode
    except subprocess.TimeoutExpired:
        return "timeout"


class Stopped(Exception):
    """The run was told to stop (SIGTERM, SIGHUP, a time-out's kill)."""


def stop(signum, frame):
    raise Stopped(signal.Signals(signum).name)


def main():
    # Stopped from outside, the run still puts back the file it has patched
    # (the finally below) and leaves the scratch copy as the tree is.
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scratch", default="/tmp/cvsaveeditor-mutate")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    root = pathlib.Path(__file__).resolve().parent.parent
    scratch = pathlib.Path(args.scratch)
    source, build = scratch / "src", scratch / "build"

    # A copy of the tree as it is now (uncommitted changes too), never the tree itself.
    if source.exists():
        shutil.rmtree(source)
    # Copied with fresh times: a copy keeping the tree's times can be older
    # than objects the last run built from a planted fault, which the build
    # would then take as up to date.
    shutil.copytree(root, source, ignore=shutil.ignore_patterns(".git", "build", "build-*"), copy_function=shutil.copy)
    if not (build / "build.ninja").exists():
        if run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
               root, quiet=False) != 0:
            return 2
    if run(["cmake", "--build", str(build)], root, quiet=False) != 0:
        print("the unchanged tree does not build", file=sys.stderr)
        return 2
    faults = [f for f in FAULTS if args.only in f[0]]
    for pattern in sorted({f[4] for f in faults}):
        if run(["ctest", "-R", pattern, "--timeout", str(TEST_TIMEOUT)], build) != 0:
            print(f"the unchanged tree fails its tests ({pattern})", file=sys.stderr)
            return 2

    results = []
    for name, file, original, replacement, tests in faults:
        path = source / file
        text = path.read_text()
        if text.count(original) != 1:
            results.append((name, "stale"))
            continue
        started = time.monotonic()
        path.write_text(text.replace(original, replacement))
        try:
            if run(["cmake", "--build", str(build)], root) != 0:
                outcome = "does not build"
            else:
                code = run(["ctest", "-R", tests, "--timeout", str(TEST_TIMEOUT)], build, timeout=4 * TEST_TIMEOUT)
                outcome = "survived" if code == 0 else "caught"
        finally:
            path.write_text(text)
        results.append((name, outcome))
        print(f"{outcome:>14}  {name}  ({time.monotonic() - started:.0f} s)", flush=True)
    run(["cmake", "--build", str(build)], root)  # back to the unchanged tree

    counted = [r for r in results if r[1] in ("caught", "survived")]
    caught = sum(1 for r in counted if r[1] == "caught")
    print()
    for name, outcome in results:
        if outcome not in ("caught",):
            print(f"{outcome}: {name}")
    if counted:
        print(f"caught {caught} of {len(counted)} faults ({100 * caught // len(counted)} %)")
    return 0 if caught == len(counted) and len(counted) == len(results) else 1


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (Stopped, KeyboardInterrupt) as stopped:
        print(f"stopped ({stopped or 'interrupted'}); the scratch copy is unpatched", file=sys.stderr)
        sys.exit(130)
