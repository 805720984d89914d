// Another program's preset in the window: opened or dropped it fills the fields with what
// `quorvane-cli import` gives, asks which one of several, and names what has no field.

#include <QInputDialog>
#include <QProcess>
#include <QTemporaryDir>

#include "file_opening.h"
#include "form_test_support.h"
#include "nms_writer.h"

using namespace quorvane::uitest;
using quorvane::PresetField;

namespace {

const QByteArray kLightroomPreset =
    "s = {\n\tid = \"0F3A\",\n\ttitle = \"Z\xc3\xbcrich\",\n\ttype = \"Metadata\",\n\tvalue = {\n"
    "\t\tcaption = \"On the lake\\nat dawn\",\n\t\tcity = \"Z\xc3\xbcrich\",\n\t\tcopyright = "
    "\"(c) Ann\",\n\t\tcreator = \"Ann Example\",\n\t\tcreatorCity = \"Basel\",\n\t},\n}\n";

// Two templates in one list, so opening it asks which one to use; only Travel carries a city.
const QByteArray kTwoTemplates =
    "<!DOCTYPE XMLTemplateList>\n<templatelist version=\"2.0\" client=\"digikam\">\n <template>\n"
    "  <templatetitle value=\"Studio\"/>\n  <credit value=\"Studio Press\"/>\n </template>\n"
    " <template>\n  <templatetitle value=\"Travel\"/>\n  <locationcity value=\"Oslo\"/>\n"
    " </template>\n</templatelist>\n";

// The bytes `quorvane-cli import FILE` saves as a preset, empty when it fails.
QByteArray ImportedByCompanion(const QTemporaryDir& folder, const QString& file) {
    // The output is written into the test's temporary folder, so it is removed together with that
    // folder.
    const QString output = folder.filePath("companion.NMS");
    QProcess cli;
    cli.start(QUORVANE_CLI, {"import", file, "-o", output});
    // A timeout or a non-zero exit returns empty bytes, which will not match the window's saved
    // fields, so the comparison fails.
    if (!cli.waitForFinished(20000) || cli.exitCode() != 0) {
        qWarning("quorvane-cli import failed: %s", cli.readAllStandardError().constData());
        return {};
    }
    return ReadFile(output);
}

// Saves the window's fields through SavePresetToFile so they can be compared byte for byte with
// the companion's output.
QByteArray SavedFields(const QTemporaryDir& folder, const TForm1& form) {
    const QString path = folder.filePath("window.NMS");
    quorvane::SavePresetToFile(form.ReadAllFields(), QFile::encodeName(path).toStdString());
    return ReadFile(path);
}

// Picks `title` in the list of presets and confirms.
ModalScript::Step PickPreset(const QString& title) {
    return [title](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        // A box that is not a list, or a list without the title, is rejected, which leaves the
        // fields unchanged for the later checks to catch.
        if (dialog == nullptr || !dialog->comboBoxItems().contains(title)) {
            qobject_cast<QDialog*>(modal)->reject();
            return;
        }
        // Setting the text value selects the matching item before the box is accepted.
        dialog->setTextValue(title);
        dialog->accept();
    };
}

}  // namespace

class ForeignPresetTest : public QObject {
    Q_OBJECT

  private slots:
    void droppedPresetGivesWhatImportGivesAndNamesWhatHasNoField();
    void aListAsksWhichPreset();
};

void ForeignPresetTest::droppedPresetGivesWhatImportGivesAndNamesWhatHasNoField() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("Zurich.lrtemplate");
    QVERIFY(WriteFile(path, kLightroomPreset));
    auto form = ShowForm();
    ModalScript script;
    script.Then(Press(QMessageBox::Ok));
    // The note is waited for instead of being taken as shown by the time DropFiles returns.
    QVERIFY(DropFiles(*form, {path}));
    QVERIFY(QTest::qWaitFor([&] { return script.finished(); }));
    QCOMPARE(script.names(), QStringList{"ForeignPresetNote"});
    QVERIFY(script.seen().front().text.contains("copyright, creatorCity"));
    QCOMPARE(form->ReadAllFields().Get(PresetField::City), std::string("Z\xc3\xbcrich"));
    // The fields the window filled, once saved, must match byte for byte what the command-line
    // import writes for the same file.
    QCOMPARE(SavedFields(folder, *form), ImportedByCompanion(folder, path));
}

void ForeignPresetTest::aListAsksWhichPreset() {
    const QTemporaryDir folder;
    const QString path = folder.filePath("template.xml");
    QVERIFY(WriteFile(path, kTwoTemplates));
    auto form = ShowForm();
    {
        ModalScript script;
        script.Then(PickPreset("Travel"));
        OpenChosenFiles(*form, {path});
        QCOMPARE(script.names(), QStringList{"ForeignPresetChoice"});
    }
    QCOMPARE(form->ReadAllFields().Get(PresetField::Profile), std::string("Travel"));
    QCOMPARE(form->ReadAllFields().Get(PresetField::City), std::string("Oslo"));
    // Cancelled, the list leaves the fields as they were.
    ModalScript script;
    // No pick is queued this time; the city still being Oslo shows that the fields were left
    // untouched.
    OpenChosenFiles(*form, {path});
    QCOMPARE(script.names(), QStringList{"ForeignPresetChoice"});
    QCOMPARE(form->ReadAllFields().Get(PresetField::City), std::string("Oslo"));
}

int main(int argc, char** argv) {
    return RunUiTest<ForeignPresetTest>(argc, argv);
}

#include "foreign_preset_test.moc"
