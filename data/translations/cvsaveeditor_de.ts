<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Changes</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Kein Gegenstand</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 Figur</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Figuren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [--] [FILE]
</source>
        <translation>Aufruf: %1 [Optionen] [--] [DATEI]
</translation>
    </message>
    <message>
        <source>Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.
FILE, when given, is opened as soon as the window shows. A FILE that starts
with a dash is given after --.</source>
        <translation>Bearbeitet die Spielstanddateien (.srm, .sav) des Rollenspiels Crimson Vault.
Eine angegebene DATEI wird geöffnet, sobald das Fenster erscheint. Eine DATEI,
die mit einem Bindestrich beginnt, wird nach -- angegeben.</translation>
    </message>
    <message>
        <source>The save file to open.</source>
        <translation>Die zu öffnende Spielstanddatei.</translation>
    </message>
    <message>
        <source>Only one file can be opened, but %1 were given.</source>
        <translation>Es kann nur eine Datei geöffnet werden, angegeben wurden %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ zeigt mehr.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Nicht schreibbar</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Nicht entfernbar</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>the new file already has a name</source>
        <translation>die neue Datei hat bereits einen Namen</translation>
    </message>
    <message>
        <source>another program wrote the file while it was saved, and its version could not be put back (%1); it is kept in &quot;%2&quot;</source>
        <translation>ein anderes Programm hat die Datei während des Speicherns geschrieben, und seine Fassung konnte nicht zurückgelegt werden (%1); sie liegt in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Ein anderes Programm hat die Datei &quot;%1&quot; während des Speicherns geändert</translation>
    </message>
    <message>
        <source>the new content could not be moved into place; it is kept in &quot;%1&quot;</source>
        <translation>der neue Inhalt konnte nicht an seinen Platz gebracht werden; er liegt in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>die Datei wurde während des Kopierens kürzer</translation>
    </message>
    <message>
        <source>the file read back is longer than the data written</source>
        <translation>die zurückgelesene Datei ist länger als die geschriebenen Daten</translation>
    </message>
    <message>
        <source>the data read back differs from the data written</source>
        <translation>die zurückgelesenen Daten weichen von den geschriebenen ab</translation>
    </message>
    <message>
        <source>the file read back is shorter than the data written</source>
        <translation>die zurückgelesene Datei ist kürzer als die geschriebenen Daten</translation>
    </message>
    <message>
        <source>not enough memory to keep the previous content (%1 bytes)</source>
        <translation>nicht genug Speicher, um den bisherigen Inhalt zu behalten (%1 Bytes)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>die Datei wurde während des Lesens kürzer</translation>
    </message>
    <message>
        <source>could not be written back</source>
        <translation>konnte nicht zurückgeschrieben werden</translation>
    </message>
    <message>
        <source> is kept in &quot;%1&quot;</source>
        <translation> liegt in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; the file could not be opened again to check it; its previous content </source>
        <translation>; die Datei konnte zur Prüfung nicht erneut geöffnet werden; ihr bisheriger Inhalt </translation>
    </message>
    <message>
        <source>may be lost</source>
        <translation>ist womöglich verloren</translation>
    </message>
    <message>
        <source>; the file was not changed (its previous content was written back)</source>
        <translation>; die Datei wurde nicht verändert (ihr bisheriger Inhalt wurde zurückgeschrieben)</translation>
    </message>
    <message>
        <source>; the file nevertheless holds the new content in full</source>
        <translation>; die Datei enthält dennoch den neuen Inhalt vollständig</translation>
    </message>
    <message>
        <source>; the previous content could not be written back</source>
        <translation>; der bisherige Inhalt konnte nicht zurückgeschrieben werden</translation>
    </message>
    <message>
        <source> and</source>
        <translation> und</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), so the file there cannot be replaced</source>
        <translation>der Ordner &quot;%1&quot; nimmt nur neue Dateien an (append-only), daher kann die Datei dort nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Another program removed the file &quot;%1&quot; while it was being saved</source>
        <translation>Ein anderes Programm hat die Datei &quot;%1&quot; während des Speicherns entfernt</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), and this file system cannot make a file that is named only once it is complete</source>
        <translation>der Ordner &quot;%1&quot; nimmt nur neue Dateien an (append-only), und dieses Dateisystem kann keine Datei anlegen, die erst nach Fertigstellung einen Namen erhält</translation>
    </message>
    <message>
        <source>cannot create a file in the folder &quot;%1&quot;: %2</source>
        <translation>im Ordner &quot;%1&quot; kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is marked immutable (chattr +i), so nobody may change it until the mark is removed</source>
        <translation>die Datei ist als unveränderlich markiert (chattr +i), daher darf sie niemand ändern, bis die Markierung entfernt ist</translation>
    </message>
    <message>
        <source>the file is marked append-only (chattr +a), so it can only grow and cannot be rewritten</source>
        <translation>die Datei ist als nur-anhängen markiert (chattr +a), daher kann sie nur wachsen und nicht neu geschrieben werden</translation>
    </message>
    <message>
        <source>there is not enough free space to write the file in place (%1 bytes needed); the file was not changed</source>
        <translation>es ist nicht genug freier Platz, um die Datei an Ort und Stelle zu schreiben (%1 Bytes nötig); die Datei wurde nicht verändert</translation>
    </message>
    <message>
        <source>it could not be read to compare it with the file as opened: %1</source>
        <translation>sie konnte nicht gelesen werden, um sie mit der Datei beim Öffnen zu vergleichen: %1</translation>
    </message>
    <message>
        <source>not enough memory to load a file of %1 bytes</source>
        <translation>nicht genug Speicher, um eine Datei von %1 Bytes zu laden</translation>
    </message>
    <message>
        <source>the file keeps growing while it is read</source>
        <translation>die Datei wächst während des Lesens weiter</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while its copy was made</source>
        <translation>Ein anderes Programm hat die Datei &quot;%1&quot; geändert, während ihre Kopie angelegt wurde</translation>
    </message>
    <message>
        <source>Cannot create the copy &quot;%1&quot;: %2</source>
        <translation>Die Kopie &quot;%1&quot; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it no longer holds the copy of the file&apos;s previous content</source>
        <translation>sie enthält die Kopie des bisherigen Inhalts der Datei nicht mehr</translation>
    </message>
    <message>
        <source>what the file holds now could not be kept before the copy is written back, so nothing was written</source>
        <translation>der jetzige Inhalt der Datei konnte vor dem Zurückschreiben der Kopie nicht gesichert werden, daher wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>the folder for its earlier versions cannot be made</source>
        <translation>der Ordner für ihre früheren Fassungen kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its versions&apos; folder &quot;%1&quot; belongs to another file</source>
        <translation>ihr Fassungsordner &quot;%1&quot; gehört zu einer anderen Datei</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <source>%1 items (full)</source>
        <translation>%1 Gegenstände (voll)</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Keine Gegenstände</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Kein Gegenstand</translation>
    </message>
    <message>
        <source>No Item</source>
        <translation>Kein Gegenstand</translation>
    </message>
    <message>
        <source>1 Item</source>
        <translation>1 Gegenstand</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Gegenstand</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Gegenstände</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>1 item selected</source>
        <translation>1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>%1 moved up</source>
        <translation>%1 nach oben verschoben</translation>
    </message>
    <message>
        <source>%1 moved down</source>
        <translation>%1 nach unten verschoben</translation>
    </message>
    <message>
        <source>the inventory is full: nothing added</source>
        <translation>das Inventar ist voll: nichts hinzugefügt</translation>
    </message>
</context>
<context>
    <name>NumericFields</name>
    <message>
        <source>Capped at %1</source>
        <translation>Auf %1 begrenzt</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>chunk %1 holds %2 bytes where %3 were expected</source>
        <translation>Block %1 enthält %2 Bytes, erwartet waren %3</translation>
    </message>
    <message>
        <source>chunk %1 has %2 bytes after its data</source>
        <translation>Block %1 hat %2 Bytes nach seinen Daten</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (it needs a preset dictionary, which saves never use)</source>
        <translation>Block %1 sind keine gültigen zlib-Daten (er braucht ein voreingestelltes Wörterbuch, das Spielstände nie benutzen)</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (%2)</source>
        <translation>Block %1 sind keine gültigen zlib-Daten (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the %2 bytes expected</source>
        <translation>Block %1 enthält mehr als die erwarteten %2 Bytes</translation>
    </message>
    <message>
        <source>chunk %1 ends in the middle of its zlib data</source>
        <translation>Block %1 endet mitten in seinen zlib-Daten</translation>
    </message>
    <message>
        <source>chunk %1 is not a whole zlib stream of at most one chunk</source>
        <translation>Block %1 ist kein ganzer zlib-Strom von höchstens einem Block</translation>
    </message>
    <message>
        <source>its header is cut short (%1 of %2 bytes)</source>
        <translation>sein Kopf ist abgeschnitten (%1 von %2 Bytes)</translation>
    </message>
    <message>
        <source>it does not start with the mark of the compressed form</source>
        <translation>er beginnt nicht mit der Kennung der komprimierten Form</translation>
    </message>
    <message>
        <source>its version %1 is not known (only 1 is)</source>
        <translation>seine Version %1 ist unbekannt (nur 1 ist bekannt)</translation>
    </message>
    <message>
        <source>its chunk size is 0</source>
        <translation>seine Blockgröße ist 0</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is too large</source>
        <translation>seine Blockgröße von %1 Bytes ist zu groß</translation>
    </message>
    <message>
        <source>it declares %1 bytes of data, more than its %2 bytes can hold</source>
        <translation>er gibt %1 Bytes Daten an, mehr als seine %2 Bytes fassen können</translation>
    </message>
    <message>
        <source>chunk %1 is missing (%2 of %3 bytes read)</source>
        <translation>Block %1 fehlt (%2 von %3 Bytes gelesen)</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>Block %1 ist leer</translation>
    </message>
    <message>
        <source>chunk %1 is cut short (%2 of %3 bytes)</source>
        <translation>Block %1 ist abgeschnitten (%2 von %3 Bytes)</translation>
    </message>
    <message>
        <source>%1 bytes follow the last chunk, beyond the %2 bytes declared</source>
        <translation>%1 Bytes folgen dem letzten Block, über die angegebenen %2 Bytes hinaus</translation>
    </message>
    <message>
        <source>it is not a container of the known version</source>
        <translation>er ist kein Container der bekannten Version</translation>
    </message>
    <message>
        <source>it is larger than any save</source>
        <translation>er ist größer als jeder Spielstand</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is out of range</source>
        <translation>seine Blockgröße von %1 Bytes liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>a chunk shorter than the chunk size is not the last one</source>
        <translation>ein Block kürzer als die Blockgröße ist nicht der letzte</translation>
    </message>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>Block %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>chunk %1 is cut short or empty</source>
        <translation>Block %1 ist abgeschnitten oder leer</translation>
    </message>
    <message>
        <source>it holds more data than any save</source>
        <translation>er enthält mehr Daten als jeder Spielstand</translation>
    </message>
    <message>
        <source>its chunks hold no more than the header declares</source>
        <translation>seine Blöcke enthalten nicht mehr, als der Kopf angibt</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Ungültiges Dateiformat.</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>ein ZIP-Archiv</translation>
    </message>
    <message>
        <source>a 7z archive</source>
        <translation>ein 7z-Archiv</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>ein gzip-Archiv</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>ein RAR-Archiv</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is a RetroArch save state, not a save file</source>
        <translation>%1 ist ein RetroArch-Schnellspeicherstand, kein Spielstand</translation>
    </message>
    <message>
        <source>%1 holds no save: the memory is blank, as an emulator makes it when it finds no save for the game; is the save under another name?</source>
        <translation>%1 enthält keinen Spielstand: der Speicher ist leer, wie ihn ein Emulator anlegt, wenn er keinen Spielstand zum Spiel findet; liegt der Spielstand unter einem anderen Namen?</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than the %3 bytes of a save: it may have been cut short</source>
        <translation>%1 ist %2 Bytes lang, kürzer als die %3 Bytes eines Spielstands: womöglich fehlt das Ende</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long (a save is at least %3 bytes) and does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 ist %2 Bytes lang (ein Spielstand hat mindestens %3 Bytes) und beginnt nicht mit der Spielstandkennung: es ist womöglich der Spielstand eines anderen Spiels oder ein Schnellspeicherstand</translation>
    </message>
    <message>
        <source>%1 does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 beginnt nicht mit der Spielstandkennung: es ist womöglich der Spielstand eines anderen Spiels oder ein Schnellspeicherstand</translation>
    </message>
    <message>
        <source>The file is a compressed save of %1 bytes, larger than any save</source>
        <translation>Die Datei ist ein komprimierter Spielstand von %1 Bytes, größer als jeder Spielstand</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read</source>
        <translation>Nicht lesbar &quot;%1&quot;: die Datei hat sich während des Lesens geändert</translation>
    </message>
    <message>
        <source>The compressed save is damaged: %1</source>
        <translation>Der komprimierte Spielstand ist beschädigt: %1</translation>
    </message>
    <message>
        <source>The program that wrote this file was stopped before it finished; the file still holds a whole save.</source>
        <translation>Das Programm, das diese Datei schrieb, wurde vor dem Ende angehalten; die Datei enthält noch einen ganzen Spielstand.</translation>
    </message>
    <message>
        <source>The save inside the compressed file</source>
        <translation>Der Spielstand in der komprimierten Datei</translation>
    </message>
    <message>
        <source>The file is %1: extract the save from it first</source>
        <translation>Die Datei ist %1: zuerst den Spielstand daraus entpacken</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the compressed data does not decode to the save</source>
        <translation>Nicht schreibbar &quot;%1&quot;: die komprimierten Daten ergeben entpackt nicht den Spielstand</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Ein anderes Programm hat die Datei &quot;%1&quot; während des Speicherns geändert</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another program put a folder at its name; nothing was written</source>
        <translation>Nicht schreibbar &quot;%1&quot;: ein anderes Programm hat einen Ordner unter diesem Namen angelegt; nichts wurde geschrieben</translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
</context>
<context>
    <name>TChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Changes since the file was opened or saved</source>
        <translation>Änderungen seit dem Öffnen oder Speichern der Datei</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>vorher %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>jetzt %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 to %4</source>
        <translation>%1, %2: %3 zu %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 to %5</source>
        <translation>%1, %2, %3: %4 zu %5</translation>
    </message>
    <message>
        <source>No changes since the file was opened or saved.</source>
        <translation>Keine Änderungen seit dem Öffnen oder Speichern der Datei.</translation>
    </message>
    <message>
        <source>1 field differs from the file as opened or saved:</source>
        <translation>1 Feld weicht von der Datei beim Öffnen oder Speichern ab:</translation>
    </message>
    <message>
        <source>%1 fields differ from the file as opened or saved:</source>
        <translation>%1 Felder weichen von der Datei beim Öffnen oder Speichern ab:</translation>
    </message>
</context>
<context>
    <name>TCharacterPage</name>
    <message>
        <source>Live</source>
        <translation>Lebt</translation>
    </message>
    <message>
        <source>{name} is live</source>
        <translation>{name} lebt</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energie:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>{name} HP (max {max})</source>
        <translation>{name} LP (max. {max})</translation>
    </message>
    <message>
        <source>Magic:</source>
        <translation>Magie:</translation>
    </message>
    <message>
        <source>{name} MP (max {max})</source>
        <translation>{name} MP (max. {max})</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>{name} Level (max {max})</source>
        <translation>{name} Stufe (max. {max})</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Angriff:</translation>
    </message>
    <message>
        <source>{name} Attack (max {max})</source>
        <translation>{name} Angriff (max. {max})</translation>
    </message>
    <message>
        <source>MaxEnergy:</source>
        <translation>MaxEnergie:</translation>
    </message>
    <message>
        <source>{name} max HP (max {max})</source>
        <translation>{name} max. LP (max. {max})</translation>
    </message>
    <message>
        <source>MaxMagic:</source>
        <translation>MaxMagie:</translation>
    </message>
    <message>
        <source>{name} max MP (max {max})</source>
        <translation>{name} max. MP (max. {max})</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Erfahrung:</translation>
    </message>
    <message>
        <source>{name} Experience (max {max})</source>
        <translation>{name} Erfahrung (max. {max})</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Abwehr:</translation>
    </message>
    <message>
        <source>{name} Defense (max {max})</source>
        <translation>{name} Abwehr (max. {max})</translation>
    </message>
    <message>
        <source>Weapon:</source>
        <translation>Waffe:</translation>
    </message>
    <message>
        <source>{name} actual weapon</source>
        <translation>{name}s jetzige Waffe</translation>
    </message>
    <message>
        <source>Armour:</source>
        <translation>Rüstung:</translation>
    </message>
    <message>
        <source>{name} actual armour</source>
        <translation>{name}s jetzige Rüstung</translation>
    </message>
    <message>
        <source>Shield:</source>
        <translation>Schild:</translation>
    </message>
    <message>
        <source>{name} actual shield</source>
        <translation>{name}s jetziger Schild</translation>
    </message>
    <message>
        <source>Battle magic</source>
        <translation>Kampfmagie</translation>
    </message>
    <message>
        <source>Magics who can be used in the battles</source>
        <translation>Zauber, die im Kampf wirken</translation>
    </message>
    <message>
        <source>Map magic</source>
        <translation>Kartenmagie</translation>
    </message>
    <message>
        <source>Magics who can be used in the map</source>
        <translation>Zauber, die auf der Karte wirken</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Kein Gegenstand</translation>
    </message>
</context>
<context>
    <name>TEditRecorder</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>C&amp;hanges...</source>
        <translation>Ä&amp;nderungen...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation>%1 rückgängig gemacht</translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation>%1 wiederholt</translation>
    </message>
</context>
<context>
    <name>TFileQuestions</name>
    <message>
        <source>&quot;%1&quot; has unsaved edits.
Save them before another file is opened? Discard drops them.</source>
        <translation>&quot;%1&quot; hat ungespeicherte Änderungen.
Vor dem Öffnen einer anderen Datei speichern? Verwerfen lässt sie fallen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the program that wrote this file was stopped before it finished; the file still holds a whole save.
Open it? Save then writes the file whole again.</source>
        <translation>&quot;%1&quot;: das Programm, das diese Datei schrieb, wurde vor dem Ende angehalten; die Datei enthält noch einen ganzen Spielstand.
Öffnen? Speichern schreibt die Datei dann wieder ganz.</translation>
    </message>
    <message>
        <source>This will discard changes made to the save gama.
Are you sure you want to revert to the previously saved version?</source>
        <translation>Damit werden die Änderungen am Spielstand verworfen.
Wirklich zur zuletzt gespeicherten Fassung zurückkehren?</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; since it was opened here.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Ein anderes Programm hat die Datei &quot;%1&quot; geändert, seit sie hier geöffnet wurde.
Soll sie durch den hier gezeigten Spielstand ersetzt werden? Nein lässt die Datei auf der Festplatte, wie sie ist (Zurücksetzen lädt sie).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed again while the question was open: the game is probably still writing it.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Die Datei &quot;%1&quot; hat sich erneut geändert, während die Frage offen war: das Spiel schreibt sie wohl noch.
Soll sie durch den hier gezeigten Spielstand ersetzt werden? Nein lässt die Datei auf der Festplatte, wie sie ist (Zurücksetzen lädt sie).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed once more while the question was open: the game keeps writing it (it saves by itself every little while).
Do you want to write your edits to another file now (Save As)? No waits: close the game, or the content running in it, then Save again.</source>
        <translation>Die Datei &quot;%1&quot; hat sich noch einmal geändert, während die Frage offen war: das Spiel schreibt sie immer wieder (es speichert alle paar Augenblicke von selbst).
Sollen die Änderungen jetzt in eine andere Datei geschrieben werden (Speichern unter)? Nein wartet: das Spiel oder den darin laufenden Inhalt schließen, dann erneut speichern.</translation>
    </message>
    <message>
        <source>Create backup file &quot;%1&quot;?</source>
        <translation>Sicherungsdatei &quot;%1&quot; anlegen?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty now: the program writing it may have been stopped.
Write your edits to it?</source>
        <translation>Die Datei &quot;%1&quot; ist jetzt leer: das Programm, das sie schrieb, wurde womöglich angehalten.
Die Änderungen hineinschreiben?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer holds a Crimson Vault save: another program wrote something else there.
Write your edits to it?</source>
        <translation>Die Datei &quot;%1&quot; enthält keinen Crimson-Vault-Spielstand mehr: ein anderes Programm hat etwas anderes hineingeschrieben.
Die Änderungen hineinschreiben?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there, so there is nothing to back up.
</source>
        <translation>Die Datei &quot;%1&quot; ist nicht mehr da, es gibt also nichts zu sichern.
</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long to add &quot;%2&quot; to it for a backup.
</source>
        <translation>Der Name &quot;%1&quot; ist zu lang, um für eine Sicherung &quot;%2&quot; anzuhängen.
</translation>
    </message>
    <message>
        <source>Do you want to save the file without a backup?</source>
        <translation>Soll die Datei ohne Sicherung gespeichert werden?</translation>
    </message>
    <message>
        <source>The file was saved, but the version it replaced could not be kept among its earlier versions:
%1
Saves go on without keeping earlier versions until that is mended.</source>
        <translation>Die Datei wurde gespeichert, aber die ersetzte Fassung konnte nicht unter ihren früheren Fassungen aufbewahrt werden:
%1
Bis das behoben ist, wird ohne frühere Fassungen weiter gespeichert.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Cancel decides later: both stay, and this question comes again at the next Open.</source>
        <translation>Abbrechen entscheidet später: beide bleiben, und diese Frage kommt beim nächsten Öffnen wieder.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was stopped before it finished (the program was ended or the power went), so the file may be damaged. A copy of its previous content was kept: &quot;%2&quot;, from %3.

Yes writes that content back into the file itself (its links, owner and permissions stay) and opens it; what the file holds now is kept beside it. No keeps the file as it is now and removes the copy. %4</source>
        <translation>Ein Speichern von &quot;%1&quot; wurde vor dem Ende angehalten (das Programm wurde beendet oder der Strom fiel aus), die Datei ist also womöglich beschädigt. Eine Kopie ihres bisherigen Inhalts wurde aufbewahrt: &quot;%2&quot;, vom %3.

Ja schreibt diesen Inhalt in die Datei selbst zurück (ihre Links, ihr Besitzer und ihre Rechte bleiben) und öffnet sie; der jetzige Inhalt der Datei bleibt daneben erhalten. Nein lässt die Datei, wie sie jetzt ist, und entfernt die Kopie. %4</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; finished writing the file at %2, but the program was ended before it removed the copy of the version before it: &quot;%3&quot;. The file holds the saved version whole.

Yes puts that earlier version back (what the file holds now is kept beside it). No keeps the file as it is and removes the copy. %4</source>
        <translation>Ein Speichern von &quot;%1&quot; hat die Datei am %2 fertig geschrieben, aber das Programm wurde beendet, bevor es die Kopie der vorigen Fassung entfernte: &quot;%3&quot;. Die Datei enthält die gespeicherte Fassung ganz.

Ja legt diese frühere Fassung zurück (der jetzige Inhalt der Datei bleibt daneben erhalten). Nein lässt die Datei, wie sie ist, und entfernt die Kopie. %4</translation>
    </message>
    <message>
        <source>The copy was written back into &quot;%1&quot;. What the file held before is kept in &quot;%2&quot;.</source>
        <translation>Die Kopie wurde in &quot;%1&quot; zurückgeschrieben. Der vorige Inhalt der Datei liegt in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It is now kept compressed, and Save writes it compressed.</source>
        <translation> Sie liegt jetzt komprimiert vor, und Speichern schreibt sie komprimiert.</translation>
    </message>
    <message>
        <source> It is now kept uncompressed, and Save writes it uncompressed.</source>
        <translation> Sie liegt jetzt unkomprimiert vor, und Speichern schreibt sie unkomprimiert.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Loaded the file on disk again</source>
        <translation>Die Datei von der Festplatte neu geladen</translation>
    </message>
    <message>
        <source>Restored %1 from the interrupted save&apos;s copy</source>
        <translation>%1 aus der Kopie des unterbrochenen Speicherns wiederhergestellt</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. Revert loads that version.</source>
        <translation>Ein anderes Programm hat &quot;%1&quot; um %2 geändert. Zurücksetzen lädt diese Fassung.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. The edits in this window are kept: Save writes them over that version, Revert loads it.</source>
        <translation>Ein anderes Programm hat &quot;%1&quot; um %2 geändert. Die Änderungen in diesem Fenster bleiben: Speichern schreibt sie über diese Fassung, Zurücksetzen lädt sie.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The edits in this window are kept: Save As writes them to another file.</source>
        <translation>Ein anderes Programm hat &quot;%1&quot; um %2 geändert, und sie enthält keinen Spielstand mehr. Die Änderungen in diesem Fenster bleiben: Speichern unter schreibt sie in eine andere Datei.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The version shown here is kept: Save As writes it to another file.</source>
        <translation>Ein anderes Programm hat &quot;%1&quot; um %2 geändert, und sie enthält keinen Spielstand mehr. Die hier gezeigte Fassung bleibt: Speichern unter schreibt sie in eine andere Datei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The edits in this window are kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; wurde von einem anderen Programm entfernt (bemerkt um %2). Die Änderungen in diesem Fenster bleiben: Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The version shown here is kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; wurde von einem anderen Programm entfernt (bemerkt um %2). Die hier gezeigte Fassung bleibt: Speichern schreibt die Datei neu.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Name of the game (max {max} char)</source>
        <translation>Name des Spielstands (max. {max} Zeichen)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>This game was saved</source>
        <translation>Dieser Spielstand wurde gespeichert</translation>
    </message>
    <message>
        <source>Galdors:</source>
        <translation>Galdors:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Amount of money (max {max})</source>
        <translation>Geldbetrag (max. {max})</translation>
    </message>
    <message>
        <source>Active characters</source>
        <translation>Aktive Figuren</translation>
    </message>
    <message>
        <source>Characters presents in the group</source>
        <translation>Figuren in der Gruppe</translation>
    </message>
    <message>
        <source>VELA</source>
        <translation>VELA</translation>
    </message>
    <message>
        <source>KIRI</source>
        <translation>KIRI</translation>
    </message>
    <message>
        <source>BRAM</source>
        <translation>BRAM</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>%1 character: %2</source>
        <translation>%1 Figur: %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 Figuren: %2</translation>
    </message>
</context>
<context>
    <name>TInventoryPage</name>
    <message>
        <source>Owned items</source>
        <translation>Eigene Gegenstände</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Verfügbare Gegenstände</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Gegenstand hinzufügen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Gegenstand hinzufügen</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Gegenstand löschen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Gegenstand löschen</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Gegenstand nach oben</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Gegenstand nach unten</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Keine Gegenstände</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Gegenstände hinzufügen</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Gegenstände löschen</translation>
    </message>
    <message>
        <source>Move items</source>
        <translation>Gegenstände verschieben</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hides this notice</source>
        <translation>Blendet diesen Hinweis aus</translation>
    </message>
</context>
<context>
    <name>TVersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Fassungen</translation>
    </message>
    <message>
        <source>&amp;Compare this window with:</source>
        <translation>Dieses Fenster &amp;vergleichen mit:</translation>
    </message>
    <message>
        <source>Versions to compare with</source>
        <translation>Fassungen zum Vergleichen</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Abweichende Felder</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Dieses Fenster</translation>
    </message>
    <message>
        <source>That version</source>
        <translation>Jene Fassung</translation>
    </message>
    <message>
        <source>Take the &amp;field</source>
        <translation>&amp;Feld übernehmen</translation>
    </message>
    <message>
        <source>Take &amp;slot</source>
        <translation>&amp;Platz übernehmen</translation>
    </message>
    <message>
        <source>Slot of that version</source>
        <translation>Platz jener Fassung</translation>
    </message>
    <message>
        <source>&amp;into slot</source>
        <translation>&amp;in Platz</translation>
    </message>
    <message>
        <source>Slot of this window</source>
        <translation>Platz dieses Fensters</translation>
    </message>
    <message>
        <source>Take &amp;all five slots</source>
        <translation>&amp;Alle fünf Plätze übernehmen</translation>
    </message>
    <message>
        <source>%1, %2: this window %3, that version %4</source>
        <translation>%1, %2: dieses Fenster %3, jene Fassung %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: this window %4, that version %5</source>
        <translation>%1, %2, %3: dieses Fenster %4, jene Fassung %5</translation>
    </message>
</context>
<context>
    <name>TVersionsView</name>
    <message>
        <source>Take slot %1 into slot %2</source>
        <translation>Platz %1 in Platz %2 übernehmen</translation>
    </message>
    <message>
        <source>Take all slots</source>
        <translation>Alle Plätze übernehmen</translation>
    </message>
    <message>
        <source>The file on disk now</source>
        <translation>Die Datei auf der Festplatte jetzt</translation>
    </message>
    <message>
        <source>the file on disk now</source>
        <translation>der Datei auf der Festplatte jetzt</translation>
    </message>
    <message>
        <source>The backup, %1</source>
        <translation>Die Sicherung, %1</translation>
    </message>
    <message>
        <source>the backup, %1</source>
        <translation>der Sicherung, %1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Saved over on %1</source>
        <translation>Überschrieben am %1</translation>
    </message>
    <message>
        <source>saved over on %1</source>
        <translation>der am %1 überschriebenen Fassung</translation>
    </message>
    <message>
        <source>%1: the same as this window</source>
        <translation>%1: wie dieses Fenster</translation>
    </message>
    <message>
        <source>%1: slot %2 differs</source>
        <translation>%1: Platz %2 weicht ab</translation>
    </message>
    <message>
        <source>%1: slots %2 differ</source>
        <translation>%1: Plätze %2 weichen ab</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: nicht lesbar (%2)</translation>
    </message>
    <message>
        <source>Another save...</source>
        <translation>Ein anderer Spielstand...</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>Crimson-Vault-SRAM (*.srm *.sav *.SRM *.SAV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose another save to compare with.</source>
        <translation>Einen anderen Spielstand zum Vergleichen wählen.</translation>
    </message>
    <message>
        <source>This window holds the same as %1.</source>
        <translation>Dieses Fenster stimmt mit %1 überein.</translation>
    </message>
    <message>
        <source>1 field differs between this window and %1:</source>
        <translation>1 Feld weicht zwischen diesem Fenster und %1 ab:</translation>
    </message>
    <message>
        <source>%1 fields differ between this window and %2:</source>
        <translation>%1 Felder weichen zwischen diesem Fenster und %2 ab:</translation>
    </message>
    <message>
        <source>Owned items</source>
        <translation>Eigene Gegenstände</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>%1 übernehmen</translation>
    </message>
</context>
<context>
    <name>TfrmCopySave</name>
    <message>
        <source>Copy Save</source>
        <translation>Spielstand kopieren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
</context>
<context>
    <name>TfrmPri</name>
    <message>
        <source>Save slots</source>
        <translation>Speicherplätze</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>VELA</source>
        <translation>VELA</translation>
    </message>
    <message>
        <source>KIRI</source>
        <translation>KIRI</translation>
    </message>
    <message>
        <source>BRAM</source>
        <translation>BRAM</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reopen the current file</source>
        <translation>Die aktuelle Datei neu öffnen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save with a new filename</source>
        <translation>Unter einem neuen Dateinamen speichern</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Copy Save...</source>
        <translation>Spielstand &amp;kopieren...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show/Hide the tool bar</source>
        <translation>Werkzeugleiste zeigen/ausblenden</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Salve &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;About o %1...</source>
        <translation>Ü&amp;ber %1...</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>Ü&amp;ber %1...</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>F&amp;assungen...</translation>
    </message>
    <message>
        <source>Do you really want to quit the %1?</source>
        <translation>Möchten Sie %1 wirklich beenden?</translation>
    </message>
    <message>
        <source>%1 has unsaved edits; they are lost if you quit.</source>
        <translation>%1 hat ungespeicherte Änderungen; sie gehen beim Beenden verloren.</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>Crimson-Vault-SRAM (*.srm *.sav *.SRM *.SAV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source> (compressed)</source>
        <translation> (komprimiert)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav)</source>
        <translation>Crimson-Vault-SRAM (*.srm *.sav)</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM, compressed (*.srm)</source>
        <translation>Crimson-Vault-SRAM, komprimiert (*.srm)</translation>
    </message>
    <message>
        <source>If you need some help, have a question, sugestion or a bug, send me a e-mail.
%1</source>
        <translation>Wenn Sie Hilfe brauchen, eine Frage, einen Vorschlag oder einen Fehler haben, schreiben Sie mir eine E-Mail.
%1</translation>
    </message>
    <message>
        <source>Copy Save</source>
        <translation>Spielstand kopieren</translation>
    </message>
    <message>
        <source>Slot %1 copied over slot %2</source>
        <translation>Platz %1 über Platz %2 kopiert</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeitung</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Gegenstand %1</translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programmiert von</translation>
    </message>
    <message>
        <source>Tavi Rennar</source>
        <translation>Tavi Rennar</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Crimson Vault</source>
        <translation>Crimson Vault</translation>
    </message>
    <message>
        <source>Save Editor</source>
        <translation>Spielstand-Editor</translation>
    </message>
    <message>
        <source>Vortrex Eight</source>
        <translation>Vortrex Eight</translation>
    </message>
    <message>
        <source>VX8 logo</source>
        <translation>VX8-Logo</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>E-Mail: %1</translation>
    </message>
    <message>
        <source>Send an e-mail to %1</source>
        <translation>Eine E-Mail an %1 senden</translation>
    </message>
</context>
</TS>
