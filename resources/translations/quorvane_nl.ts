<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>regel %1 van het bijschrift is leeg, dus bij het opnieuw openen zou het hele bijschrift leeg zijn</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>regel %1 van het bijschrift eindigt op een aanhalingsteken, dat bij het lezen verloren zou gaan</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>regel %1 van het bijschrift begint met een sleutel en zou dus ook als de regel van die sleutel worden gelezen</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n teken; de camera bewaart er %1.</numerusform>
            <numerusform>%n tekens; de camera bewaart er %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n teken dat de camera niet kan bewerken: %1</numerusform>
            <numerusform>%n tekens die de camera niet kan bewerken: %1</numerusform>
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
        <translation>Bijschrift wordt niet ongewijzigd ingelezen</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Bij het opnieuw openen van het bestand is het bijschrift niet meer zoals het nu is:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>Regel 1 is leeg, dus bij de volgende keer openen zou het bijschrift leeg zijn.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>Nog %n plaats in het bijschrift zou ook niet ongewijzigd worden ingelezen.</numerusform>
            <numerusform>Nog %n plaatsen in het bijschrift zouden ook niet ongewijzigd worden ingelezen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Toch opslaan</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>Regel %1 (‘%2’) begint met de sleutel van het veld ‘Objectnaam’, dus bij de volgende keer openen zou het bijschrift vóór die regel eindigen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>Regel %1 (‘%2’) begint met de sleutel van het veld ‘Bijschrift’, dus bij de volgende keer openen zou het bijschrift bij die regel opnieuw beginnen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>Regel %1 (‘%2’) begint met ‘#’, dus bij de volgende keer openen zou die regel ook als Opmerking worden gelezen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>Regel %1 (‘%2’) begint met de sleutel van het veld ‘%3’, dus bij de volgende keer openen zou die regel ook als ‘%3’ worden gelezen.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Regel %1 (‘%2’) eindigt op een aanhalingsteken, dus bij de volgende keer openen zou alleen die regel worden getoond, zonder het teken.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Regel %1 (‘%2’) eindigt op een aanhalingsteken, dus bij de volgende keer openen zou die regel zonder het teken worden getoond.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Kunst, cultuur en amusement</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Misdaad, recht en justitie</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Rampen en ongevallen</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Economie, zaken en financiën</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheid</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Human interest</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Arbeid</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Levensstijl en vrije tijd</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Politiek</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religie en levensbeschouwing</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Wetenschap en technologie</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Maatschappelijke kwesties</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Onrust, conflicten en oorlog</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>Het bijschrift heeft geen slotregel; de velden tonen wat ervoor is gelezen.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Uw velden zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>‘%1’ bevat geen voorinstelling met de titel ‘%2’</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>‘%1’ kan niet worden gelezen als voorinstelling van %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>deze waarden hebben geen veld in een voorinstelling en zijn weggelaten: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>het is geen voorinstelling van Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>de parameters ervan kunnen niet worden gedecodeerd</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>het is een voorinstelling van de darktable-module %1, niet van de metadata-editor</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>het is geen darktable-voorinstelling</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>het is geen lijst met digiKam-sjablonen</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>het heeft geen type en is dus geen metadatavoorinstelling</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>het is een voorinstelling van het type %1, geen metadatavoorinstelling</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>het bevat op regel %1 code in plaats van gegevens</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>op regel %1 breekt een tekenreeks of commentaar voortijdig af</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>het eindigt voordat de tabel is gesloten</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>de tabellen ervan zijn dieper dan %1 niveaus genest</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>het declareert XML-entiteiten</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Naam van de voorinstelling:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Opmerking:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Bijschrift:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>Gebeurtenis-ID:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Kop:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Objectnaam:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Provincie/staat:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Categorie:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Aanvullende categorieën:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Functie van de maker:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Schrijver van het bijschrift:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Naamsvermelding:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Bron:</translation>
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
        <translation>Kan het bestand ‘%1’ niet openen</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Kan het bestand ‘%1’ niet schrijven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>‘%1’ is tijdens het schrijven door een ander programma gewijzigd en blijft zoals het is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>‘%1’ is geschreven, maar de map kon niet definitief naar de gegevensdrager worden weggeschreven</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Lijstindex (%1) buiten bereik</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>Een ander programma gebruikt dit bestand.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand te groot</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Er staat al iets anders met de naam ‘%1’ in de weg</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Is een benoemde pipe (FIFO), geen gewoon bestand</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>De map ‘%1’ is alleen-lezen</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>Het is een koppeling naar het niet-bestaande doel ‘%1’</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Het bestand houdt op voordat de inhoud compleet is</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>Het is geen logboek voor ongedaan maken</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Het is geschreven in formaat %1, dat deze versie niet kan lezen</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>De controlesom klopt niet: het bestand is gewijzigd of afgekapt</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>De inhoud die het vervangt, kon niet worden vastgelegd</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Noch XDG_STATE_HOME noch HOME is ingesteld</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>Is een symbolische koppeling</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>Het logboek voor ongedaan maken geeft de oude bytes ervan niet terug</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>‘%1’ is vervangen door een nieuw bestand; de andere namen ervan (harde koppelingen) houden de oude inhoud</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>‘%1’ kon de eigenaar of groep niet behouden; het nieuwe bestand is van de gebruiker die het heeft geschreven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>‘%1’ kon de toegangsbeheerlijst of het beveiligingslabel niet behouden</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>‘%1’ bevat meerdere voorinstellingen. Welke wilt u gebruiken?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>U kunt hier alleen één voorinstellingsbestand (.NMS) neerzetten, of foto’s en XMP-sidecarbestanden. Er is niets gewijzigd.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>en nog %n</numerusform>
            <numerusform>en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>Wat moet er met de foto ‘%1’ gebeuren?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>De waarden ervan kunnen de velden vullen, of de voorinstelling in de velden kan in de foto worden geschreven.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Waarden overnemen</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Voorinstelling erin schrijven</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>De voorinstelling in %n foto schrijven?</numerusform>
            <numerusform>De voorinstelling in %n foto’s schrijven?</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>‘%1’ is geen voorinstellingsbestand (.NMS), geen foto en geen XMP-sidecarbestand en is dus niet geopend. Uw velden zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Meerdere bestanden tegelijk openen kan alleen met foto’s en XMP-sidecarbestanden. Uw velden zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Wijzigingstijd van elke foto behouden</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Bestaande waarden van elke foto behouden; alleen lege velden invullen</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Er zijn geen foto’s gevonden in wat u hebt neergezet. Er is niets gewijzigd.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>‘%1’: onvoldoende geheugen; de foto blijft zoals hij is</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>‘%1’: %2; de foto blijft zoals hij is</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>‘%1’ bevat geen van de waarden van een voorinstelling</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Transliteratie niet mogelijk</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Onbekende fout in de softwarebibliotheek voor foto’s</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>‘%1’ is een video, geen foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>‘%1’ is geen foto</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Kan het hulpproces voor foto’s niet starten</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>Het logboek voor ongedaan maken ‘%1’ is beschadigd; er is niets ongedaan gemaakt</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Kan het logboek voor ongedaan maken ‘%1’ niet schrijven; de foto’s die het zou vastleggen, zijn gebleven zoals ze waren</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Geen schrijfbewerking ‘%1’ om ongedaan te maken; quorvane-cli undo --list geeft ze weer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>‘%1’ is niet meer wat die schrijfbewerking heeft geschreven (sindsdien gewijzigd, of door een latere schrijfbewerking); het blijft zoals het is</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Geen schrijfbewerking om ongedaan te maken</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Kan de softwarebibliotheek voor foto’s niet laden</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Niet gevonden: %1</translation>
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
        <translation>Bij het herschrijven zou de multi-picture-index verloren gaan</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Bij het herschrijven zouden de beeldgegevens of de multi-picture-index veranderen</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>De multi-picture-index is onleesbaar, dus na het herschrijven zouden de voorbeelden niet meer te vinden zijn</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>De multi-picture-index wijst naar een plek waar geen beeld begint</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Foto’s van dit soort worden niet herschreven; gebruik --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>Geen XMP-sidecarbestand</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>De XMP ervan is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>De IIM-gegevens ervan zijn groter dan %1 MiB</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Foto’s van dit soort worden alleen uit hun XMP-sidecarbestanden gelezen</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>de XMP ervan is onleesbaar: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>de nieuwe bytes ervan doorstonden de controle vóór het schrijven niet: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>de Photoshop-beeldbronnen of de IIM ervan zijn onleesbaar</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>de JPEG-segmenten ervan zijn niet tot de beeldgegevens te volgen</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>de nieuwe XMP of EXIF ervan past niet in één JPEG-segment; gebruik --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>de eerste TIFF-directory ervan is onleesbaar; gebruik --sidecar</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>de softwarebibliotheek voor foto’s had meer geheugen nodig dan ze voor één foto mag hebben</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (de softwarebibliotheek voor foto’s meldde: %2)</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>de softwarebibliotheek voor foto’s deed er langer dan %1 seconden over</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>de softwarebibliotheek voor foto’s faalde bij dit bestand (signaal %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>de softwarebibliotheek voor foto’s faalde bij dit bestand (afsluitstatus %1)</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>geen welgevormde XML</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (regel %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>het declareert XML-entiteiten</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>het heeft geen rdf:RDF-element</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>het is niet in UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>het zou niet met %1 worden ingelezen</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>de nieuwe XMP ervan is onleesbaar: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>de andere segmenten of de beeldgegevens ervan zouden veranderen</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>de segmenten ervan zouden niet opnieuw kunnen worden ingelezen</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>andere EXIF-items dan de beschrijving en de maker zouden veranderen</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>andere XMP-eigenschappen dan die van de voorinstelling zouden veranderen</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>andere Photoshop-beeldbronnen dan IIM zouden veranderen</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>andere IIM-datasets dan die van de voorinstelling zouden veranderen</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>er zouden bytes verloren gaan</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>de andere items of de beeldgegevens ervan zouden veranderen</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Het heeft meer dan %1 JPEG-segmenten</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>het resultaat van het hulpproces voor foto’s verandert de beeldgegevens</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>het antwoord van het hulpproces voor foto’s is onleesbaar</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>het resultaat van het hulpproces voor foto’s is groter dan de foto mag worden</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>het resultaat van het hulpproces voor foto’s is geen XMP-pakket</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>het hulpproces voor foto’s antwoordde buiten zijn beurt</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>het antwoord van het hulpproces voor foto’s is groter dan toegestaan</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>het antwoord van het hulpproces voor foto’s bevat meer tekst dan toegestaan</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Bij het herschrijven zou de AFCP-trailer beschadigd raken</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>de XMP ervan is in UTF-16 of UTF-32 gecodeerd en wordt daarom nooit herschreven; gebruik --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>sandbox van het hulpproces voor foto’s: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Foto’s worden met minder bescherming dan gewoonlijk gelezen: dit systeem geeft het hulpproces voor foto’s %1, maar niet Landlock en een seccomp-filter samen</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>Bij %1 van %n foto heeft het veld %2 een eigen waarde.</numerusform>
            <numerusform>Bij %1 van %n foto’s heeft het veld %2 een eigen waarde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Proefrun, %n foto. Zou in de foto zelf worden geschreven: %1. Zou een sidecarbestand krijgen: %2. Zou ongewijzigd blijven: %3.</numerusform>
            <numerusform>Proefrun, %n foto’s. Zouden in de foto zelf worden geschreven: %1. Zouden sidecarbestanden krijgen: %2. Zouden ongewijzigd blijven: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n foto. In de foto zelf geschreven: %1. Sidecarbestand geschreven: %2. Ongewijzigd gebleven: %3.</numerusform>
            <numerusform>%n foto’s. In de foto zelf geschreven: %1. Sidecarbestanden geschreven: %2. Ongewijzigd gebleven: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>‘%1’: door de schrijfbewerking aangemaakt; zou worden verwijderd</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>‘%1’: zou de oude bytes terugkrijgen</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n foto zou weer zijn zoals vóór die schrijfbewerking</numerusform>
            <numerusform>%n foto’s zouden weer zijn zoals vóór die schrijfbewerking</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n foto is weer zoals vóór die schrijfbewerking</numerusform>
            <numerusform>%n foto’s zijn weer zoals vóór die schrijfbewerking</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n foto is gebleven zoals hij is, hierboven genoemd</numerusform>
            <numerusform>%n foto’s zijn gebleven zoals ze zijn, elk hierboven genoemd</numerusform>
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
            <numerusform>%1 (hoogstens %n byte)</numerusform>
            <numerusform>%1 (hoogstens %n bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: het veld %2 is langer dan IIM toestaat; ingekort in IIM, volledig bewaard in XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>‘%1’ is hetzelfde bestand als het eerder opgegeven ‘%2’; het wordt maar één keer verwerkt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>‘%1’ heeft twee sidecarbestanden, ‘%2’ en ‘%3’; beide zijn bijgewerkt</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>het veld %1 bevatte regeleinden of stuurtekens; elk ervan is vervangen door een spatie</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Bezig met stoppen. De foto’s die nog niet zijn geschreven, blijven zoals ze waren.</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>De voorinstelling wordt in %n foto geschreven.</numerusform>
            <numerusform>De voorinstelling wordt in %n foto’s geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Het schrijven is geannuleerd. De voorinstelling is in %1 van %n foto geschreven; de andere zijn zoals ze waren.</numerusform>
            <numerusform>Het schrijven is geannuleerd. De voorinstelling is in %1 van %n foto’s geschreven; de andere zijn zoals ze waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>De voorinstelling is in ‘%1’ geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>De voorinstelling is in %n foto geschreven.</numerusform>
            <numerusform>De voorinstelling is in %n foto’s geschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>De voorinstelling is in %1 van %n foto geschreven.</numerusform>
            <numerusform>De voorinstelling is in %1 van %n foto’s geschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>‘%1’ is niet geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>en nog %n foto, vermeld in de details</numerusform>
            <numerusform>en nog %n foto’s, vermeld in de details</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Niet geschreven:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Geschreven, met een waarschuwing:</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>Het schrijven is met een fout geëindigd: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>De voorinstelling wordt weer uit %n foto verwijderd.</numerusform>
            <numerusform>De voorinstelling wordt weer uit %n foto’s verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>Het ongedaan maken is geannuleerd; de foto’s die nog niet aan de beurt waren, houden de voorinstelling, en quorvane-cli undo zet ze terug.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Ongedaan maken</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Nikon-IPTC-voorinstellingsbestand (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Bestand opslaan als</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Bestaand bestand openen</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Geheugenkaart kiezen</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Foto’s en XMP-sidecarbestanden</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Voorinstellingen uit andere programma’s</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaat al.
Wilt u het vervangen?</translation>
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
        <translation>Nieuw bestand (alles wissen)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Bestand opslaan als…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Snel opslaan op de geheugenkaart (map NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Tekens verwijderen die de camera niet kan bewerken</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Over Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nieuw bestand</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Weet u zeker dat u alle velden wilt wissen en een nieuw bestand wilt maken?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Tekens verwijderen</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Klik op OK om alle tekens te verwijderen die in de camera niet kunnen worden bewerkt. (Zie readme.txt voor details)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Voer een naam voor de voorinstelling in.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Kan de map niet maken: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Bestand opgeslagen als </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane versie 1.0 voor Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Een vrij, draagbaar Mac-programma voor het bewerken van Nikon-IPTC-voorinstellingsbestanden (.NMS).

Versie 1.0

Copyright © 2026 De ontwikkelaars van Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Eerst letters die de camera niet aankan vervangen door gewone letters (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>‘%1’ is een bestand, dus daar kan geen map worden gemaakt. Geef het een andere naam of verplaats het om op deze kaart op te slaan.</translation>
    </message>
</context>
</TS>
