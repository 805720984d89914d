<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>Zeile %1 des Bildtexts ist leer, daher wäre beim nächsten Öffnen der ganze Bildtext leer</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>Zeile %1 des Bildtexts endet mit einem Anführungszeichen, das beim Öffnen verloren ginge</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>Zeile %1 des Bildtexts beginnt mit einer Kennung und würde daher auch als Zeile dieser Kennung gelesen</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n Zeichen; die Kamera übernimmt nur %1.</numerusform>
            <numerusform>%n Zeichen; die Kamera übernimmt nur %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n Zeichen, das die Kamera nicht bearbeiten kann: %1</numerusform>
            <numerusform>%n Zeichen, die die Kamera nicht bearbeiten kann: %1</numerusform>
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
        <translation>Bildtext würde nicht unverändert wieder eingelesen</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Beim nächsten Öffnen der Datei würde der Bildtext nicht so eingelesen, wie er jetzt ist:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>Zeile 1 ist leer, daher würde beim nächsten Öffnen ein leerer Bildtext gezeigt.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>%n weitere Stelle im Bildtext würde ebenfalls nicht unverändert wieder eingelesen.</numerusform>
            <numerusform>%n weitere Stellen im Bildtext würden ebenfalls nicht unverändert wieder eingelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>Zeile %1 („%2“) beginnt mit der Kennung des Felds „Objektname“, daher würde der Bildtext beim nächsten Öffnen vor dieser Zeile enden.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>Zeile %1 („%2“) beginnt mit der Kennung des Felds „Bildtext“, daher würde der Bildtext beim nächsten Öffnen ab dieser Zeile neu beginnen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>Zeile %1 („%2“) beginnt mit „#“, daher würde diese Zeile beim nächsten Öffnen auch als Anmerkung gelesen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>Zeile %1 („%2“) beginnt mit der Kennung des Felds „%3“, daher würde diese Zeile beim nächsten Öffnen auch als „%3“ gelesen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Zeile %1 („%2“) endet mit einem Anführungszeichen, daher würde beim nächsten Öffnen nur diese Zeile gezeigt, ohne das Zeichen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Zeile %1 („%2“) endet mit einem Anführungszeichen, daher würde diese Zeile beim nächsten Öffnen ohne das Zeichen gezeigt.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Kunst, Kultur und Unterhaltung</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Kriminalität, Recht und Justiz</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Katastrophen und Unfälle</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Wirtschaft, Unternehmen und Finanzen</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Umwelt</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Vermischtes</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Lebensart und Freizeit</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Politik</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religion und Glaube</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Wissenschaft und Technik</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Soziale Fragen</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Unruhen, Konflikte und Krieg</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>Der Bildtext hat keine Schlusszeile; die Felder zeigen, was davor gelesen wurde.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Ihre Felder sind unverändert.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>„%1“ enthält keine Vorgabe mit dem Titel „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>„%1“ kann nicht als Vorgabe von %2 gelesen werden</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>diese Werte haben in einer Vorgabe kein Feld und wurden weggelassen: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>es ist keine Vorgabe von Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>seine Parameter lassen sich nicht dekodieren</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>es ist eine Vorgabe des darktable-Moduls %1, nicht des Metadaten-Editors</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>es ist keine darktable-Vorgabe</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>es ist keine digiKam-Vorlagenliste</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>es hat keinen Typ und ist daher keine Metadatenvorgabe</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>es ist eine Vorgabe vom Typ %1, keine Metadatenvorgabe</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>es enthält in Zeile %1 Code statt Daten</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>in Zeile %1 bricht eine Zeichenkette oder ein Kommentar vorzeitig ab</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>es endet, bevor seine Tabelle geschlossen ist</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>seine Tabellen sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>es deklariert XML-Entitäten</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Name der Vorgabe:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Anmerkung:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Bildtext:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>Ereignis-ID:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Überschrift:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Objektname:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Stadt:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Bundesland/Kanton:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Zusatzkategorien:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Urheber:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Berufsbezeichnung:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Verfasser des Bildtexts:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Bildnachweis:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Quelle:</translation>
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
        <translation>Die Datei „%1“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>„%1“ wurde während des Schreibens von einem anderen Programm geändert und bleibt, wie es ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>„%1“ wurde geschrieben, aber sein Ordner konnte nicht endgültig auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Listenindex (%1) außerhalb des gültigen Bereichs</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>Der Ordner „%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Another program is using this file.</source>
        <translation>Ein anderes Programm verwendet diese Datei.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Etwas anderes namens „%1“ ist im Weg</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Ist eine benannte Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>Es ist ein Link auf das nicht vorhandene Ziel „%1“</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Die Datei endet, bevor ihr Inhalt vollständig ist</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>Die Datei ist kein Rückgängig-Protokoll</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Die Datei wurde im Format %1 geschrieben, das diese Version nicht lesen kann</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>Die Prüfsumme stimmt nicht: Die Datei wurde verändert oder abgeschnitten</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>Der Inhalt, den sie ersetzt, konnte nicht aufgezeichnet werden</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Weder XDG_STATE_HOME noch HOME ist gesetzt</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>Ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>Das Rückgängig-Protokoll liefert die alten Bytes der Datei nicht zurück</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>„%1“ konnte Eigentümer oder Gruppe nicht behalten; die neue Datei gehört dem Benutzer, der sie geschrieben hat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>„%1“ konnte seine Zugriffssteuerungsliste oder Sicherheitskennzeichnung nicht behalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>„%1“ wurde durch eine neue Datei ersetzt; seine anderen Namen (Hardlinks) verweisen weiter auf den alten Inhalt</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>„%1“ enthält mehrere Vorgaben. Welche soll es sein?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Änderungszeit jedes Fotos beibehalten</translation>
    </message>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Hier lassen sich nur eine einzelne Vorgabedatei (.NMS) oder Fotos und XMP-Sidecar-Dateien ablegen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>Was soll mit dem Foto „%1“ geschehen?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Seine Werte können die Felder füllen, oder die Vorgabe in den Feldern kann in das Foto geschrieben werden.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Werte übernehmen</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Vorgabe hineinschreiben</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Schreiben</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>Die Vorgabe in %n Foto schreiben?</numerusform>
            <numerusform>Die Vorgabe in %n Fotos schreiben?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>„%1“ ist weder eine Vorgabedatei (.NMS) noch ein Foto oder eine XMP-Sidecar-Datei und wurde daher nicht geöffnet. Ihre Felder sind unverändert.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Mehrere Dateien auf einmal lassen sich nur öffnen, wenn es Fotos oder XMP-Sidecar-Dateien sind. Ihre Felder sind unverändert.</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Vorhandene Werte jedes Fotos beibehalten; nur leere Felder füllen</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Unter den abgelegten Dateien wurden keine Fotos gefunden. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>„%1“ ist ein Video, kein Foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>„%1“ ist kein Foto</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Der Foto-Hilfsprozess kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>„%1“: Nicht genug Arbeitsspeicher; das Foto bleibt, wie es ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>„%1“: %2; das Foto bleibt, wie es ist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>„%1“ enthält keinen der Werte, die eine Vorgabe aufnimmt</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Umschrift nicht möglich</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Unbekannter Fehler in der Foto-Programmbibliothek</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>Das Rückgängig-Protokoll „%1“ ist beschädigt; es wurde nichts rückgängig gemacht</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Das Rückgängig-Protokoll „%1“ kann nicht geschrieben werden; die Fotos, die es aufzeichnen sollte, bleiben, wie sie waren</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Es gibt keinen Schreibvorgang „%1“, der rückgängig gemacht werden kann; quorvane-cli undo --list listet sie auf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>„%1“ ist nicht mehr das, was dieser Schreibvorgang geschrieben hat (seitdem anderweitig oder durch einen späteren Schreibvorgang geändert); es bleibt, wie es ist</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Es gibt keinen Schreibvorgang, der rückgängig gemacht werden kann</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Die Foto-Programmbibliothek kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PhotoReason</name>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Fotos dieser Art werden nur aus ihren XMP-Sidecar-Dateien gelesen</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>Sein XMP ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>Seine IIM-Daten sind größer als %1 MiB</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>die Foto-Programmbibliothek brauchte mehr Arbeitsspeicher, als ihr für ein Foto zusteht</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>die Foto-Programmbibliothek brauchte dafür länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>die Foto-Programmbibliothek ist daran gescheitert (Exit-Status %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>die Foto-Programmbibliothek ist daran gescheitert (Signal %1)</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (die Foto-Programmbibliothek meldete: %2)</translation>
    </message>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>Beim Neuschreiben ginge sein Mehrbild-Index verloren</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Beim Neuschreiben würden seine Bilddaten oder sein Mehrbild-Index verändert</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>Sein Mehrbild-Index ist nicht lesbar, daher wären seine Vorschaubilder nach dem Neuschreiben nicht mehr auffindbar</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>Sein Mehrbild-Index zeigt auf eine Stelle, an der kein Bild beginnt</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Fotos dieser Art werden nicht umgeschrieben; --sidecar verwenden</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>sein XMP ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>seine neuen Bytes haben die Prüfung vor dem Schreiben nicht bestanden: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>seine Photoshop-Bildressourcen oder sein IIM sind nicht lesbar</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>seine JPEG-Segmente lassen sich nicht bis zu den Bilddaten verfolgen</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>sein neues XMP oder EXIF passt nicht in ein JPEG-Segment; --sidecar verwenden</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>sein erstes TIFF-Verzeichnis ist nicht lesbar; --sidecar verwenden</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>Keine XMP-Sidecar-Datei</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (Zeile %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>es deklariert XML-Entitäten</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>es hat kein rdf:RDF-Element</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>es ist nicht in UTF-8 kodiert</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>es würde nicht mit %1 wieder eingelesen</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>sein neues XMP ist nicht lesbar: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>seine übrigen Segmente oder seine Bilddaten würden sich ändern</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>seine Segmente ließen sich nicht wieder einlesen</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>andere EXIF-Einträge als Beschreibung und Urheber würden sich ändern</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>andere XMP-Eigenschaften als die der Vorgabe würden sich ändern</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>andere Photoshop-Bildressourcen als IIM würden sich ändern</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>andere IIM-Datensätze als die der Vorgabe würden sich ändern</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>es würde Bytes verlieren</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>seine übrigen Einträge oder seine Bilddaten würden sich ändern</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Es hat mehr als %1 JPEG-Segmente</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>das Ergebnis des Foto-Hilfsprozesses verändert die Bilddaten</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>die Antwort des Foto-Hilfsprozesses ist nicht lesbar</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>das Ergebnis des Foto-Hilfsprozesses ist größer, als das Foto werden darf</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>das Ergebnis des Foto-Hilfsprozesses ist kein XMP-Paket</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>der Foto-Hilfsprozess hat außer der Reihe geantwortet</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>die Antwort des Foto-Hilfsprozesses ist größer als erlaubt</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>die Antwort des Foto-Hilfsprozesses enthält mehr Text als erlaubt</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Beim Neuschreiben würde sein AFCP-Trailer beschädigt</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>sein XMP ist in UTF-16 oder UTF-32 kodiert und wird daher nie umgeschrieben; --sidecar verwenden</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>Sandbox des Foto-Hilfsprozesses: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Fotos werden mit weniger Schutz als üblich gelesen: Dieses System gibt dem Foto-Hilfsprozess %1, aber nicht zugleich Landlock und einen seccomp-Filter</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>Bei %1 von %n Foto hat das Feld %2 einen eigenen Wert.</numerusform>
            <numerusform>Bei %1 von %n Fotos hat das Feld %2 einen eigenen Wert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Probelauf, %n Foto. Würde direkt ins Foto geschrieben: %1. Würde eine Sidecar-Datei erhalten: %2. Würde unverändert bleiben: %3.</numerusform>
            <numerusform>Probelauf, %n Fotos. Würden direkt ins Foto geschrieben: %1. Würden Sidecar-Dateien erhalten: %2. Würden unverändert bleiben: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n Foto. Direkt ins Foto geschrieben: %1. Sidecar-Datei geschrieben: %2. Unverändert geblieben: %3.</numerusform>
            <numerusform>%n Fotos. Direkt ins Foto geschrieben: %1. Sidecar-Dateien geschrieben: %2. Unverändert geblieben: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>„%1“: vom Schreibvorgang angelegt; würde entfernt</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>„%1“: würde seine alten Bytes zurückerhalten</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n Foto wäre wieder so wie vor diesem Schreibvorgang</numerusform>
            <numerusform>%n Fotos wären wieder so wie vor diesem Schreibvorgang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n Foto ist wieder so wie vor diesem Schreibvorgang</numerusform>
            <numerusform>%n Fotos sind wieder so wie vor diesem Schreibvorgang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n Foto ist unverändert geblieben; es ist oben genannt</numerusform>
            <numerusform>%n Fotos sind unverändert geblieben; jedes ist oben genannt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoWarning</name>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: Das Feld %2 ist länger, als IIM erlaubt; im IIM gekürzt, im XMP vollständig erhalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>„%1“ ist dieselbe Datei wie das zuvor angegebene „%2“ und wird nur einmal verarbeitet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>„%1“ hat zwei Sidecar-Dateien, „%2“ und „%3“; beide wurden aktualisiert</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n bytes at most)</source>
        <comment>%1 (%n byte at most)</comment>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (höchstens %n Byte)</numerusform>
            <numerusform>%1 (höchstens %n Byte)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>Das Feld %1 enthielt Zeilenumbrüche oder Steuerzeichen; jedes wurde durch ein Leerzeichen ersetzt</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Wird angehalten. Die noch nicht geschriebenen Fotos bleiben, wie sie waren.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>Die Vorgabe wurde in „%1“ geschrieben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>„%1“ wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nicht geschrieben:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Geschrieben, mit einer Warnung:</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Die Vorgabe wird in %n Foto geschrieben.</numerusform>
            <numerusform>Die Vorgabe wird in %n Fotos geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Das Schreiben wurde abgebrochen. Die Vorgabe wurde in %1 von %n Foto geschrieben; die übrigen sind, wie sie waren.</numerusform>
            <numerusform>Das Schreiben wurde abgebrochen. Die Vorgabe wurde in %1 von %n Fotos geschrieben; die übrigen sind, wie sie waren.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>Die Vorgabe wurde in %n Foto geschrieben.</numerusform>
            <numerusform>Die Vorgabe wurde in %n Fotos geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Die Vorgabe wurde in %1 von %n Foto geschrieben.</numerusform>
            <numerusform>Die Vorgabe wurde in %1 von %n Fotos geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>und %n weiteres Foto, in den Details aufgeführt</numerusform>
            <numerusform>und %n weitere Fotos, in den Details aufgeführt</numerusform>
        </translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>Das Schreiben endete mit einem Fehler: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Die Vorgabe wird wieder aus %n Foto entfernt.</numerusform>
            <numerusform>Die Vorgabe wird wieder aus %n Fotos entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>Das Rückgängigmachen wurde abgebrochen; die noch nicht bearbeiteten Fotos behalten die Vorgabe, und quorvane-cli undo stellt sie wieder her.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Nikon-IPTC-Vorgabedatei (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Vorhandene Datei öffnen</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Speicherkarte auswählen</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Fotos und XMP-Sidecar-Dateien</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Vorgaben aus anderen Programmen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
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
        <translation>Neue Datei (alle Felder leeren)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Datei speichern unter …</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Schnell auf Speicherkarte speichern (Ordner NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Zeichen entfernen, die die Kamera nicht bearbeiten kann</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Sollen wirklich alle Felder geleert und eine neue Datei angelegt werden?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Zeichen löschen, die die Kamera nicht bearbeiten kann</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Klicken Sie auf OK, um alle Zeichen zu entfernen, die in der Kamera nicht bearbeitet werden können. (Einzelheiten in readme.txt)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Bitte geben Sie einen Namen für die Vorgabe ein.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Ordner konnte nicht angelegt werden: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Datei gespeichert als </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane Version 1.0 für Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Ein freies, portables Mac-Programm zum Bearbeiten von Nikon-IPTC-Vorgabedateien (.NMS).

Version 1.0

Copyright © 2026 Die Quorvane-Entwickler.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Zuerst Buchstaben, die die Kamera nicht verarbeiten kann, durch einfache Buchstaben ersetzen (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>„%1“ ist eine Datei, daher kann dort kein Ordner angelegt werden. Benennen Sie sie um oder verschieben Sie sie, um auf diese Karte zu speichern.</translation>
    </message>
</context>
</TS>
