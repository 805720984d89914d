// Start-up stays light: the window, started on nothing or on a preset (by any name) and cleaned
// as it always was, maps neither exiv2 nor the photo library; the first photo maps both.

#include <QFile>
#include <QTemporaryDir>

#include "file_opening.h"
#include "form_test_support.h"
#include "start_file.h"

using namespace quorvane::uitest;

namespace {

// The files this process has mapped, one path a line.
QString MappedFiles() {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

bool Mapped(const QString& library) {
    return MappedFiles().contains(library);
}

}  // namespace

class IdleLibrariesTest : public QObject {
    Q_OBJECT

  private slots:
    void photoLayerIsMappedOnlyForAPhoto();
};

void IdleLibrariesTest::photoLayerIsMappedOnlyForAPhoto() {
    QVERIFY(Mapped("libQt6Widgets"));
    auto form = ShowForm();
    ModalScript script;
    QVERIFY(OpenStartFile(*form, DataFile("trip.nms")));
    // Not a preset's name, so whether it is a raw photo is asked, of the core's table alone.
    const QTemporaryDir folder;
    const QString text = folder.filePath("trip.txt");
    QVERIFY(WriteFile(text, ReadFile(DataFile("trip.nms"))));
    for (const bool chosen : {false, true}) {
        form->OpenPresetFile(DataFile("empty.nms"));
        if (chosen) {
            OpenChosenFiles(*form, {text});
        } else {
            QVERIFY(OpenStartFile(*form, text));
        }
        QCOMPARE(QString::fromStdString(form->ReadAllFields().Get(quorvane::PresetField::Profile)),
                 QString("Trip 2012"));
    }
    form->OpenPresetFile(DataFile("empty.nms"));
    script.Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnClean");
    QCOMPARE(script.names(), QStringList{"CleanQuestion"});
    QVERIFY(!form->Photos().Loaded());
    QVERIFY2(!Mapped("libexiv2"), "exiv2 is mapped in the idle editor");
    QVERIFY2(!Mapped("libquorvane-photo"), "the photo library is mapped in the idle editor");

    QVERIFY(OpenStartFile(*form, QUORVANE_PHOTO_TEST_DATA "/landscape.jpg"));
    QCOMPARE(script.names(), QStringList{"CleanQuestion"});
    QVERIFY(form->Photos().Loaded());
    QVERIFY(Mapped("libquorvane-photo.so"));
    QVERIFY(Mapped("libexiv2"));
}

int main(int argc, char** argv) {
    return RunUiTest<IdleLibrariesTest>(argc, argv);
}

#include "idle_libraries_test.moc"
