<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>la ligne %1 de la légende est vide, la légende entière serait donc vide à la réouverture</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>la ligne %1 de la légende se termine par un guillemet, qui serait perdu à la lecture</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>la ligne %1 de la légende commence par une clé, elle serait donc aussi lue comme la ligne de cette clé</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n caractère&#x202f;; l’appareil en garde %1.</numerusform>
            <numerusform>%n caractères&#x202f;; l’appareil en garde %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n caractère que l’appareil ne peut pas modifier&#xa0;: %1</numerusform>
            <numerusform>%n caractères que l’appareil ne peut pas modifier&#xa0;: %1</numerusform>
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
        <translation>La légende ne se rouvrira pas telle quelle</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>À la réouverture du fichier, la légende ne sera plus telle qu’elle est maintenant&#xa0;:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>La ligne 1 est vide&#x202f;; à la prochaine ouverture, la légende serait vide.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>%n autre endroit de la légende ne se rouvrirait pas non plus tel quel.</numerusform>
            <numerusform>%n autres endroits de la légende ne se rouvriraient pas non plus tels quels.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») commence par la clé du champ «&#xa0;Nom de l’objet&#xa0;»&#x202f;; à la prochaine ouverture, la légende s’arrêterait avant cette ligne.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») commence par la clé du champ «&#xa0;Légende&#xa0;»&#x202f;; à la prochaine ouverture, la légende recommencerait à cette ligne.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») commence par «&#xa0;#&#xa0;»&#x202f;; à la prochaine ouverture, cette ligne serait aussi lue comme le champ «&#xa0;Commentaire&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») commence par la clé du champ «&#xa0;%3&#xa0;»&#x202f;; à la prochaine ouverture, cette ligne serait aussi lue comme le champ «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») se termine par un guillemet&#x202f;; à la prochaine ouverture, seule cette ligne serait affichée, sans le guillemet.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La ligne %1 («&#xa0;%2&#xa0;») se termine par un guillemet&#x202f;; à la prochaine ouverture, cette ligne serait affichée sans lui.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Arts, culture et divertissement</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Criminalité, droit et justice</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Catastrophes et accidents</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Économie, affaires et finances</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Gens et insolite</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Mode de vie et loisirs</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Politique</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religion et croyances</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Sciences et technologies</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Questions sociales</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Troubles, conflits et guerres</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>La légende n’a pas de ligne de fin&#x202f;; les champs montrent ce qui a été lu avant.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Vos champs sont restés tels quels.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>« %1 » ne contient aucun préréglage intitulé « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>« %1 » ne peut pas être lu comme un préréglage %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>ces valeurs n’ont pas de champ dans un préréglage et ont été ignorées : %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>ce n’est pas un préréglage Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>ses paramètres ne peuvent pas être décodés</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>c’est un préréglage du module %1 de darktable, pas de son éditeur de métadonnées</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>ce n’est pas un préréglage darktable</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>ce n’est pas une liste de modèles digiKam</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>il n’a pas de type, ce n’est donc pas un préréglage de métadonnées</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>c’est un préréglage de type %1, pas un préréglage de métadonnées</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>il contient du code, et non des données, à la ligne %1</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>une chaîne ou un commentaire est tronqué à la ligne %1</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>il se termine avant la fermeture de sa table</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>ses tables sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>il déclare des entités XML</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>Nom du préréglage&#xa0;:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Commentaire&#xa0;:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Légende&#xa0;:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>Identifiant de l’événement&#xa0;:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Titre&#xa0;:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Nom de l’objet&#xa0;:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Ville&#xa0;:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>État/Province&#xa0;:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>Pays&#xa0;:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Catégories supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Fonction de l’auteur&#xa0;:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Rédacteur de la légende&#xa0;:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Crédit&#xa0;:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Source&#xa0;:</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error followed by its reason, as one line.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Impossible d’ouvrir le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Impossible d’écrire le fichier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>«&#xa0;%1&#xa0;» a été modifié par un autre programme pendant l’écriture&#x202f;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>«&#xa0;%1&#xa0;» a été écrit, mais son dossier n’a pas pu être enregistré définitivement sur le support</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Indice de liste (%1) hors limites</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>Son dossier «&#xa0;%1&#xa0;» est en lecture seule</translation>
    </message>
    <message>
        <source>Another program is using this file.</source>
        <translation>Un autre programme utilise ce fichier.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Un autre élément nommé «&#xa0;%1&#xa0;» occupe la place</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>C’est un lien vers « %1 », qui n’existe pas</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>Le fichier se termine avant que son contenu soit complet</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>Ce n’est pas un journal d’annulation</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Le fichier a été écrit au format %1, que cette version ne sait pas lire</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>Sa somme de contrôle ne correspond pas : il a été modifié ou tronqué</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>Le contenu remplacé n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>Ni XDG_STATE_HOME ni HOME ne sont définis</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>Est un lien symbolique</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>Le journal d’annulation ne restitue pas ses anciens octets</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu garder son propriétaire ou son groupe&#x202f;; le nouveau fichier appartient à l’utilisateur qui l’a écrit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas pu garder sa liste de contrôle d’accès ou son étiquette de sécurité</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>«&#xa0;%1&#xa0;» a été remplacé par un nouveau fichier&#x202f;; ses autres noms (liens physiques) gardent l’ancien contenu</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>« %1 » contient plusieurs préréglages. Lequel choisir ?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Conserver la date de modification de chaque photo</translation>
    </message>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Vous ne pouvez déposer ici qu’un seul fichier de préréglage (.NMS), ou des photos et des fichiers annexes XMP. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>Que faire de la photo «&#xa0;%1&#xa0;»&#x202f;?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Ses valeurs peuvent remplir les champs, ou le préréglage des champs peut y être écrit.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Reprendre ses valeurs</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Y écrire le préréglage</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Écrire</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>Écrire le préréglage dans %n photo&#x202f;?</numerusform>
            <numerusform>Écrire le préréglage dans %n photos&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni un fichier de préréglage (.NMS), ni une photo, ni un fichier annexe XMP&#x202f;; il n’a donc pas été ouvert. Vos champs sont restés tels quels.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Plusieurs fichiers ne peuvent être ouverts ensemble que s’il s’agit de photos ou de fichiers annexes XMP. Vos champs sont restés tels quels.</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Conserver les valeurs que chaque photo contient déjà ; ne remplir que ses champs vides</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>Aucune photo n’a été trouvée parmi les éléments déposés. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>«&#xa0;%1&#xa0;» est une vidéo, pas une photo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une photo</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>Impossible de démarrer le processus auxiliaire des photos</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: mémoire insuffisante&#x202f;; la photo est laissée telle quelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2&#x202f;; la photo est laissée telle quelle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucune des valeurs d’un préréglage</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>Translittération impossible</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Erreur inconnue dans la bibliothèque logicielle des photos</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>Le journal d’annulation « %1 » est endommagé ; rien n’a été annulé</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>Impossible d’écrire le journal d’annulation « %1 » ; les photos qu’il devait enregistrer sont restées telles quelles</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>Aucune écriture « %1 » à annuler ; quorvane-cli undo --list les énumère</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>« %1 » ne correspond plus à ce que cette écriture y avait mis (modifié depuis, ou par une écriture ultérieure) ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>Aucune écriture à annuler</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Impossible de charger la bibliothèque logicielle des photos</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>Introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PhotoReason</name>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>Les photos de ce type ne sont lues que dans leurs fichiers annexes XMP</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>Ses données XMP dépassent %1 Mio</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>Ses données IIM dépassent %1 Mio</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>la bibliothèque logicielle des photos demandait plus de mémoire que permis pour une photo</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la bibliothèque logicielle des photos y a passé plus de %1 secondes</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la bibliothèque logicielle des photos a échoué sur ce fichier (code de sortie %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la bibliothèque logicielle des photos a échoué sur ce fichier (signal %1)</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (la bibliothèque logicielle des photos a signalé&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>La réécrire ferait perdre son index multi-image</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>La réécrire modifierait ses données d’image ou son index multi-image</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>Son index multi-image est illisible, ses aperçus seraient donc introuvables après la réécriture</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>Son index multi-image pointe là où aucune image ne commence</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Les photos de ce type ne sont pas réécrites&#x202f;; utilisez --sidecar</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>son XMP est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>ses nouveaux octets ont échoué à la vérification avant l’écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>ses ressources d’image Photoshop ou son IIM sont illisibles</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>ses segments JPEG ne mènent pas jusqu’à ses données d’image</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>son nouveau XMP ou EXIF ne tiendrait pas dans un segment JPEG&#x202f;; utilisez --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>son premier répertoire TIFF est illisible&#x202f;; utilisez --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>Pas un fichier annexe XMP</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formé</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (ligne %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>il déclare des entités XML</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>il n’a pas d’élément rdf:RDF</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>il n’est pas en UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>elle ne se relirait pas avec %1</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>son nouveau XMP est illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>ses autres segments ou ses données d’image changeraient</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>ses segments ne se reliraient pas</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>des entrées EXIF autres que sa description et son auteur changeraient</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>des propriétés XMP autres que celles du préréglage changeraient</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>des ressources d’image Photoshop autres que l’IIM changeraient</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>des jeux de données IIM autres que ceux du préréglage changeraient</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>elle perdrait des octets</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>ses autres entrées ou ses données d’image changeraient</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Elle a plus de %1 segments JPEG</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>le résultat du processus auxiliaire des photos modifie les données d’image</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>la réponse du processus auxiliaire des photos est illisible</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>le résultat du processus auxiliaire des photos dépasse la taille permise pour la photo</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>le résultat du processus auxiliaire des photos n’est pas un paquet XMP</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>le processus auxiliaire des photos a répondu hors de son tour</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>la réponse du processus auxiliaire des photos dépasse la taille permise</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>la réponse du processus auxiliaire des photos contient plus de texte que permis</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>La réécrire endommagerait son bloc AFCP de fin de fichier</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>son XMP est encodé en UTF-16 ou UTF-32 et n’est donc jamais réécrit ; utilisez --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>bac à sable du processus auxiliaire des photos&#xa0;: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Les photos sont lues avec moins de protection que d’habitude&#xa0;: ce système donne au processus auxiliaire des photos %1, mais pas à la fois Landlock et un filtre seccomp</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>Le champ %2 a sa propre valeur dans %1 photo sur %n.</numerusform>
            <numerusform>Le champ %2 a sa propre valeur dans %1 des %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Simulation, %n photo. Serait écrite dans la photo même : %1. Recevrait un fichier annexe : %2. Resterait telle quelle : %3.</numerusform>
            <numerusform>Simulation, %n photos. Seraient écrites dans la photo même : %1. Recevraient des fichiers annexes : %2. Resteraient telles quelles : %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n photo. Écrite dans la photo même : %1. Fichier annexe écrit : %2. Restée telle quelle : %3.</numerusform>
            <numerusform>%n photos. Écrites dans la photo même : %1. Fichiers annexes écrits : %2. Restées telles quelles : %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>« %1 » : créé par l’écriture ; serait supprimé</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>« %1 » : retrouverait ses anciens octets</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n photo retrouverait son état d’avant cette écriture</numerusform>
            <numerusform>%n photos retrouveraient leur état d’avant cette écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n photo a retrouvé son état d’avant cette écriture</numerusform>
            <numerusform>%n photos ont retrouvé leur état d’avant cette écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n photo a été laissée telle quelle, indiquée ci-dessus</numerusform>
            <numerusform>%n photos ont été laissées telles quelles, chacune indiquée ci-dessus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoWarning</name>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1&#xa0;: le champ %2 dépasse ce que permet l’IIM&#x202f;; raccourci dans l’IIM, conservé entier dans le XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>«&#xa0;%1&#xa0;» est le même fichier que «&#xa0;%2&#xa0;», donné avant lui&#x202f;; il n’est pris qu’une fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>«&#xa0;%1&#xa0;» a deux fichiers annexes, «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;»&#x202f;; les deux ont été mis à jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n bytes at most)</source>
        <comment>%1 (%n byte at most)</comment>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%n octet au plus)</numerusform>
            <numerusform>%1 (%n octets au plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>le champ %1 contenait des sauts de ligne ou des caractères de contrôle ; chacun a été remplacé par un espace</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Arrêt en cours. Les photos qui n’ont pas encore été écrites restent telles quelles.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>Le préréglage a été écrit dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été écrit.</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non écrites&#xa0;:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Écrites, avec un avertissement&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Écriture du préréglage dans %n photo.</numerusform>
            <numerusform>Écriture du préréglage dans %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>L’écriture a été annulée. Le préréglage a été écrit dans %1 photo sur %n&#x202f;; les autres sont restées telles quelles.</numerusform>
            <numerusform>L’écriture a été annulée. Le préréglage a été écrit dans %1 des %n photos&#x202f;; les autres sont restées telles quelles.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>Le préréglage a été écrit dans %n photo.</numerusform>
            <numerusform>Le préréglage a été écrit dans %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Le préréglage a été écrit dans %1 photo sur %n.</numerusform>
            <numerusform>Le préréglage a été écrit dans %1 des %n photos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>et %n autre photo, listée dans les détails</numerusform>
            <numerusform>et %n autres photos, listées dans les détails</numerusform>
        </translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>L’écriture s’est terminée par une erreur&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Retrait du préréglage de %n photo.</numerusform>
            <numerusform>Retrait du préréglage de %n photos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>L’annulation a été interrompue ; les photos qui n’ont pas encore été traitées gardent le préréglage, et quorvane-cli undo les rétablit.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Annuler l’écriture</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Fichier de préréglage IPTC Nikon (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Ouvrir un fichier existant</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Choisir la carte mémoire</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Photos et fichiers annexes XMP</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Préréglages d’autres programmes</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer&#x202f;?</translation>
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
        <translation>Nouveau fichier (tout effacer)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Enregistrer le fichier sous…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Enregistrement rapide sur la carte mémoire (dossier NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Supprimer les caractères que l’appareil ne peut pas modifier</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>À propos de Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>Voulez-vous vraiment effacer tous les champs et créer un nouveau fichier&#x202f;?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Supprimer les caractères que l’appareil ne peut pas modifier</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Cliquez sur OK pour supprimer tous les caractères qui ne peuvent pas être modifiés dans l’appareil photo. (Voir readme.txt pour plus de détails)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Vous devez saisir un nom de préréglage.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>Impossible de créer le dossier&#xa0;: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Fichier enregistré sous </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane version 1.0 pour Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Un programme Mac libre et portable pour modifier les fichiers de préréglage IPTC Nikon (.NMS).

Version 1.0

Copyright © 2026 Les développeurs de Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Remplacer d’abord les lettres que l’appareil ne prend pas en charge par des lettres simples (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, aucun dossier ne peut donc y être créé. Renommez-le ou déplacez-le pour enregistrer sur cette carte.</translation>
    </message>
</context>
</TS>
