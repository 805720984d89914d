<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CameraCheck</name>
    <message>
        <source>caption line %1 is empty, so the whole caption would read back empty</source>
        <translation>说明文字第 %1 行为空，因此重新打开时整个说明文字都会为空</translation>
    </message>
    <message>
        <source>caption line %1 ends with a quotation mark, which would be lost on reading</source>
        <translation>说明文字第 %1 行以引号结尾，读取时该引号会丢失</translation>
    </message>
    <message>
        <source>caption line %1 begins with a key, so it would also be read as that key&apos;s line</source>
        <extracomment>A key is the fixed word that begins each line of a preset file; it may be the caption&apos;s own key or &quot;#&quot;, so not necessarily another field&apos;s.</extracomment>
        <translation>说明文字第 %1 行以一个键开头，因此也会被读作该键所在的行</translation>
    </message>
</context>
<context>
    <name>CameraCue</name>
    <message numerus="yes">
        <source>%n characters; the camera keeps %1.</source>
        <comment>%n character; the camera keeps %1.</comment>
        <extracomment>%n is the value&apos;s length in characters, %1 the camera&apos;s limit, a number of characters.</extracomment>
        <translation>
            <numerusform>共 %n 个字符；相机只保留 %1 个。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters the camera cannot edit: %1</source>
        <comment>%n character the camera cannot edit: %1</comment>
        <extracomment>%1 is the characters themselves, each once, or U+00A0 for one that does not show.</extracomment>
        <translation>
            <numerusform>有 %n 个字符相机无法编辑：%1</numerusform>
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
        <translation>说明文字无法按原样重新读取</translation>
    </message>
    <message>
        <source>The caption will not read back from the file as it is now:</source>
        <translation>重新打开文件时，说明文字将与现在不同：</translation>
    </message>
    <message>
        <source>Line 1 is empty, so the next Open would show an empty caption.</source>
        <translation>第 1 行为空，因此下次打开时说明文字将显示为空。</translation>
    </message>
    <message numerus="yes">
        <source>%n more places in the caption would not read back either.</source>
        <comment>%n more place in the caption would not read back either.</comment>
        <translation>
            <numerusform>说明文字中另有 %n 处也无法按原样重新读取。</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Object name, so the next Open would end the caption before that line.</source>
        <translation>第 %1 行（“%2”）以“对象名称”字段的键开头，因此下次打开时说明文字会在该行之前结束。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of Caption, so the next Open would start the caption again from that line.</source>
        <translation>第 %1 行（“%2”）以“说明文字”字段的键开头，因此下次打开时说明文字会从该行重新开始。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with &quot;#&quot;, so the next Open would also read that line as the Description.</source>
        <extracomment>The Description is the preset&apos;s own note (the field &quot;Description:&quot;), not the IPTC Description, which is the Caption.</extracomment>
        <translation>第 %1 行（“%2”）以“#”开头，因此下次打开时该行也会被读作备注。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) begins with the key of %3, so the next Open would also read that line as %3.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text, %3 a field&apos;s name as its label shows it without the colon.</extracomment>
        <translation>第 %1 行（“%2”）以“%3”字段的键开头，因此下次打开时该行也会被读作“%3”字段。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show only that line, without the mark.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>第 %1 行（“%2”）以引号结尾，因此下次打开时只会显示该行，且不带引号。</translation>
    </message>
    <message>
        <source>Line %1 (&quot;%2&quot;) ends with a quotation mark, so the next Open would show that line without it.</source>
        <extracomment>%1 is the caption line&apos;s number, %2 its text.</extracomment>
        <translation>第 %1 行（“%2”）以引号结尾，因此下次打开时该行将不带引号显示。</translation>
    </message>
</context>
<context>
    <name>CategoryCode</name>
    <message>
        <source>Arts, culture and entertainment</source>
        <translation>艺术、文化和娱乐</translation>
    </message>
    <message>
        <source>Crime, law and justice</source>
        <translation>犯罪、法律和司法</translation>
    </message>
    <message>
        <source>Disasters and accidents</source>
        <translation>灾难和事故</translation>
    </message>
    <message>
        <source>Economy, business and finance</source>
        <translation>经济、商业和金融</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Environmental issues</source>
        <translation>环境问题</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>健康</translation>
    </message>
    <message>
        <source>Human interest</source>
        <translation>人情趣味</translation>
    </message>
    <message>
        <source>Labour</source>
        <translation>劳工</translation>
    </message>
    <message>
        <source>Lifestyle and leisure</source>
        <translation>生活方式和休闲</translation>
    </message>
    <message>
        <source>Politics</source>
        <translation>政治</translation>
    </message>
    <message>
        <source>Religion and belief</source>
        <translation>宗教和信仰</translation>
    </message>
    <message>
        <source>Science and technology</source>
        <translation>科学和技术</translation>
    </message>
    <message>
        <source>Social issues</source>
        <translation>社会问题</translation>
    </message>
    <message>
        <source>Sport</source>
        <translation>体育</translation>
    </message>
    <message>
        <source>Unrest, conflicts and war</source>
        <translation>动乱、冲突和战争</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>The caption has no closing line; the fields show what was read before it.</source>
        <translation>说明文字没有结束行；各字段显示的是在此之前读取的内容。</translation>
    </message>
    <message>
        <source>Your fields are as they were.</source>
        <translation>各字段保持原样。</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Button: ends the program.</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>ExchangeError</name>
    <message>
        <source>&quot;%1&quot; holds no preset titled &quot;%2&quot;</source>
        <translation>“%1”中没有名为“%2”的预设</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a %2 preset</source>
        <translation>无法将“%1”读取为 %2 预设</translation>
    </message>
</context>
<context>
    <name>ExchangeNote</name>
    <message>
        <source>these values have no field in a preset and were left out: %1</source>
        <translation>以下值在预设中没有对应的字段，已略去：%1</translation>
    </message>
</context>
<context>
    <name>ExchangeReason</name>
    <message>
        <source>it is no Capture One preset</source>
        <translation>它不是 Capture One 预设</translation>
    </message>
    <message>
        <source>its parameters cannot be decoded</source>
        <translation>无法解码其参数</translation>
    </message>
    <message>
        <source>it is a preset of darktable&apos;s %1 module, not of its metadata editor</source>
        <translation>它是 darktable %1 模块的预设，而不是其元数据编辑器的预设</translation>
    </message>
    <message>
        <source>it is no darktable preset</source>
        <translation>它不是 darktable 预设</translation>
    </message>
    <message>
        <source>it is no digiKam template list</source>
        <translation>它不是 digiKam 模板列表</translation>
    </message>
    <message>
        <source>it has no type, so it is no metadata preset</source>
        <translation>它没有类型，因此不是元数据预设</translation>
    </message>
    <message>
        <source>it is a %1 preset, not a metadata preset</source>
        <translation>它是 %1 预设，不是元数据预设</translation>
    </message>
    <message>
        <source>it holds code, not data, at line %1</source>
        <translation>第 %1 行包含代码而非数据</translation>
    </message>
    <message>
        <source>a string or comment is cut short at line %1</source>
        <translation>第 %1 行的字符串或注释被截断</translation>
    </message>
    <message>
        <source>it ends before its table is closed</source>
        <translation>它在表闭合之前就结束了</translation>
    </message>
    <message>
        <source>its tables are nested deeper than %1</source>
        <translation>其表的嵌套深度超过 %1 层</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>它声明了 XML 实体</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Profile name:</source>
        <extracomment>Not an IPTC field: the preset&apos;s own name, under which the camera lists it.</extracomment>
        <translation>预设名称：</translation>
    </message>
    <message>
        <source>Description:</source>
        <extracomment>Not an IPTC field: a note on the preset itself, never written into photos; not the IPTC Description (that is the Caption). Do not use the word your language&apos;s photo tools use for the IPTC Description or caption: a note or comment, not a description.</extracomment>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Caption:</source>
        <extracomment>IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.</extracomment>
        <translation>说明文字：</translation>
    </message>
    <message>
        <source>Event ID:</source>
        <extracomment>IPTC Event (IPTC Extension): an identifier of the event the photo shows.</extracomment>
        <translation>事件 ID：</translation>
    </message>
    <message>
        <source>Headline:</source>
        <extracomment>IPTC Headline (IIM 2:105): a short synopsis of the photo.</extracomment>
        <translation>标题：</translation>
    </message>
    <message>
        <source>Object name:</source>
        <extracomment>IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.</extracomment>
        <translation>对象名称：</translation>
    </message>
    <message>
        <source>City:</source>
        <extracomment>IPTC City (IIM 2:90) where the photo was taken.</extracomment>
        <translation>城市：</translation>
    </message>
    <message>
        <source>State:</source>
        <extracomment>IPTC Province/State (IIM 2:95) where the photo was taken.</extracomment>
        <translation>省/州：</translation>
    </message>
    <message>
        <source>Country:</source>
        <extracomment>IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.</extracomment>
        <translation>国家/地区：</translation>
    </message>
    <message>
        <source>Category:</source>
        <extracomment>IPTC Category (IIM 2:15): a three-letter subject code.</extracomment>
        <translation>类别：</translation>
    </message>
    <message>
        <source>Supp. Cat:</source>
        <extracomment>IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words. In full words: the label column widens to the longest label.</extracomment>
        <translation>补充类别：</translation>
    </message>
    <message>
        <source>Byline:</source>
        <extracomment>IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer&apos;s name.</extracomment>
        <translation>作者：</translation>
    </message>
    <message>
        <source>Byline title:</source>
        <extracomment>IPTC By-line Title (IPTC Core: Creator&apos;s Jobtitle, IIM 2:85): the photographer&apos;s position, not an academic title.</extracomment>
        <translation>作者职位：</translation>
    </message>
    <message>
        <source>Writer/editor:</source>
        <extracomment>IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.</extracomment>
        <translation>说明文字撰写者：</translation>
    </message>
    <message>
        <source>Credit:</source>
        <extracomment>IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.</extracomment>
        <translation>提供者：</translation>
    </message>
    <message>
        <source>Source:</source>
        <extracomment>IPTC Source (IIM 2:115): the original owner of the photo&apos;s rights.</extracomment>
        <translation>来源：</translation>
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
        <translation>无法打开文件“%1”</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>无法写入文件“%1”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was changed by another program while it was being written; left as it is</source>
        <translation>“%1”在写入期间被另一个程序更改，已保持原样</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was written, but its folder could not be flushed to the medium</source>
        <translation>“%1”已写入，但其文件夹未能最终写入存储介质</translation>
    </message>
    <message>
        <source>List index (%1) out of bounds</source>
        <translation>列表索引（%1）超出范围</translation>
    </message>
</context>
<context>
    <name>FileReason</name>
    <message>
        <source>Another program is using this file.</source>
        <translation>另一个程序正在使用此文件。</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Something else named &quot;%1&quot; is in the way</source>
        <translation>已有另一个名为“%1”的项目占用了该位置</translation>
    </message>
    <message>
        <source>Is a FIFO (named pipe), not a regular file</source>
        <translation>是命名管道（FIFO），不是普通文件</translation>
    </message>
    <message>
        <source>Is a device, not a regular file</source>
        <translation>是设备，不是普通文件</translation>
    </message>
    <message>
        <source>Is a socket, not a regular file</source>
        <translation>是套接字，不是普通文件</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>Its folder &quot;%1&quot; is read-only</source>
        <translation>其文件夹“%1”为只读</translation>
    </message>
    <message>
        <source>It is a link to &quot;%1&quot;, which does not exist</source>
        <translation>是指向不存在的“%1”的链接</translation>
    </message>
    <message>
        <source>It ends before what it holds is complete</source>
        <translation>文件在内容完整之前就结束了</translation>
    </message>
    <message>
        <source>It is not an undo journal</source>
        <translation>不是撤销日志</translation>
    </message>
    <message>
        <source>It was written in format %1, which this version cannot read</source>
        <extracomment>%1 is a number.</extracomment>
        <translation>以格式 %1 写入，此版本无法读取</translation>
    </message>
    <message>
        <source>Its checksum does not match: it was changed or cut short</source>
        <translation>校验和不匹配：文件已被更改或被截断</translation>
    </message>
    <message>
        <source>What it replaces could not be recorded</source>
        <translation>无法记录将被替换的内容</translation>
    </message>
    <message>
        <source>Neither XDG_STATE_HOME nor HOME is set</source>
        <translation>XDG_STATE_HOME 和 HOME 均未设置</translation>
    </message>
    <message>
        <source>Is a symbolic link</source>
        <translation>是符号链接</translation>
    </message>
    <message>
        <source>The undo journal does not give its old bytes back</source>
        <translation>无法从撤销日志中恢复其原有字节</translation>
    </message>
</context>
<context>
    <name>FileWarning</name>
    <message>
        <source>&quot;%1&quot; was replaced by a new file; its other names (hard links) keep the old contents</source>
        <translation>“%1”已被新文件替换；它的其他名称（硬链接）仍保留旧内容</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its owner or group; the new file belongs to the user who wrote it</source>
        <translation>“%1”未能保留其所有者或组；新文件归写入它的用户所有</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not keep its access control list or security label</source>
        <translation>“%1”未能保留其访问控制列表或安全标签</translation>
    </message>
</context>
<context>
    <name>ForeignPreset</name>
    <message>
        <source>&quot;%1&quot; holds several presets. Which one?</source>
        <translation>“%1”包含多个预设。要使用哪一个？</translation>
    </message>
</context>
<context>
    <name>PhotoDrop</name>
    <message>
        <source>Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was changed.</source>
        <extracomment>An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term your language&apos;s photo tools use for it.</extracomment>
        <translation>这里只能放入一个预设文件（.NMS），或照片和 XMP 附属文件。未做任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <comment>and %n more</comment>
        <extracomment>After a list of file names: how many more photos are not named.</extracomment>
        <translation>
            <numerusform>另有 %n 张</numerusform>
        </translation>
    </message>
    <message>
        <source>What should be done with the photo &quot;%1&quot;?</source>
        <translation>如何处理照片“%1”？</translation>
    </message>
    <message>
        <source>Its values can fill the fields, or the preset in the fields can be written into it.</source>
        <extracomment>The preset is the Nikon IPTC preset the fields show, not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>可以用照片的值填写各字段，也可以把字段中的预设写入照片。</translation>
    </message>
    <message>
        <source>Take its values</source>
        <translation>读取照片的值</translation>
    </message>
    <message>
        <source>Write the preset into it</source>
        <translation>写入预设</translation>
    </message>
    <message numerus="yes">
        <source>Write the preset into %n photos?</source>
        <comment>Write the preset into %n photo?</comment>
        <translation>
            <numerusform>要将预设写入 %n 张照片吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Write</source>
        <extracomment>Button: writes the preset into the photos.</extracomment>
        <translation>写入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not opened. Your fields are as they were.</source>
        <translation>“%1”既不是预设文件（.NMS），也不是照片或 XMP 附属文件，因此没有打开。各字段保持原样。</translation>
    </message>
    <message>
        <source>Only photos and XMP sidecars can be opened several at a time. Your fields are as they were.</source>
        <translation>只有照片和 XMP 附属文件可以一次打开多个。各字段保持原样。</translation>
    </message>
    <message>
        <source>Keep each photo&apos;s modification time</source>
        <translation>保留每张照片的修改时间</translation>
    </message>
    <message>
        <source>Keep the values each photo already holds; fill only its empty fields</source>
        <translation>保留每张照片已有的值，只填写空字段</translation>
    </message>
    <message>
        <source>No photos were found in what was dropped. Nothing was changed.</source>
        <translation>放入的内容中没有找到照片。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>PhotoError</name>
    <message>
        <source>&quot;%1&quot;: Out of memory; left as it is</source>
        <translation>“%1”：内存不足；照片保持原样</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2; left as it is</source>
        <extracomment>%2 is a message of the photo library, in English.</extracomment>
        <translation>“%1”：%2；照片保持原样</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds none of the values a preset takes</source>
        <translation>“%1”不含预设可用的任何值</translation>
    </message>
    <message>
        <source>Unable to transliterate</source>
        <translation>无法转写</translation>
    </message>
    <message>
        <source>Unknown error in the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>照片处理库中发生未知错误</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a video, not a photo</source>
        <translation>“%1”是视频，不是照片</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a photo</source>
        <translation>“%1”不是照片</translation>
    </message>
    <message>
        <source>Unable to start the photo worker</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;Permission denied&quot;; %2 the places looked at.</extracomment>
        <translation>无法启动照片处理进程</translation>
    </message>
    <message>
        <source>The undo journal &quot;%1&quot; is damaged; nothing was taken back</source>
        <translation>撤销日志“%1”已损坏；未撤销任何内容</translation>
    </message>
    <message>
        <source>Unable to write the undo journal &quot;%1&quot;; the photos it would record were left as they were</source>
        <translation>无法写入撤销日志“%1”；它要记录的照片均保持原样</translation>
    </message>
    <message>
        <source>No apply &quot;%1&quot; to take back; quorvane-cli undo --list lists them</source>
        <translation>没有可撤销的应用操作“%1”；可用 quorvane-cli undo --list 列出</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer what that apply wrote (changed since, or by a later apply); left as it is</source>
        <translation>“%1”已不再是该次应用操作写入的内容（之后被更改，或被后来的应用操作改写）；已保持原样</translation>
    </message>
    <message>
        <source>No apply to take back</source>
        <translation>没有可撤销的应用操作</translation>
    </message>
</context>
<context>
    <name>PhotoLibrary</name>
    <message>
        <source>Unable to load the photo library</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>无法加载照片处理库</translation>
    </message>
    <message>
        <source>Not found: %1</source>
        <extracomment>%1 is the list of files looked for.</extracomment>
        <translation>未找到：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>PhotoReason</name>
    <message>
        <source>Rewriting it would lose its multi-picture index</source>
        <translation>重写会丢失其多图像索引</translation>
    </message>
    <message>
        <source>Rewriting it would change its image data or its multi-picture index</source>
        <translation>重写会改变其图像数据或多图像索引</translation>
    </message>
    <message>
        <source>Its multi-picture index cannot be read, so its previews could not be found after rewriting</source>
        <translation>无法读取其多图像索引，因此重写后将找不到其预览图</translation>
    </message>
    <message>
        <source>Its multi-picture index points where no image begins</source>
        <translation>其多图像索引指向的位置并非图像的开头</translation>
    </message>
    <message>
        <source>Photos of this kind are not rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>此类照片不会被改写；请使用 --sidecar</translation>
    </message>
    <message>
        <source>Not an XMP sidecar</source>
        <translation>不是 XMP 附属文件</translation>
    </message>
    <message>
        <source>Its XMP is larger than %1 MiB</source>
        <translation>其 XMP 超过 %1 MiB</translation>
    </message>
    <message>
        <source>Its IIM data is larger than %1 MiB</source>
        <translation>其 IIM 数据超过 %1 MiB</translation>
    </message>
    <message>
        <source>Photos of this kind are read from their XMP sidecars only</source>
        <translation>此类照片只从其 XMP 附属文件读取</translation>
    </message>
    <message>
        <source>its XMP cannot be read: %1</source>
        <extracomment>%1 is why: a reason of its own or the XML parser&apos;s words.</extracomment>
        <translation>无法读取其 XMP：%1</translation>
    </message>
    <message>
        <source>its new bytes did not pass the check before writing: %1</source>
        <extracomment>%1 says what would be wrong with the new bytes.</extracomment>
        <translation>其新字节未通过写入前的检查：%1</translation>
    </message>
    <message>
        <source>its Photoshop image resources or IIM cannot be read</source>
        <translation>无法读取其 Photoshop 图像资源或 IIM</translation>
    </message>
    <message>
        <source>its JPEG segments cannot be followed to its image data</source>
        <translation>无法沿其 JPEG 段找到图像数据</translation>
    </message>
    <message>
        <source>its new XMP or EXIF would not fit in one JPEG segment; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>其新的 XMP 或 EXIF 无法放入一个 JPEG 段；请使用 --sidecar</translation>
    </message>
    <message>
        <source>its first TIFF directory cannot be read; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>无法读取其第一个 TIFF 目录；请使用 --sidecar</translation>
    </message>
    <message>
        <source>the photo library needed more memory than it may have for one photo</source>
        <extracomment>The photo library is the program library that reads and writes photos&apos; metadata, not a collection of the user&apos;s photos.</extracomment>
        <translation>照片处理库所需的内存超过了单张照片允许的上限</translation>
    </message>
    <message>
        <source>%1 (the photo library said: %2)</source>
        <extracomment>%1 is why a photo was left as it was, %2 the photo library&apos;s own words, in English. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>%1（照片处理库的消息：%2）</translation>
    </message>
    <message>
        <source>the photo library took more than %1 seconds on it</source>
        <extracomment>%1 is a number of seconds. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>照片处理库处理此文件超过了 %1 秒</translation>
    </message>
    <message>
        <source>the photo library failed on it (signal %1)</source>
        <extracomment>%1 is the number of the signal that ended the photo library, such as 11. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>照片处理库处理此文件时失败（信号 %1）</translation>
    </message>
    <message>
        <source>the photo library failed on it (exit status %1)</source>
        <extracomment>%1 is the photo worker&apos;s exit status, a number. The photo library is the program library that reads and writes photos&apos; metadata.</extracomment>
        <translation>照片处理库处理此文件时失败（退出状态 %1）</translation>
    </message>
    <message>
        <source>not well-formed XML</source>
        <translation>不是格式正确的 XML</translation>
    </message>
    <message>
        <source>%1 (line %2)</source>
        <extracomment>%1 is the XML parser&apos;s own words, in English; %2 a line number.</extracomment>
        <translation>%1（第 %2 行）</translation>
    </message>
    <message>
        <source>it declares XML entities</source>
        <translation>它声明了 XML 实体</translation>
    </message>
    <message>
        <source>it has no rdf:RDF element</source>
        <translation>它没有 rdf:RDF 元素</translation>
    </message>
    <message>
        <source>it is not in UTF-8</source>
        <translation>它不是 UTF-8 编码</translation>
    </message>
    <message>
        <source>it would not read back with %1</source>
        <extracomment>%1 is a list of XMP property names, such as &quot;City, Credit&quot;.</extracomment>
        <translation>重新读取时 %1 不一致</translation>
    </message>
    <message>
        <source>its new XMP cannot be read: %1</source>
        <extracomment>%1 is why the new XMP cannot be read.</extracomment>
        <translation>无法读取其新的 XMP：%1</translation>
    </message>
    <message>
        <source>its other segments or its image data would change</source>
        <translation>其他段或图像数据会改变</translation>
    </message>
    <message>
        <source>its segments would not read back</source>
        <translation>其段将无法重新读取</translation>
    </message>
    <message>
        <source>EXIF entries other than its description and artist would change</source>
        <translation>描述和作者以外的 EXIF 条目会改变</translation>
    </message>
    <message>
        <source>XMP properties other than the preset&apos;s would change</source>
        <translation>预设以外的 XMP 属性会改变</translation>
    </message>
    <message>
        <source>Photoshop image resources other than IIM would change</source>
        <translation>IIM 以外的 Photoshop 图像资源会改变</translation>
    </message>
    <message>
        <source>IIM datasets other than the preset&apos;s would change</source>
        <translation>预设以外的 IIM 数据集会改变</translation>
    </message>
    <message>
        <source>it would lose bytes</source>
        <translation>会丢失字节</translation>
    </message>
    <message>
        <source>its other entries or its image data would change</source>
        <translation>其他条目或图像数据会改变</translation>
    </message>
    <message>
        <source>It has more than %1 JPEG segments</source>
        <translation>它有超过 %1 个 JPEG 段</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result changes the image data</source>
        <translation>照片处理进程的结果改变了图像数据</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer cannot be read</source>
        <translation>无法读取照片处理进程的应答</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is larger than the photo may become</source>
        <translation>照片处理进程的结果超过了照片允许的大小</translation>
    </message>
    <message>
        <source>the photo worker&apos;s result is not an XMP packet</source>
        <translation>照片处理进程的结果不是 XMP 数据包</translation>
    </message>
    <message>
        <source>the photo worker answered out of turn</source>
        <translation>照片处理进程未按顺序应答</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer is larger than it may be</source>
        <translation>照片处理进程的应答超过了允许的大小</translation>
    </message>
    <message>
        <source>the photo worker&apos;s answer holds more text than it may</source>
        <translation>照片处理进程的应答包含的文字超过了允许的数量</translation>
    </message>
    <message>
        <source>Rewriting it would break its AFCP trailer</source>
        <translation>重写会破坏其 AFCP 尾部数据</translation>
    </message>
    <message>
        <source>its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar</source>
        <extracomment>--sidecar is an option of quorvane-cli and stays as it is.</extracomment>
        <translation>其 XMP 为 UTF-16 或 UTF-32 编码，不会被改写；请使用 --sidecar</translation>
    </message>
</context>
<context>
    <name>PhotoSandbox</name>
    <message>
        <source>photo worker sandbox: %1</source>
        <extracomment>%1 lists the kernel&apos;s protections by their own names, such as &quot;Landlock ABI 7&quot;.</extracomment>
        <translation>照片处理进程沙箱：%1</translation>
    </message>
    <message>
        <source>Photos are read with less protection than usual: this system gives the photo worker %1 but not both Landlock and a seccomp filter</source>
        <extracomment>%1 lists the protections the system does give, by the kernel&apos;s own names.</extracomment>
        <translation>照片读取时的保护比平常弱：此系统为照片处理进程提供了 %1，但没有同时提供 Landlock 和 seccomp 过滤器</translation>
    </message>
</context>
<context>
    <name>PhotoSummary</name>
    <message numerus="yes">
        <source>%1 of %n photos have their own value for %2.</source>
        <comment>%1 of %n photo has its own value for %2.</comment>
        <extracomment>%1 photos of %n hold a value of their own for the field %2, which the preset would replace.</extracomment>
        <translation>
            <numerusform>%n 张照片中有 %1 张的“%2”字段已有自己的值。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run, %n photos. Would be written in place: %1. Would get sidecars: %2. Would be left as they are: %3.</source>
        <comment>Dry run, %n photo. Would be written in place: %1. Would get a sidecar: %2. Would be left as it is: %3.</comment>
        <extracomment>A dry run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>试运行，共 %n 张照片。将直接写入：%1。将写入附属文件：%2。将保持原样：%3。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos. Written in place: %1. Sidecars written: %2. Left as they were: %3.</source>
        <comment>%n photo. Written in place: %1. Sidecar written: %2. Left as it was: %3.</comment>
        <extracomment>A run&apos;s last line: %n photos given, %1, %2 and %3 how many of them.</extracomment>
        <translation>
            <numerusform>共 %n 张照片。直接写入：%1。已写入附属文件：%2。保持原样：%3。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhotoUndo</name>
    <message>
        <source>&quot;%1&quot;: the apply made it; would be removed</source>
        <translation>“%1”：由该次应用操作创建；将被删除</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: would get its old bytes back</source>
        <translation>“%1”：将恢复为原有字节</translation>
    </message>
    <message numerus="yes">
        <source>%n photos would be as they were before that apply</source>
        <comment>%n photo would be as it was before that apply</comment>
        <translation>
            <numerusform>%n 张照片将恢复到该次应用操作之前的状态</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos are as they were before that apply</source>
        <comment>%n photo is as it was before that apply</comment>
        <translation>
            <numerusform>%n 张照片已恢复到该次应用操作之前的状态</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n photos were left as they are, each named above</source>
        <comment>%n photo was left as it is, named above</comment>
        <translation>
            <numerusform>%n 张照片保持原样，均已在上方列出</numerusform>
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
            <numerusform>%1（最多 %n 字节）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 is longer than IIM allows; cut short in IIM, kept whole in XMP</source>
        <extracomment>%1 is a photo, %2 a field&apos;s name and its limit, &quot;Caption (2000 bytes at most)&quot;. Name it as &quot;the field %2&quot;, so that the rest of the sentence agrees with &quot;field&quot; whatever the field&apos;s name is.</extracomment>
        <translation>%1：字段“%2”超出 IIM 允许的长度；IIM 中已截短，XMP 中完整保留</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as &quot;%2&quot;, given before it; taken once</source>
        <translation>“%1”与之前指定的“%2”是同一文件；只处理一次</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has two sidecars, &quot;%2&quot; and &quot;%3&quot;; both were updated</source>
        <translation>“%1”有两个附属文件“%2”和“%3”；两者都已更新</translation>
    </message>
    <message>
        <source>%1 held line breaks or control characters; each became a space</source>
        <extracomment>%1 is a field&apos;s name.</extracomment>
        <translation>字段“%1”含有换行符或控制字符；均已替换为空格</translation>
    </message>
</context>
<context>
    <name>PhotoWriting</name>
    <message>
        <source>Stopping. The photos not yet written are left as they were.</source>
        <translation>正在停止。尚未写入的照片保持原样。</translation>
    </message>
    <message numerus="yes">
        <source>Writing the preset into %n photos.</source>
        <comment>Writing the preset into %n photo.</comment>
        <translation>
            <numerusform>正在将预设写入 %n 张照片。</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Writing was cancelled. The preset was written into %1 of %n photos; the others are as they were.</source>
        <comment>Writing was cancelled. The preset was written into %1 of %n photo; the others are as they were.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>写入已取消。%n 张照片中已有 %1 张写入预设；其余保持原样。</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset was written into &quot;%1&quot;.</source>
        <translation>已将预设写入“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %n photos.</source>
        <comment>The preset was written into %n photo.</comment>
        <translation>
            <numerusform>已将预设写入 %n 张照片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The preset was written into %1 of %n photos.</source>
        <comment>The preset was written into %1 of %n photo.</comment>
        <extracomment>%n is how many photos were to be written, %1 how many of them were.</extracomment>
        <translation>
            <numerusform>已将预设写入 %n 张照片中的 %1 张。</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not written.</source>
        <translation>“%1”未写入。</translation>
    </message>
    <message numerus="yes">
        <source>and %n photos more, listed in the details</source>
        <comment>and %n photo more, listed in the details</comment>
        <extracomment>%n photos not written (or written with a warning) beyond those listed here.</extracomment>
        <translation>
            <numerusform>另有 %n 张照片（列于详情中）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>未写入：</translation>
    </message>
    <message>
        <source>Written, with a warning:</source>
        <translation>已写入，但有警告：</translation>
    </message>
    <message>
        <source>The writing ended with an error: %1</source>
        <extracomment>%1 is the error, as the companion reports it.</extracomment>
        <translation>写入因错误而结束：%1</translation>
    </message>
    <message numerus="yes">
        <source>Taking the preset back out of %n photos.</source>
        <comment>Taking the preset back out of %n photo.</comment>
        <translation>
            <numerusform>正在撤销 %n 张照片中写入的预设。</numerusform>
        </translation>
    </message>
    <message>
        <source>Taking back was cancelled; the photos not yet done keep the preset, and quorvane-cli undo takes them back.</source>
        <translation>撤销已取消；尚未处理的照片仍保留预设，可用 quorvane-cli undo 撤销。</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>Takes the photos just written back to what they were.</extracomment>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>PresetFileDialog</name>
    <message>
        <source>Nikon IPTC Preset file (*.NMS)</source>
        <extracomment>A Nikon IPTC preset is the camera&apos;s file of IPTC values (.NMS), not a photo program&apos;s develop or metadata preset.</extracomment>
        <translation>Nikon IPTC 预设文件 (*.NMS)</translation>
    </message>
    <message>
        <source>Save file as</source>
        <translation>文件另存为</translation>
    </message>
    <message>
        <source>Open existing file</source>
        <translation>打开现有文件</translation>
    </message>
    <message>
        <source>Select Memory Card</source>
        <translation>选择存储卡</translation>
    </message>
    <message>
        <source>Photos and XMP sidecars</source>
        <extracomment>A file dialog&apos;s filter; the name patterns follow it in parentheses. An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use your photo tools&apos; term.</extracomment>
        <translation>照片和 XMP 附属文件</translation>
    </message>
    <message>
        <source>Presets from other programs</source>
        <extracomment>A file dialog&apos;s filter: Lightroom, Capture One, digiKam, darktable and ExifTool presets.</extracomment>
        <translation>其他程序的预设</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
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
        <translation>新建文件（全部清空）</translation>
    </message>
    <message>
        <source>Save file as...</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>文件另存为…</translation>
    </message>
    <message>
        <source>Open file</source>
        <extracomment>Toolbar hint</extracomment>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Quick save to memory card/NIKON/IPTC directory</source>
        <extracomment>Toolbar hint; NIKON/IPTC is the folder&apos;s name on the card</extracomment>
        <translation>快速保存到存储卡的 NIKON/IPTC 文件夹</translation>
    </message>
    <message>
        <source>Remove special characters</source>
        <extracomment>Toolbar hint: removes characters the camera cannot edit</extracomment>
        <translation>删除相机无法编辑的字符</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Toolbar hint: the About box</extracomment>
        <translation>关于 Quorvane</translation>
    </message>
    <message>
        <source>New file</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all fields and create new file?</source>
        <translation>确定要清空所有字段并新建文件吗？</translation>
    </message>
    <message>
        <source>Delete special characters</source>
        <translation>删除特殊字符</translation>
    </message>
    <message>
        <source>Click OK to remove all characters that cannot be edited in camera. (See readme.txt for details)</source>
        <translation>单击“确定”以删除所有无法在相机中编辑的字符。
（详见 readme.txt）</translation>
    </message>
    <message>
        <source>You must enter a profile name.</source>
        <translation>请输入预设名称。</translation>
    </message>
    <message>
        <source>Failed to create directory : </source>
        <translation>无法创建文件夹：</translation>
    </message>
    <message>
        <source>File saved as </source>
        <translation>文件已保存为：</translation>
    </message>
    <message>
        <source>Quorvane ver. 1.0 for Mac</source>
        <translation>Quorvane 1.0 版（Mac）</translation>
    </message>
    <message>
        <source>A free, portable Mac program for editing Nikon IPTC preset files (.NMS).

Version 1.0

Copyright © 2026 The Quorvane developers.</source>
        <extracomment>&quot;Free&quot; as in free software: anyone may use, change and share it (the MIT licence), and it costs nothing; say it with your language&apos;s word for free software.</extracomment>
        <translation>一款自由、可移植的 Mac 程序，用于编辑 Nikon IPTC 预设文件（.NMS）。

版本 1.0

Copyright © 2026 The Quorvane developers.</translation>
    </message>
    <message>
        <source>First replace letters the camera cannot take with plain ones (Zürich → Zurich)</source>
        <translation>先把相机无法接受的字母替换为普通字母（Zürich → Zurich）</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, so no folder can be made there. Rename or move it to save onto this card.</source>
        <translation>“%1”是一个文件，因此无法在那里创建文件夹。请重命名或移走它，再保存到这张卡上。</translation>
    </message>
</context>
</TS>
