<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>la riga %1 della didascalia è vuota, quindi alla riapertura l’intera didascalia risulterebbe vuota</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>la riga %1 della didascalia termina con le virgolette, che andrebbero perse alla lettura</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>la riga %1 della didascalia inizia con una chiave, quindi verrebbe letta anche come la riga di quella chiave</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n carattere; la fotocamera ne conserva %1.</numerusform>
            <numerusform>%n caratteri; la fotocamera ne conserva %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n carattere che la fotocamera non può modificare: %1</numerusform>
            <numerusform>%n caratteri che la fotocamera non può modificare: %1</numerusform>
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
        <translation>La didascalia non verrà riletta così com’è</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Alla riapertura del file la didascalia non sarà più com’è ora:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>La riga 1 è vuota, quindi alla prossima apertura la didascalia sarebbe vuota.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>Anche %n altro punto della didascalia non verrebbe riletto così com’è.</numerusform>
            <numerusform>Anche altri %n punti della didascalia non verrebbero riletti così come sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>La riga %1 («%2») inizia con la chiave del campo «Nome oggetto», quindi alla prossima apertura la didascalia finirebbe prima di quella riga.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>La riga %1 («%2») inizia con la chiave del campo «Didascalia», quindi alla prossima apertura la didascalia ricomincerebbe da quella riga.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>La riga %1 («%2») inizia con «#», quindi alla prossima apertura quella riga verrebbe letta anche come Nota.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>La riga %1 («%2») inizia con la chiave del campo «%3», quindi alla prossima apertura quella riga verrebbe letta anche come «%3».</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La riga %1 («%2») termina con le virgolette, quindi alla prossima apertura verrebbe mostrata solo quella riga, senza le virgolette.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La riga %1 («%2») termina con le virgolette, quindi alla prossima apertura quella riga verrebbe mostrata senza di esse.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Arte, cultura e spettacolo</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Criminalità, legge e giustizia</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Disastri e incidenti</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Economia, affari e finanza</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salute</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Interesse umano</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Stile di vita e tempo libero</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Politica</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religione e fede</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Scienza e tecnologia</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Questioni sociali</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Disordini, conflitti e guerre</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>La didascalia non ha una riga di chiusura; i campi mostrano ciò che è stato letto prima.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>I campi sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>«%1» non contiene nessuna preimpostazione intitolata «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>«%1» non può essere letto come preimpostazione di %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>questi valori non hanno un campo in una preimpostazione e sono stati tralasciati: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>non è una preimpostazione di Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>i suoi parametri non possono essere decodificati</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>è una preimpostazione del modulo %1 di darktable, non del suo editor dei metadati</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>non è una preimpostazione di darktable</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>non è un elenco di modelli di digiKam</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>non ha un tipo, quindi non è una preimpostazione di metadati</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>è una preimpostazione di tipo %1, non di metadati</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>contiene codice, non dati, alla riga %1</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>una stringa o un commento si interrompe alla riga %1</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>termina prima che la sua tabella sia chiusa</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>le sue tabelle sono annidate per più di %1 livelli</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>dichiara entità XML</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Nome della preimpostazione:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Didascalia:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>ID evento:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Nome oggetto:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Città:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Provincia/Stato:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>Paese:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Categorie supplementari:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Ruolo dell’autore:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Autore della didascalia:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Crediti:</translation>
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
        <translation>Impossibile aprire il file «%1»</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Impossibile scrivere il file «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>«%1» è stato modificato da un altro programma durante la scrittura; è stato lasciato com’era</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>«%1» è stato scritto, ma la sua cartella non è stata registrata in modo definitivo sul supporto</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Indice di lista (%1) fuori dai limiti</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>Un altro programma sta usando questo file.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Un altro elemento chiamato «%1» occupa il posto</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>È una pipe con nome (FIFO), non un file normale</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>È un dispositivo, non un file normale</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>È un socket, non un file normale</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>La sua cartella «%1» è di sola lettura</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>È un collegamento a «%1», che non esiste</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Il file termina prima che il suo contenuto sia completo</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>Non è un registro di annullamento</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>È stato scritto nel formato %1, che questa versione non sa leggere</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>La somma di controllo non corrisponde: è stato modificato o troncato</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>Non è stato possibile registrare il contenuto che sostituisce</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Né XDG_STATE_HOME né HOME sono impostati</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>È un collegamento simbolico</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>Il registro di annullamento non restituisce i suoi byte precedenti</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>«%1» è stato sostituito da un nuovo file; gli altri suoi nomi (collegamenti fisici) conservano il vecchio contenuto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>«%1» non ha potuto conservare il proprietario o il gruppo; il nuovo file appartiene all’utente che lo ha scritto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>«%1» non ha potuto conservare la lista di controllo degli accessi o l’etichetta di sicurezza</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>«%1» contiene più preimpostazioni. Quale usare?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Qui si può rilasciare solo un file di preimpostazione (.NMS) oppure foto e file sidecar XMP. Non è stato modificato nulla.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>e %n altra</numerusform>
            <numerusform>e altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>Che cosa fare della foto «%1»?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>I suoi valori possono riempire i campi, oppure la preimpostazione dei campi può essere scritta nella foto.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Usa i suoi valori</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Scrivi la preimpostazione nella foto</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>Scrivere la preimpostazione in %n foto?</numerusform>
            <numerusform>Scrivere la preimpostazione in %n foto?</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>«%1» non è né un file di preimpostazione (.NMS) né una foto o un file sidecar XMP, quindi non è stato aperto. I campi sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Si possono aprire più file insieme solo se sono foto o file sidecar XMP. I campi sono rimasti com’erano.</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Conserva la data di modifica di ogni foto</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Conserva i valori già presenti in ogni foto; compila solo i campi vuoti</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Tra gli elementi rilasciati non è stata trovata nessuna foto. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>«%1»: memoria insufficiente; la foto è stata lasciata com’era</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>«%1»: %2; la foto è stata lasciata com’era</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>«%1» non contiene nessuno dei valori di una preimpostazione</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Impossibile traslitterare</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Errore sconosciuto nella libreria software delle foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>«%1» è un video, non una foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>«%1» non è una foto</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Impossibile avviare il processo ausiliario delle foto</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>Il registro di annullamento «%1» è danneggiato; non è stato annullato nulla</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Impossibile scrivere il registro di annullamento «%1»; le foto che avrebbe registrato sono rimaste com’erano</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Nessuna scrittura «%1» da annullare; quorvane-cli undo --list le elenca</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>«%1» non è più come l’aveva lasciato quella scrittura (modificato in seguito, o da una scrittura successiva); è stato lasciato com’era</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Nessuna scrittura da annullare</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Impossibile caricare la libreria software delle foto</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Non trovata: %1</translation>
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
        <translation>Riscrivendola si perderebbe il suo indice multi-immagine</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Riscrivendola cambierebbero i suoi dati d’immagine o il suo indice multi-immagine</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>Il suo indice multi-immagine non è leggibile, quindi dopo la riscrittura le anteprime non si troverebbero più</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>Il suo indice multi-immagine punta dove non inizia alcuna immagine</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Le foto di questo tipo non vengono riscritte; usare --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>Non è un file sidecar XMP</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>Il suo XMP supera %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>I suoi dati IIM superano %1 MiB</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Le foto di questo tipo vengono lette solo dai loro file sidecar XMP</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>il suo XMP non è leggibile: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>i suoi nuovi byte non hanno superato il controllo prima della scrittura: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>le sue risorse d’immagine Photoshop o il suo IIM non sono leggibili</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>i suoi segmenti JPEG non portano fino ai suoi dati d’immagine</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>il suo nuovo XMP o EXIF non entrerebbe in un solo segmento JPEG; usare --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>la sua prima directory TIFF non è leggibile; usare --sidecar</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>la libreria software delle foto ha avuto bisogno di più memoria di quanta ne possa avere per una foto</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (la libreria software delle foto ha segnalato: %2)</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la libreria software delle foto ha impiegato più di %1 secondi</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la libreria software delle foto non è riuscita a elaborarla (segnale %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la libreria software delle foto non è riuscita a elaborarla (codice di uscita %1)</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML non ben formato</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (riga %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>dichiara entità XML</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>non ha alcun elemento rdf:RDF</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>non è in UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>non verrebbe riletta con %1</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>il suo nuovo XMP non è leggibile: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>cambierebbero i suoi altri segmenti o i suoi dati d’immagine</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>i suoi segmenti non si potrebbero rileggere</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>cambierebbero voci EXIF diverse dalla descrizione e dall’autore</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>cambierebbero proprietà XMP diverse da quelle della preimpostazione</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>cambierebbero risorse d’immagine Photoshop diverse da IIM</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>cambierebbero dataset IIM diversi da quelli della preimpostazione</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>perderebbe dei byte</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>cambierebbero le sue altre voci o i suoi dati d’immagine</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Ha più di %1 segmenti JPEG</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>il risultato del processo ausiliario delle foto modifica i dati d’immagine</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>la risposta del processo ausiliario delle foto non è leggibile</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>il risultato del processo ausiliario delle foto è più grande di quanto possa diventare la foto</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>il risultato del processo ausiliario delle foto non è un pacchetto XMP</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>il processo ausiliario delle foto ha risposto fuori turno</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>la risposta del processo ausiliario delle foto è più grande del consentito</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>la risposta del processo ausiliario delle foto contiene più testo del consentito</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Riscrivendola si danneggerebbe il suo blocco AFCP finale</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>il suo XMP è codificato in UTF-16 o UTF-32 e quindi non viene mai riscritto; usare --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>sandbox del processo ausiliario delle foto: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Le foto vengono lette con meno protezione del solito: questo sistema dà al processo ausiliario delle foto %1, ma non insieme Landlock e un filtro seccomp</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>In %1 foto su %n il campo %2 ha un valore proprio.</numerusform>
            <numerusform>In %1 foto su %n il campo %2 ha un valore proprio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Simulazione, %n foto. Verrebbe scritta nella foto stessa: %1. Riceverebbe un file sidecar: %2. Resterebbe com’è: %3.</numerusform>
            <numerusform>Simulazione, %n foto. Verrebbero scritte nella foto stessa: %1. Riceverebbero file sidecar: %2. Resterebbero come sono: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n foto. Scritta nella foto stessa: %1. File sidecar scritto: %2. Rimasta com’era: %3.</numerusform>
            <numerusform>%n foto. Scritte nella foto stessa: %1. File sidecar scritti: %2. Rimaste com’erano: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>«%1»: creato dalla scrittura; verrebbe rimosso</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>«%1»: riavrebbe i suoi byte precedenti</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n foto tornerebbe com’era prima di quella scrittura</numerusform>
            <numerusform>%n foto tornerebbero com’erano prima di quella scrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n foto è tornata com’era prima di quella scrittura</numerusform>
            <numerusform>%n foto sono tornate com’erano prima di quella scrittura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n foto è stata lasciata com’è, indicata sopra</numerusform>
            <numerusform>%n foto sono state lasciate come sono, ciascuna indicata sopra</numerusform>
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
            <numerusform>%1 (al massimo %n byte)</numerusform>
            <numerusform>%1 (al massimo %n byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: il campo %2 supera quanto consentito da IIM; accorciato in IIM, conservato intero in XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>«%1» è lo stesso file di «%2», indicato prima; preso una volta sola</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>«%1» ha due file sidecar, «%2» e «%3»; sono stati aggiornati entrambi</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>il campo %1 conteneva interruzioni di riga o caratteri di controllo; ognuno è stato sostituito da uno spazio</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Arresto in corso. Le foto non ancora scritte restano com’erano.</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Scrittura della preimpostazione in %n foto.</numerusform>
            <numerusform>Scrittura della preimpostazione in %n foto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Scrittura annullata. La preimpostazione è stata scritta in %1 foto su %n; le altre sono rimaste com’erano.</numerusform>
            <numerusform>Scrittura annullata. La preimpostazione è stata scritta in %1 foto su %n; le altre sono rimaste com’erano.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>La preimpostazione è stata scritta in «%1».</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>La preimpostazione è stata scritta in %n foto.</numerusform>
            <numerusform>La preimpostazione è stata scritta in %n foto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>La preimpostazione è stata scritta in %1 foto su %n.</numerusform>
            <numerusform>La preimpostazione è stata scritta in %1 foto su %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>«%1» non è stato scritto.</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>e %n altra foto, elencata nei dettagli</numerusform>
            <numerusform>e altre %n foto, elencate nei dettagli</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non scritte:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Scritte, con un avviso:</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>La scrittura è terminata con un errore: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Rimozione della preimpostazione da %n foto.</numerusform>
            <numerusform>Rimozione della preimpostazione da %n foto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>Annullamento interrotto; le foto non ancora elaborate mantengono la preimpostazione, e quorvane-cli undo le ripristina.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Annulla scrittura</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>File di preimpostazione IPTC Nikon (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Salva file come</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Apri file esistente</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Seleziona la scheda di memoria</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Foto e file sidecar XMP</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Preimpostazioni di altri programmi</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Il file %1 esiste già.
Sostituirlo?</translation>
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
        <translation>Nuovo file (svuota tutto)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Salva file come…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Salvataggio rapido sulla scheda di memoria (cartella NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Rimuovi i caratteri che la fotocamera non può modificare</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Svuotare davvero tutti i campi e creare un nuovo file?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Rimuovi caratteri</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Fare clic su OK per rimuovere tutti i caratteri che non si possono modificare nella fotocamera. (Dettagli in readme.txt)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Inserire un nome per la preimpostazione.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Impossibile creare la cartella: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>File salvato come </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane versione 1.0 per Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Un programma libero e portabile per Mac che modifica i file di preimpostazione IPTC Nikon (.NMS).

Versione 1.0

Copyright © 2026 Gli sviluppatori di Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Sostituisci prima le lettere che la fotocamera non accetta con lettere semplici (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>«%1» è un file, quindi lì non si può creare una cartella. Rinominarlo o spostarlo per salvare su questa scheda.</translation>
    </message>
</context>
</TS>
