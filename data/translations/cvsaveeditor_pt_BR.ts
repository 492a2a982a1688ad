<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Changes</name>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>1 character</source>
        <translation>1 personagem</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 personagens</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options] [--] [FILE]
</source>
        <translation>Uso: %1 [opções] [--] [ARQUIVO]
</translation>
    </message>
    <message>
        <source>Edits the save files (.srm, .sav) of the role-playing game Crimson Vault.
FILE, when given, is opened as soon as the window shows. A FILE that starts
with a dash is given after --.</source>
        <translation>Edita os arquivos de save (.srm, .sav) do RPG Crimson Vault.
O ARQUIVO, quando dado, é aberto assim que a janela aparece. Um ARQUIVO que
começa com hífen é dado depois de --.</translation>
    </message>
    <message>
        <source>The save file to open.</source>
        <translation>O arquivo de save a abrir.</translation>
    </message>
    <message>
        <source>Only one file can be opened, but %1 were given.</source>
        <translation>Só um arquivo pode ser aberto, mas foram dados %1.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
</context>
<context>
    <name>Convert</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Cannot read</source>
        <translation>Não foi possível ler</translation>
    </message>
    <message>
        <source>Cannot write</source>
        <translation>Não foi possível gravar</translation>
    </message>
    <message>
        <source>Cannot remove</source>
        <translation>Não foi possível remover</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>é um link simbólico</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>pertence a outro usuário</translation>
    </message>
    <message>
        <source>the new file already has a name</source>
        <translation>o novo arquivo já tem um nome</translation>
    </message>
    <message>
        <source>another program wrote the file while it was saved, and its version could not be put back (%1); it is kept in &quot;%2&quot;</source>
        <translation>outro programa gravou o arquivo enquanto ele era salvo, e a versão dele não pôde ser reposta (%1); ela está guardada em &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Outro programa alterou o arquivo &quot;%1&quot; enquanto ele era salvo</translation>
    </message>
    <message>
        <source>the new content could not be moved into place; it is kept in &quot;%1&quot;</source>
        <translation>o novo conteúdo não pôde ser posto no lugar; ele está guardado em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file became shorter while it was copied</source>
        <translation>o arquivo ficou menor enquanto era copiado</translation>
    </message>
    <message>
        <source>the file read back is longer than the data written</source>
        <translation>o arquivo relido é maior que os dados gravados</translation>
    </message>
    <message>
        <source>the data read back differs from the data written</source>
        <translation>os dados relidos diferem dos dados gravados</translation>
    </message>
    <message>
        <source>the file read back is shorter than the data written</source>
        <translation>o arquivo relido é menor que os dados gravados</translation>
    </message>
    <message>
        <source>not enough memory to keep the previous content (%1 bytes)</source>
        <translation>memória insuficiente para guardar o conteúdo anterior (%1 bytes)</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>o arquivo ficou menor enquanto era lido</translation>
    </message>
    <message>
        <source>could not be written back</source>
        <translation>não pôde ser regravado</translation>
    </message>
    <message>
        <source> is kept in &quot;%1&quot;</source>
        <translation> está guardado em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>; the file could not be opened again to check it; its previous content </source>
        <translation>; o arquivo não pôde ser reaberto para verificação; seu conteúdo anterior </translation>
    </message>
    <message>
        <source>may be lost</source>
        <translation>pode ter se perdido</translation>
    </message>
    <message>
        <source>; the file was not changed (its previous content was written back)</source>
        <translation>; o arquivo não foi alterado (seu conteúdo anterior foi regravado)</translation>
    </message>
    <message>
        <source>; the file nevertheless holds the new content in full</source>
        <translation>; mesmo assim, o arquivo contém o novo conteúdo por inteiro</translation>
    </message>
    <message>
        <source>; the previous content could not be written back</source>
        <translation>; o conteúdo anterior não pôde ser regravado</translation>
    </message>
    <message>
        <source> and</source>
        <translation> e</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), so the file there cannot be replaced</source>
        <translation>a pasta &quot;%1&quot; só aceita arquivos novos (append-only), então o arquivo ali não pode ser substituído</translation>
    </message>
    <message>
        <source>Another program removed the file &quot;%1&quot; while it was being saved</source>
        <translation>Outro programa removeu o arquivo &quot;%1&quot; enquanto ele era salvo</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; takes only new files (append-only), and this file system cannot make a file that is named only once it is complete</source>
        <translation>a pasta &quot;%1&quot; só aceita arquivos novos (append-only), e este sistema de arquivos não consegue criar um arquivo que só recebe nome quando completo</translation>
    </message>
    <message>
        <source>cannot create a file in the folder &quot;%1&quot;: %2</source>
        <translation>não é possível criar um arquivo na pasta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É uma pasta</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the file is marked immutable (chattr +i), so nobody may change it until the mark is removed</source>
        <translation>o arquivo está marcado como imutável (chattr +i), então ninguém pode alterá-lo até a marca ser removida</translation>
    </message>
    <message>
        <source>the file is marked append-only (chattr +a), so it can only grow and cannot be rewritten</source>
        <translation>o arquivo está marcado como só-acréscimo (chattr +a), então só pode crescer e não pode ser regravado</translation>
    </message>
    <message>
        <source>there is not enough free space to write the file in place (%1 bytes needed); the file was not changed</source>
        <translation>não há espaço livre suficiente para gravar o arquivo no lugar (%1 bytes necessários); o arquivo não foi alterado</translation>
    </message>
    <message>
        <source>it could not be read to compare it with the file as opened: %1</source>
        <translation>não pôde ser lido para compará-lo com o arquivo como foi aberto: %1</translation>
    </message>
    <message>
        <source>not enough memory to load a file of %1 bytes</source>
        <translation>memória insuficiente para carregar um arquivo de %1 bytes</translation>
    </message>
    <message>
        <source>the file keeps growing while it is read</source>
        <translation>o arquivo continua crescendo enquanto é lido</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while its copy was made</source>
        <translation>Outro programa alterou o arquivo &quot;%1&quot; enquanto a cópia era feita</translation>
    </message>
    <message>
        <source>Cannot create the copy &quot;%1&quot;: %2</source>
        <translation>Não foi possível criar a cópia &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it no longer holds the copy of the file&apos;s previous content</source>
        <translation>ela não contém mais a cópia do conteúdo anterior do arquivo</translation>
    </message>
    <message>
        <source>what the file holds now could not be kept before the copy is written back, so nothing was written</source>
        <translation>o que o arquivo contém agora não pôde ser guardado antes de regravar a cópia, então nada foi gravado</translation>
    </message>
    <message>
        <source>the folder for its earlier versions cannot be made</source>
        <translation>a pasta das versões anteriores não pode ser criada</translation>
    </message>
    <message>
        <source>its versions&apos; folder &quot;%1&quot; belongs to another file</source>
        <translation>a pasta de versões &quot;%1&quot; pertence a outro arquivo</translation>
    </message>
</context>
<context>
    <name>Inventory</name>
    <message>
        <source>%1 items (full)</source>
        <translation>%1 itens (cheio)</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>No Item</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>1 Item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 item</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item escolhido</translation>
    </message>
    <message>
        <source>1 item selected</source>
        <translation>1 item escolhido</translation>
    </message>
    <message>
        <source>%1 items selected</source>
        <translation>%1 itens escolhidos</translation>
    </message>
    <message>
        <source>%1 added</source>
        <translation>%1 adicionado</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 excluído</translation>
    </message>
    <message>
        <source>%1 moved up</source>
        <translation>%1 movido para cima</translation>
    </message>
    <message>
        <source>%1 moved down</source>
        <translation>%1 movido para baixo</translation>
    </message>
    <message>
        <source>the inventory is full: nothing added</source>
        <translation>o inventário está cheio: nada foi adicionado</translation>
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
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>chunk %1 holds %2 bytes where %3 were expected</source>
        <translation>o bloco %1 contém %2 bytes onde se esperavam %3</translation>
    </message>
    <message>
        <source>chunk %1 has %2 bytes after its data</source>
        <translation>o bloco %1 tem %2 bytes depois dos seus dados</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (it needs a preset dictionary, which saves never use)</source>
        <translation>o bloco %1 não é um dado zlib válido (ele exige um dicionário predefinido, que os saves nunca usam)</translation>
    </message>
    <message>
        <source>chunk %1 is not valid zlib data (%2)</source>
        <translation>o bloco %1 não é um dado zlib válido (%2)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>chunk %1 holds more than the %2 bytes expected</source>
        <translation>o bloco %1 contém mais que os %2 bytes esperados</translation>
    </message>
    <message>
        <source>chunk %1 ends in the middle of its zlib data</source>
        <translation>o bloco %1 termina no meio dos seus dados zlib</translation>
    </message>
    <message>
        <source>chunk %1 is not a whole zlib stream of at most one chunk</source>
        <translation>o bloco %1 não é um fluxo zlib inteiro de no máximo um bloco</translation>
    </message>
    <message>
        <source>its header is cut short (%1 of %2 bytes)</source>
        <translation>o cabeçalho está cortado (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>it does not start with the mark of the compressed form</source>
        <translation>ele não começa com a marca da forma compactada</translation>
    </message>
    <message>
        <source>its version %1 is not known (only 1 is)</source>
        <translation>a versão %1 é desconhecida (só a 1 é conhecida)</translation>
    </message>
    <message>
        <source>its chunk size is 0</source>
        <translation>o tamanho de bloco é 0</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is too large</source>
        <translation>o tamanho de bloco de %1 bytes é grande demais</translation>
    </message>
    <message>
        <source>it declares %1 bytes of data, more than its %2 bytes can hold</source>
        <translation>ele declara %1 bytes de dados, mais do que seus %2 bytes comportam</translation>
    </message>
    <message>
        <source>chunk %1 is missing (%2 of %3 bytes read)</source>
        <translation>o bloco %1 está faltando (%2 de %3 bytes lidos)</translation>
    </message>
    <message>
        <source>chunk %1 is empty</source>
        <translation>o bloco %1 está vazio</translation>
    </message>
    <message>
        <source>chunk %1 is cut short (%2 of %3 bytes)</source>
        <translation>o bloco %1 está cortado (%2 de %3 bytes)</translation>
    </message>
    <message>
        <source>%1 bytes follow the last chunk, beyond the %2 bytes declared</source>
        <translation>%1 bytes seguem o último bloco, além dos %2 bytes declarados</translation>
    </message>
    <message>
        <source>it is not a container of the known version</source>
        <translation>não é um contêiner da versão conhecida</translation>
    </message>
    <message>
        <source>it is larger than any save</source>
        <translation>é maior que qualquer save</translation>
    </message>
    <message>
        <source>its chunk size of %1 bytes is out of range</source>
        <translation>o tamanho de bloco de %1 bytes está fora do intervalo</translation>
    </message>
    <message>
        <source>a chunk shorter than the chunk size is not the last one</source>
        <translation>um bloco menor que o tamanho de bloco não é o último</translation>
    </message>
    <message>
        <source>chunk %1 is cut short</source>
        <translation>o bloco %1 está cortado</translation>
    </message>
    <message>
        <source>chunk %1 is cut short or empty</source>
        <translation>o bloco %1 está cortado ou vazio</translation>
    </message>
    <message>
        <source>it holds more data than any save</source>
        <translation>contém mais dados que qualquer save</translation>
    </message>
    <message>
        <source>its chunks hold no more than the header declares</source>
        <translation>os blocos não contêm mais do que o cabeçalho declara</translation>
    </message>
    <message>
        <source>Invalid file format.</source>
        <translation>Formato de arquivo inválido.</translation>
    </message>
    <message>
        <source>a ZIP archive</source>
        <translation>um arquivo ZIP</translation>
    </message>
    <message>
        <source>a 7z archive</source>
        <translation>um arquivo 7z</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>um arquivo gzip</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>um arquivo RAR</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vazio</translation>
    </message>
    <message>
        <source>%1 is a RetroArch save state, not a save file</source>
        <translation>%1 é um save state do RetroArch, não um save</translation>
    </message>
    <message>
        <source>%1 holds no save: the memory is blank, as an emulator makes it when it finds no save for the game; is the save under another name?</source>
        <translation>%1 não contém save: a memória está em branco, como um emulador a cria quando não acha save para o jogo; o save está com outro nome?</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long, shorter than the %3 bytes of a save: it may have been cut short</source>
        <translation>%1 tem %2 bytes, menos que os %3 bytes de um save: pode ter sido cortado</translation>
    </message>
    <message>
        <source>%1 is %2 bytes long (a save is at least %3 bytes) and does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 tem %2 bytes (um save tem pelo menos %3 bytes) e não começa com a assinatura de save: pode ser o save de outro jogo ou um save state</translation>
    </message>
    <message>
        <source>%1 does not start with the save signature: it may be another game&apos;s save or a save state</source>
        <translation>%1 não começa com a assinatura de save: pode ser o save de outro jogo ou um save state</translation>
    </message>
    <message>
        <source>The file is a compressed save of %1 bytes, larger than any save</source>
        <translation>O arquivo é um save compactado de %1 bytes, maior que qualquer save</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: the file changed while it was read</source>
        <translation>Não foi possível ler &quot;%1&quot;: o arquivo mudou enquanto era lido</translation>
    </message>
    <message>
        <source>The compressed save is damaged: %1</source>
        <translation>O save compactado está danificado: %1</translation>
    </message>
    <message>
        <source>The program that wrote this file was stopped before it finished; the file still holds a whole save.</source>
        <translation>O programa que gravou este arquivo foi parado antes de terminar; o arquivo ainda contém um save inteiro.</translation>
    </message>
    <message>
        <source>The save inside the compressed file</source>
        <translation>O save dentro do arquivo compactado</translation>
    </message>
    <message>
        <source>The file is %1: extract the save from it first</source>
        <translation>O arquivo é %1: extraia o save dele primeiro</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>O arquivo</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: the compressed data does not decode to the save</source>
        <translation>Não foi possível gravar &quot;%1&quot;: os dados compactados não descompactam no save</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; while it was being saved</source>
        <translation>Outro programa alterou o arquivo &quot;%1&quot; enquanto ele era salvo</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: another program put a folder at its name; nothing was written</source>
        <translation>Não foi possível gravar &quot;%1&quot;: outro programa pôs uma pasta com esse nome; nada foi gravado</translation>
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
        <translation>Alterações</translation>
    </message>
    <message>
        <source>Changes since the file was opened or saved</source>
        <translation>Alterações desde que o arquivo foi aberto ou salvo</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personagem</translation>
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>was %1</source>
        <translation>antes %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>agora %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 to %4</source>
        <translation>%1, %2: de %3 para %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: %4 to %5</source>
        <translation>%1, %2, %3: de %4 para %5</translation>
    </message>
    <message>
        <source>No changes since the file was opened or saved.</source>
        <translation>Nenhuma alteração desde que o arquivo foi aberto ou salvo.</translation>
    </message>
    <message>
        <source>1 field differs from the file as opened or saved:</source>
        <translation>1 campo difere do arquivo como foi aberto ou salvo:</translation>
    </message>
    <message>
        <source>%1 fields differ from the file as opened or saved:</source>
        <translation>%1 campos diferem do arquivo como foi aberto ou salvo:</translation>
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
        <translation>Energia:</translation>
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
        <translation>Nível:</translation>
    </message>
    <message>
        <source>{name} Level (max {max})</source>
        <translation>Nível de {name} (máx. {max})</translation>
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
        <translation>EnergiaMáx:</translation>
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
        <translation>Experiência:</translation>
    </message>
    <message>
        <source>{name} Experience (max {max})</source>
        <translation>Experiência de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Defense:</source>
        <translation>Defesa:</translation>
    </message>
    <message>
        <source>{name} Defense (max {max})</source>
        <translation>Defesa de {name} (máx. {max})</translation>
    </message>
    <message>
        <source>Weapon:</source>
        <translation>Arma:</translation>
    </message>
    <message>
        <source>{name} actual weapon</source>
        <translation>Arma atual de {name}</translation>
    </message>
    <message>
        <source>Armour:</source>
        <translation>Armadura:</translation>
    </message>
    <message>
        <source>{name} actual armour</source>
        <translation>Armadura atual de {name}</translation>
    </message>
    <message>
        <source>Shield:</source>
        <translation>Escudo:</translation>
    </message>
    <message>
        <source>{name} actual shield</source>
        <translation>Escudo atual de {name}</translation>
    </message>
    <message>
        <source>Battle magic</source>
        <translation>Magia de batalha</translation>
    </message>
    <message>
        <source>Magics who can be used in the battles</source>
        <translation>Magias que podem ser usadas nas batalhas</translation>
    </message>
    <message>
        <source>Map magic</source>
        <translation>Magia de mapa</translation>
    </message>
    <message>
        <source>Magics who can be used in the map</source>
        <translation>Magias que podem ser usadas no mapa</translation>
    </message>
    <message>
        <source>No item</source>
        <translation>Nenhum item</translation>
    </message>
</context>
<context>
    <name>TEditRecorder</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>C&amp;hanges...</source>
        <translation>Al&amp;terações...</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada para desfazer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada para refazer</translation>
    </message>
    <message>
        <source>%1 undone</source>
        <translation>%1 desfeito</translation>
    </message>
    <message>
        <source>%1 redone</source>
        <translation>%1 refeito</translation>
    </message>
</context>
<context>
    <name>TFileQuestions</name>
    <message>
        <source>&quot;%1&quot; has unsaved edits.
Save them before another file is opened? Discard drops them.</source>
        <translation>&quot;%1&quot; tem alterações não salvas.
Salvá-las antes de abrir outro arquivo? Descartar as perde.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the program that wrote this file was stopped before it finished; the file still holds a whole save.
Open it? Save then writes the file whole again.</source>
        <translation>&quot;%1&quot;: o programa que gravou este arquivo foi parado antes de terminar; o arquivo ainda contém um save inteiro.
Abrir? Salvar então grava o arquivo inteiro de novo.</translation>
    </message>
    <message>
        <source>This will discard changes made to the save gama.
Are you sure you want to revert to the previously saved version?</source>
        <translation>Isto vai descartar as alterações feitas no save.
Tem certeza de que quer voltar à versão salva anteriormente?</translation>
    </message>
    <message>
        <source>Another program changed the file &quot;%1&quot; since it was opened here.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>Outro programa alterou o arquivo &quot;%1&quot; desde que ele foi aberto aqui.
Deseja substituí-lo pelo save mostrado aqui? Não mantém o arquivo no disco como está (Reverter o carrega).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed again while the question was open: the game is probably still writing it.
Do you want to replace it with the save shown here? No keeps the file on disk as it is (Revert loads it).</source>
        <translation>O arquivo &quot;%1&quot; mudou de novo enquanto a pergunta estava aberta: o jogo provavelmente ainda está gravando.
Deseja substituí-lo pelo save mostrado aqui? Não mantém o arquivo no disco como está (Reverter o carrega).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; changed once more while the question was open: the game keeps writing it (it saves by itself every little while).
Do you want to write your edits to another file now (Save As)? No waits: close the game, or the content running in it, then Save again.</source>
        <translation>O arquivo &quot;%1&quot; mudou mais uma vez enquanto a pergunta estava aberta: o jogo continua gravando (ele salva sozinho a cada pouco).
Deseja gravar suas alterações em outro arquivo agora (Salvar como)? Não espera: feche o jogo, ou o conteúdo rodando nele, e salve de novo.</translation>
    </message>
    <message>
        <source>Create backup file &quot;%1&quot;?</source>
        <translation>Criar o arquivo de backup &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is empty now: the program writing it may have been stopped.
Write your edits to it?</source>
        <translation>O arquivo &quot;%1&quot; está vazio agora: o programa que o gravava pode ter sido parado.
Gravar suas alterações nele?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer holds a Crimson Vault save: another program wrote something else there.
Write your edits to it?</source>
        <translation>O arquivo &quot;%1&quot; não contém mais um save de Crimson Vault: outro programa gravou outra coisa nele.
Gravar suas alterações nele?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is no longer there, so there is nothing to back up.
</source>
        <translation>O arquivo &quot;%1&quot; não existe mais, então não há nada para copiar.
</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is too long to add &quot;%2&quot; to it for a backup.
</source>
        <translation>O nome &quot;%1&quot; é longo demais para acrescentar &quot;%2&quot; para um backup.
</translation>
    </message>
    <message>
        <source>Do you want to save the file without a backup?</source>
        <translation>Deseja salvar o arquivo sem backup?</translation>
    </message>
    <message>
        <source>The file was saved, but the version it replaced could not be kept among its earlier versions:
%1
Saves go on without keeping earlier versions until that is mended.</source>
        <translation>O arquivo foi salvo, mas a versão substituída não pôde ser guardada entre as versões anteriores:
%1
Os salvamentos seguem sem guardar versões anteriores até que isso seja corrigido.</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Cancel decides later: both stay, and this question comes again at the next Open.</source>
        <translation>Cancelar decide depois: os dois ficam, e esta pergunta volta na próxima abertura.</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; was stopped before it finished (the program was ended or the power went), so the file may be damaged. A copy of its previous content was kept: &quot;%2&quot;, from %3.

Yes writes that content back into the file itself (its links, owner and permissions stay) and opens it; what the file holds now is kept beside it. No keeps the file as it is now and removes the copy. %4</source>
        <translation>Um salvamento de &quot;%1&quot; foi parado antes de terminar (o programa foi fechado ou faltou energia), então o arquivo pode estar danificado. Uma cópia do conteúdo anterior foi guardada: &quot;%2&quot;, de %3.

Sim grava esse conteúdo de volta no próprio arquivo (seus links, dono e permissões ficam) e o abre; o que o arquivo contém agora fica guardado ao lado. Não mantém o arquivo como está e remove a cópia. %4</translation>
    </message>
    <message>
        <source>A save of &quot;%1&quot; finished writing the file at %2, but the program was ended before it removed the copy of the version before it: &quot;%3&quot;. The file holds the saved version whole.

Yes puts that earlier version back (what the file holds now is kept beside it). No keeps the file as it is and removes the copy. %4</source>
        <translation>Um salvamento de &quot;%1&quot; terminou de gravar o arquivo em %2, mas o programa foi fechado antes de remover a cópia da versão anterior: &quot;%3&quot;. O arquivo contém a versão salva inteira.

Sim repõe essa versão anterior (o que o arquivo contém agora fica guardado ao lado). Não mantém o arquivo como está e remove a cópia. %4</translation>
    </message>
    <message>
        <source>The copy was written back into &quot;%1&quot;. What the file held before is kept in &quot;%2&quot;.</source>
        <translation>A cópia foi gravada de volta em &quot;%1&quot;. O que o arquivo continha antes está guardado em &quot;%2&quot;.</translation>
    </message>
    <message>
        <source> It is now kept compressed, and Save writes it compressed.</source>
        <translation> Agora ele está compactado, e Salvar o grava compactado.</translation>
    </message>
    <message>
        <source> It is now kept uncompressed, and Save writes it uncompressed.</source>
        <translation> Agora ele está sem compactação, e Salvar o grava sem compactação.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>Loaded the file on disk again</source>
        <translation>Arquivo do disco carregado de novo</translation>
    </message>
    <message>
        <source>Restored %1 from the interrupted save&apos;s copy</source>
        <translation>%1 restaurado a partir da cópia do salvamento interrompido</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. Revert loads that version.</source>
        <translation>Outro programa alterou &quot;%1&quot; às %2. Reverter carrega essa versão.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2. The edits in this window are kept: Save writes them over that version, Revert loads it.</source>
        <translation>Outro programa alterou &quot;%1&quot; às %2. As alterações nesta janela ficam: Salvar as grava por cima dessa versão, Reverter a carrega.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The edits in this window are kept: Save As writes them to another file.</source>
        <translation>Outro programa alterou &quot;%1&quot; às %2, e ele não contém mais um save. As alterações nesta janela ficam: Salvar como as grava em outro arquivo.</translation>
    </message>
    <message>
        <source>Another program changed &quot;%1&quot; at %2, and it no longer holds a save. The version shown here is kept: Save As writes it to another file.</source>
        <translation>Outro programa alterou &quot;%1&quot; às %2, e ele não contém mais um save. A versão mostrada aqui fica: Salvar como a grava em outro arquivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The edits in this window are kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; foi removido por outro programa (notado às %2). As alterações nesta janela ficam: Salvar grava o arquivo de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was removed by another program (noticed at %2). The version shown here is kept: Save writes the file again.</source>
        <translation>&quot;%1&quot; foi removido por outro programa (notado às %2). A versão mostrada aqui fica: Salvar grava o arquivo de novo.</translation>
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
        <translation>Nome do jogo (máx. {max} caract.)</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>This game was saved</source>
        <translation>Este jogo foi salvo</translation>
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
        <translation>Quantia de dinheiro (máx. {max})</translation>
    </message>
    <message>
        <source>Active characters</source>
        <translation>Personagens ativos</translation>
    </message>
    <message>
        <source>Characters presents in the group</source>
        <translation>Personagens presentes no grupo</translation>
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
        <translation>%1 personagem: %2</translation>
    </message>
    <message>
        <source>%1 characters: %2</source>
        <translation>%1 personagens: %2</translation>
    </message>
</context>
<context>
    <name>TInventoryPage</name>
    <message>
        <source>Owned items</source>
        <translation>Itens possuídos</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Itens disponíveis</translation>
    </message>
    <message>
        <source>Add item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Delete item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Mover item para cima</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Mover item para baixo</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Nenhum item</translation>
    </message>
    <message>
        <source>No items selected</source>
        <translation>Nenhum item escolhido</translation>
    </message>
    <message>
        <source>Add items</source>
        <translation>Adicionar itens</translation>
    </message>
    <message>
        <source>Delete items</source>
        <translation>Excluir itens</translation>
    </message>
    <message>
        <source>Move items</source>
        <translation>Mover itens</translation>
    </message>
</context>
<context>
    <name>TNoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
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
        <translation>Versões</translation>
    </message>
    <message>
        <source>&amp;Compare this window with:</source>
        <translation>&amp;Comparar esta janela com:</translation>
    </message>
    <message>
        <source>Versions to compare with</source>
        <translation>Versões para comparar</translation>
    </message>
    <message>
        <source>Fields that differ</source>
        <translation>Campos que diferem</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Personagem</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>This window</source>
        <translation>Esta janela</translation>
    </message>
    <message>
        <source>That version</source>
        <translation>Aquela versão</translation>
    </message>
    <message>
        <source>Take the &amp;field</source>
        <translation>Pegar o ca&amp;mpo</translation>
    </message>
    <message>
        <source>Take &amp;slot</source>
        <translation>Pegar o &amp;slot</translation>
    </message>
    <message>
        <source>Slot of that version</source>
        <translation>Slot daquela versão</translation>
    </message>
    <message>
        <source>&amp;into slot</source>
        <translation>&amp;no slot</translation>
    </message>
    <message>
        <source>Slot of this window</source>
        <translation>Slot desta janela</translation>
    </message>
    <message>
        <source>Take &amp;all five slots</source>
        <translation>Pegar &amp;todos os cinco slots</translation>
    </message>
    <message>
        <source>%1, %2: this window %3, that version %4</source>
        <translation>%1, %2: esta janela %3, aquela versão %4</translation>
    </message>
    <message>
        <source>%1, %2, %3: this window %4, that version %5</source>
        <translation>%1, %2, %3: esta janela %4, aquela versão %5</translation>
    </message>
</context>
<context>
    <name>TVersionsView</name>
    <message>
        <source>Take slot %1 into slot %2</source>
        <translation>Pegar o slot %1 no slot %2</translation>
    </message>
    <message>
        <source>Take all slots</source>
        <translation>Pegar todos os slots</translation>
    </message>
    <message>
        <source>The file on disk now</source>
        <translation>O arquivo no disco agora</translation>
    </message>
    <message>
        <source>the file on disk now</source>
        <translation>o arquivo no disco agora</translation>
    </message>
    <message>
        <source>The backup, %1</source>
        <translation>O backup, %1</translation>
    </message>
    <message>
        <source>the backup, %1</source>
        <translation>o backup, %1</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <translation>dd/MM/yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>Saved over on %1</source>
        <translation>Sobrescrita em %1</translation>
    </message>
    <message>
        <source>saved over on %1</source>
        <translation>a sobrescrita em %1</translation>
    </message>
    <message>
        <source>%1: the same as this window</source>
        <translation>%1: igual a esta janela</translation>
    </message>
    <message>
        <source>%1: slot %2 differs</source>
        <translation>%1: o slot %2 difere</translation>
    </message>
    <message>
        <source>%1: slots %2 differ</source>
        <translation>%1: os slots %2 diferem</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: não pode ser lido (%2)</translation>
    </message>
    <message>
        <source>Another save...</source>
        <translation>Outro save...</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose another save to compare with.</source>
        <translation>Escolha outro save para comparar.</translation>
    </message>
    <message>
        <source>This window holds the same as %1.</source>
        <translation>Esta janela contém o mesmo que %1.</translation>
    </message>
    <message>
        <source>1 field differs between this window and %1:</source>
        <translation>1 campo difere entre esta janela e %1:</translation>
    </message>
    <message>
        <source>%1 fields differ between this window and %2:</source>
        <translation>%1 campos diferem entre esta janela e %2:</translation>
    </message>
    <message>
        <source>Owned items</source>
        <translation>Itens possuídos</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Pegar %1</translation>
    </message>
</context>
<context>
    <name>TfrmCopySave</name>
    <message>
        <source>Copy Save</source>
        <translation>Copiar save</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Para</translation>
    </message>
</context>
<context>
    <name>TfrmPri</name>
    <message>
        <source>Save slots</source>
        <translation>Slots de save</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>&amp;Reverter</translation>
    </message>
    <message>
        <source>Reopen the current file</source>
        <translation>Reabrir o arquivo atual</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>Save with a new filename</source>
        <translation>Salvar com um novo nome de arquivo</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <source>&amp;Copy Save...</source>
        <translation>&amp;Copiar save...</translation>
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
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>Show/Hide the tool bar</source>
        <translation>Mostrar/ocultar a barra de ferramentas</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Salve &amp;as...</source>
        <translation>Salvar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;About o %1...</source>
        <translation>&amp;Sobre o %1...</translation>
    </message>
    <message>
        <source>&amp;About %1...</source>
        <translation>&amp;Sobre o %1...</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>&amp;Versions...</source>
        <translation>&amp;Versões...</translation>
    </message>
    <message>
        <source>Do you really want to quit the %1?</source>
        <translation>Deseja mesmo sair do %1?</translation>
    </message>
    <message>
        <source>%1 has unsaved edits; they are lost if you quit.</source>
        <translation>%1 tem alterações não salvas; elas se perdem se você sair.</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav *.SRM *.SAV);;All files (*)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav *.SRM *.SAV);;Todos os arquivos (*)</translation>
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
        <translation> (compactado)</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM (*.srm *.sav)</source>
        <translation>SRAM de Crimson Vault (*.srm *.sav)</translation>
    </message>
    <message>
        <source>Crimson Vault SRAM, compressed (*.srm)</source>
        <translation>SRAM de Crimson Vault, compactada (*.srm)</translation>
    </message>
    <message>
        <source>If you need some help, have a question, sugestion or a bug, send me a e-mail.
%1</source>
        <translation>Se precisar de ajuda, tiver uma dúvida, sugestão ou um bug, me mande um e-mail.
%1</translation>
    </message>
    <message>
        <source>Copy Save</source>
        <translation>Copiar save</translation>
    </message>
    <message>
        <source>Slot %1 copied over slot %2</source>
        <translation>Slot %1 copiado sobre o slot %2</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edição</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Item %1</source>
        <translation>Item %1</translation>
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
        <translation>Programado por</translation>
    </message>
    <message>
        <source>Tavi Rennar</source>
        <translation>Tavi Rennar</translation>
    </message>
    <message>
        <source>e-mail: </source>
        <translation>e-mail: </translation>
    </message>
    <message>
        <source>Crimson Vault</source>
        <translation>Crimson Vault</translation>
    </message>
    <message>
        <source>Save Editor</source>
        <translation>Editor de saves</translation>
    </message>
    <message>
        <source>Vortrex Eight</source>
        <translation>Vortrex Eight</translation>
    </message>
    <message>
        <source>VX8 logo</source>
        <translation>Logotipo da VX8</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
    <message>
        <source>e-mail: %1</source>
        <translation>e-mail: %1</translation>
    </message>
    <message>
        <source>Send an e-mail to %1</source>
        <translation>Enviar um e-mail para %1</translation>
    </message>
</context>
</TS>
