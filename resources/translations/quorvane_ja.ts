<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>キャプションの %1 行目が空のため、キャプション全体が空として読み込まれます</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>キャプションの %1 行目が引用符で終わっているため、読み込むときにその引用符が失われます</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>キャプションの %1 行目がキーで始まっているため、そのキーの行としても読み込まれます</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>%n 文字です。カメラに残るのは %1 文字です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>カメラで編集できない文字が %n 個あります：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Two sentences of a tooltip, the second following the first.</extracomment>
        <translation>%1%2</translation>
    </message>
</context>
<context>
    <name>CaptionQuestion</name>
    <message>
        <source>Caption will not read back</source>
        <translation>キャプションが元どおりに読み込まれません</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>次にファイルを開いたとき、キャプションは現在の内容のままにはなりません：</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>1 行目が空のため、次に開いたときキャプションは空になります。</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>このまま保存</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>キャプションのほかの %n か所も元どおりに読み込まれません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>%1 行目（「%2」）は「オブジェクト名」フィールドのキーで始まるため、次に開いたときキャプションはその行の前で終わります。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>%1 行目（「%2」）は「キャプション」フィールドのキーで始まるため、次に開いたときキャプションはその行から改めて始まります。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>%1 行目（「%2」）は「#」で始まるため、次に開いたときその行はメモとしても読み込まれます。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>%1 行目（「%2」）は「%3」フィールドのキーで始まるため、次に開いたときその行は「%3」としても読み込まれます。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>%1 行目（「%2」）は引用符で終わるため、次に開いたときその行だけが引用符なしで表示されます。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>%1 行目（「%2」）は引用符で終わるため、次に開いたときその行は引用符なしで表示されます。</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>芸術・文化・エンターテインメント</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>犯罪・法律・司法</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>災害・事故</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>経済・ビジネス・金融</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>環境問題</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>ヒューマンインタレスト</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>労働</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>ライフスタイル・レジャー</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>宗教・信仰</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>科学・技術</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>社会問題</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>スポーツ</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>騒乱・紛争・戦争</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>キャプションに終わりの行がありません。フィールドにはその前までに読み込んだ内容が表示されています。</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>フィールドは元のままです。</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>「%1」には「%2」という名前のプリセットがありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>「%1」を %2 のプリセットとして読み込めません</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>次の値はプリセットに対応するフィールドがないため、省きました：%1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>Capture One のプリセットではありません</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>パラメーターをデコードできません</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>darktable の %1 モジュールのプリセットで、メタデータエディターのプリセットではありません</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>darktable のプリセットではありません</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>digiKam のテンプレートリストではありません</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>種類が指定されていないため、メタデータのプリセットではありません</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>%1 のプリセットで、メタデータのプリセットではありません</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>%1 行目にデータではなくコードが含まれています</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>%1 行目で文字列またはコメントが途中で切れています</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>テーブルが閉じられる前に終わっています</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>テーブルの入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>XML エンティティを宣言しています</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>プリセット名：</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>メモ：</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>キャプション：</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>イベント ID：</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>見出し：</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>オブジェクト名：</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>市区町村：</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>都道府県：</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>国：</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>カテゴリー：</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>補足カテゴリー：</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>作成者：</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>作成者の役職：</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>キャプション作成者：</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>クレジット：</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>ソース：</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>%1: %2</source>
        <extracomment>An error followed by its reason, as one line.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>ファイル「%1」を開けません</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>ファイル「%1」に書き込めません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>「%1」は書き込み中にほかのプログラムによって変更されたため、元のままにしてあります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>「%1」は書き込まれましたが、フォルダーの更新をメディアに書き出せませんでした</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>リストのインデックス（%1）が範囲外です</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>フォルダー「%1」は読み取り専用です</translation>
    </message>
    <message>
        <source>Another program is using this file.</source>
        <translation>ほかのプログラムがこのファイルを使用しています。</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>「%1」という名前の別の項目が既にあるため、使えません</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>名前付きパイプ（FIFO）であり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>デバイスであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>ソケットであり、通常のファイルではありません</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>存在しない「%1」へのリンクです</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>内容が完結する前にファイルが終わっています</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>取り消し用ジャーナルではありません</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>形式 %1 で書かれており、このバージョンでは読み込めません</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>チェックサムが一致しません：変更されたか、途中で切れています</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>置き換えられる内容を記録できませんでした</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>XDG_STATE_HOME も HOME も設定されていません</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>シンボリックリンクです</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>取り消し用ジャーナルから元のバイト列を復元できません</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>「%1」の所有者またはグループを保持できませんでした。新しいファイルは書き込んだユーザーのものになります</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>「%1」のアクセス制御リストまたはセキュリティラベルを保持できませんでした</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>「%1」は新しいファイルに置き換えられました。ほかの名前（ハードリンク）には古い内容が残っています</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>「%1」には複数のプリセットがあります。どれを使いますか？</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>各写真の更新日時を保持する</translation>
    </message>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>ここにドロップできるのは、プリセットファイル（.NMS）1 つか、写真と XMP サイドカーファイルだけです。何も変更されていません。</translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>写真「%1」をどうしますか？</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>フィールドに写真の値を読み込むか、
写真にプリセットを書き込めます。</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>値を読み込む</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>プリセットを書き込む</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>書き込む</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>%n 枚の写真にプリセットを書き込みますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>「%1」はプリセットファイル（.NMS）でも写真や XMP サイドカーファイルでもないため、開きませんでした。フィールドは元のままです。</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>一度に複数開けるのは、写真と XMP サイドカーファイルだけです。フィールドは元のままです。</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>各写真に既にある値を保持し、空のフィールドだけを埋める</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>ドロップしたものの中に写真が見つかりませんでした。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>「%1」は動画で、写真ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>「%1」は写真ではありません</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>写真処理用のプロセスを開始できません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>「%1」：メモリーが不足しています。写真は元のままです</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>「%1」：%2。写真は元のままです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>「%1」にはプリセットに使える値がありません</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>文字を置き換えられません</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>写真処理ライブラリで不明なエラーが起きました</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>取り消し用ジャーナル「%1」が破損しています。何も元に戻していません</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>取り消し用ジャーナル「%1」に書き込めません。記録する予定だった写真は元のままです</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>取り消せる適用「%1」はありません。quorvane-cli undo --list で一覧を表示できます</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>「%1」はその適用で書き込んだ内容ではなくなっています（その後に変更されたか、後の適用で書き換えられました）。元のままにしてあります</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>取り消せる適用はありません</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>写真処理ライブラリを読み込めません</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>見つかりません：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>PhotoReason</name>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>この種類の写真は XMP サイドカーファイルからのみ読み込みます</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>XMP が %1 MiB を超えています</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>IIM データが %1 MiB を超えています</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>写真処理ライブラリが 1 枚の写真に許されるより多くのメモリーを必要としました</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>写真処理ライブラリの処理が %1 秒を超えました</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>写真処理ライブラリがこのファイルで異常終了しました（終了ステータス %1）</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>写真処理ライブラリがこのファイルで異常終了しました（シグナル %1）</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1（写真処理ライブラリのメッセージ：%2）</translation>
    </message>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>書き直すとマルチピクチャーのインデックスが失われます</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>書き直すと画像データまたはマルチピクチャーのインデックスが変わります</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>マルチピクチャーのインデックスを読み取れないため、書き直した後にプレビューが見つからなくなります</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>マルチピクチャーのインデックスが画像の始まりではない位置を指しています</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>この種類の写真は書き換えません。--sidecar を使ってください</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>XMP を読み取れません：%1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>新しいバイト列が書き込み前の確認を通りませんでした：%1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>Photoshop の画像リソースまたは IIM を読み取れません</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>JPEG セグメントを画像データまでたどれません</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>新しい XMP または EXIF が 1 つの JPEG セグメントに収まりません。--sidecar を使ってください</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>最初の TIFF ディレクトリを読み取れません。--sidecar を使ってください</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>XMP サイドカーファイルではありません</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>整形式の XML ではありません</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1（%2 行目）</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>XML エンティティを宣言しています</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>rdf:RDF 要素がありません</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>UTF-8 ではありません</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>読み直すと %1 が一致しません</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>新しい XMP を読み取れません：%1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>ほかのセグメントまたは画像データが変わってしまいます</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>セグメントを読み直せなくなります</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>説明と作成者以外の EXIF 項目が変わってしまいます</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>プリセットのもの以外の XMP プロパティが変わってしまいます</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>IIM 以外の Photoshop 画像リソースが変わってしまいます</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>プリセットのもの以外の IIM データセットが変わってしまいます</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>バイトが失われます</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>ほかのエントリーまたは画像データが変わってしまいます</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>JPEG セグメントが %1 個を超えています</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>写真処理用プロセスの結果が画像データを変えています</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>写真処理用プロセスの応答を読み取れません</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>写真処理用プロセスの結果が写真に許される大きさを超えています</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>写真処理用プロセスの結果が XMP パケットではありません</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>写真処理用プロセスが順番外に応答しました</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>写真処理用プロセスの応答が許される大きさを超えています</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>写真処理用プロセスの応答に許されるより多くのテキストがあります</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>書き直すと AFCP トレーラーが壊れます</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>XMP が UTF-16 または UTF-32 のため、書き換えません。--sidecar を使ってください</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>写真処理用プロセスのサンドボックス：%1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>写真はいつもより弱い保護で読み込まれます。このシステムは写真処理用プロセスに %1 を与えますが、Landlock と seccomp フィルターの両方は与えません</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>%n 枚のうち %1 枚の写真で、フィールド「%2」に独自の値があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>ドライラン、写真 %n 枚。直接書き込む写真：%1。サイドカーファイルに書き込む写真：%2。元のままにする写真：%3。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>写真 %n 枚。直接書き込んだ写真：%1。サイドカーファイルに書き込んだ写真：%2。元のままの写真：%3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>「%1」：その適用で作成されたため、削除されます</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>「%1」：元のバイト列に戻されます</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n 枚の写真がその適用の前の状態に戻ります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n 枚の写真がその適用の前の状態に戻りました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n 枚の写真は元のままにしました（それぞれ上に記載）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoWarning</name>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1：フィールド「%2」が IIM の上限を超えています。IIM では切り詰め、XMP には全体を残しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>「%1」は先に指定された「%2」と同じファイルです。1 回だけ処理しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>「%1」にはサイドカーファイルが 2 つ（「%2」と「%3」）あり、両方を更新しました</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n bytes at most)</source>
        <comment>%1 (%n byte at most)</comment>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>
            <numerusform>%1（最大 %n バイト）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>フィールド「%1」に改行または制御文字が含まれていたため、それぞれスペースに置き換えました</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>停止しています。まだ書き込んでいない写真は元のままです。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>「%1」にプリセットを書き込みました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>「%1」は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>書き込まれなかった写真：</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>警告付きで書き込まれた写真：</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>%n 枚の写真にプリセットを書き込んでいます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>書き込みを中止しました。%n 枚のうち %1 枚にプリセットを書き込みました。残りの写真は元のままです。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>%n 枚の写真にプリセットを書き込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>%n 枚のうち %1 枚の写真にプリセットを書き込みました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>ほか %n 枚（詳細に一覧があります）</numerusform>
        </translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>書き込みはエラーで終了しました：%1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>%n 枚の写真へのプリセットの書き込みを取り消しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>取り消しを中止しました。まだ処理していない写真にはプリセットが残っています。quorvane-cli undo で元に戻せます。</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Nikon IPTC プリセットファイル (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>既存のファイルを開く</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>メモリーカードを選択</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>写真と XMP サイドカーファイル</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>ほかのプログラムのプリセット</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
</context>
<context>
    <name>Sentence</name>
    <message>
        <source>.</source>
        <extracomment>The mark that ends a sentence, put after a sentence that comes without one.</extracomment>
        <translation>。</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New file (clear all)</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>新規ファイル（すべて消去）</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>名前を付けてファイルを保存…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>メモリーカードの NIKON/IPTC フォルダーにすばやく保存</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>カメラで編集できない文字を削除</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>Quorvane について</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>新規ファイル</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>すべてのフィールドを消去して新しいファイルを作成しますか？</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>カメラで使えない文字の削除</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>OK をクリックすると、カメラで編集できない文字をすべて削除します。
（詳しくは readme.txt を参照）</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>プリセット名を入力してください。</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>フォルダーを作成できませんでした：</translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>ファイルを保存しました：</translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane バージョン 1.0（Mac 版）</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>Nikon の IPTC プリセットファイル（.NMS）を編集する、ポータブルな Mac 用の自由ソフトウェアです。

バージョン 1.0

Copyright © 2026 The Quorvane developers.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>カメラで使えない文字を、先に近い英字に置き換える（Zürich → Zurich）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>「%1」はファイルのため、そこにフォルダーを作成できません。このカードに保存するには、名前を変えるか移動してください。</translation>
    </message>
</context>
</TS>
