; The per-user installer: no administrator rights, a Start-menu entry, the
; editor in "Open with" for .srm and .sav (never the default program: every
; emulator's saves share those extensions), an entry in the installed apps
; and an uninstaller that removes exactly what was installed.
;   makensis -DVERSION=<version> "-DAPP_NAME=<title>" -DINSTALL_FILES=<install.nsh>
;            -DUNINSTALL_FILES=<uninstall.nsh>
;            -DOUTFILE=<setup.exe> -DICON=<program's .ico> installer.nsi
; The two lists of the unpacked zip's files come from
; scripts/nsis-file-lists.sh.

; A 64-bit installer for the 64-bit program (Windows 10 runs it natively).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include "FileFunc.nsh"
!include "WinVer.nsh"
!include "x64.nsh"

!define APP_ID "CrimsonVaultSaveEditor"
!define PROG_ID "VX8.CrimsonVaultSave"
!define EXE "cvsaveeditor.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
; Explorer shows the setup and the uninstaller with the program's picture.
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\${APP_ID}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "CompanyName" "Vortrex Eight"
VIAddVersionKey "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright 2026 Vortrex Eight"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${IfNot} ${AtLeastWin10}
  ${OrIfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${APP_NAME} needs 64-bit Windows 10 or later." /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Section "Install"
  SetShellVarContext current
  ; The editor running from this folder holds its program and libraries:
  ; replacing some of them would leave two versions mixed. Nothing is copied
  ; until it is closed; a silent install fails instead of waiting.
  ; (A running program cannot be opened for writing.)
retry:
  IfFileExists "$INSTDIR\${EXE}" 0 notRunning
  ClearErrors
  FileOpen $0 "$INSTDIR\${EXE}" a
  IfErrors 0 opened
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
    "${APP_NAME} is running from $INSTDIR.$\r$\nClose it, then choose Retry to install. Cancel stops the installation; nothing was changed." \
    /SD IDCANCEL IDRETRY retry
  SetErrorLevel 3
  Abort "${APP_NAME} is running: nothing was installed."
opened:
  FileClose $0
notRunning:
  ; A parent folder made for the program goes again with it.
  IfFileExists "$INSTDIR\..\*.*" +2 0
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeParentFolder" 1
  SetOutPath "$INSTDIR"
  !include "${INSTALL_FILES}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\${EXE}"

  ; "Open with": a file type of its own that .srm and .sav may be opened
  ; with; their default program stays whatever it was.
  WriteRegStr HKCU "Software\Classes\${PROG_ID}" "" "Crimson Vault save file"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\${EXE},0"
  WriteRegStr HKCU "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'
  WriteRegStr HKCU "Software\Classes\.srm\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKCU "Software\Classes\.sav\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}\SupportedTypes" ".srm" ""
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}\SupportedTypes" ".sav" ""
  WriteRegStr HKCU "Software\Classes\Applications\${EXE}\shell\open\command" "" '"$INSTDIR\${EXE}" "%1"'

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Vortrex Eight"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size the installed apps list shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  ; Explorer learns of the new "Open with" entries at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"
  DeleteRegKey HKCU "Software\Classes\${PROG_ID}"
  DeleteRegValue HKCU "Software\Classes\.srm\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.srm\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.srm"
  DeleteRegValue HKCU "Software\Classes\.sav\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKCU "Software\Classes\.sav\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "Software\Classes\.sav"
  DeleteRegKey HKCU "Software\Classes\Applications\${EXE}"
  ReadRegDWORD $1 HKCU "${UNINSTALL_KEY}" "MadeParentFolder"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Only what the installer put there goes: a folder the user chose that
  ; holds other files keeps them.
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; Only when the installer made it, and only when it is empty.
  StrCmp $1 1 0 +2
    RMDir "$INSTDIR\.."
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
