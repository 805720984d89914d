// The core's and the photo layer's texts as the window shows them: the error report of a failed
// open, the notice of a save over a hard link, a photo summary, a refused open, the Clean
// question's checkbox and the caption cue. Under each
// language every line is translated, the system's reason in the system's words; under C every
// line is the English the companion prints.

#include <locale.h>

#include <QCheckBox>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_opening.h"
#include "form_test_support.h"
#include "lock_holder.h"
#include "nms_writer.h"
#include "photo_test_support.h"
#include "start_file.h"
#include "translation.h"

using namespace quorvane::uitest;
using quorvane::PresetField;
using quorvane::PresetRecord;

namespace {

// Each name is compiled by initTestCase into locales_ as "<name>.UTF-8", which is the locale
// string everyLineIsTranslated_data hands to the child for the same name.
constexpr const char* kLocales[] = {"de_DE", "fr_FR", "es_ES", "ja_JP", "it_IT",
                                    "nl_NL", "pl_PL", "pt_BR", "ko_KR", "zh_CN"};
// Longer than IIM takes for a headline (256 bytes), so the photo gets a warning.
const QString kLongHeadline(300, u'h');

// Every box in ShownMessages comes from this one record: the saved presets and the dropped photos
// both carry its 300-character headline, and "Kraków" puts a non-ASCII letter into each file.
PresetRecord Preset() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.Set(PresetField::City, "Kraków");
    record.Set(PresetField::Headline, kLongHeadline.toStdString());
    return record;
}

// Success is judged by whether the file exists afterwards, not by anything SavePresetToFile
// returns; encodeName turns the path into the local 8-bit form the core takes.
bool Save(const PresetRecord& record, const QString& path) {
    quorvane::SavePresetToFile(record, QFile::encodeName(path).toStdString());
    return QFileInfo::exists(path);
}

// POSIX link() gives `to` a second name for the same file, so a later save over `from` reports
// hard links; it returns false if `to` already exists.
bool HardLink(const QString& from, const QString& to) {
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Presses the button that goes on: OK, or Write on the photos question.
void GoOn(QMessageBox* box) {
    // The first button whose role is AcceptRole is clicked. If the box has none, it is rejected
    // instead, so the modal still closes and the script can reach its next step.
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QMessageBox::AcceptRole) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    box->reject();
}

// This step answers a box without noting its text. In the script it takes the box between the save
// notice and the photo summary.
ModalScript::Step Go() {
    return [](QWidget* modal) { GoOn(qobject_cast<QMessageBox*>(modal)); };
}

// Notes the box's text and its informative text, line by line under `scenario`, then goes on.
ModalScript::Step Note(QStringList& lines, const QString& scenario) {
    // `lines` is captured by reference, so the list must outlive the script; `scenario` is copied.
    // With text "Unable to open file \"…/missing.NMS\"." and informative text "No such file or
    // directory.\nYour fields are as they were.", three lines follow, each starting "missing\t".
    // SkipEmptyParts drops the empty part left by a box that has no informative text.
    return [&lines, scenario](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        for (const QString& line :
             (box->text() + u'\n' + box->informativeText()).split(u'\n', Qt::SkipEmptyParts)) {
            lines << scenario + u'\t' + line;
        }
        GoOn(box);
    };
}

// The child: what the window shows in `folder` (made anew), one line per line of text.
QStringList ShownMessages(const QString& folder) {
    // The folder is emptied first because link() fails on an existing name, so files left by an
    // earlier run would end in "setup failed".
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QStringList lines;
    const QString locked = folder + "/locked.NMS";
    const QString linked = folder + "/linked.NMS";
    // Two copies of one fixture: DSC_0001 gets a hard link and DSC_0002 gets locked, which gives
    // one photo written and one left in the summary.
    const QString photo = CopyOf(folder, PhotoFixture("landscape.jpg"), "DSC_0001.JPG");
    const QString lockedPhoto = CopyOf(folder, PhotoFixture("landscape.jpg"), "DSC_0002.JPG");
    const QString scan = CopyOf(folder, PhotoFixture("scan.tif"), "scan.tif");
    // The length 6 is given because the bytes contain NULs that would otherwise end the literal
    // early.
    const QString binary = folder + "/song.mp3";
    // Any failed step gives the single line "setup failed", which then fails every comparison in
    // the parent.
    if (!Save(Preset(), locked) || !Save(Preset(), linked) ||
        !HardLink(linked, folder + "/linked-too.NMS") ||
        !HardLink(photo, folder + "/DSC_0001-too.JPG") || lockedPhoto.isEmpty() || scan.isEmpty() ||
        !WriteFile(binary, QByteArray("ID3\x04\0\0", 6))) {
        return {"setup failed"};
    }
    // Both flock locks are held until ShownMessages returns, so they cover the preset open and the
    // photo drop below. In English each shows up as "Another program is using this file.".
    const quorvane::test::HeldLock presetLock(QFile::encodeName(locked).constData(), LOCK_EX,
                                              quorvane::test::TakeFlock);
    const quorvane::test::HeldLock photoLock(QFile::encodeName(lockedPhoto).constData(), LOCK_EX,
                                             quorvane::test::TakeFlock);
    auto form = ShowForm();
    ModalScript script;
    // The steps answer modal boxes in the order they appear, so they follow the actions below one
    // by one: missing, locked, scan, save over linked, two boxes from the photo drop, the refused
    // mp3, and Clean.
    script.Leave("PhotosProgress")
        .Then(Note(lines, "missing"))
        .Then(Note(lines, "locked"))
        .Then(Note(lines, "no values"))
        .Then(Note(lines, "hard link"))
        .Then(Go())
        .Then(Note(lines, "photos"))
        .Then(Note(lines, "refused"))
        .Then([&lines](QWidget* modal) {
            // The Clean question is found by its checkbox; rejecting it leaves the fields
            // unchanged.
            lines << "clean\t" + modal->findChild<QCheckBox*>("PlainLetters")->text();
            qobject_cast<QMessageBox*>(modal)->reject();
        });
    OpenStartFile(*form, folder + "/missing.NMS");
    OpenStartFile(*form, locked);
    OpenStartFile(*form, scan);
    // The fields are filled before the save so that SaveFieldsToFile writes the long headline to
    // "linked", whose second name brings up the hard-link notice.
    form->FillAllFields(Preset());
    form->SaveFieldsToFile(linked);
    // DSC_0001 is written with the headline warning (300 is over 256) and the hard-link notice.
    // DSC_0002 stays locked, so the summary reads "1 of 2".
    DropFiles(*form, {photo, lockedPhoto});
    OpenChosenFiles(*form, {binary});
    QTest::mouseClick(Child<QToolButton>(form.get(), "btnClean"), Qt::LeftButton);

    PresetRecord hazard = Preset();
    hazard.Set(PresetField::Caption, "\r\nsecond line");
    form->FillAllFields(hazard);
    lines << "cue\t" + Child<QWidget>(form.get(), "MemoCaption")->toolTip();
    // If any step never ran, its names end the output, so the parent's comparison shows which
    // boxes did not appear.
    if (!script.finished()) {
        lines << "boxes missing: " + script.names().join(u' ');
    }
    return lines;
}

// Child entry: the translations follow the system locale, which the parent sets in the
// environment, and the folder comes from argv[2]. It returns 0 even after a failed setup; the
// parent judges only by the printed lines.
int DumpMessages(int argc, char** argv) {
    QApplication application(argc, argv);
    InstallTranslations(application, QLocale::system(), QStringLiteral(QUORVANE_TRANSLATIONS_DIR));
    const QStringList lines = ShownMessages(QString::fromLocal8Bit(argv[2]));
    std::fputs(qPrintable(lines.join(u'\n') + u'\n'), stdout);
    return 0;
}

class TranslatedMessagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void englishIsTheCompanions();
    void everyLineIsTranslated_data();
    void everyLineIsTranslated();

  private:
    // Runs the child with "--messages" on work_'s "f" folder under `locale`, with LOCPATH pointing
    // at the compiled locales.
    QStringList LinesUnder(const QString& locale);
    // The system's words for `error` under `locale`, as the window's process gets them.
    QString SystemReason(const QString& locale, int error);

    // locales_ holds what localedef compiles; work_ holds the folder the child rebuilds on each
    // run. Both are removed when the test object is destroyed.
    QTemporaryDir locales_;
    QTemporaryDir work_;
};

// The four locales compiled into a folder of the test's own, so the system's reasons come in
// each language without the machine having them generated.
void TranslatedMessagesTest::initTestCase() {
    // Each compile has up to 60 s. A nonzero exit fails with localedef's error output as the
    // message.
    for (const char* locale : kLocales) {
        QProcess localedef;
        localedef.start("localedef", {"-i", locale, "-f", "UTF-8",
                                      locales_.filePath(QString(locale) + ".UTF-8")});
        QVERIFY(localedef.waitForFinished(60000));
        QVERIFY2(localedef.exitCode() == 0, localedef.readAllStandardError().constData());
    }
}

QStringList TranslatedMessagesTest::LinesUnder(const QString& locale) {
    QProcessEnvironment compiled;
    // glibc reads locales from LOCPATH, so the child finds the ones compiled in initTestCase.
    compiled.insert("LOCPATH", locales_.path());
    return LinesOfChildUnder(locale, {"--messages", work_.filePath("f")}, compiled);
}

QString TranslatedMessagesTest::SystemReason(const QString& locale, int error) {
    // LOCPATH is set in this process too, before newlocale, so the same compiled locale is found.
    // An unknown locale gives null and an empty reason, which fails the check in
    // everyLineIsTranslated.
    qputenv("LOCPATH", QFile::encodeName(locales_.path()));
    const locale_t system = ::newlocale(LC_ALL_MASK, locale.toUtf8().constData(), nullptr);
    const QString reason =
        system == nullptr ? QString() : QString::fromUtf8(::strerror_l(error, system));
    if (system != nullptr) {
        ::freelocale(system);
    }
    return reason;
}

void TranslatedMessagesTest::englishIsTheCompanions() {
    // The expected paths use the same work_ folder that LinesUnder passes to the child.
    const QString f = work_.filePath("f");
    const QStringList expected{
        "missing\tUnable to open file \"" + f + "/missing.NMS\".",
        "missing\tNo such file or directory.",
        "missing\tYour fields are as they were.",
        "locked\tUnable to open file \"" + f + "/locked.NMS\".",
        "locked\tAnother program is using this file.",
        "locked\tYour fields are as they were.",
        "no values\t\"" + f + "/scan.tif\" holds none of the values a preset takes.",
        "no values\tYour fields are as they were.",
        "hard link\tFile saved as " + f + "/linked.NMS",
        "hard link\t\"" + f +
            "/linked.NMS\" was replaced by a new file; its other names (hard links) keep the old "
            "contents",
        "photos\tThe preset was written into 1 of 2 photos.",
        "photos\t2 photos. Written in place: 1. Sidecars written: 0. Left as they were: 1.",
        "photos\tNot written:",
        "photos\tUnable to open file \"" + f +
            "/DSC_0002.JPG\": Another program is using this file.",
        "photos\tWritten, with a warning:",
        "photos\t" + f +
            "/DSC_0001.JPG: Headline (256 bytes at most) is longer than IIM allows; cut short in "
            "IIM, kept whole in XMP",
        "photos\t\"" + f +
            "/DSC_0001.JPG\" was replaced by a new file; its other names (hard links) keep the "
            "old contents",
        "refused\t\"" + f +
            "/song.mp3\" is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was "
            "not opened. Your fields are as they were.",
        "clean\tFirst replace letters the camera cannot take with plain ones (Z\u00fcrich \u2192 "
        "Zurich)",
        "cue\tCaption line 1 is empty, so the whole caption would read back empty.",
    };
    // Both locales must give exactly this list, order included.
    for (const char* locale : {"C", "en_GB.UTF-8"}) {
        QCOMPARE(LinesUnder(locale), expected);
    }
}

void TranslatedMessagesTest::everyLineIsTranslated_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("warning");
    // Each row's warning begins with this photo path and then the language's own separator, for
    // example U+00A0 before the colon in French and a full-width colon in Japanese and Chinese.
    const QString photo = work_.filePath("f") + "/DSC_0001.JPG";
    // The headline's limit of 256 bytes takes each language's plural form for 256.
    const QList<QPair<const char*, QString>> rows{
        {"de_DE",
         ": Das Feld Überschrift (höchstens 256 Byte) ist länger, als IIM erlaubt; im IIM "
         "gekürzt, im XMP vollständig erhalten"},
        {"fr_FR",
         "\u00a0: le champ Titre (256 octets au plus) dépasse ce que permet l’IIM\u202f; "
         "raccourci dans l’IIM, conservé entier dans le XMP"},
        {"es_ES",
         ": el campo Titular (256 bytes como máximo) supera lo que permite IIM; recortado "
         "en IIM, completo en XMP"},
        {"ja_JP",
         "：フィールド「見出し（最大 256 バイト）」が IIM の上限を超えています。IIM では切り"
         "詰め、XMP には全体を残しました"},
        {"it_IT",
         ": il campo Titolo (al massimo 256 byte) supera quanto consentito da IIM; "
         "accorciato in IIM, conservato intero in XMP"},
        {"nl_NL",
         ": het veld Kop (hoogstens 256 bytes) is langer dan IIM toestaat; ingekort in "
         "IIM, volledig bewaard in XMP"},
        {"pl_PL",
         ": pole Nagłówek (najwyżej 256 bajtów) jest dłuższe, niż pozwala IIM; skrócone "
         "w IIM, zachowane w całości w XMP"},
        {"pt_BR",
         ": o campo Título (no máximo 256 bytes) é mais longo do que o IIM permite; "
         "encurtado no IIM, mantido inteiro no XMP"},
        {"ko_KR",
         ": 헤드라인(최대 256바이트) 필드가 IIM 한도보다 깁니다. IIM에서는 잘랐고 XMP에는 "
         "전부 남겼습니다"},
        {"zh_CN", "：字段“标题（最多 256 字节）”超出 IIM 允许的长度；IIM 中已截短，XMP 中完整保留"},
    };
    // The bare locale names the row, and the column gets ".UTF-8" appended, matching the names
    // localedef wrote.
    for (const auto& [locale, warning] : rows) {
        QTest::newRow(locale) << QString(locale) + ".UTF-8" << photo + warning;
    }
}

// Each line differs from its English one, the system's reason included; a field is named by
// its label in the language, and a sentence ends with the language's own full stop.
void TranslatedMessagesTest::everyLineIsTranslated() {
    QFETCH(QString, locale);
    QFETCH(QString, warning);
    const QStringList english = LinesUnder("C");
    const QStringList translated = LinesUnder(locale);
    // The C run is the baseline; equal sizes let the lines pair up by index.
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        // The scenario before the first tab must match, so the pairs are the same line in both
        // runs; a line equal to its English one counts as untranslated.
        QCOMPARE(translated[i].section(u'\t', 0, 0), english[i].section(u'\t', 0, 0));
        if (translated[i] == english[i]) {
            untranslated << translated[i];
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    const QString reason = SystemReason(locale, ENOENT);
    QVERIFY(!reason.isEmpty() && reason != QString::fromUtf8(std::strerror(ENOENT)));
    QVERIFY2(translated[1].startsWith("missing\t" + reason), qPrintable(translated[1]));
    QVERIFY2(translated.contains("photos\t" + warning), qPrintable(translated.join(u'\n')));
    // The last line is the caption cue; its English form ends "read back empty.", and ja and zh
    // must end with "。" instead.
    const QString stop = locale.startsWith("ja") || locale.startsWith("zh") ? "。" : ".";
    QVERIFY2(translated.back().endsWith(stop), qPrintable(translated.back()));
}

}  // namespace

int main(int argc, char** argv) {
    // "--messages <folder>" runs the child; anything else runs the test cases.
    if (argc == 3 && qstrcmp(argv[1], "--messages") == 0) {
        return DumpMessages(argc, argv);
    }
    QApplication application(argc, argv);
    TranslatedMessagesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translated_messages_test.moc"
