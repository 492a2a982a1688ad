#!/usr/bin/env python3
"""Checks the Windows zip as a player gets it: every DLL the program and its
plugins import is inside or part of Windows, the platform and style plugins,
Qt's own translations and the form's font are there, and THIRD-PARTY.txt accounts for every
shipped third-party file with a licence file that is really in licenses/,
every licence text a record refers to is in licenses/ (not in a Debian
folder Windows lacks), and the change made to Qt is in the zip and named.
  check_windows_zip.py ZIP OBJDUMP"""
import re
import subprocess
import sys
import tempfile
import zipfile

# Windows' own libraries (and its API sets): present on every Windows 10.
SYSTEM = re.compile(
    r"^(api-ms-win-.*|ext-ms-win-.*|kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|"
    r"imm32|winmm|ws2_32|version|netapi32|userenv|uxtheme|dwmapi|shlwapi|setupapi|wtsapi32|"
    r"msvcrt|ucrtbase|psapi|dwrite|d3d9|d3d11|dxgi|authz|mpr|rpcrt4|crypt32|bcrypt|ntdll|"
    r"comctl32|winspool\.drv|secur32|iphlpapi|dnsapi|opengl32|shcore)(\.dll)?$", re.I)

problems = []


def need(condition, message):
    if not condition:
        problems.append(message)


with tempfile.TemporaryDirectory() as folder:
    with zipfile.ZipFile(sys.argv[1]) as archive:
        names = [n for n in archive.namelist() if not n.endswith("/")]
        archive.extractall(folder)
    root = names[0].split("/")[0]
    files = {n[len(root) + 1:] for n in names}
    text = lambda name: open(f"{folder}/{root}/{name}", encoding="utf-8", errors="replace").read()

    for required in ["cvsaveeditor.exe", "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll",
                     "fonts/LiberationSans-Regular.ttf", "LICENSE.txt", "THIRD-PARTY.txt"]:
        need(required in files, f"{required} is missing")
    # Qt's texts (standard buttons, file dialogs) in the editor's languages.
    for language in ["de", "es", "fr", "pt_BR"]:
        need(f"translations/qtbase_{language}.qm" in files, f"translations/qtbase_{language}.qm is missing")

    # What Explorer shows in the program's properties.
    program = open(f"{folder}/{root}/cvsaveeditor.exe", "rb").read()
    for key in ["FileDescription", "ProductVersion", "LegalCopyright"]:
        need(key.encode("utf-16-le") in program, f"cvsaveeditor.exe's version resource has no {key}")

    # Every import resolves inside the zip or in Windows.
    shipped = {f.split("/")[-1].lower() for f in files if f.lower().endswith(".dll")}
    for binary in sorted(f for f in files if f.lower().endswith((".exe", ".dll"))):
        dump = subprocess.run([sys.argv[2], "-p", f"{folder}/{root}/{binary}"], capture_output=True, text=True,
                              check=True).stdout
        for dll in re.findall(r"DLL Name: (\S+)", dump):
            need(dll.lower() in shipped or SYSTEM.match(dll), f"{binary} imports {dll}, which is neither shipped nor Windows'")

    notices = text("THIRD-PARTY.txt")
    for shipped_file in sorted(f for f in files if f.lower().endswith((".dll", ".ttf", ".qm"))):
        need(shipped_file in notices or shipped_file.split("/")[-1] in notices,
             f"THIRD-PARTY.txt does not account for {shipped_file}")
    named = set(re.findall(r"licenses/([\w.+-]+\.txt)", notices))
    present = {f[len("licenses/"):] for f in files if f.startswith("licenses/")}
    need(named, "THIRD-PARTY.txt names no licence file")
    for name in sorted(named - present):
        problems.append(f"THIRD-PARTY.txt names licenses/{name}, which is not in the zip")
    for name in sorted(present - named):
        problems.append(f"licenses/{name} is in the zip but THIRD-PARTY.txt does not say what it is for")
    for name in present:
        need(len(text(f"licenses/{name}")) > 500, f"licenses/{name} is nearly empty")
        record = text(f"licenses/{name}")
        need("/usr/share/" not in record, f"licenses/{name} points to a Debian folder Windows does not have")
        for referred in sorted(set(re.findall(r"licenses/([\w.+-]+?\.txt)", record)) - present):
            problems.append(f"licenses/{name} refers to licenses/{referred}, which is not in the zip")

    # Qt's licence asks that the change made to it be available.
    patch = "source/qt6-base-windows-plugin.patch"
    need(patch in files, f"{patch} is missing")
    need(patch in notices, f"THIRD-PARTY.txt does not name {patch}")
    if patch in files:
        changed = re.findall(r"^\+\+\+ b/(\S+)", text(patch), re.M)
        need(changed, f"{patch} changes no file")
        for path in changed:
            need(path.split("/")[-1] in notices, f"THIRD-PARTY.txt does not say Qt's {path} was modified")

    # Texts the licences themselves ask for.
    expected = {
        "licenses/LGPL-3.txt": "GNU LESSER GENERAL PUBLIC LICENSE",
        "licenses/GPL-3.txt": "GNU GENERAL PUBLIC LICENSE",
        "licenses/GPL-2.txt": "GNU GENERAL PUBLIC LICENSE",
        "licenses/gcc-runtime.txt": "GCC RUNTIME LIBRARY EXCEPTION",
        "licenses/mingw-w64.txt": "winpthreads",
        "licenses/xxhash.txt": "BSD",
        "licenses/zlib.txt": "Jean-loup Gailly",
        "licenses/qt6-base.txt": "The FreeType Project LICENSE",
        "licenses/liberation-fonts.txt": "LIBERATION",
        "licenses/qt6-translations.txt": "qttranslations",
    }
    for name, phrase in expected.items():
        need(name in files and phrase in text(name), f"{name} lacks \"{phrase}\"")
    need("The FreeType Project (www.freetype.org)" in notices, "THIRD-PARTY.txt lacks FreeType's credit")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"{len(files)} files: every import resolved, every third-party file accounted for")
