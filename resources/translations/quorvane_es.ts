<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>la línea %1 del pie de foto está vacía, así que al volver a abrir todo el pie de foto estaría vacío</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>la línea %1 del pie de foto termina con comillas, que se perderían al leerla</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>la línea %1 del pie de foto empieza con una clave, así que también se leería como la línea de esa clave</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n carácter; la cámara conserva %1.</numerusform>
            <numerusform>%n caracteres; la cámara conserva %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>%n carácter que la cámara no puede editar: %1</numerusform>
            <numerusform>%n caracteres que la cámara no puede editar: %1</numerusform>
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
        <translation>El pie de foto no se abrirá igual</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>Al volver a abrir el archivo, el pie de foto no será como es ahora:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>La línea 1 está vacía, así que, al volver a abrir el archivo, el pie de foto aparecería vacío.</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Guardar de todos modos</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>%n lugar más del pie de foto tampoco se abriría igual.</numerusform>
            <numerusform>%n lugares más del pie de foto tampoco se abrirían igual.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>La línea %1 («%2») empieza con la clave del campo «Nombre del objeto», así que, al volver a abrir el archivo, el pie de foto terminaría antes de esa línea.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>La línea %1 («%2») empieza con la clave del campo «Pie de foto», así que, al volver a abrir el archivo, el pie de foto empezaría de nuevo en esa línea.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>La línea %1 («%2») empieza con «#», así que, al volver a abrir el archivo, esa línea se leería también como Comentario.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>La línea %1 («%2») empieza con la clave del campo «%3», así que, al volver a abrir el archivo, esa línea se leería también como «%3».</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La línea %1 («%2») termina con comillas, así que, al volver a abrir el archivo, solo se mostraría esa línea, sin las comillas.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>La línea %1 («%2») termina con comillas, así que, al volver a abrir el archivo, esa línea se mostraría sin ellas.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>Arte, cultura y espectáculos</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>Delincuencia, derecho y justicia</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>Catástrofes y accidentes</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>Economía, negocios y finanzas</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>Medio ambiente</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>Interés humano</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>Estilo de vida y ocio</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>Política</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>Religión y creencias</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>Ciencia y tecnología</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>Cuestiones sociales</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>Deportes</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>Disturbios, conflictos y guerras</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteorología</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>El pie de foto no tiene línea de cierre; los campos muestran lo que se leyó antes.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>Sus campos están como estaban.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>«%1» no contiene ningún preajuste titulado «%2»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>«%1» no se puede leer como preajuste de %2</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>estos valores no tienen campo en un preajuste y se omitieron: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>no es un preajuste de Capture One</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>sus parámetros no se pueden descodificar</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>es un preajuste del módulo %1 de darktable, no de su editor de metadatos</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>no es un preajuste de darktable</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>no es una lista de plantillas de digiKam</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>no tiene tipo, así que no es un preajuste de metadatos</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>es un preajuste de tipo %1, no un preajuste de metadatos</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>contiene código, no datos, en la línea %1</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>una cadena o un comentario queda cortado en la línea %1</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>termina antes de que se cierre su tabla</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>sus tablas están anidadas en más de %1 niveles</translation>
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
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>Comentario:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>Pie de foto:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>ID de evento:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>Nombre del objeto:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>Provincia/Estado:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>País:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>Categorías suplementarias:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>Cargo del autor:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>Redactor del pie de foto:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>Crédito:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>Fuente:</translation>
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
        <translation>No se puede abrir el archivo «%1»</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>No se puede escribir el archivo «%1»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>«%1» fue modificado por otro programa mientras se escribía; se deja como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>«%1» se escribió, pero su carpeta no se pudo guardar definitivamente en el soporte</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>Índice de lista (%1) fuera de los límites</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>Su carpeta «%1» es de solo lectura</translation>
    </message>
    <message>
        <source>Another program is using this file.</source>
        <translation>Otro programa está usando este archivo.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>Otro elemento llamado «%1» ocupa su lugar</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>Es una tubería con nombre (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>Es un enlace a «%1», que no existe</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>El archivo termina antes de que su contenido esté completo</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>No es un registro para deshacer</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>Se escribió en el formato %1, que esta versión no puede leer</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>Su suma de comprobación no coincide: se modificó o se truncó</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>No se pudo registrar el contenido que reemplaza</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>No están definidos ni XDG_STATE_HOME ni HOME</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>Es un enlace simbólico</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>El registro para deshacer no devuelve sus bytes anteriores</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>«%1» no pudo conservar su propietario o su grupo; el archivo nuevo pertenece al usuario que lo escribió</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>«%1» no pudo conservar su lista de control de acceso o su etiqueta de seguridad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>«%1» se reemplazó por un archivo nuevo; sus otros nombres (enlaces duros) conservan el contenido anterior</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>«%1» contiene varios preajustes. ¿Cuál quiere usar?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>Conservar la fecha de modificación de cada foto</translation>
    </message>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>Aquí solo se puede soltar un archivo de preajuste (.NMS) o fotos y archivos sidecar XMP. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>¿Qué se debe hacer con la foto «%1»?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Sus valores pueden rellenar los campos, o el preajuste de los campos puede escribirse en ella.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>Tomar sus valores</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>Escribir el preajuste en ella</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>Escribir</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>¿Escribir el preajuste en %n foto?</numerusform>
            <numerusform>¿Escribir el preajuste en %n fotos?</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>«%1» no es un archivo de preajuste (.NMS) ni una foto ni un archivo sidecar XMP, así que no se ha abierto. Sus campos están como estaban.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>Solo se pueden abrir varios archivos a la vez si son fotos o archivos sidecar XMP. Sus campos están como estaban.</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>Conservar los valores que ya tiene cada foto; rellenar solo sus campos vacíos</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>No se encontraron fotos en lo que se soltó. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>«%1» es un vídeo, no una foto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>«%1» no es una foto</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>No se puede iniciar el proceso auxiliar de fotos</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>«%1»: memoria insuficiente; la foto se deja como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>«%1»: %2; la foto se deja como está</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>«%1» no contiene ninguno de los valores de un preajuste</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>No se puede transliterar</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>Error desconocido en la biblioteca de software de fotos</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>El registro para deshacer «%1» está dañado; no se ha deshecho nada</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>No se puede escribir el registro para deshacer «%1»; las fotos que iba a registrar quedan como estaban</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>No hay ninguna escritura «%1» que deshacer; quorvane-cli undo --list las enumera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>«%1» ya no es lo que dejó esa escritura (se modificó después, o lo hizo una escritura posterior); se deja como está</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>No hay ninguna escritura que deshacer</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>No se puede cargar la biblioteca de software de fotos</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>No encontrada: %1</translation>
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
        <translation>Las fotos de este tipo solo se leen de sus archivos sidecar XMP</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>Su XMP ocupa más de %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>Sus datos IIM ocupan más de %1 MiB</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>la biblioteca de software de fotos necesitaba más memoria de la permitida para una foto</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la biblioteca de software de fotos tardó más de %1 segundos con este archivo</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la biblioteca de software de fotos falló con este archivo (estado de salida %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>la biblioteca de software de fotos falló con este archivo (señal %1)</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1 (la biblioteca de software de fotos indicó: %2)</translation>
    </message>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>Al reescribirla se perdería su índice multiimagen</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>Al reescribirla cambiarían sus datos de imagen o su índice multiimagen</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>Su índice multiimagen no se puede leer, así que sus vistas previas no se encontrarían tras reescribirla</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>Su índice multiimagen apunta a donde no empieza ninguna imagen</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>Las fotos de este tipo no se reescriben; use --sidecar</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>su XMP no se puede leer: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>sus nuevos bytes no superaron la comprobación previa a la escritura: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>sus recursos de imagen de Photoshop o su IIM no se pueden leer</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>sus segmentos JPEG no se pueden seguir hasta sus datos de imagen</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>su nuevo XMP o EXIF no cabría en un segmento JPEG; use --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>su primer directorio TIFF no se puede leer; use --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>No es un archivo sidecar XMP</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>XML mal formado</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1 (línea %2)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>declara entidades XML</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>no tiene ningún elemento rdf:RDF</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>no está en UTF-8</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>no se volvería a leer con %1</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>su nuevo XMP no se puede leer: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>cambiarían sus otros segmentos o sus datos de imagen</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>sus segmentos no se podrían volver a leer</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>cambiarían entradas EXIF distintas de su descripción y su autor</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>cambiarían propiedades XMP distintas de las del preajuste</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>cambiarían recursos de imagen de Photoshop distintos de IIM</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>cambiarían conjuntos de datos IIM distintos de los del preajuste</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>perdería bytes</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>cambiarían sus otras entradas o sus datos de imagen</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>Tiene más de %1 segmentos JPEG</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>el resultado del proceso auxiliar de fotos cambia los datos de imagen</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>la respuesta del proceso auxiliar de fotos no se puede leer</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>el resultado del proceso auxiliar de fotos es mayor de lo que puede llegar a ser la foto</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>el resultado del proceso auxiliar de fotos no es un paquete XMP</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>el proceso auxiliar de fotos respondió fuera de turno</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>la respuesta del proceso auxiliar de fotos es mayor de lo permitido</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>la respuesta del proceso auxiliar de fotos contiene más texto del permitido</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>Al reescribirla se dañaría su bloque AFCP final</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>su XMP está codificado en UTF-16 o UTF-32, por lo que nunca se reescribe; use --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>entorno aislado del proceso auxiliar de fotos: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>Las fotos se leen con menos protección de lo habitual: este sistema da al proceso auxiliar de fotos %1, pero no Landlock y un filtro seccomp a la vez</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>En %1 de %n foto, el campo %2 tiene un valor propio.</numerusform>
            <numerusform>En %1 de %n fotos, el campo %2 tiene un valor propio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>Simulación, %n foto. Se escribiría en la propia foto: %1. Recibiría un archivo sidecar: %2. Quedaría como está: %3.</numerusform>
            <numerusform>Simulación, %n fotos. Se escribirían en la propia foto: %1. Recibirían archivos sidecar: %2. Quedarían como están: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>%n foto. Escrita en la propia foto: %1. Archivo sidecar escrito: %2. Quedó como estaba: %3.</numerusform>
            <numerusform>%n fotos. Escritas en la propia foto: %1. Archivos sidecar escritos: %2. Quedaron como estaban: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>«%1»: lo creó la escritura; se eliminaría</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>«%1»: recuperaría sus bytes anteriores</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n foto quedaría como estaba antes de esa escritura</numerusform>
            <numerusform>%n fotos quedarían como estaban antes de esa escritura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n foto está como estaba antes de esa escritura</numerusform>
            <numerusform>%n fotos están como estaban antes de esa escritura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n foto se dejó como está, indicada arriba</numerusform>
            <numerusform>%n fotos se dejaron como están, cada una indicada arriba</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoWarning</name>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: el campo %2 supera lo que permite IIM; recortado en IIM, completo en XMP</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>«%1» es el mismo archivo que «%2», indicado antes; se toma una sola vez</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>«%1» tiene dos archivos sidecar, «%2» y «%3»; se actualizaron ambos</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n bytes at most)</source>
        <comment>%1 (%n byte at most)</comment>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>
            <numerusform>%1 (%n byte como máximo)</numerusform>
            <numerusform>%1 (%n bytes como máximo)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>el campo %1 contenía saltos de línea o caracteres de control; cada uno se sustituyó por un espacio</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>Deteniendo. Las fotos aún no escritas quedan como estaban.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>El preajuste se escribió en «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>«%1» no se escribió.</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>No escritas:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>Escritas, con una advertencia:</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>Escribiendo el preajuste en %n foto.</numerusform>
            <numerusform>Escribiendo el preajuste en %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>Se canceló la escritura. El preajuste se escribió en %1 de %n foto; las demás quedan como estaban.</numerusform>
            <numerusform>Se canceló la escritura. El preajuste se escribió en %1 de %n fotos; las demás quedan como estaban.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>El preajuste se escribió en %n foto.</numerusform>
            <numerusform>El preajuste se escribió en %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>El preajuste se escribió en %1 de %n foto.</numerusform>
            <numerusform>El preajuste se escribió en %1 de %n fotos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>y %n foto más, indicada en los detalles</numerusform>
            <numerusform>y %n fotos más, indicadas en los detalles</numerusform>
        </translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>La escritura terminó con un error: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>Quitando el preajuste de %n foto.</numerusform>
            <numerusform>Quitando el preajuste de %n fotos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>Se canceló la operación de deshacer; las fotos aún no procesadas conservan el preajuste, y quorvane-cli undo las restaura.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Archivo de preajuste IPTC de Nikon (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>Guardar archivo como</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>Abrir archivo existente</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>Seleccionar tarjeta de memoria</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>Fotos y archivos sidecar XMP</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>Preajustes de otros programas</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Desea reemplazarlo?</translation>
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
        <translation>Archivo nuevo (borrar todo)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Guardar archivo como…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>Guardado rápido en la tarjeta de memoria (carpeta NIKON/IPTC)</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>Quitar los caracteres que la cámara no puede editar</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>¿Seguro que desea borrar todos los campos y crear un archivo nuevo?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>Eliminar los caracteres que la cámara no admite</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>Pulse Aceptar para quitar todos los caracteres que no se pueden editar en la cámara. (Consulte readme.txt para más detalles)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>Debe introducir un nombre de preajuste.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>No se pudo crear la carpeta: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>Archivo guardado como </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane versión 1.0 para Mac</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Un programa libre y portátil para Mac que edita archivos de preajuste IPTC de Nikon (.NMS).

Versión 1.0

Copyright © 2026 Los desarrolladores de Quorvane.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>Sustituir primero las letras que la cámara no admite por letras simples (Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>«%1» es un archivo, así que no se puede crear una carpeta ahí. Cámbiele el nombre o muévalo para guardar en esta tarjeta.</translation>
    </message>
</context>
</TS>
