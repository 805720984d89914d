<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CameraCue</name>
    <message>
        <source>%1 character</source>
        <translation>%1 文字</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 文字</translation>
    </message>
    <message>
        <source>%1; the camera keeps %2.</source>
        <extracomment>%1 is &quot;17 characters&quot;, %2 the camera&apos;s limit, a number.</extracomment>
        <translation>%1。カメラに残るのは %2 文字です。</translation>
    </message>
    <message>
        <source>%1 the camera cannot edit: %2</source>
        <extracomment>%1 is &quot;2 characters&quot;, %2 the characters themselves.</extracomment>
        <translation>カメラで編集できない文字が %1: %2</translation>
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
        <translation>キャプションは現在の内容のままファイルから読み込まれません:</translation>
    </message>
    <message>
        <source>begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>はオブジェクト名のキーで始まるため、次に開いたときキャプションはその行の前で終わります。</translation>
    </message>
    <message>
        <source>begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>はキャプションのキーで始まるため、次に開いたときキャプションはその行から始まり直します。</translation>
    </message>
    <message>
        <source>begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <translation>は「#」で始まるため、次に開いたときその行は説明としても読み込まれます。</translation>
    </message>
    <message>
        <source>begins with the key of %1, so the next Open would also read that line as %1.</source>
        <extracomment>%1 is a field&apos;s name, as its label shows it without the colon.</extracomment>
        <translation>は%1のキーで始まるため、次に開いたときその行は%1としても読み込まれます。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;)</source>
        <extracomment>A caption line by its number and its text.</extracomment>
        <translation>%1 行目 (「%2」)</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>1 行目が空のため、次に開いたときキャプションは空になります。</translation>
    </message>
    <message>
        <source> ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>Follows &quot;Line 1 (...)&quot;.</extracomment>
        <translation> は引用符で終わるため、次に開いたときその行だけが引用符なしで表示されます。</translation>
    </message>
    <message>
        <source> ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>Follows &quot;Line 2 (...)&quot;.</extracomment>
        <translation> は引用符で終わるため、次に開いたときその行は引用符なしで表示されます。</translation>
    </message>
    <message>
        <source>%1 more place in the caption would not read back either.</source>
        <translation>キャプションのほかの %1 か所も元どおりに読み込まれません。</translation>
    </message>
    <message>
        <source>%1 more places in the caption would not read back either.</source>
        <translation>キャプションのほかの %1 か所も元どおりに読み込まれません。</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>このまま保存</translation>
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
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>The name under which the preset is listed on the camera.</extracomment>
        <translation>プロファイル名：</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>A note on the preset itself, not written into photos.</extracomment>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (Description), the text that describes the photo.</extracomment>
        <translation>キャプション：</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event: an identifier of the event the photo shows.</extracomment>
        <translation>イベント ID：</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline: a short synopsis of the photo.</extracomment>
        <translation>見出し：</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (Title): a short name of the photo.</extracomment>
        <translation>オブジェクト名：</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City where the photo was taken.</extracomment>
        <translation>市区町村：</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State where the photo was taken.</extracomment>
        <translation>都道府県：</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country where the photo was taken.</extracomment>
        <translation>国：</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category: a three-letter subject code.</extracomment>
        <translation>カテゴリー：</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories, abbreviated: the label must stay short.</extracomment>
        <translation>補足カテゴリー：</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (Creator): the photographer&apos;s name.</extracomment>
        <translation>作成者：</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (Creator&apos;s Job Title).</extracomment>
        <translation>作成者の役職：</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (Description Writer): who wrote the caption.</extracomment>
        <translation>記述者：</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (Credit Line): the provider to be credited.</extracomment>
        <translation>クレジット：</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source: the original owner of the photo&apos;s rights.</extracomment>
        <translation>ソース：</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <translation>ここにドロップできるのは、プリセットファイル (.NMS) 1 つか、写真と XMP サイドカーファイルだけです。何も変更されていません。</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of file names: how many more are not named.</extracomment>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>写真「%1」をどうしますか?</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <translation>写真の値をフィールドに読み込むか、フィールドのプリセットを写真に書き込むことができます。</translation>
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
        <source>Write the preset into %1 photos?</source>
        <translation>%1 枚の写真にプリセットを書き込みますか?</translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>書き込む</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>停止しています。まだ書き込んでいない写真は元のままです。</translation>
    </message>
    <message>
        <source>Writing the preset into %1 photo.</source>
        <translation>%1 枚の写真にプリセットを書き込んでいます。</translation>
    </message>
    <message>
        <source>Writing the preset into %1 photos.</source>
        <translation>%1 枚の写真にプリセットを書き込んでいます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 photo</source>
        <translation>%1 枚の写真</translation>
    </message>
    <message>
        <source>%1 photos</source>
        <translation>%1 枚の写真</translation>
    </message>
    <message>
        <source>Writing was cancelled. The preset was written into %1 of %2; the others are as they were.</source>
        <extracomment>%1 is a number, %2 is &quot;5 photos&quot;.</extracomment>
        <translation>書き込みは中止されました。%2のうち %1 枚にプリセットを書き込みました。残りは元のままです。</translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>「%1」にプリセットを書き込みました。</translation>
    </message>
    <message>
        <source>The preset was written into %1.</source>
        <extracomment>%1 is &quot;5 photos&quot;.</extracomment>
        <translation>%1にプリセットを書き込みました。</translation>
    </message>
    <message>
        <source>The preset was written into %1 of %2.</source>
        <extracomment>%1 is a number, %2 is &quot;5 photos&quot;.</extracomment>
        <translation>%2のうち %1 枚にプリセットを書き込みました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>「%1」は書き込まれませんでした。</translation>
    </message>
    <message>
        <source>and %1 more, listed in the details</source>
        <extracomment>%1 is &quot;5 photos&quot;.</extracomment>
        <translation>ほか %1 (詳細に一覧があります)</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>書き込まれなかった写真:</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>警告付きで書き込まれた写真:</translation>
    </message>
    <message>
        <source>The writing ended with an error:</source>
        <extracomment>Followed by the error, as the companion reports it.</extracomment>
        <translation>書き込みはエラーで終了しました:</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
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
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>New file (clear all)</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>新規ファイル (すべて消去)</translation>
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
        <translation>特殊文字を削除</translation>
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
        <translation>特殊文字の削除</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>カメラで編集できない文字をすべて削除するには OK をクリックしてください。(詳しくは readme.txt を参照)</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>プロファイル名を入力してください。</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>フォルダーを作成できませんでした: </translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>ファイルを保存しました: </translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane バージョン 1.0 (Mac 版)</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <translation>Nikon の IPTC プリセットファイル (.NMS) を編集する、無料でポータブルな Mac 用プログラムです。

バージョン 1.0

Copyright © 2026 The Quorvane developers.</translation>
    </message>
</context>
</TS>
