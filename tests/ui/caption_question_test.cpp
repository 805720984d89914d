// The question before a save whose caption would not read back as written: what it names (the
// first ten hazards, then how many more), that Cancel writes nothing and opens no dialog, that
// Save anyway saves as before, and that a caption without hazards meets no question.

#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "form_test_support.h"
#include "nms_writer.h"

using namespace quorvane::uitest;
using quorvane::PresetField;

namespace {

// Opens every question. The expected text is this intro followed by the hazard lines, one per
// line.
constexpr const char* kIntro = "The caption will not read back from the file as it is now:\n\n";

void SetCaption(TForm1& form, const QString& caption) {
    Child<QPlainTextEdit>(&form, "MemoCaption")->setPlainText(caption);
}

// "one", then 25 lines that each begin with the comment mark: 25 hazards.
QString ManyHazardsCaption() {
    QString caption = "one";
    for (int i = 1; i <= 25; ++i) {
        caption += QString("\n#%1").arg(i);
    }
    return caption;
}

}  // namespace

class CaptionQuestionTest : public QObject {
    Q_OBJECT

  private slots:
    void questionNamesEachHazard_data();
    void questionNamesEachHazard();
    void questionListsTenHazardsAndCountsTheRest();
    void questionIsAWarningThatDefaultsToCancel();
    void answersDecideTheSave_data();
    void answersDecideTheSave();
    void captionWithoutHazardsIsSavedWithoutQuestion_data();
    void captionWithoutHazardsIsSavedWithoutQuestion();
};

// Each row pairs a caption with the exact hazard text the question must show after the intro.
void CaptionQuestionTest::questionNamesEachHazard_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("named");
    QTest::newRow("empty first line")
        << "\nthen left."
        << "Line 1 is empty, so the next Open would show an empty caption.";
    // The first line ending in a quotation mark is reported differently from a middle line (next
    // row): only that line would show, without its mark.
    QTest::newRow("first line ends with a quotation mark")
        << "He said \"hi\"\nthen left."
        << "Line 1 (\"He said \"hi\"\") ends with a quotation mark, so the next Open would show "
           "only that line, without the mark.";
    QTest::newRow("middle line ends with a quotation mark")
        << "one\n\"two\"\nthree"
        << "Line 2 (\"\"two\"\") ends with a quotation mark, so the next Open would show that "
           "line without it.";
    QTest::newRow("line begins with the comment mark")
        << "one\n#two"
        << "Line 2 (\"#two\") begins with \"#\", so the next Open would also read that line as "
           "the Description.";
    // A line starting with the Object name key would end the caption early. The caption's own key
    // (next row) would start it over instead.
    QTest::newRow("line begins with the title key")
        << "one\n102,dc,title,x"
        << "Line 2 (\"102,dc,title,x\") begins with the key of Object name, so the next Open "
           "would end the caption before that line.";
    QTest::newRow("line begins with the caption's key")
        << "one\n101,dc,description,x"
        << "Line 2 (\"101,dc,description,x\") begins with the key of Caption, so the next Open "
           "would start the caption again from that line.";
    QTest::newRow("line begins with another key")
        << "one\n0,nikon,profile,Other"
        << "Line 2 (\"0,nikon,profile,Other\") begins with the key of Profile name, so the next "
           "Open would also read that line as Profile name.";
    // Two hazards are reported in line order, each on its own line. The quoted line is cut after
    // 40 characters, the 19 of "203,photoshop,City," plus 21 x, and then an ellipsis is added.
    QTest::newRow("long line cut short, two hazards")
        << "a\"\n203,photoshop,City," + QString(60, 'x')
        << "Line 1 (\"a\"\") ends with a quotation mark, so the next Open would show only that "
           "line, without the mark.\nLine 2 (\"203,photoshop,City," +
               QString(21, 'x') + QChar(0x2026) +
               "\") begins with the key of City, so the next Open would also read that line as "
               "City.";
}

// Cancel, on both saves: nothing written, no dialog after the question.
void CaptionQuestionTest::questionNamesEachHazard() {
    QFETCH(QString, caption);
    QFETCH(QString, named);
    // The same question must guard both the save-as button and the card button.
    for (const char* button : {"btnSave", "btnSaveToCard"}) {
        auto form = ShowForm();
        SetCaption(*form, caption);
        ModalScript script;
        script.Then(Press(QMessageBox::Cancel));
        ClickButton(form.get(), button);
        // Only the question was shown: after Cancel no file or folder dialog followed.
        QCOMPARE(script.names(), QStringList{"CaptionQuestion"});
        QCOMPARE(script.seen()[0].title, QString("Caption will not read back"));
        QCOMPARE(script.seen()[0].text, kIntro + named);
        // Cancelling leaves the caption as the user wrote it.
        QCOMPARE(ShownText(form.get(), "MemoCaption"), caption);
    }
}

void CaptionQuestionTest::questionListsTenHazardsAndCountsTheRest() {
    auto form = ShowForm();
    SetCaption(*form, ManyHazardsCaption());
    ModalScript script;
    script.Then(Press(QMessageBox::Cancel));
    ClickButton(form.get(), "btnSave");
    QStringList named;
    for (int i = 1; i <= 10; ++i) {
        named << QString(
                     "Line %1 (\"#%2\") begins with \"#\", so the next Open would also read "
                     "that line as the Description.")
                     .arg(i + 1)
                     .arg(i);
    }
    named << "15 more places in the caption would not read back either.";
    QCOMPARE(script.names(), QStringList{"CaptionQuestion"});
    QCOMPARE(script.seen()[0].text, kIntro + named.join(u'\n'));
}

void CaptionQuestionTest::questionIsAWarningThatDefaultsToCancel() {
    auto form = ShowForm();
    SetCaption(*form, "\nb");
    BoxLook look;
    ModalScript script;
    // Records the box's icon and buttons, then presses Return, so the default button gives the
    // answer.
    script.Then(LookAndPress(look, Qt::Key_Return));
    ClickButton(form.get(), "btnSave");
    // Return pressed the default, Cancel: no dialog followed.
    QCOMPARE(script.names(), QStringList{"CaptionQuestion"});
    QCOMPARE(look.icon, int(QMessageBox::Warning));
    QCOMPARE(look.buttons, QStringList({"Cancel", "Save anyway"}));
    QCOMPARE(look.byDefault, QString("Cancel"));
    QCOMPARE(look.escape, QString("Cancel"));
}

void CaptionQuestionTest::answersDecideTheSave_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<ModalScript::Step>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("caption");
    const QString quoted = "He said \"hi\"\nthen left.";
    QTest::newRow("save as, Cancel") << "btnSave" << Press(QMessageBox::Cancel) << false << quoted;
    // Escape must act as Cancel.
    QTest::newRow("save as, Escape") << "btnSave" << PressKey(Qt::Key_Escape) << false << quoted;
    QTest::newRow("save as, Save anyway")
        << "btnSave" << PressButton("Save anyway") << true << quoted;
    QTest::newRow("card, Cancel") << "btnSaveToCard" << Press(QMessageBox::Cancel) << false
                                  << quoted;
    QTest::newRow("card, Save anyway")
        << "btnSaveToCard" << PressButton("Save anyway") << true << quoted;
    QTest::newRow("many hazards, Cancel")
        << "btnSave" << Press(QMessageBox::Cancel) << false << ManyHazardsCaption();
    QTest::newRow("many hazards, Save anyway")
        << "btnSave" << PressButton("Save anyway") << true << ManyHazardsCaption();
}

void CaptionQuestionTest::answersDecideTheSave() {
    QFETCH(QString, button);
    QFETCH(ModalScript::Step, answer);
    QFETCH(bool, saved);
    QFETCH(QString, caption);
    QTemporaryDir folder;
    // A card save picks a folder and writes NIKON/IPTC/NCIPTC01.NMS under it. Save-as picks the
    // file itself.
    const bool card = button == "btnSaveToCard";
    const QString target =
        card ? folder.path() + "/NIKON/IPTC/NCIPTC01.NMS" : folder.filePath("trip.NMS");
    auto form = ShowForm();
    FillWithNames(*form);
    SetCaption(*form, caption);
    // Formatted before the click, so the saved file must hold the fields exactly as shown,
    // untouched by the question.
    const std::string expected = quorvane::FormatPresetText(form->ReadAllFields());

    ModalScript script;
    // The steps are taken in order: the answer, then the folder or file choice, then OK on the
    // saved notice. A cancelled save never uses the last two.
    script.Then(answer).Then(Choose(card ? folder.path() : target)).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), button);

    if (!saved) {
        QCOMPARE(script.names(), QStringList{"CaptionQuestion"});
        // A cancelled save leaves the scratch folder empty.
        QCOMPARE(FilesIn(folder.path()), QStringList{});
        return;
    }
    QCOMPARE(script.names(),
             QStringList({"CaptionQuestion", card ? "SelectDirectoryDialog1" : "SaveDialog1",
                          "SavedNotice"}));
    // The file on disk must match the text formatted before the save, byte for byte.
    QCOMPARE(ReadFile(target), QByteArray::fromStdString(expected));
}

// A quotation mark ends a hazard only on a line that is not the last. A key counts only at the
// start of a line.
void CaptionQuestionTest::captionWithoutHazardsIsSavedWithoutQuestion_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << "";
    QTest::newRow("one line ending in a quotation mark") << "He said \"hi\"";
    QTest::newRow("last line ends in a quotation mark") << "one\nHe said \"hi\"";
    QTest::newRow("key inside a line, not at its start") << "one\nsee 102,dc,title, #2";
}

void CaptionQuestionTest::captionWithoutHazardsIsSavedWithoutQuestion() {
    QFETCH(QString, caption);
    QTemporaryDir folder;
    const QString target = folder.filePath("trip.NMS");
    auto form = ShowForm();
    SetCaption(*form, caption);
    ModalScript script;
    // No answer step, because no question should appear: the script goes straight to the file
    // choice and the notice.
    script.Then(Choose(target)).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");
    QCOMPARE(script.names(), QStringList({"SaveDialog1", "SavedNotice"}));
    QCOMPARE(ReadFile(target),
             QByteArray::fromStdString(quorvane::FormatPresetText(form->ReadAllFields())));
}

// Hands the test class and the command line to RunUiTest.
int main(int argc, char** argv) {
    return RunUiTest<CaptionQuestionTest>(argc, argv);
}

#include "caption_question_test.moc"
