<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>캡션의 %1번째 줄이 비어 있어서 다시 열면 캡션 전체가 비게 됩니다</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>캡션의 %1번째 줄이 따옴표로 끝나서 읽을 때 그 따옴표가 없어집니다</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>캡션의 %1번째 줄이 키로 시작해서 그 키의 줄로도 읽힙니다</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n자입니다. 카메라에는 %1자까지 남습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>카메라에서 편집할 수 없는 문자 %n개: %1</numerusform>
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
        <translation>캡션을 그대로 다시 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>파일을 다시 열면 캡션이 지금과 같지 않습니다:</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>1번째 줄이 비어 있어서 다음에 열 때 캡션이 비어 보입니다.</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>캡션의 다른 %n곳도 그대로 다시 읽을 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>그래도 저장</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>%1번째 줄(“%2”)은 개체 이름 필드의 키로 시작해서 다음에 열 때 캡션이 그 줄 앞에서 끝납니다.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>%1번째 줄(“%2”)은 캡션 필드의 키로 시작해서 다음에 열 때 캡션이 그 줄부터 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>%1번째 줄(“%2”)은 “#”으로 시작해서 다음에 열 때 그 줄이 메모로도 읽힙니다.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>%1번째 줄(“%2”)은 %3 필드의 키로 시작해서 다음에 열 때 그 줄이 %3 필드로도 읽힙니다.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>%1번째 줄(“%2”)이 따옴표로 끝나서 다음에 열 때 그 줄만 따옴표 없이 보입니다.</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>%1번째 줄(“%2”)이 따옴표로 끝나서 다음에 열 때 그 줄이 따옴표 없이 보입니다.</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>예술, 문화, 엔터테인먼트</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>범죄, 법, 사법</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>재난과 사고</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>경제, 비즈니스, 금융</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>환경 문제</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>건강</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>휴먼 인터레스트</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>노동</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>라이프스타일과 여가</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>정치</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>종교와 신앙</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>과학과 기술</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>사회 문제</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>스포츠</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>소요, 분쟁, 전쟁</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>캡션에 끝 줄이 없습니다. 필드에는 그 앞까지 읽은 내용이 표시됩니다.</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>필드는 그대로입니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>“%1”에는 “%2”(이)라는 이름의 사전 설정이 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>“%1”을(를) %2 사전 설정으로 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>다음 값은 사전 설정에 해당하는 필드가 없어 제외했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>Capture One 사전 설정이 아닙니다</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>매개변수를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>darktable 메타데이터 편집기의 사전 설정이 아니라 %1 모듈의 사전 설정입니다</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>darktable 사전 설정이 아닙니다</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>digiKam 템플릿 목록이 아닙니다</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>유형이 없어서 메타데이터 사전 설정이 아닙니다</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>메타데이터 사전 설정이 아니라 %1 사전 설정입니다</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>%1번째 줄에 데이터가 아닌 코드가 있습니다</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>%1번째 줄에서 문자열이나 주석이 중간에 끊겼습니다</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>테이블이 닫히기 전에 끝납니다</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>테이블 중첩이 %1단계보다 깊습니다</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>XML 엔터티를 선언합니다</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>사전 설정 이름:</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>캡션:</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>이벤트 ID:</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>헤드라인:</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>개체 이름:</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>도시:</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>시/도:</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>국가:</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>카테고리:</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>보조 카테고리:</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>작성자:</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>작성자 직함:</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>캡션 작성자:</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>크레디트:</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>출처:</translation>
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
        <translation>“%1” 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>“%1” 파일에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>“%1”을(를) 쓰는 동안 다른 프로그램이 파일을 변경하여 그대로 두었습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>“%1”을(를) 썼지만 폴더 변경 내용을 매체에 기록하지 못했습니다</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>목록 인덱스(%1)가 범위를 벗어났습니다</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>다른 프로그램이 이 파일을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>“%1”(이)라는 이름의 다른 항목이 이미 있습니다</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>일반 파일이 아니라 이름 있는 파이프(FIFO)입니다</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>일반 파일이 아니라 장치입니다</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>일반 파일이 아니라 소켓입니다</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>폴더 “%1”은(는) 읽기 전용입니다</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>존재하지 않는 “%1”에 대한 링크입니다</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>내용이 끝나기 전에 파일이 끝납니다</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>실행 취소 저널이 아닙니다</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>%1 형식으로 기록되어 이 버전에서는 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>체크섬이 일치하지 않습니다. 파일이 변경되었거나 잘렸습니다</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>바뀔 원래 내용을 기록하지 못했습니다</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>XDG_STATE_HOME과 HOME이 모두 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>실행 취소 저널에서 이전 바이트를 되돌릴 수 없습니다</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>“%1”을(를) 새 파일로 바꿨습니다. 다른 이름(하드 링크)에는 이전 내용이 남아 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>“%1”의 소유자나 그룹을 유지하지 못했습니다. 새 파일은 파일을 쓴 사용자의 소유가 됩니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>“%1”의 액세스 제어 목록이나 보안 레이블을 유지하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>“%1”에는 사전 설정이 여러 개 있습니다. 어느 것을 사용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>여기에는 사전 설정 파일(.NMS) 하나 또는 사진과 XMP 사이드카 파일만 놓을 수 있습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>사진 “%1”을(를) 어떻게 하시겠습니까?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>사진의 값으로 필드를 채우거나 필드의 사전 설정을 사진에 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>값 가져오기</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>사전 설정 쓰기</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>사진 %n장에 사전 설정을 쓰시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>쓰기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>“%1”은(는) 사전 설정 파일(.NMS)도, 사진이나 XMP 사이드카 파일도 아니어서 열지 않았습니다. 필드는 그대로입니다.</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>여러 파일을 한꺼번에 열 수 있는 것은 사진과 XMP 사이드카 파일뿐입니다. 필드는 그대로입니다.</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>각 사진의 수정 시각 유지</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>각 사진에 이미 있는 값은 유지하고 빈 필드만 채우기</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>놓은 항목에서 사진을 찾지 못했습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>“%1”: 메모리가 부족합니다. 사진은 그대로입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>“%1”: %2. 사진은 그대로입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>“%1”에는 사전 설정에 쓸 수 있는 값이 없습니다</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>문자를 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>사진 처리 라이브러리에서 알 수 없는 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>“%1”은(는) 사진이 아니라 동영상입니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>“%1”은(는) 사진이 아닙니다</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>사진 작업 프로세스를 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>실행 취소 저널 “%1”이(가) 손상되어 아무것도 되돌리지 않았습니다</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>실행 취소 저널 “%1”에 쓸 수 없어서 기록할 사진을 그대로 두었습니다</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>되돌릴 적용 작업 “%1”이(가) 없습니다. quorvane-cli undo --list로 목록을 볼 수 있습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>“%1”은(는) 더 이상 그 적용 작업으로 쓴 내용이 아니어서(이후에 변경되었거나 나중의 적용 작업으로 다시 쓰였음) 그대로 두었습니다</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>되돌릴 적용 작업이 없습니다</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>사진 처리 라이브러리를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>찾을 수 없음: %1</translation>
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
        <translation>다시 쓰면 멀티 픽처 인덱스가 없어집니다</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>다시 쓰면 이미지 데이터나 멀티 픽처 인덱스가 바뀝니다</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>멀티 픽처 인덱스를 읽을 수 없어서 다시 쓴 뒤에는 미리 보기를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>멀티 픽처 인덱스가 이미지가 시작되지 않는 위치를 가리킵니다</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>이 종류의 사진은 다시 쓰지 않습니다. --sidecar를 사용하십시오</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>XMP 사이드카 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>XMP가 %1MiB를 넘습니다</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>IIM 데이터가 %1MiB를 넘습니다</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>이 종류의 사진은 XMP 사이드카 파일에서만 읽습니다</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>XMP를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>새 바이트가 쓰기 전 검사를 통과하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>Photoshop 이미지 리소스나 IIM을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>JPEG 세그먼트를 이미지 데이터까지 따라갈 수 없습니다</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>새 XMP나 EXIF가 JPEG 세그먼트 하나에 들어가지 않습니다. --sidecar를 사용하십시오</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>첫 번째 TIFF 디렉터리를 읽을 수 없습니다. --sidecar를 사용하십시오</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>사진 처리 라이브러리가 사진 한 장에 허용된 것보다 많은 메모리를 필요로 했습니다</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1(사진 처리 라이브러리 메시지: %2)</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>사진 처리 라이브러리의 처리가 %1초를 넘었습니다</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>사진 처리 라이브러리가 이 파일에서 비정상 종료되었습니다(시그널 %1)</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>사진 처리 라이브러리가 이 파일에서 비정상 종료되었습니다(종료 상태 %1)</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>올바른 형식의 XML이 아닙니다</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1(%2번째 줄)</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>XML 엔터티를 선언합니다</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>rdf:RDF 요소가 없습니다</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>UTF-8이 아닙니다</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>다시 읽으면 %1이(가) 맞지 않습니다</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>새 XMP를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>다른 세그먼트나 이미지 데이터가 바뀝니다</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>세그먼트를 다시 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>설명과 작성자 외의 EXIF 항목이 바뀝니다</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>사전 설정의 것 외의 XMP 속성이 바뀝니다</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>IIM 외의 Photoshop 이미지 리소스가 바뀝니다</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>사전 설정의 것 외의 IIM 데이터 세트가 바뀝니다</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>바이트가 없어집니다</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>다른 항목이나 이미지 데이터가 바뀝니다</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>JPEG 세그먼트가 %1개를 넘습니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>사진 작업 프로세스의 결과가 이미지 데이터를 바꿉니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>사진 작업 프로세스의 응답을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>사진 작업 프로세스의 결과가 사진이 될 수 있는 크기보다 큽니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>사진 작업 프로세스의 결과가 XMP 패킷이 아닙니다</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>사진 작업 프로세스가 순서에 맞지 않게 응답했습니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>사진 작업 프로세스의 응답이 허용된 크기보다 큽니다</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>사진 작업 프로세스의 응답에 허용된 것보다 많은 텍스트가 있습니다</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>다시 쓰면 AFCP 트레일러가 손상됩니다</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>XMP가 UTF-16 또는 UTF-32여서 다시 쓰지 않습니다. --sidecar를 사용하십시오</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>사진 작업 프로세스 샌드박스: %1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>사진을 평소보다 약한 보호로 읽습니다. 이 시스템은 사진 작업 프로세스에 %1을(를) 제공하지만 Landlock과 seccomp 필터를 함께 제공하지는 않습니다</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>사진 %n장 중 %1장에는 %2 필드에 자체 값이 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>시험 실행, 사진 %n장. 직접 쓸 사진: %1. 사이드카 파일을 쓸 사진: %2. 그대로 둘 사진: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>사진 %n장. 직접 쓴 사진: %1. 사이드카 파일을 쓴 사진: %2. 그대로 둔 사진: %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>“%1”: 그 적용 작업으로 만들어진 파일이라 삭제됩니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>“%1”: 이전 바이트로 되돌려집니다</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>사진 %n장이 그 적용 작업 전의 상태로 돌아갑니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>사진 %n장이 그 적용 작업 전의 상태로 돌아갔습니다</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>사진 %n장은 그대로 두었습니다(각각 위에 표시)</numerusform>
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
            <numerusform>%1(최대 %n바이트)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1: %2 필드가 IIM 한도보다 깁니다. IIM에서는 잘랐고 XMP에는 전부 남겼습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>“%1”은(는) 앞에서 지정한 “%2”와(과) 같은 파일이라 한 번만 처리했습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>“%1”에는 사이드카 파일이 두 개(“%2”, “%3”) 있어 둘 다 업데이트했습니다</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>%1 필드에 줄 바꿈이나 제어 문자가 있어서 각각 공백으로 바꿨습니다</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>중지하는 중입니다. 아직 쓰지 않은 사진은 그대로 남습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>사진 %n장에 사전 설정을 쓰는 중입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>쓰기를 취소했습니다. 사진 %n장 중 %1장에 사전 설정을 썼고 나머지는 그대로입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>“%1”에 사전 설정을 썼습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>사진 %n장에 사전 설정을 썼습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>사진 %n장 중 %1장에 사전 설정을 썼습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>“%1”에는 쓰지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>외 사진 %n장(자세한 정보에 나열됨)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>쓰지 않은 사진:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>경고와 함께 쓴 사진:</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>쓰기가 오류로 끝났습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>사진 %n장에 쓴 사전 설정을 되돌리는 중입니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>되돌리기를 취소했습니다. 아직 처리하지 않은 사진에는 사전 설정이 남아 있으며 quorvane-cli undo로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Nikon IPTC 사전 설정 파일 (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>기존 파일 열기</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>메모리 카드 선택</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>사진과 XMP 사이드카 파일</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>다른 프로그램의 사전 설정</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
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
        <translation>새 파일(모두 지우기)</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>다른 이름으로 파일 저장…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>메모리 카드의 NIKON/IPTC 폴더에 빠르게 저장</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>카메라에서 편집할 수 없는 문자 제거</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Quorvane 정보</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>새 파일</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>모든 필드를 지우고 새 파일을 만드시겠습니까?</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>특수 문자 제거</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>카메라에서 편집할 수 없는 문자를 모두 제거하려면 확인을 누르십시오.
(자세한 내용은 readme.txt 참조)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>사전 설정 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>폴더를 만들지 못했습니다: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>파일을 저장했습니다: </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane 버전 1.0(Mac용)</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Nikon IPTC 사전 설정 파일(.NMS)을 편집하는 자유롭고 이식 가능한 Mac용 프로그램입니다.

버전 1.0

Copyright © 2026 The Quorvane developers.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>카메라가 받을 수 없는 문자를 먼저 기본 라틴 문자로 바꾸기(Zürich → Zurich)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>“%1”은(는) 파일이라 그 자리에 폴더를 만들 수 없습니다. 이 카드에 저장하려면 이름을 바꾸거나 옮기십시오.</translation>
    </message>
</context>
</TS>
