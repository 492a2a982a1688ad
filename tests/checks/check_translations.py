"""Every translation is complete and matches its source text. For each .ts
file given: every entry is translated and finished; its numbered places
(%1, %2...), its named places ({name}, {max}), its line breaks and its
mnemonic match the source's; and the file holds exactly the texts the code
has now (lupdate, run again on a copy, adds and drops nothing). Prints
each fault and fails.

usage: check_translations.py LUPDATE "OPTIONS" SOURCE_DIR... -- TS_FILE..."""
import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, options = sys.argv[1], sys.argv[2].split(";")
split = sys.argv.index("--")
sources, ts_files = sys.argv[3:split], [pathlib.Path(p) for p in sys.argv[split + 1:]]


def entries(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def places(text):
    return collections.Counter(re.findall(r"%\d+|\{[a-z]+\}", text))


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


faults = []
for ts in ts_files:
    seen = set()
    for context, message in entries(ts):
        source = message.findtext("source") or ""
        seen.add((context, source))
        translation = message.find("translation")
        where = f"{ts.name}: {context}: {source[:60]!r}"
        if translation is None or not (translation.text or "").strip():
            faults.append(f"{where}: not translated")
            continue
        if translation.get("type") in ("unfinished", "vanished", "obsolete"):
            faults.append(f"{where}: marked {translation.get('type')}")
        text = translation.text
        if places(text) != places(source):
            faults.append(f"{where}: places {sorted(places(text))} where the source has {sorted(places(source))}")
        if text.count("\n") != source.count("\n"):
            faults.append(f"{where}: {text.count(chr(10))} line breaks where the source has {source.count(chr(10))}")
        if mnemonics(text) != mnemonics(source):
            faults.append(f"{where}: {mnemonics(text)} mnemonics where the source has {mnemonics(source)}")
    # The texts of the code now, as lupdate finds them.
    with tempfile.TemporaryDirectory() as folder:
        fresh = pathlib.Path(folder) / ts.name
        shutil.copy(ts, fresh)
        subprocess.run([lupdate, *options, *sources, "-ts", str(fresh)], check=True, capture_output=True)
        now = {(context, message.findtext("source") or "") for context, message in entries(fresh)}
    for context, source in sorted(now - seen):
        faults.append(f"{ts.name}: {context}: {source[:60]!r}: in the code but not in the file")
    for context, source in sorted(seen - now):
        faults.append(f"{ts.name}: {context}: {source[:60]!r}: in the file but no longer in the code")

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
