<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Changes</name>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Aucun objet</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 personnage</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personnages</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [--] [FILE]
</source>
        <translation>Usage : %1 [options] [--] [FICHIER]
</translation>
    </message>
    <message>
        <source>Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.
FILE, when given, is opened as soon as the window shows. A FILE that starts
with a dash is given after --.</source>
        <translation>Modifie les fichiers de sauvegarde (.srm, .sav) du jeu de rôle Crimson Vault.
Le FICHIER, s&apos;il est donné, est ouvert dès que la fenêtre s&apos;affiche. Un FICHIER
qui commence par un tiret se donne après --.</translation>
    </message>
    <message>
        <source>The save file to open.</source>
        <translation>Le fichier de sauvegarde à ouvrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened, but %1 were given.</source>
        <translation>Un seul fichier peut être ouvert, mais %1 ont été donnés.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot read</source>
        <translation>Impossible de lire</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Impossible d&apos;écrire</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Impossible de supprimer</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>the new file already has a name</source>
        <translation>le nouveau fichier a déjà un nom</translation>
    </message>
    <message>
        <source>another program wrote the file while it was saved, and its version could not be put back (%1); it is kept in &quot;%2&quot;</source>
        <translation>un autre programme a écrit le fichier pendant l&apos;enregistrement, et sa version n&apos;a pas pu être remise (%1) ; elle est conservée dans &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Un autre programme a modifié le fichier &quot;%1&quot; pendant son enregistrement</translation>
    </message>
    <message>
        <source>the new content could not be moved into place; it is kept in &quot;%1&quot;</source>
        <translation>le nouveau contenu n&apos;a pas pu être mis en place ; il est conservé dans &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>le fichier a raccourci pendant la copie</translation>
    </message>
    <message>
        <source>the file read back is longer than the data written</source>
        <translation>le fichier relu est plus long que les données écrites</translation>
    </message>
    <message>
        <source>the data read back differs from the data written</source>
        <translation>les données relues diffèrent des données écrites</translation>
    </message>
    <message>
        <source>the file read back is shorter than the data written</source>
        <translation>le fichier relu est plus court que les données écrites</translation>
    </message>
    <message>
        <source>not enough memory to keep the previous content (%1 bytes)</source>
        <translation>pas assez de mémoire pour garder le contenu précédent (%1 octets)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant la lecture</translation>
    </message>
    <message>
        <source>could not be written back</source>
        <translation>n&apos;a pas pu être réécrit</translation>
    </message>
    <message>
        <source> is kept in &quot;%1&quot;</source>
        <translation> est conservé dans &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; the file could not be opened again to check it; its previous content </source>
        <translation>; le fichier n&apos;a pas pu être rouvert pour le vérifier ; son contenu précédent </translation>
    </message>
    <message>
        <source>may be lost</source>
        <translation>est peut-être perdu</translation>
    </message>
    <message>
        <source>; the file was not changed (its previous content was written back)</source>
        <translation>; le fichier n&apos;a pas été modifié (son contenu précédent a été réécrit)</translation>
    </message>
    <message>
        <source>; the file nevertheless holds the new content in full</source>
        <translation>; le fichier contient pourtant le nouveau contenu en entier</translation>
    </message>
    <message>
        <source>; the previous content could not be written back</source>
        <translation>; le contenu précédent n&apos;a pas pu être réécrit</translation>
    </message>
    <message>
        <source> and</source>
        <translation> et</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), so the file there cannot be replaced</source>
        <translation>le dossier &quot;%1&quot; n&apos;accepte que de nouveaux fichiers (append-only), le fichier ne peut donc pas y être remplacé</translation>
    </message>
    <message>
        <source>Another program removed the file &quot;%1&quot; while it was being saved</source>
        <translation>Un autre programme a supprimé le fichier &quot;%1&quot; pendant son enregistrement</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), and this file system cannot make a file that is named only once it is complete</source>
        <translation>le dossier &quot;%1&quot; n&apos;accepte que de nouveaux fichiers (append-only), et ce système de fichiers ne peut pas créer un fichier nommé seulement une fois complet</translation>
    </message>
    <message>
        <source>cannot create a file in the folder &quot;%1&quot;: %2</source>
        <translation>impossible de créer un fichier dans le dossier &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the file is marked immutable (chattr +i), so nobody may change it until the mark is removed</source>
        <translation>le fichier est marqué immuable (chattr +i), personne ne peut donc le modifier avant que la marque soit retirée</translation>
    </message>
    <message>
        <source>the file is marked append-only (chattr +a), so it can only grow and cannot be rewritten</source>
        <translation>le fichier est marqué ajout seul (chattr +a), il ne peut donc que grandir et pas être réécrit</translation>
    </message>
    <message>
        <source>there is not enough free space to write the file in place (%1 bytes needed); the file was not changed</source>
        <translation>il n&apos;y a pas assez d&apos;espace libre pour écrire le fichier sur place (%1 octets nécessaires) ; le fichier n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>it could not be read to compare it with the file as opened: %1</source>
        <translation>il n&apos;a pas pu être lu pour le comparer au fichier tel qu&apos;ouvert : %1</translation>
    </message>
    <message>
        <source>not enough memory to load a file of %1 bytes</source>
        <translation>pas assez de mémoire pour charger un fichier de %1 octets</translation>
    </message>
    <message>
        <source>the file keeps growing while it is read</source>
        <translation>le fichier continue de grandir pendant la lecture</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while its copy was made</source>
        <translation>Un autre programme a modifié le fichier &quot;%1&quot; pendant que sa copie était faite</translation>
    </message>
    <message>
        <source>Cannot create the copy &quot;%1&quot;: %2</source>
        <translation>Impossible de créer la copie &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>it no longer holds the copy of the file&apos;s previous content</source>
        <translation>elle ne contient plus la copie du contenu précédent du fichier</translation>
    </message>
    <message>
        <source>what the file holds now could not be kept before the copy is written back, so nothing was written</source>
        <translation>ce que contient le fichier maintenant n&apos;a pas pu être gardé avant de réécrire la copie, rien n&apos;a donc été écrit</translation>
    </message>
    <message>
        <source>the folder for its earlier versions cannot be made</source>
        <translation>le dossier de ses versions précédentes ne peut pas être créé</translation>
    </message>
    <message>
        <source>its versions&apos; folder &quot;%1&quot; belongs to another file</source>
        <translation>son dossier de versions &quot;%1&quot; appartient à un autre fichier</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <source>%1 items (full)</source>
        <translation>%1 objets (plein)</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun objet</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Aucun objet</translation>
    </message>
    <message>
        <source>No Item</source>
        <translation>Aucun objet</translation>
    </message>
    <message>
        <source>1 Item</source>
        <translation>1 objet</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 objet</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 objets</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun objet choisi</translation>
    </message>
    <message>
        <source>1 item selected</source>
        <translation>1 objet choisi</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 objets choisis</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 ajouté</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 supprimé</translation>
    </message>
    <message>
        <source>%1 moved up</source>
        <translation>%1 monté</translation>
    </message>
    <message>
        <source>%1 moved down</source>
        <translation>%1 descendu</translation>
    </message>
    <message>
        <source>the inventory is full: nothing added</source>
        <translation>l&apos;inventaire est plein : rien n&apos;a été ajouté</translation>
    </message>
</context>
<context>
    <name>NumericFields</name>
    <message>
        <source>Capped at %1</source>
        <translation>Limité à %1</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>chunk %1 holds %2 bytes where %3 were expected</source>
        <translation>le bloc %1 contient %2 octets là où %3 étaient attendus</translation>
    </message>
    <message>
        <source>chunk %1 has %2 bytes after its data</source>
        <translation>le bloc %1 a %2 octets après ses données</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (it needs a preset dictionary, which saves never use)</source>
        <translation>le bloc %1 n&apos;est pas une donnée zlib valide (il lui faut un dictionnaire prédéfini, que les sauvegardes n&apos;utilisent jamais)</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (%2)</source>
        <translation>le bloc %1 n&apos;est pas une donnée zlib valide (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the %2 bytes expected</source>
        <translation>le bloc %1 contient plus que les %2 octets attendus</translation>
    </message>
    <message>
        <source>chunk %1 ends in the middle of its zlib data</source>
        <translation>le bloc %1 s&apos;arrête au milieu de ses données zlib</translation>
    </message>
    <message>
        <source>chunk %1 is not a whole zlib stream of at most one chunk</source>
        <translation>le bloc %1 n&apos;est pas un flux zlib entier d&apos;au plus un bloc</translation>
    </message>
    <message>
        <source>its header is cut short (%1 of %2 bytes)</source>
        <translation>son en-tête est tronqué (%1 sur %2 octets)</translation>
    </message>
    <message>
        <source>it does not start with the mark of the compressed form</source>
        <translation>il ne commence pas par la marque de la forme compressée</translation>
    </message>
    <message>
        <source>its version %1 is not known (only 1 is)</source>
        <translation>sa version %1 est inconnue (seule la 1 l&apos;est)</translation>
    </message>
    <message>
        <source>its chunk size is 0</source>
        <translation>sa taille de bloc est 0</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is too large</source>
        <translation>sa taille de bloc de %1 octets est trop grande</translation>
    </message>
    <message>
        <source>it declares %1 bytes of data, more than its %2 bytes can hold</source>
        <translation>il déclare %1 octets de données, plus que ses %2 octets ne peuvent contenir</translation>
    </message>
    <message>
        <source>chunk %1 is missing (%2 of %3 bytes read)</source>
        <translation>le bloc %1 manque (%2 sur %3 octets lus)</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>le bloc %1 est vide</translation>
    </message>
    <message>
        <source>chunk %1 is cut short (%2 of %3 bytes)</source>
        <translation>le bloc %1 est tronqué (%2 sur %3 octets)</translation>
    </message>
    <message>
        <source>%1 bytes follow the last chunk, beyond the %2 bytes declared</source>
        <translation>%1 octets suivent le dernier bloc, au-delà des %2 octets déclarés</translation>
    </message>
    <message>
        <source>it is not a container of the known version</source>
        <translation>ce n&apos;est pas un conteneur de la version connue</translation>
    </message>
    <message>
        <source>it is larger than any save</source>
        <translation>il est plus grand que toute sauvegarde</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is out of range</source>
        <translation>sa taille de bloc de %1 octets est hors limites</translation>
    </message>
    <message>
        <source>a chunk shorter than the chunk size is not the last one</source>
        <translation>un bloc plus court que la taille de bloc n&apos;est pas le dernier</translation>
    </message>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>le bloc %1 est tronqué</translation>
    </message>
    <message>
        <source>chunk %1 is cut short or empty</source>
        <translation>le bloc %1 est tronqué ou vide</translation>
    </message>
    <message>
        <source>it holds more data than any save</source>
        <translation>il contient plus de données que toute sauvegarde</translation>
    </message>
    <message>
        <source>its chunks hold no more than the header declares</source>
        <translation>ses blocs ne contiennent pas plus que ce que déclare l&apos;en-tête</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Format de fichier non valide.</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>une archive ZIP</translation>
    </message>
    <message>
        <source>a 7z archive</source>
        <translation>une archive 7z</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>une archive gzip</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>une archive RAR</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 is a RetroArch save state, not a save file</source>
        <translation>%1 est un état de sauvegarde RetroArch, pas une sauvegarde</translation>
    </message>
    <message>
        <source>%1 holds no save: the memory is blank, as an emulator makes it when it finds no save for the game; is the save under another name?</source>
        <translation>%1 ne contient aucune sauvegarde : la mémoire est vierge, comme un émulateur la crée quand il ne trouve pas de sauvegarde pour le jeu ; la sauvegarde porte-t-elle un autre nom ?</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than the %3 bytes of a save: it may have been cut short</source>
        <translation>%1 fait %2 octets, moins que les %3 octets d&apos;une sauvegarde : il a peut-être été tronqué</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long (a save is at least %3 bytes) and does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 fait %2 octets (une sauvegarde en fait au moins %3) et ne commence pas par la signature des sauvegardes : c&apos;est peut-être la sauvegarde d&apos;un autre jeu ou un état de sauvegarde</translation>
    </message>
    <message>
        <source>%1 does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 ne commence pas par la signature des sauvegardes : c&apos;est peut-être la sauvegarde d&apos;un autre jeu ou un état de sauvegarde</translation>
    </message>
    <message>
        <source>The file is a compressed save of %1 bytes, larger than any save</source>
        <translation>Le fichier est une sauvegarde compressée de %1 octets, plus grande que toute sauvegarde</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read</source>
        <translation>Impossible de lire &quot;%1&quot; : le fichier a changé pendant la lecture</translation>
    </message>
    <message>
        <source>The compressed save is damaged: %1</source>
        <translation>La sauvegarde compressée est endommagée : %1</translation>
    </message>
    <message>
        <source>The program that wrote this file was stopped before it finished; the file still holds a whole save.</source>
        <translation>Le programme qui a écrit ce fichier a été arrêté avant la fin ; le fichier contient encore une sauvegarde entière.</translation>
    </message>
    <message>
        <source>The save inside the compressed file</source>
        <translation>La sauvegarde dans le fichier compressé</translation>
    </message>
    <message>
        <source>The file is %1: extract the save from it first</source>
        <translation>Le fichier est %1 : extrayez-en d&apos;abord la sauvegarde</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the compressed data does not decode to the save</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : les données compressées ne redonnent pas la sauvegarde</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Un autre programme a modifié le fichier &quot;%1&quot; pendant son enregistrement</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another program put a folder at its name; nothing was written</source>
        <translation>Impossible d&apos;écrire &quot;%1&quot; : un autre programme a mis un dossier à ce nom ; rien n&apos;a été écrit</translation>
    </message>
</context>
<context>
    <name>Spells</name>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
</context>
<context>
    <name>TChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>Modifications</translation>
    </message>
    <message>
        <source>Changes since the file was opened or saved</source>
        <translation>Modifications depuis l&apos;ouverture ou l&apos;enregistrement du fichier</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Was</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>avant %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>maintenant %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 to %4</source>
        <translation>%1, %2 : %3 devient %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 to %5</source>
        <translation>%1, %2, %3 : %4 devient %5</translation>
    </message>
    <message>
        <source>No changes since the file was opened or saved.</source>
        <translation>Aucune modification depuis l&apos;ouverture ou l&apos;enregistrement du fichier.</translation>
    </message>
    <message>
        <source>1 field differs from the file as opened or saved:</source>
        <translation>1 champ diffère du fichier tel qu&apos;ouvert ou enregistré :</translation>
    </message>
    <message>
        <source>%1 fields differ from the file as opened or saved:</source>
        <translation>%1 champs diffèrent du fichier tel qu&apos;ouvert ou enregistré :</translation>
    </message>
</context>
<context>
    <name>TCharacterPage</name>
    <message>
        <source>Live</source>
        <translation>En vie</translation>
    </message>
    <message>
        <source>{name} is live</source>
        <translation>{name} est en vie</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Énergie :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>{name} HP (max {max})</source>
        <translation>PV de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Magic:</source>
        <translation>Magie :</translation>
    </message>
    <message>
        <source>{name} MP (max {max})</source>
        <translation>PM de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>{name} Level (max {max})</source>
        <translation>Niveau de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Attack:</source>
        <translation>Attaque :</translation>
    </message>
    <message>
        <source>{name} Attack (max {max})</source>
        <translation>Attaque de {name} (max. {max})</translation>
    </message>
    <message>
        <source>MaxEnergy:</source>
        <translation>ÉnergieMax :</translation>
    </message>
    <message>
        <source>{name} max HP (max {max})</source>
        <translation>PV max. de {name} (max. {max})</translation>
    </message>
    <message>
        <source>MaxMagic:</source>
        <translation>MagieMax :</translation>
    </message>
    <message>
        <source>{name} max MP (max {max})</source>
        <translation>PM max. de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Experience:</source>
        <translation>Expérience :</translation>
    </message>
    <message>
        <source>{name} Experience (max {max})</source>
        <translation>Expérience de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Défense :</translation>
    </message>
    <message>
        <source>{name} Defense (max {max})</source>
        <translation>Défense de {name} (max. {max})</translation>
    </message>
    <message>
        <source>Weapon:</source>
        <translation>Arme :</translation>
    </message>
    <message>
        <source>{name} actual weapon</source>
        <translation>Arme actuelle de {name}</translation>
    </message>
    <message>
        <source>Armour:</source>
        <translation>Armure :</translation>
    </message>
    <message>
        <source>{name} actual armour</source>
        <translation>Armure actuelle de {name}</translation>
    </message>
    <message>
        <source>Shield:</source>
        <translation>Bouclier :</translation>
    </message>
    <message>
        <source>{name} actual shield</source>
        <translation>Bouclier actuel de {name}</translation>
    </message>
    <message>
        <source>Battle magic</source>
        <translation>Magie de combat</translation>
    </message>
    <message>
        <source>Magics who can be used in the battles</source>
        <translation>Magies utilisables en combat</translation>
    </message>
    <message>
        <source>Map magic</source>
        <translation>Magie de carte</translation>
    </message>
    <message>
        <source>Magics who can be used in the map</source>
        <translation>Magies utilisables sur la carte</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Aucun objet</translation>
    </message>
</context>
<context>
    <name>TEditRecorder</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refaire</translation>
    </message>
    <message>
        <source>C&amp;hanges...</source>
        <translation>&amp;Modifications...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refaire : %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à refaire</translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation>%1 annulé</translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation>%1 refait</translation>
    </message>
</context>
<context>
    <name>TFileQuestions</name>
    <message>
        <source>&quot;%1&quot; has unsaved edits.
Save them before another file is opened? Discard drops them.</source>
        <translation>&quot;%1&quot; a des modifications non enregistrées.
Les enregistrer avant d&apos;ouvrir un autre fichier ? Ne pas tenir compte les abandonne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the program that wrote this file was stopped before it finished; the file still holds a whole save.
Open it? Save then writes the file whole again.</source>
        <translation>&quot;%1&quot; : le programme qui a écrit ce fichier a été arrêté avant la fin ; le fichier contient encore une sauvegarde entière.
L&apos;ouvrir ? Enregistrer réécrit alors le fichier en entier.</translation>
    </message>
    <message>
        <source>This will discard changes made to the save gama.
Are you sure you want to revert to the previously saved version?</source>
        <translation>Les modifications de la sauvegarde seront abandonnées.
Voulez-vous vraiment revenir à la version enregistrée précédemment ?</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; since it was opened here.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Un autre programme a modifié le fichier &quot;%1&quot; depuis son ouverture ici.
Voulez-vous le remplacer par la sauvegarde affichée ici ? Non laisse le fichier sur le disque tel quel (Rétablir le charge).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed again while the question was open: the game is probably still writing it.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Le fichier &quot;%1&quot; a encore changé pendant que la question était ouverte : le jeu est sans doute encore en train de l&apos;écrire.
Voulez-vous le remplacer par la sauvegarde affichée ici ? Non laisse le fichier sur le disque tel quel (Rétablir le charge).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed once more while the question was open: the game keeps writing it (it saves by itself every little while).
Do you want to write your edits to another file now (Save As)? No waits: close the game, or the content running in it, then Save again.</source>
        <translation>Le fichier &quot;%1&quot; a changé une fois de plus pendant que la question était ouverte : le jeu continue de l&apos;écrire (il enregistre tout seul à intervalles réguliers).
Voulez-vous écrire vos modifications dans un autre fichier maintenant (Enregistrer sous) ? Non attend : fermez le jeu, ou le contenu qui y tourne, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Create backup file &quot;%1&quot;?</source>
        <translation>Créer le fichier de sauvegarde &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty now: the program writing it may have been stopped.
Write your edits to it?</source>
        <translation>Le fichier &quot;%1&quot; est vide à présent : le programme qui l&apos;écrivait a peut-être été arrêté.
Y écrire vos modifications ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer holds a Crimson Vault save: another program wrote something else there.
Write your edits to it?</source>
        <translation>Le fichier &quot;%1&quot; ne contient plus de sauvegarde de Crimson Vault : un autre programme y a écrit autre chose.
Y écrire vos modifications ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there, so there is nothing to back up.
</source>
        <translation>Le fichier &quot;%1&quot; n&apos;est plus là, il n&apos;y a donc rien à sauvegarder.
</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long to add &quot;%2&quot; to it for a backup.
</source>
        <translation>Le nom &quot;%1&quot; est trop long pour y ajouter &quot;%2&quot; pour une sauvegarde.
</translation>
    </message>
    <message>
        <source>Do you want to save the file without a backup?</source>
        <translation>Voulez-vous enregistrer le fichier sans sauvegarde ?</translation>
    </message>
    <message>
        <source>The file was saved, but the version it replaced could not be kept among its earlier versions:
%1
Saves go on without keeping earlier versions until that is mended.</source>
        <translation>Le fichier a été enregistré, mais la version qu&apos;il a remplacée n&apos;a pas pu être gardée parmi ses versions précédentes :
%1
Les enregistrements continuent sans garder de versions précédentes jusqu&apos;à ce que ce soit réparé.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Cancel decides later: both stay, and this question comes again at the next Open.</source>
        <translation>Annuler décide plus tard : les deux restent, et cette question revient à la prochaine ouverture.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was stopped before it finished (the program was ended or the power went), so the file may be damaged. A copy of its previous content was kept: &quot;%2&quot;, from %3.

Yes writes that content back into the file itself (its links, owner and permissions stay) and opens it; what the file holds now is kept beside it. No keeps the file as it is now and removes the copy. %4</source>
        <translation>Un enregistrement de &quot;%1&quot; a été arrêté avant la fin (le programme a été fermé ou le courant a été coupé), le fichier est donc peut-être endommagé. Une copie de son contenu précédent a été gardée : &quot;%2&quot;, du %3.

Oui réécrit ce contenu dans le fichier lui-même (ses liens, son propriétaire et ses droits restent) et l&apos;ouvre ; ce que contient le fichier maintenant est gardé à côté. Non laisse le fichier tel qu&apos;il est et supprime la copie. %4</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; finished writing the file at %2, but the program was ended before it removed the copy of the version before it: &quot;%3&quot;. The file holds the saved version whole.

Yes puts that earlier version back (what the file holds now is kept beside it). No keeps the file as it is and removes the copy. %4</source>
        <translation>Un enregistrement de &quot;%1&quot; a fini d&apos;écrire le fichier le %2, mais le programme a été fermé avant de supprimer la copie de la version précédente : &quot;%3&quot;. Le fichier contient la version enregistrée en entier.

Oui remet cette version précédente (ce que contient le fichier maintenant est gardé à côté). Non laisse le fichier tel qu&apos;il est et supprime la copie. %4</translation>
    </message>
    <message>
        <source>The copy was written back into &quot;%1&quot;. What the file held before is kept in &quot;%2&quot;.</source>
        <translation>La copie a été réécrite dans &quot;%1&quot;. Ce que contenait le fichier avant est gardé dans &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It is now kept compressed, and Save writes it compressed.</source>
        <translation> Il est maintenant compressé, et Enregistrer l&apos;écrit compressé.</translation>
    </message>
    <message>
        <source> It is now kept uncompressed, and Save writes it uncompressed.</source>
        <translation> Il est maintenant non compressé, et Enregistrer l&apos;écrit non compressé.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Loaded the file on disk again</source>
        <translation>Fichier du disque rechargé</translation>
    </message>
    <message>
        <source>Restored %1 from the interrupted save&apos;s copy</source>
        <translation>%1 restauré depuis la copie de l&apos;enregistrement interrompu</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. Revert loads that version.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; à %2. Rétablir charge cette version.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. The edits in this window are kept: Save writes them over that version, Revert loads it.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; à %2. Les modifications de cette fenêtre sont gardées : Enregistrer les écrit par-dessus cette version, Rétablir la charge.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The edits in this window are kept: Save As writes them to another file.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; à %2, et il ne contient plus de sauvegarde. Les modifications de cette fenêtre sont gardées : Enregistrer sous les écrit dans un autre fichier.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The version shown here is kept: Save As writes it to another file.</source>
        <translation>Un autre programme a modifié &quot;%1&quot; à %2, et il ne contient plus de sauvegarde. La version affichée ici est gardée : Enregistrer sous l&apos;écrit dans un autre fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The edits in this window are kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; a été supprimé par un autre programme (remarqué à %2). Les modifications de cette fenêtre sont gardées : Enregistrer réécrit le fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The version shown here is kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; a été supprimé par un autre programme (remarqué à %2). La version affichée ici est gardée : Enregistrer réécrit le fichier.</translation>
    </message>
</context>
<context>
    <name>TGeneralPage</name>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Name of the game (max {max} char)</source>
        <translation>Nom de la partie (max. {max} car.)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>This game was saved</source>
        <translation>Cette partie a été enregistrée</translation>
    </message>
    <message>
        <source>Galdors:</source>
        <translation>Galdors :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Amount of money (max {max})</source>
        <translation>Somme d&apos;argent (max. {max})</translation>
    </message>
    <message>
        <source>Active characters</source>
        <translation>Personnages actifs</translation>
    </message>
    <message>
        <source>Characters presents in the group</source>
        <translation>Personnages présents dans le groupe</translation>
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
        <translation>%1 personnage : %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 personnages : %2</translation>
    </message>
</context>
<context>
    <name>TInventoryPage</name>
    <message>
        <source>Owned items</source>
        <translation>Objets possédés</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Objets disponibles</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Ajouter l&apos;objet</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter l&apos;objet</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;objet</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Monter l&apos;objet</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Descendre l&apos;objet</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun objet</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Aucun objet choisi</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Ajouter des objets</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Supprimer des objets</translation>
    </message>
    <message>
        <source>Move items</source>
        <translation>Déplacer des objets</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hides this notice</source>
        <translation>Masque cet avis</translation>
    </message>
</context>
<context>
    <name>TVersionsDialog</name>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>&amp;Compare this window with:</source>
        <translation>&amp;Comparer cette fenêtre avec :</translation>
    </message>
    <message>
        <source>Versions to compare with</source>
        <translation>Versions à comparer</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Champs qui diffèrent</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personnage</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Cette fenêtre</translation>
    </message>
    <message>
        <source>That version</source>
        <translation>Cette version-là</translation>
    </message>
    <message>
        <source>Take the &amp;field</source>
        <translation>Prendre le c&amp;hamp</translation>
    </message>
    <message>
        <source>Take &amp;slot</source>
        <translation>Prendre l&apos;&amp;emplacement</translation>
    </message>
    <message>
        <source>Slot of that version</source>
        <translation>Emplacement de cette version-là</translation>
    </message>
    <message>
        <source>&amp;into slot</source>
        <translation>&amp;dans l&apos;emplacement</translation>
    </message>
    <message>
        <source>Slot of this window</source>
        <translation>Emplacement de cette fenêtre</translation>
    </message>
    <message>
        <source>Take &amp;all five slots</source>
        <translation>Prendre les cinq emplacements (&amp;tous)</translation>
    </message>
    <message>
        <source>%1, %2: this window %3, that version %4</source>
        <translation>%1, %2 : cette fenêtre %3, cette version-là %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: this window %4, that version %5</source>
        <translation>%1, %2, %3 : cette fenêtre %4, cette version-là %5</translation>
    </message>
</context>
<context>
    <name>TVersionsView</name>
    <message>
        <source>Take slot %1 into slot %2</source>
        <translation>Prendre l&apos;emplacement %1 dans l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>Take all slots</source>
        <translation>Prendre tous les emplacements</translation>
    </message>
    <message>
        <source>The file on disk now</source>
        <translation>Le fichier sur le disque maintenant</translation>
    </message>
    <message>
        <source>the file on disk now</source>
        <translation>le fichier sur le disque maintenant</translation>
    </message>
    <message>
        <source>The backup, %1</source>
        <translation>La sauvegarde, %1</translation>
    </message>
    <message>
        <source>the backup, %1</source>
        <translation>la sauvegarde, %1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Saved over on %1</source>
        <translation>Écrasée le %1</translation>
    </message>
    <message>
        <source>saved over on %1</source>
        <translation>celle écrasée le %1</translation>
    </message>
    <message>
        <source>%1: the same as this window</source>
        <translation>%1 : identique à cette fenêtre</translation>
    </message>
    <message>
        <source>%1: slot %2 differs</source>
        <translation>%1 : l&apos;emplacement %2 diffère</translation>
    </message>
    <message>
        <source>%1: slots %2 differ</source>
        <translation>%1 : les emplacements %2 diffèrent</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1 : illisible (%2)</translation>
    </message>
    <message>
        <source>Another save...</source>
        <translation>Une autre sauvegarde...</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose another save to compare with.</source>
        <translation>Choisissez une autre sauvegarde à comparer.</translation>
    </message>
    <message>
        <source>This window holds the same as %1.</source>
        <translation>Cette fenêtre contient la même chose que %1.</translation>
    </message>
    <message>
        <source>1 field differs between this window and %1:</source>
        <translation>1 champ diffère entre cette fenêtre et %1 :</translation>
    </message>
    <message>
        <source>%1 fields differ between this window and %2:</source>
        <translation>%1 champs diffèrent entre cette fenêtre et %2 :</translation>
    </message>
    <message>
        <source>Owned items</source>
        <translation>Objets possédés</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Prendre %1</translation>
    </message>
</context>
<context>
    <name>TfrmCopySave</name>
    <message>
        <source>Copy Save</source>
        <translation>Copier la sauvegarde</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
</context>
<context>
    <name>TfrmPri</name>
    <message>
        <source>Save slots</source>
        <translation>Emplacements de sauvegarde</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Objets</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Reopen the current file</source>
        <translation>Rouvrir le fichier actuel</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save with a new filename</source>
        <translation>Enregistrer sous un nouveau nom</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Copy Save...</source>
        <translation>&amp;Copier la sauvegarde...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Tool Bar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show/Hide the tool bar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Salve &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;About o %1...</source>
        <translation>À &amp;propos de %1...</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>À &amp;propos de %1...</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versions...</translation>
    </message>
    <message>
        <source>Do you really want to quit the %1?</source>
        <translation>Voulez-vous vraiment quitter %1 ?</translation>
    </message>
    <message>
        <source>%1 has unsaved edits; they are lost if you quit.</source>
        <translation>%1 a des modifications non enregistrées ; elles sont perdues si vous quittez.</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauration</translation>
    </message>
    <message>
        <source>%1 page</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source> (compressed)</source>
        <translation> (compressé)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav)</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM, compressed (*.srm)</source>
        <translation>SRAM de Crimson Vault, compressée (*.srm)</translation>
    </message>
    <message>
        <source>If you need some help, have a question, sugestion or a bug, send me a e-mail.
%1</source>
        <translation>Si vous avez besoin d&apos;aide, une question, une suggestion ou un bogue, envoyez-moi un e-mail.
%1</translation>
    </message>
    <message>
        <source>Copy Save</source>
        <translation>Copier la sauvegarde</translation>
    </message>
    <message>
        <source>Slot %1 copied over slot %2</source>
        <translation>Emplacement %1 copié sur l&apos;emplacement %2</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Objet %1</translation>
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
        <translation>Programmé par</translation>
    </message>
    <message>
        <source>Tavi Rennar</source>
        <translation>Tavi Rennar</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>e-mail : </translation>
    </message>
    <message>
        <source>Crimson Vault</source>
        <translation>Crimson Vault</translation>
    </message>
    <message>
        <source>Save Editor</source>
        <translation>Éditeur de sauvegardes</translation>
    </message>
    <message>
        <source>Vortrex Eight</source>
        <translation>Vortrex Eight</translation>
    </message>
    <message>
        <source>VX8 logo</source>
        <translation>Logo VX8</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>e-mail : %1</translation>
    </message>
    <message>
        <source>Send an e-mail to %1</source>
        <translation>Envoyer un e-mail à %1</translation>
    </message>
</context>
</TS>
