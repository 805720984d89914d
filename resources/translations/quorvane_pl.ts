<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>wiersz %1 podpisu jest pusty, więc po ponownym otwarciu cały podpis byłby pusty</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>wiersz %1 podpisu kończy się cudzysłowem, który zostałby utracony przy odczycie</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>wiersz %1 podpisu zaczyna się od klucza, więc zostałby odczytany także jako wiersz tego klucza</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n znak; aparat zachowa %1.</numerusform>
            <numerusform>%n znaki; aparat zachowa %1.</numerusform>
            <numerusform>%n znaków; aparat zachowa %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n znak, którego aparat nie może edytować: %1</numerusform>
            <numerusform>%n znaki, których aparat nie może edytować: %1</numerusform>
            <numerusform>%n znaków, których aparat nie może edytować: %1</numerusform>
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
        <translation>Podpis nie zostanie odczytany bez zmian</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Po ponownym otwarciu pliku podpis nie będzie taki jak teraz:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>Wiersz 1 jest pusty, więc przy następnym otwarciu podpis byłby pusty.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>Jeszcze %n miejsce w podpisie też nie zostałoby odczytane bez zmian.</numerusform>
            <numerusform>Jeszcze %n miejsca w podpisie też nie zostałyby odczytane bez zmian.</numerusform>
            <numerusform>Jeszcze %n miejsc w podpisie też nie zostałoby odczytanych bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>Wiersz %1 („%2”) zaczyna się od klucza pola „Nazwa obiektu”, więc przy następnym otwarciu podpis skończyłby się przed tym wierszem.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>Wiersz %1 („%2”) zaczyna się od klucza pola „Podpis”, więc przy następnym otwarciu podpis zacząłby się od nowa od tego wiersza.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>Wiersz %1 („%2”) zaczyna się od „#”, więc przy następnym otwarciu ten wiersz zostałby odczytany także jako Komentarz.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>Wiersz %1 („%2”) zaczyna się od klucza pola „%3”, więc przy następnym otwarciu ten wiersz zostałby odczytany także jako pole „%3”.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Wiersz %1 („%2”) kończy się cudzysłowem, więc przy następnym otwarciu widoczny byłby tylko ten wiersz, bez cudzysłowu.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>Wiersz %1 („%2”) kończy się cudzysłowem, więc przy następnym otwarciu ten wiersz byłby widoczny bez niego.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Sztuka, kultura i rozrywka</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Przestępczość, prawo i sprawiedliwość</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Katastrofy i wypadki</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Gospodarka, biznes i finanse</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Środowisko</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Z życia wzięte</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Styl życia i czas wolny</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Polityka</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religia i wiara</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Nauka i technika</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Sprawy społeczne</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Niepokoje, konflikty i wojny</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>Podpis nie ma wiersza zamykającego; pola pokazują to, co odczytano przed nim.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Pola pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>Plik „%1” nie zawiera ustawienia wstępnego o nazwie „%2”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>Pliku „%1” nie można odczytać jako ustawienia wstępnego programu %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>te wartości nie mają odpowiednika wśród pól ustawienia wstępnego i zostały pominięte: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>to nie jest ustawienie wstępne programu Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>jego parametrów nie da się zdekodować</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>to ustawienie wstępne modułu %1 programu darktable, a nie jego edytora metadanych</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>to nie jest ustawienie wstępne programu darktable</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>to nie jest lista szablonów programu digiKam</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>nie ma określonego typu, więc nie jest ustawieniem wstępnym metadanych</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>to ustawienie wstępne typu %1, a nie ustawienie wstępne metadanych</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>w wierszu %1 zawiera kod, a nie dane</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>ciąg znaków lub komentarz urywa się w wierszu %1</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>kończy się przed zamknięciem tabeli</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>głębokość zagnieżdżenia tabel przekracza %1</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>deklaruje encje XML</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Nazwa ustawienia wstępnego:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Komentarz:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Podpis:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>Identyfikator wydarzenia:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Nagłówek:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Nazwa obiektu:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Miasto:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Województwo/stan:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>Kraj:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Kategorie dodatkowe:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Stanowisko autora:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Autor podpisu:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Przypisanie autorstwa:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Źródło:</translation>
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
        <translation>Nie można otworzyć pliku „%1”</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Nie można zapisać pliku „%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>Plik „%1” został zmieniony przez inny program podczas zapisu; pozostawiono go bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>Plik „%1” został zapisany, ale jego folderu nie udało się trwale zapisać na nośniku</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Indeks listy (%1) poza zakresem</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>Inny program używa tego pliku.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>W tym miejscu jest już inny element o nazwie „%1”</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>To potok nazwany (FIFO), a nie zwykły plik</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>To urządzenie, a nie zwykły plik</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>To gniazdo, a nie zwykły plik</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>Folder „%1” jest tylko do odczytu</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>To dowiązanie do nieistniejącego elementu „%1”</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Urywa się przed końcem swojej zawartości</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>To nie jest dziennik cofania</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Zapisano go w formacie %1, którego ta wersja nie potrafi odczytać</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>Suma kontrolna się nie zgadza: plik został zmieniony lub ucięty</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>Nie udało się zarejestrować tego, co zostałoby zastąpione</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Nie ustawiono ani XDG_STATE_HOME, ani HOME</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>To dowiązanie symboliczne</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>Z dziennika cofania nie da się odtworzyć jego dawnych bajtów</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>Plik „%1” zastąpiono nowym plikiem; jego inne nazwy (twarde dowiązania) zachowują starą zawartość</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>Plik „%1” nie zachował właściciela ani grupy; nowy plik należy do użytkownika, który go zapisał</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>Plik „%1” nie zachował listy kontroli dostępu ani etykiety bezpieczeństwa</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>Plik „%1” zawiera kilka ustawień wstępnych. Które wybrać?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Tutaj można upuścić tylko jeden plik ustawienia wstępnego (.NMS) albo zdjęcia i pliki sidecar XMP. Nic nie zostało zmienione.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>Co zrobić ze zdjęciem „%1”?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Jego wartości mogą wypełnić pola albo ustawienie wstępne z pól może zostać w nim zapisane.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Pobierz jego wartości</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Zapisz w nim ustawienie wstępne</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>Zapisać ustawienie wstępne w %n zdjęciu?</numerusform>
            <numerusform>Zapisać ustawienie wstępne w %n zdjęciach?</numerusform>
            <numerusform>Zapisać ustawienie wstępne w %n zdjęciach?</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>„%1” nie jest plikiem ustawienia wstępnego (.NMS) ani zdjęciem, ani plikiem sidecar XMP, więc nie został otwarty. Pola pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Kilka plików naraz można otworzyć tylko wtedy, gdy są to zdjęcia lub pliki sidecar XMP. Pola pozostały bez zmian.</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Zachowaj czas modyfikacji każdego zdjęcia</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Zachowaj wartości, które każde zdjęcie już zawiera; wypełniaj tylko jego puste pola</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Wśród upuszczonych elementów nie znaleziono zdjęć. Nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>„%1”: za mało pamięci; zdjęcie pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>„%1”: %2; zdjęcie pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>Plik „%1” nie zawiera żadnej z wartości ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Nie można przeprowadzić transliteracji</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Nieznany błąd w bibliotece programowej do obsługi zdjęć</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>„%1” to film, a nie zdjęcie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>„%1” nie jest zdjęciem</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Nie można uruchomić procesu pomocniczego do obsługi zdjęć</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>Dziennik cofania „%1” jest uszkodzony; niczego nie cofnięto</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Nie można zapisać dziennika cofania „%1”; zdjęcia, które miał zarejestrować, pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Nie ma operacji apply „%1” do cofnięcia; listę pokazuje quorvane-cli undo --list</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>„%1” nie jest już tym, co zapisała ta operacja apply (zmieniono go później lub nadpisała go późniejsza operacja apply); pozostawiono bez zmian</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Nie ma operacji apply do cofnięcia</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Nie można wczytać biblioteki programowej do obsługi zdjęć</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Nie znaleziono: %1</translation>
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
        <translation>Ponowny zapis usunąłby jego indeks wielu obrazów</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Ponowny zapis zmieniłby jego dane obrazu lub indeks wielu obrazów</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>Jego indeksu wielu obrazów nie da się odczytać, więc po ponownym zapisie nie dałoby się znaleźć podglądów</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>Jego indeks wielu obrazów wskazuje miejsce, w którym nie zaczyna się żaden obraz</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Zdjęcia tego rodzaju nie są przepisywane; użyj --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>To nie jest plik sidecar XMP</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>Jego XMP przekracza %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>Jego dane IIM przekraczają %1 MiB</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Zdjęcia tego rodzaju są odczytywane tylko z ich plików sidecar XMP</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>jego XMP nie da się odczytać: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>jego nowe bajty nie przeszły kontroli przed zapisem: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>jego zasobów obrazu Photoshop ani IIM nie da się odczytać</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>jego segmentów JPEG nie da się prześledzić do danych obrazu</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>jego nowe XMP lub EXIF nie zmieściłyby się w jednym segmencie JPEG; użyj --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>jego pierwszego katalogu TIFF nie da się odczytać; użyj --sidecar</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>biblioteka programowa do obsługi zdjęć potrzebowała więcej pamięci, niż może mieć na jedno zdjęcie</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (biblioteka programowa do obsługi zdjęć zgłosiła: %2)</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>biblioteka programowa do obsługi zdjęć przetwarzała go dłużej niż %1 s</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>biblioteka programowa do obsługi zdjęć nie zdołała przetworzyć tego pliku (sygnał %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>biblioteka programowa do obsługi zdjęć nie zdołała przetworzyć tego pliku (kod wyjścia %1)</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>niepoprawnie sformułowany XML</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (wiersz %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>deklaruje encje XML</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>nie ma elementu rdf:RDF</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>nie jest w UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>po odczycie brakowałoby w nim %1</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>jego nowego XMP nie da się odczytać: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>zmieniłyby się jego inne segmenty lub dane obrazu</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>jego segmentów nie dałoby się ponownie odczytać</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>zmieniłyby się wpisy EXIF inne niż opis i autor</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>zmieniłyby się właściwości XMP inne niż właściwości ustawienia wstępnego</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>zmieniłyby się zasoby obrazu Photoshop inne niż IIM</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>zmieniłyby się zbiory danych IIM inne niż zbiory ustawienia wstępnego</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>straciłoby część bajtów</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>zmieniłyby się jego inne wpisy lub dane obrazu</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Ma więcej niż %1 segmentów JPEG</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>wynik procesu pomocniczego do obsługi zdjęć zmienia dane obrazu</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>odpowiedzi procesu pomocniczego do obsługi zdjęć nie da się odczytać</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>wynik procesu pomocniczego do obsługi zdjęć jest większy, niż może stać się zdjęcie</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>wynik procesu pomocniczego do obsługi zdjęć nie jest pakietem XMP</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>proces pomocniczy do obsługi zdjęć odpowiedział poza kolejnością</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>odpowiedź procesu pomocniczego do obsługi zdjęć jest większa, niż może być</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>odpowiedź procesu pomocniczego do obsługi zdjęć zawiera więcej tekstu, niż może</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Ponowny zapis uszkodziłby jego blok końcowy AFCP</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>jego XMP jest w UTF-16 lub UTF-32, a takie XMP nigdy nie jest przepisywane; użyj --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>piaskownica procesu pomocniczego do obsługi zdjęć: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Zdjęcia są odczytywane z mniejszą ochroną niż zwykle: ten system daje procesowi pomocniczemu do obsługi zdjęć %1, ale nie jednocześnie Landlock i filtr seccomp</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>Z własną wartością pola %2: %1 z %n zdjęcia.</numerusform>
            <numerusform>Z własną wartością pola %2: %1 z %n zdjęć.</numerusform>
            <numerusform>Z własną wartością pola %2: %1 z %n zdjęć.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Symulacja, %n zdjęcie. Do zapisu w samym pliku: %1. Do zapisu w pliku sidecar: %2. Do pozostawienia bez zmian: %3.</numerusform>
            <numerusform>Symulacja, %n zdjęcia. Do zapisu w samym pliku: %1. Do zapisu w plikach sidecar: %2. Do pozostawienia bez zmian: %3.</numerusform>
            <numerusform>Symulacja, %n zdjęć. Do zapisu w samym pliku: %1. Do zapisu w plikach sidecar: %2. Do pozostawienia bez zmian: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n zdjęcie. Zapisane w samym pliku: %1. Zapisane w plikach sidecar: %2. Pozostawione bez zmian: %3.</numerusform>
            <numerusform>%n zdjęcia. Zapisane w samym pliku: %1. Zapisane w plikach sidecar: %2. Pozostawione bez zmian: %3.</numerusform>
            <numerusform>%n zdjęć. Zapisane w samym pliku: %1. Zapisane w plikach sidecar: %2. Pozostawione bez zmian: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>„%1”: utworzony przez operację apply; zostałby usunięty</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>„%1”: odzyskałby dawne bajty</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n zdjęcie wróciłoby do stanu sprzed tej operacji apply</numerusform>
            <numerusform>%n zdjęcia wróciłyby do stanu sprzed tej operacji apply</numerusform>
            <numerusform>%n zdjęć wróciłoby do stanu sprzed tej operacji apply</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n zdjęcie wróciło do stanu sprzed tej operacji apply</numerusform>
            <numerusform>%n zdjęcia wróciły do stanu sprzed tej operacji apply</numerusform>
            <numerusform>%n zdjęć wróciło do stanu sprzed tej operacji apply</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n zdjęcie pozostawiono bez zmian, wymienione wyżej</numerusform>
            <numerusform>%n zdjęcia pozostawiono bez zmian, każde wymienione wyżej</numerusform>
            <numerusform>%n zdjęć pozostawiono bez zmian, każde wymienione wyżej</numerusform>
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
            <numerusform>%1 (najwyżej %n bajt)</numerusform>
            <numerusform>%1 (najwyżej %n bajty)</numerusform>
            <numerusform>%1 (najwyżej %n bajtów)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: pole %2 jest dłuższe, niż pozwala IIM; skrócone w IIM, zachowane w całości w XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>„%1” to ten sam plik co podany wcześniej „%2”; użyto go raz</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>„%1” ma dwa pliki sidecar, „%2” i „%3”; zaktualizowano oba</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>Pole %1 zawierało podziały wiersza lub znaki sterujące; każdy z nich zastąpiono spacją</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Zatrzymywanie. Zdjęcia jeszcze niezapisane pozostają bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Zapisywanie ustawienia wstępnego w %n zdjęciu.</numerusform>
            <numerusform>Zapisywanie ustawienia wstępnego w %n zdjęciach.</numerusform>
            <numerusform>Zapisywanie ustawienia wstępnego w %n zdjęciach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Zapis anulowano. Ustawienie wstępne zapisano w %1 z %n zdjęcia; pozostałe są bez zmian.</numerusform>
            <numerusform>Zapis anulowano. Ustawienie wstępne zapisano w %1 z %n zdjęć; pozostałe są bez zmian.</numerusform>
            <numerusform>Zapis anulowano. Ustawienie wstępne zapisano w %1 z %n zdjęć; pozostałe są bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>Ustawienie wstępne zapisano w „%1”.</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>Ustawienie wstępne zapisano w %n zdjęciu.</numerusform>
            <numerusform>Ustawienie wstępne zapisano w %n zdjęciach.</numerusform>
            <numerusform>Ustawienie wstępne zapisano w %n zdjęciach.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Ustawienie wstępne zapisano w %1 z %n zdjęcia.</numerusform>
            <numerusform>Ustawienie wstępne zapisano w %1 z %n zdjęć.</numerusform>
            <numerusform>Ustawienie wstępne zapisano w %1 z %n zdjęć.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>„%1” nie zostało zapisane.</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>i jeszcze %n zdjęcie, wymienione w szczegółach</numerusform>
            <numerusform>i jeszcze %n zdjęcia, wymienione w szczegółach</numerusform>
            <numerusform>i jeszcze %n zdjęć, wymienionych w szczegółach</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Niezapisane:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Zapisane z ostrzeżeniem:</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>Zapis zakończył się błędem: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Cofanie zapisu ustawienia wstępnego w %n zdjęciu.</numerusform>
            <numerusform>Cofanie zapisu ustawienia wstępnego w %n zdjęciach.</numerusform>
            <numerusform>Cofanie zapisu ustawienia wstępnego w %n zdjęciach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>Cofanie anulowano; zdjęcia, których jeszcze nie przetworzono, zachowują ustawienie wstępne, a quorvane-cli undo cofnie w nich zapis.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Plik ustawienia wstępnego IPTC Nikon (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Zapisz plik jako</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Otwórz istniejący plik</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Wybierz kartę pamięci</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Zdjęcia i pliki sidecar XMP</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Ustawienia wstępne z innych programów</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.
Czy chcesz go zastąpić?</translation>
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
        <translation>Nowy plik (wyczyść wszystko)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Zapisz plik jako…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Szybki zapis na karcie pamięci (folder NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Usuń znaki, których aparat nie może edytować</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>O programie Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Czy na pewno wyczyścić wszystkie pola i utworzyć nowy plik?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Usuwanie znaków</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Kliknij OK, aby usunąć wszystkie znaki, których nie można edytować w aparacie. (Szczegóły w readme.txt)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Podaj nazwę ustawienia wstępnego.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Nie udało się utworzyć folderu: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Plik zapisano jako </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane wersja 1.0 dla komputerów Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Wolny, przenośny program dla komputerów Mac do edycji plików ustawień wstępnych IPTC Nikon (.NMS).

Wersja 1.0

Copyright © 2026 Twórcy Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Najpierw zastąp litery, których aparat nie przyjmuje, zwykłymi literami (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>„%1” jest plikiem, więc nie można tam utworzyć folderu. Zmień jego nazwę lub przenieś go, aby zapisać na tej karcie.</translation>
    </message>
</context>
</TS>
