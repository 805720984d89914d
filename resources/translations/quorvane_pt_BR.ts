<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>a linha %1 da legenda está vazia, então ao reabrir a legenda inteira ficaria vazia</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>a linha %1 da legenda termina com aspas, que se perderiam na leitura</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>a linha %1 da legenda começa com uma chave, então também seria lida como a linha dessa chave</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n caractere; a câmera mantém %1.</numerusform>
            <numerusform>%n caracteres; a câmera mantém %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n caractere que a câmera não consegue editar: %1</numerusform>
            <numerusform>%n caracteres que a câmera não consegue editar: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of a tooltip, the second following the first.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CaptionQuestion</name>
    <message>
        <source>Caption will not read back</source>
        <translation>A legenda não será relida como está</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Ao reabrir o arquivo, a legenda não estará como está agora:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>A linha 1 está vazia, então, ao reabrir o arquivo, a legenda apareceria vazia.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>Mais %n ponto da legenda também não seria relido como está.</numerusform>
            <numerusform>Mais %n pontos da legenda também não seriam relidos como estão.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Salvar mesmo assim</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>A linha %1 (“%2”) começa com a chave do campo “Nome do objeto”, então, ao reabrir o arquivo, a legenda terminaria antes dessa linha.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>A linha %1 (“%2”) começa com a chave do campo “Legenda”, então, ao reabrir o arquivo, a legenda recomeçaria a partir dessa linha.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>A linha %1 (“%2”) começa com “#”, então, ao reabrir o arquivo, essa linha também seria lida como Observação.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>A linha %1 (“%2”) começa com a chave do campo “%3”, então, ao reabrir o arquivo, essa linha também seria lida como “%3”.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>A linha %1 (“%2”) termina com aspas, então, ao reabrir o arquivo, apareceria só essa linha, sem as aspas.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>A linha %1 (“%2”) termina com aspas, então, ao reabrir o arquivo, essa linha apareceria sem elas.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Artes, cultura e entretenimento</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Crime, lei e justiça</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Desastres e acidentes</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Economia, negócios e finanças</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Meio ambiente</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Interesse humano</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Estilo de vida e lazer</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Política</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religião e crença</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Ciência e tecnologia</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Questões sociais</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Esportes</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Distúrbios, conflitos e guerras</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteorologia</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>A legenda não tem linha de fechamento; os campos mostram o que foi lido antes dela.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Os campos continuam como estavam.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>“%1” não contém nenhuma predefinição chamada “%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>“%1” não pode ser lido como predefinição do %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>estes valores não têm campo correspondente numa predefinição e foram deixados de fora: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>não é uma predefinição do Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>os parâmetros dela não podem ser decodificados</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>é uma predefinição do módulo %1 do darktable, não do editor de metadados dele</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>não é uma predefinição do darktable</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>não é uma lista de modelos do digiKam</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>não tem tipo, então não é uma predefinição de metadados</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>é uma predefinição do tipo %1, não uma predefinição de metadados</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>contém código, não dados, na linha %1</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>uma string ou um comentário está incompleto na linha %1</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>termina antes de a tabela ser fechada</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>as tabelas estão aninhadas em mais de %1 níveis</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>declara entidades XML</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Nome da predefinição:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Legenda:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>ID do evento:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Nome do objeto:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Cidade:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Estado/Província:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>País:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Categorias suplementares:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Cargo do autor:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Redator da legenda:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Crédito:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Fonte:</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error followed by its reason, as one line.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Não foi possível abrir o arquivo “%1”</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Não foi possível gravar o arquivo “%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>“%1” foi alterado por outro programa durante a gravação; foi deixado como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>“%1” foi gravado, mas a pasta não pôde ser gravada em definitivo na mídia</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Índice da lista (%1) fora dos limites</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>Outro programa está usando este arquivo.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo grande demais</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Já existe outro item chamado “%1” nesse local</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>É um pipe nomeado (FIFO), não um arquivo comum</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>É um dispositivo, não um arquivo comum</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>É um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>A pasta “%1” é somente leitura</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>É um link para “%1”, que não existe</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Termina antes de o conteúdo estar completo</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>Não é um registro de desfazer</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Foi gravado no formato %1, que esta versão não consegue ler</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>A soma de verificação não confere: o arquivo foi alterado ou cortado</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>Não foi possível registrar o que seria substituído</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Nem XDG_STATE_HOME nem HOME estão definidas</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>É um link simbólico</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>O registro de desfazer não devolve os bytes antigos</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>“%1” foi substituído por um arquivo novo; os outros nomes dele (links físicos) mantêm o conteúdo antigo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>“%1” não pôde manter o proprietário ou o grupo; o arquivo novo pertence ao usuário que o gravou</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>“%1” não pôde manter a lista de controle de acesso ou o rótulo de segurança</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>“%1” contém várias predefinições. Qual delas usar?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Aqui só é possível soltar um arquivo de predefinição (.NMS) ou fotos e arquivos sidecar XMP. Nada foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>O que fazer com a foto “%1”?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Os valores dela podem preencher os campos, ou a predefinição dos campos pode ser gravada nela.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Usar os valores dela</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Gravar a predefinição nela</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>Gravar a predefinição em %n foto?</numerusform>
            <numerusform>Gravar a predefinição em %n fotos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>“%1” não é um arquivo de predefinição (.NMS), nem uma foto, nem um arquivo sidecar XMP, então não foi aberto. Os campos continuam como estavam.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Só é possível abrir vários arquivos de uma vez se forem fotos ou arquivos sidecar XMP. Os campos continuam como estavam.</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Manter a data de modificação de cada foto</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Manter os valores que cada foto já tem; preencher só os campos vazios</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Nenhuma foto foi encontrada entre os itens soltos. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>“%1”: memória insuficiente; a foto foi deixada como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>“%1”: %2; a foto foi deixada como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>“%1” não contém nenhum dos valores de uma predefinição</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Não foi possível transliterar</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Erro desconhecido na biblioteca de software de fotos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>“%1” é um vídeo, não uma foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>“%1” não é uma foto</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Não foi possível iniciar o processo auxiliar de fotos</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>O registro de desfazer “%1” está danificado; nada foi desfeito</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Não foi possível gravar o registro de desfazer “%1”; as fotos que ele registraria foram deixadas como estavam</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Não há aplicação “%1” para desfazer; quorvane-cli undo --list mostra a lista</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>“%1” não é mais o que essa aplicação gravou (foi alterado depois, ou por uma aplicação posterior); foi deixado como está</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Não há aplicação para desfazer</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Não foi possível carregar a biblioteca de software de fotos</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Não encontrada: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PhotoReason</name>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>Regravá-la faria perder o índice de várias imagens</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Regravá-la mudaria os dados de imagem ou o índice de várias imagens</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>O índice de várias imagens não pode ser lido, então as prévias não seriam encontradas depois da regravação</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>O índice de várias imagens aponta para onde não começa nenhuma imagem</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Fotos deste tipo não são reescritas; use --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>Não é um arquivo sidecar XMP</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>O XMP dela tem mais de %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>Os dados IIM dela têm mais de %1 MiB</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Fotos deste tipo são lidas apenas dos arquivos sidecar XMP delas</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>o XMP dela não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>os novos bytes dela não passaram na verificação antes da gravação: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>os recursos de imagem do Photoshop ou o IIM dela não podem ser lidos</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>os segmentos JPEG dela não levam até os dados de imagem</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>o novo XMP ou EXIF dela não caberia em um só segmento JPEG; use --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>o primeiro diretório TIFF dela não pode ser lido; use --sidecar</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>a biblioteca de software de fotos precisou de mais memória do que pode ter para uma foto</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (a biblioteca de software de fotos disse: %2)</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>a biblioteca de software de fotos levou mais de %1 segundos neste arquivo</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>a biblioteca de software de fotos falhou neste arquivo (sinal %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>a biblioteca de software de fotos falhou neste arquivo (status de saída %1)</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML malformado</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (linha %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>declara entidades XML</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>não tem elemento rdf:RDF</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>não está em UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>ela não seria relida com %1</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>o novo XMP dela não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>os outros segmentos ou os dados de imagem dela mudariam</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>os segmentos dela não poderiam ser relidos</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>entradas EXIF além da descrição e do autor mudariam</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>propriedades XMP além das da predefinição mudariam</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>recursos de imagem do Photoshop além do IIM mudariam</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>conjuntos de dados IIM além dos da predefinição mudariam</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>ela perderia bytes</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>as outras entradas ou os dados de imagem dela mudariam</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Ela tem mais de %1 segmentos JPEG</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>o resultado do processo auxiliar de fotos muda os dados de imagem</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>a resposta do processo auxiliar de fotos não pode ser lida</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>o resultado do processo auxiliar de fotos é maior do que a foto pode ficar</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>o resultado do processo auxiliar de fotos não é um pacote XMP</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>o processo auxiliar de fotos respondeu fora de hora</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>a resposta do processo auxiliar de fotos é maior do que pode ser</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>a resposta do processo auxiliar de fotos contém mais texto do que pode</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Regravá-la danificaria o bloco final AFCP dela</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>o XMP dela está em UTF-16 ou UTF-32, que nunca é reescrito; use --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>sandbox do processo auxiliar de fotos: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>As fotos são lidas com menos proteção do que o normal: este sistema dá ao processo auxiliar de fotos %1, mas não Landlock e um filtro seccomp juntos</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>%1 de %n foto tem valor próprio para o campo %2.</numerusform>
            <numerusform>%1 de %n fotos têm valor próprio para o campo %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Simulação, %n foto. Seria gravada no próprio arquivo: %1. Ganharia arquivo sidecar: %2. Ficaria como está: %3.</numerusform>
            <numerusform>Simulação, %n fotos. Seriam gravadas no próprio arquivo: %1. Ganhariam arquivos sidecar: %2. Ficariam como estão: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n foto. Gravada no próprio arquivo: %1. Arquivo sidecar gravado: %2. Deixada como estava: %3.</numerusform>
            <numerusform>%n fotos. Gravadas no próprio arquivo: %1. Arquivos sidecar gravados: %2. Deixadas como estavam: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>“%1”: criado pela aplicação; seria removido</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>“%1”: voltaria aos bytes antigos</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n foto voltaria a ficar como estava antes dessa aplicação</numerusform>
            <numerusform>%n fotos voltariam a ficar como estavam antes dessa aplicação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n foto está como estava antes dessa aplicação</numerusform>
            <numerusform>%n fotos estão como estavam antes dessa aplicação</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n foto foi deixada como está, indicada acima</numerusform>
            <numerusform>%n fotos foram deixadas como estão, cada uma indicada acima</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoWarning</name>
    <message numerus="yes">
        <source>%1 (%n bytes at most)</source>
        <comment>%1 (%n byte at most)</comment>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (no máximo %n byte)</numerusform>
            <numerusform>%1 (no máximo %n bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: o campo %2 é mais longo do que o IIM permite; encurtado no IIM, mantido inteiro no XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>“%1” é o mesmo arquivo que “%2”, indicado antes; usado uma só vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>“%1” tem dois arquivos sidecar, “%2” e “%3”; os dois foram atualizados</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>O campo %1 continha quebras de linha ou caracteres de controle; cada um foi substituído por um espaço</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Parando. As fotos ainda não gravadas continuam como estavam.</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Gravando a predefinição em %n foto.</numerusform>
            <numerusform>Gravando a predefinição em %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>A gravação foi cancelada. A predefinição foi gravada em %1 de %n foto; as outras continuam como estavam.</numerusform>
            <numerusform>A gravação foi cancelada. A predefinição foi gravada em %1 de %n fotos; as outras continuam como estavam.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>A predefinição foi gravada em “%1”.</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>A predefinição foi gravada em %n foto.</numerusform>
            <numerusform>A predefinição foi gravada em %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>A predefinição foi gravada em %1 de %n foto.</numerusform>
            <numerusform>A predefinição foi gravada em %1 de %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>“%1” não foi gravada.</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>e mais %n foto, listada nos detalhes</numerusform>
            <numerusform>e mais %n fotos, listadas nos detalhes</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Não gravadas:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Gravadas, com um aviso:</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>A gravação terminou com um erro: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Desfazendo a gravação da predefinição em %n foto.</numerusform>
            <numerusform>Desfazendo a gravação da predefinição em %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>O desfazer foi cancelado; as fotos ainda não processadas mantêm a predefinição, e o quorvane-cli undo pode desfazer a gravação nelas.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Arquivo de predefinição IPTC da Nikon (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Salvar arquivo como</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Abrir arquivo existente</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Selecionar cartão de memória</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Fotos e arquivos sidecar XMP</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Predefinições de outros programas</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>.</source>
        <extracomment>The mark that ends a sentence, put after a sentence that comes without one.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New file (clear all)</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Novo arquivo (limpar tudo)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Salvar arquivo como…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Salvamento rápido no cartão de memória (pasta NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Remover os caracteres que a câmera não consegue editar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Sobre o Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Novo arquivo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Deseja mesmo limpar todos os campos e criar um novo arquivo?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Remover caracteres</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Clique em OK para remover todos os caracteres que não podem ser editados na câmera. (Detalhes em readme.txt)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Digite um nome para a predefinição.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Não foi possível criar a pasta: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Arquivo salvo como </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane versão 1.0 para Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Um programa livre e portátil para Mac que edita arquivos de predefinição IPTC da Nikon (.NMS).

Versão 1.0

Copyright © 2026 Os desenvolvedores do Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Primeiro, substituir as letras que a câmera não aceita por letras simples (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>“%1” é um arquivo, então não é possível criar uma pasta ali. Renomeie ou mova o arquivo para salvar neste cartão.</translation>
    </message>
</context>
</TS>
