<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Changes</name>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Ningún objeto</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 personaje</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personajes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [--] [FILE]
</source>
        <translation>Uso: %1 [opciones] [--] [ARCHIVO]
</translation>
    </message>
    <message>
        <source>Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.
FILE, when given, is opened as soon as the window shows. A FILE that starts
with a dash is given after --.</source>
        <translation>Edita los archivos de partida (.srm, .sav) del juego de rol Crimson Vault.
El ARCHIVO, si se da, se abre en cuanto aparece la ventana. Un ARCHIVO que
empieza por un guion se da después de --.</translation>
    </message>
    <message>
        <source>The save file to open.</source>
        <translation>El archivo de partida que abrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened, but %1 were given.</source>
        <translation>Solo se puede abrir un archivo, pero se dieron %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Pruebe «%1 --help» para más información.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>No se puede escribir</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>No se puede eliminar</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertenece a otro usuario</translation>
    </message>
    <message>
        <source>the new file already has a name</source>
        <translation>el archivo nuevo ya tiene nombre</translation>
    </message>
    <message>
        <source>another program wrote the file while it was saved, and its version could not be put back (%1); it is kept in &quot;%2&quot;</source>
        <translation>otro programa escribió el archivo mientras se guardaba y su versión no se pudo restituir (%1); se conserva en &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Otro programa cambió el archivo &quot;%1&quot; mientras se guardaba</translation>
    </message>
    <message>
        <source>the new content could not be moved into place; it is kept in &quot;%1&quot;</source>
        <translation>el contenido nuevo no se pudo poner en su lugar; se conserva en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>el archivo se acortó mientras se copiaba</translation>
    </message>
    <message>
        <source>the file read back is longer than the data written</source>
        <translation>el archivo releído es más largo que los datos escritos</translation>
    </message>
    <message>
        <source>the data read back differs from the data written</source>
        <translation>los datos releídos difieren de los escritos</translation>
    </message>
    <message>
        <source>the file read back is shorter than the data written</source>
        <translation>el archivo releído es más corto que los datos escritos</translation>
    </message>
    <message>
        <source>not enough memory to keep the previous content (%1 bytes)</source>
        <translation>no hay memoria suficiente para conservar el contenido anterior (%1 bytes)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>el archivo se acortó mientras se leía</translation>
    </message>
    <message>
        <source>could not be written back</source>
        <translation>no se pudo volver a escribir</translation>
    </message>
    <message>
        <source> is kept in &quot;%1&quot;</source>
        <translation> se conserva en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; the file could not be opened again to check it; its previous content </source>
        <translation>; el archivo no se pudo abrir de nuevo para comprobarlo; su contenido anterior </translation>
    </message>
    <message>
        <source>may be lost</source>
        <translation>puede haberse perdido</translation>
    </message>
    <message>
        <source>; the file was not changed (its previous content was written back)</source>
        <translation>; el archivo no cambió (se volvió a escribir su contenido anterior)</translation>
    </message>
    <message>
        <source>; the file nevertheless holds the new content in full</source>
        <translation>; aun así, el archivo contiene el contenido nuevo completo</translation>
    </message>
    <message>
        <source>; the previous content could not be written back</source>
        <translation>; el contenido anterior no se pudo volver a escribir</translation>
    </message>
    <message>
        <source> and</source>
        <translation> y</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), so the file there cannot be replaced</source>
        <translation>la carpeta &quot;%1&quot; solo admite archivos nuevos (append-only), así que el archivo no se puede sustituir</translation>
    </message>
    <message>
        <source>Another program removed the file &quot;%1&quot; while it was being saved</source>
        <translation>Otro programa eliminó el archivo &quot;%1&quot; mientras se guardaba</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), and this file system cannot make a file that is named only once it is complete</source>
        <translation>la carpeta &quot;%1&quot; solo admite archivos nuevos (append-only), y este sistema de archivos no puede crear un archivo que reciba nombre solo al estar completo</translation>
    </message>
    <message>
        <source>cannot create a file in the folder &quot;%1&quot;: %2</source>
        <translation>no se puede crear un archivo en la carpeta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the file is marked immutable (chattr +i), so nobody may change it until the mark is removed</source>
        <translation>el archivo está marcado como inmutable (chattr +i), así que nadie puede cambiarlo hasta quitar la marca</translation>
    </message>
    <message>
        <source>the file is marked append-only (chattr +a), so it can only grow and cannot be rewritten</source>
        <translation>el archivo está marcado como solo-añadir (chattr +a), así que solo puede crecer y no reescribirse</translation>
    </message>
    <message>
        <source>there is not enough free space to write the file in place (%1 bytes needed); the file was not changed</source>
        <translation>no hay espacio libre suficiente para escribir el archivo en su sitio (se necesitan %1 bytes); el archivo no cambió</translation>
    </message>
    <message>
        <source>it could not be read to compare it with the file as opened: %1</source>
        <translation>no se pudo leer para compararlo con el archivo tal como se abrió: %1</translation>
    </message>
    <message>
        <source>not enough memory to load a file of %1 bytes</source>
        <translation>no hay memoria suficiente para cargar un archivo de %1 bytes</translation>
    </message>
    <message>
        <source>the file keeps growing while it is read</source>
        <translation>el archivo sigue creciendo mientras se lee</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while its copy was made</source>
        <translation>Otro programa cambió el archivo &quot;%1&quot; mientras se hacía su copia</translation>
    </message>
    <message>
        <source>Cannot create the copy &quot;%1&quot;: %2</source>
        <translation>No se puede crear la copia &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it no longer holds the copy of the file&apos;s previous content</source>
        <translation>ya no contiene la copia del contenido anterior del archivo</translation>
    </message>
    <message>
        <source>what the file holds now could not be kept before the copy is written back, so nothing was written</source>
        <translation>lo que el archivo contiene ahora no se pudo conservar antes de volver a escribir la copia, así que no se escribió nada</translation>
    </message>
    <message>
        <source>the folder for its earlier versions cannot be made</source>
        <translation>no se puede crear la carpeta de sus versiones anteriores</translation>
    </message>
    <message>
        <source>its versions&apos; folder &quot;%1&quot; belongs to another file</source>
        <translation>su carpeta de versiones &quot;%1&quot; pertenece a otro archivo</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <source>%1 items (full)</source>
        <translation>%1 objetos (lleno)</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Ningún objeto</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Ningún objeto</translation>
    </message>
    <message>
        <source>No Item</source>
        <translation>Ningún objeto</translation>
    </message>
    <message>
        <source>1 Item</source>
        <translation>1 objeto</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 objeto</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 objetos</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>1 item selected</source>
        <translation>1 seleccionado</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 añadido</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 eliminado</translation>
    </message>
    <message>
        <source>%1 moved up</source>
        <translation>%1 movido arriba</translation>
    </message>
    <message>
        <source>%1 moved down</source>
        <translation>%1 movido abajo</translation>
    </message>
    <message>
        <source>the inventory is full: nothing added</source>
        <translation>el inventario está lleno: no se añadió nada</translation>
    </message>
</context>
<context>
    <name>NumericFields</name>
    <message>
        <source>Capped at %1</source>
        <translation>Limitado a %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>chunk %1 holds %2 bytes where %3 were expected</source>
        <translation>el bloque %1 contiene %2 bytes donde se esperaban %3</translation>
    </message>
    <message>
        <source>chunk %1 has %2 bytes after its data</source>
        <translation>el bloque %1 tiene %2 bytes tras sus datos</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (it needs a preset dictionary, which saves never use)</source>
        <translation>el bloque %1 no son datos zlib válidos (necesita un diccionario predefinido, que las partidas nunca usan)</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (%2)</source>
        <translation>el bloque %1 no son datos zlib válidos (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the %2 bytes expected</source>
        <translation>el bloque %1 contiene más de los %2 bytes esperados</translation>
    </message>
    <message>
        <source>chunk %1 ends in the middle of its zlib data</source>
        <translation>el bloque %1 termina en mitad de sus datos zlib</translation>
    </message>
    <message>
        <source>chunk %1 is not a whole zlib stream of at most one chunk</source>
        <translation>el bloque %1 no es un flujo zlib completo de un bloque como máximo</translation>
    </message>
    <message>
        <source>its header is cut short (%1 of %2 bytes)</source>
        <translation>su cabecera está cortada (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>it does not start with the mark of the compressed form</source>
        <translation>no empieza con la marca de la forma comprimida</translation>
    </message>
    <message>
        <source>its version %1 is not known (only 1 is)</source>
        <translation>su versión %1 no se conoce (solo la 1)</translation>
    </message>
    <message>
        <source>its chunk size is 0</source>
        <translation>su tamaño de bloque es 0</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is too large</source>
        <translation>su tamaño de bloque de %1 bytes es demasiado grande</translation>
    </message>
    <message>
        <source>it declares %1 bytes of data, more than its %2 bytes can hold</source>
        <translation>declara %1 bytes de datos, más de lo que caben en sus %2 bytes</translation>
    </message>
    <message>
        <source>chunk %1 is missing (%2 of %3 bytes read)</source>
        <translation>falta el bloque %1 (%2 de %3 bytes leídos)</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>el bloque %1 está vacío</translation>
    </message>
    <message>
        <source>chunk %1 is cut short (%2 of %3 bytes)</source>
        <translation>el bloque %1 está cortado (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>%1 bytes follow the last chunk, beyond the %2 bytes declared</source>
        <translation>%1 bytes siguen al último bloque, más allá de los %2 bytes declarados</translation>
    </message>
    <message>
        <source>it is not a container of the known version</source>
        <translation>no es un contenedor de la versión conocida</translation>
    </message>
    <message>
        <source>it is larger than any save</source>
        <translation>es más grande que cualquier partida</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is out of range</source>
        <translation>su tamaño de bloque de %1 bytes está fuera de rango</translation>
    </message>
    <message>
        <source>a chunk shorter than the chunk size is not the last one</source>
        <translation>un bloque más corto que el tamaño de bloque no es el último</translation>
    </message>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>el bloque %1 está cortado</translation>
    </message>
    <message>
        <source>chunk %1 is cut short or empty</source>
        <translation>el bloque %1 está cortado o vacío</translation>
    </message>
    <message>
        <source>it holds more data than any save</source>
        <translation>contiene más datos que cualquier partida</translation>
    </message>
    <message>
        <source>its chunks hold no more than the header declares</source>
        <translation>sus bloques no contienen más de lo que declara la cabecera</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de archivo no válido.</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>un archivo ZIP</translation>
    </message>
    <message>
        <source>a 7z archive</source>
        <translation>un archivo 7z</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>un archivo gzip</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>un archivo RAR</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is a RetroArch save state, not a save file</source>
        <translation>%1 es un estado guardado de RetroArch, no una partida</translation>
    </message>
    <message>
        <source>%1 holds no save: the memory is blank, as an emulator makes it when it finds no save for the game; is the save under another name?</source>
        <translation>%1 no contiene ninguna partida: la memoria está en blanco, como la crea un emulador cuando no encuentra partida para el juego; ¿está la partida con otro nombre?</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than the %3 bytes of a save: it may have been cut short</source>
        <translation>%1 mide %2 bytes, menos que los %3 bytes de una partida: puede que se haya cortado</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long (a save is at least %3 bytes) and does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 mide %2 bytes (una partida tiene al menos %3 bytes) y no empieza con la firma de partida: puede ser la partida de otro juego o un estado guardado</translation>
    </message>
    <message>
        <source>%1 does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 no empieza con la firma de partida: puede ser la partida de otro juego o un estado guardado</translation>
    </message>
    <message>
        <source>The file is a compressed save of %1 bytes, larger than any save</source>
        <translation>El archivo es una partida comprimida de %1 bytes, más grande que cualquier partida</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read</source>
        <translation>No se puede leer &quot;%1&quot;: el archivo cambió mientras se leía</translation>
    </message>
    <message>
        <source>The compressed save is damaged: %1</source>
        <translation>La partida comprimida está dañada: %1</translation>
    </message>
    <message>
        <source>The program that wrote this file was stopped before it finished; the file still holds a whole save.</source>
        <translation>El programa que escribió este archivo se detuvo antes de terminar; el archivo aún contiene una partida completa.</translation>
    </message>
    <message>
        <source>The save inside the compressed file</source>
        <translation>La partida dentro del archivo comprimido</translation>
    </message>
    <message>
        <source>The file is %1: extract the save from it first</source>
        <translation>El archivo es %1: extraiga primero la partida</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the compressed data does not decode to the save</source>
        <translation>No se puede escribir &quot;%1&quot;: los datos comprimidos no se descomprimen en la partida</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Otro programa cambió el archivo &quot;%1&quot; mientras se guardaba</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another program put a folder at its name; nothing was written</source>
        <translation>No se puede escribir &quot;%1&quot;: otro programa puso una carpeta con ese nombre; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
</context>
<context>
    <name>TChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Cambios</translation>
    </message>
    <message>
        <source>Changes since the file was opened or saved</source>
        <translation>Cambios desde que se abrió o guardó el archivo</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>antes %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>ahora %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 to %4</source>
        <translation>%1, %2: de %3 a %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 to %5</source>
        <translation>%1, %2, %3: de %4 a %5</translation>
    </message>
    <message>
        <source>No changes since the file was opened or saved.</source>
        <translation>Ningún cambio desde que se abrió o guardó el archivo.</translation>
    </message>
    <message>
        <source>1 field differs from the file as opened or saved:</source>
        <translation>1 campo difiere del archivo tal como se abrió o guardó:</translation>
    </message>
    <message>
        <source>%1 fields differ from the file as opened or saved:</source>
        <translation>%1 campos difieren del archivo tal como se abrió o guardó:</translation>
    </message>
</context>
<context>
    <name>TCharacterPage</name>
    <message>
        <source>Live</source>
        <translation>Vivo</translation>
    </message>
    <message>
        <source>{name} is live</source>
        <translation>{name} está vivo</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energía:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>{name} HP (max {max})</source>
        <translation>PV de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Magic:</source>
        <translation>Magia:</translation>
    </message>
    <message>
        <source>{name} MP (max {max})</source>
        <translation>PM de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>{name} Level (max {max})</source>
        <translation>Nivel de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Ataque:</translation>
    </message>
    <message>
        <source>{name} Attack (max {max})</source>
        <translation>Ataque de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>MaxEnergy:</source>
        <translation>EnergíaMáx:</translation>
    </message>
    <message>
        <source>{name} max HP (max {max})</source>
        <translation>PV máximos de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>MaxMagic:</source>
        <translation>MagiaMáx:</translation>
    </message>
    <message>
        <source>{name} max MP (max {max})</source>
        <translation>PM máximos de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Experiencia:</translation>
    </message>
    <message>
        <source>{name} Experience (max {max})</source>
        <translation>Experiencia de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Defensa:</translation>
    </message>
    <message>
        <source>{name} Defense (max {max})</source>
        <translation>Defensa de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Weapon:</source>
        <translation>Arma:</translation>
    </message>
    <message>
        <source>{name} actual weapon</source>
        <translation>Arma actual de {name}</translation>
    </message>
    <message>
        <source>Armour:</source>
        <translation>Armadura:</translation>
    </message>
    <message>
        <source>{name} actual armour</source>
        <translation>Armadura actual de {name}</translation>
    </message>
    <message>
        <source>Shield:</source>
        <translation>Escudo:</translation>
    </message>
    <message>
        <source>{name} actual shield</source>
        <translation>Escudo actual de {name}</translation>
    </message>
    <message>
        <source>Battle magic</source>
        <translation>Magia de combate</translation>
    </message>
    <message>
        <source>Magics who can be used in the battles</source>
        <translation>Magias que se pueden usar en combate</translation>
    </message>
    <message>
        <source>Map magic</source>
        <translation>Magia de mapa</translation>
    </message>
    <message>
        <source>Magics who can be used in the map</source>
        <translation>Magias que se pueden usar en el mapa</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Ningún objeto</translation>
    </message>
</context>
<context>
    <name>TEditRecorder</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>C&amp;hanges...</source>
        <translation>Ca&amp;mbios...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation>%1 deshecho</translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation>%1 rehecho</translation>
    </message>
</context>
<context>
    <name>TFileQuestions</name>
    <message>
        <source>&quot;%1&quot; has unsaved edits.
Save them before another file is opened? Discard drops them.</source>
        <translation>&quot;%1&quot; tiene cambios sin guardar.
¿Guardarlos antes de abrir otro archivo? Descartar los pierde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the program that wrote this file was stopped before it finished; the file still holds a whole save.
Open it? Save then writes the file whole again.</source>
        <translation>&quot;%1&quot;: el programa que escribió este archivo se detuvo antes de terminar; el archivo aún contiene una partida completa.
¿Abrirlo? Guardar vuelve a escribir entonces el archivo completo.</translation>
    </message>
    <message>
        <source>This will discard changes made to the save gama.
Are you sure you want to revert to the previously saved version?</source>
        <translation>Esto descartará los cambios hechos en la partida.
¿Seguro que quiere volver a la versión guardada anteriormente?</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; since it was opened here.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Otro programa cambió el archivo &quot;%1&quot; desde que se abrió aquí.
¿Quiere sustituirlo por la partida que se muestra aquí? No deja el archivo del disco como está (Revertir lo carga).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed again while the question was open: the game is probably still writing it.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>El archivo &quot;%1&quot; volvió a cambiar mientras la pregunta estaba abierta: probablemente el juego aún lo está escribiendo.
¿Quiere sustituirlo por la partida que se muestra aquí? No deja el archivo del disco como está (Revertir lo carga).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed once more while the question was open: the game keeps writing it (it saves by itself every little while).
Do you want to write your edits to another file now (Save As)? No waits: close the game, or the content running in it, then Save again.</source>
        <translation>El archivo &quot;%1&quot; cambió una vez más mientras la pregunta estaba abierta: el juego lo sigue escribiendo (guarda solo cada poco tiempo).
¿Quiere escribir sus cambios en otro archivo ahora (Guardar como)? No espera: cierre el juego, o el contenido que se ejecuta en él, y vuelva a Guardar.</translation>
    </message>
    <message>
        <source>Create backup file &quot;%1&quot;?</source>
        <translation>¿Crear el archivo de copia de seguridad &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty now: the program writing it may have been stopped.
Write your edits to it?</source>
        <translation>El archivo &quot;%1&quot; está vacío ahora: puede que el programa que lo escribía se haya detenido.
¿Escribir en él sus cambios?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer holds a Crimson Vault save: another program wrote something else there.
Write your edits to it?</source>
        <translation>El archivo &quot;%1&quot; ya no contiene una partida de Crimson Vault: otro programa escribió otra cosa en él.
¿Escribir en él sus cambios?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there, so there is nothing to back up.
</source>
        <translation>El archivo &quot;%1&quot; ya no está, así que no hay nada que respaldar.
</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long to add &quot;%2&quot; to it for a backup.
</source>
        <translation>El nombre &quot;%1&quot; es demasiado largo para añadirle &quot;%2&quot; para una copia de seguridad.
</translation>
    </message>
    <message>
        <source>Do you want to save the file without a backup?</source>
        <translation>¿Quiere guardar el archivo sin copia de seguridad?</translation>
    </message>
    <message>
        <source>The file was saved, but the version it replaced could not be kept among its earlier versions:
%1
Saves go on without keeping earlier versions until that is mended.</source>
        <translation>El archivo se guardó, pero la versión que sustituyó no se pudo conservar entre sus versiones anteriores:
%1
Se seguirá guardando sin conservar versiones anteriores hasta que se arregle.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Cancel decides later: both stay, and this question comes again at the next Open.</source>
        <translation>Cancelar decide más tarde: ambos se quedan y esta pregunta vuelve en la próxima apertura.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was stopped before it finished (the program was ended or the power went), so the file may be damaged. A copy of its previous content was kept: &quot;%2&quot;, from %3.

Yes writes that content back into the file itself (its links, owner and permissions stay) and opens it; what the file holds now is kept beside it. No keeps the file as it is now and removes the copy. %4</source>
        <translation>Un guardado de &quot;%1&quot; se detuvo antes de terminar (el programa se cerró o se fue la luz), así que el archivo puede estar dañado. Se conservó una copia de su contenido anterior: &quot;%2&quot;, del %3.

Sí vuelve a escribir ese contenido en el propio archivo (sus enlaces, propietario y permisos se mantienen) y lo abre; lo que contiene ahora el archivo se conserva a su lado. No deja el archivo como está ahora y elimina la copia. %4</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; finished writing the file at %2, but the program was ended before it removed the copy of the version before it: &quot;%3&quot;. The file holds the saved version whole.

Yes puts that earlier version back (what the file holds now is kept beside it). No keeps the file as it is and removes the copy. %4</source>
        <translation>Un guardado de &quot;%1&quot; terminó de escribir el archivo el %2, pero el programa se cerró antes de eliminar la copia de la versión anterior: &quot;%3&quot;. El archivo contiene completa la versión guardada.

Sí restituye esa versión anterior (lo que contiene ahora el archivo se conserva a su lado). No deja el archivo como está y elimina la copia. %4</translation>
    </message>
    <message>
        <source>The copy was written back into &quot;%1&quot;. What the file held before is kept in &quot;%2&quot;.</source>
        <translation>La copia se volvió a escribir en &quot;%1&quot;. Lo que contenía antes el archivo se conserva en &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It is now kept compressed, and Save writes it compressed.</source>
        <translation> Ahora está comprimido, y Guardar lo escribe comprimido.</translation>
    </message>
    <message>
        <source> It is now kept uncompressed, and Save writes it uncompressed.</source>
        <translation> Ahora está sin comprimir, y Guardar lo escribe sin comprimir.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>Loaded the file on disk again</source>
        <translation>Archivo del disco cargado de nuevo</translation>
    </message>
    <message>
        <source>Restored %1 from the interrupted save&apos;s copy</source>
        <translation>%1 restaurado a partir de la copia del guardado interrumpido</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. Revert loads that version.</source>
        <translation>Otro programa cambió &quot;%1&quot; a las %2. Revertir carga esa versión.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. The edits in this window are kept: Save writes them over that version, Revert loads it.</source>
        <translation>Otro programa cambió &quot;%1&quot; a las %2. Los cambios de esta ventana se mantienen: Guardar los escribe sobre esa versión, Revertir la carga.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The edits in this window are kept: Save As writes them to another file.</source>
        <translation>Otro programa cambió &quot;%1&quot; a las %2 y ya no contiene una partida. Los cambios de esta ventana se mantienen: Guardar como los escribe en otro archivo.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The version shown here is kept: Save As writes it to another file.</source>
        <translation>Otro programa cambió &quot;%1&quot; a las %2 y ya no contiene una partida. La versión que se muestra aquí se mantiene: Guardar como la escribe en otro archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The edits in this window are kept: Save writes the file again.</source>
        <translation>Otro programa eliminó &quot;%1&quot; (detectado a las %2). Los cambios de esta ventana se mantienen: Guardar vuelve a escribir el archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The version shown here is kept: Save writes the file again.</source>
        <translation>Otro programa eliminó &quot;%1&quot; (detectado a las %2). La versión que se muestra aquí se mantiene: Guardar vuelve a escribir el archivo.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Name of the game (max {max} char)</source>
        <translation>Nombre de la partida (máx. {max} caract.)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>This game was saved</source>
        <translation>Esta partida se guardó</translation>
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
        <translation>Cantidad de dinero (máx. {max})</translation>
    </message>
    <message>
        <source>Active characters</source>
        <translation>Personajes activos</translation>
    </message>
    <message>
        <source>Characters presents in the group</source>
        <translation>Personajes presentes en el grupo</translation>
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
        <translation>%1 personaje: %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 personajes: %2</translation>
    </message>
</context>
<context>
    <name>TInventoryPage</name>
    <message>
        <source>Owned items</source>
        <translation>Objetos propios</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Objetos disponibles</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir objeto</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Subir objeto</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Bajar objeto</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Ningún objeto</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Añadir objetos</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Eliminar objetos</translation>
    </message>
    <message>
        <source>Move items</source>
        <translation>Mover objetos</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Hides this notice</source>
        <translation>Oculta este aviso</translation>
    </message>
</context>
<context>
    <name>TVersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>&amp;Compare this window with:</source>
        <translation>&amp;Comparar esta ventana con:</translation>
    </message>
    <message>
        <source>Versions to compare with</source>
        <translation>Versiones con las que comparar</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Campos que difieren</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Ranura</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personaje</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Esta ventana</translation>
    </message>
    <message>
        <source>That version</source>
        <translation>Esa versión</translation>
    </message>
    <message>
        <source>Take the &amp;field</source>
        <translation>Tomar el ca&amp;mpo</translation>
    </message>
    <message>
        <source>Take &amp;slot</source>
        <translation>Tomar la &amp;ranura</translation>
    </message>
    <message>
        <source>Slot of that version</source>
        <translation>Ranura de esa versión</translation>
    </message>
    <message>
        <source>&amp;into slot</source>
        <translation>&amp;en la ranura</translation>
    </message>
    <message>
        <source>Slot of this window</source>
        <translation>Ranura de esta ventana</translation>
    </message>
    <message>
        <source>Take &amp;all five slots</source>
        <translation>Tomar las cinco r&amp;anuras</translation>
    </message>
    <message>
        <source>%1, %2: this window %3, that version %4</source>
        <translation>%1, %2: esta ventana %3, esa versión %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: this window %4, that version %5</source>
        <translation>%1, %2, %3: esta ventana %4, esa versión %5</translation>
    </message>
</context>
<context>
    <name>TVersionsView</name>
    <message>
        <source>Take slot %1 into slot %2</source>
        <translation>Tomar la ranura %1 en la ranura %2</translation>
    </message>
    <message>
        <source>Take all slots</source>
        <translation>Tomar todas las ranuras</translation>
    </message>
    <message>
        <source>The file on disk now</source>
        <translation>El archivo del disco ahora</translation>
    </message>
    <message>
        <source>the file on disk now</source>
        <translation>el archivo del disco ahora</translation>
    </message>
    <message>
        <source>The backup, %1</source>
        <translation>La copia de seguridad, %1</translation>
    </message>
    <message>
        <source>the backup, %1</source>
        <translation>la copia de seguridad, %1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Saved over on %1</source>
        <translation>Sobrescrita el %1</translation>
    </message>
    <message>
        <source>saved over on %1</source>
        <translation>la sobrescrita el %1</translation>
    </message>
    <message>
        <source>%1: the same as this window</source>
        <translation>%1: igual que esta ventana</translation>
    </message>
    <message>
        <source>%1: slot %2 differs</source>
        <translation>%1: difiere la ranura %2</translation>
    </message>
    <message>
        <source>%1: slots %2 differ</source>
        <translation>%1: difieren las ranuras %2</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: no se puede leer (%2)</translation>
    </message>
    <message>
        <source>Another save...</source>
        <translation>Otra partida...</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose another save to compare with.</source>
        <translation>Elija otra partida con la que comparar.</translation>
    </message>
    <message>
        <source>This window holds the same as %1.</source>
        <translation>Esta ventana contiene lo mismo que %1.</translation>
    </message>
    <message>
        <source>1 field differs between this window and %1:</source>
        <translation>1 campo difiere entre esta ventana y %1:</translation>
    </message>
    <message>
        <source>%1 fields differ between this window and %2:</source>
        <translation>%1 campos difieren entre esta ventana y %2:</translation>
    </message>
    <message>
        <source>Owned items</source>
        <translation>Objetos propios</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Tomar %1</translation>
    </message>
</context>
<context>
    <name>TfrmCopySave</name>
    <message>
        <source>Copy Save</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>TfrmPri</name>
    <message>
        <source>Save slots</source>
        <translation>Ranuras de guardado</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objetos</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Reopen the current file</source>
        <translation>Volver a abrir el archivo actual</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save with a new filename</source>
        <translation>Guardar con otro nombre de archivo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Copy Save...</source>
        <translation>&amp;Copiar partida...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Show/Hide the tool bar</source>
        <translation>Mostrar/ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Salve &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;About o %1...</source>
        <translation>&amp;Acerca de %1...</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Acerca de %1...</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versiones...</translation>
    </message>
    <message>
        <source>Do you really want to quit the %1?</source>
        <translation>¿Seguro que quiere salir de %1?</translation>
    </message>
    <message>
        <source>%1 has unsaved edits; they are lost if you quit.</source>
        <translation>%1 tiene cambios sin guardar; se pierden si sale.</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source> (compressed)</source>
        <translation> (comprimido)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav)</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM, compressed (*.srm)</source>
        <translation>SRAM de Crimson Vault, comprimida (*.srm)</translation>
    </message>
    <message>
        <source>If you need some help, have a question, sugestion or a bug, send me a e-mail.
%1</source>
        <translation>Si necesita ayuda o tiene una pregunta, una sugerencia o un error, envíeme un correo.
%1</translation>
    </message>
    <message>
        <source>Copy Save</source>
        <translation>Copiar partida</translation>
    </message>
    <message>
        <source>Slot %1 copied over slot %2</source>
        <translation>Ranura %1 copiada sobre la ranura %2</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Objeto %1</translation>
    </message>
</context>
<context>
    <name>TfrmSobre</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Vela</source>
        <translation>Vela</translation>
    </message>
    <message>
        <source>Programmed by</source>
        <translation>Programado por</translation>
    </message>
    <message>
        <source>Tavi Rennar</source>
        <translation>Tavi Rennar</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>correo: </translation>
    </message>
    <message>
        <source>Crimson Vault</source>
        <translation>Crimson Vault</translation>
    </message>
    <message>
        <source>Save Editor</source>
        <translation>Editor de partidas</translation>
    </message>
    <message>
        <source>Vortrex Eight</source>
        <translation>Vortrex Eight</translation>
    </message>
    <message>
        <source>VX8 logo</source>
        <translation>Logotipo de VX8</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>correo: %1</translation>
    </message>
    <message>
        <source>Send an e-mail to %1</source>
        <translation>Enviar un correo a %1</translation>
    </message>
</context>
</TS>
