// Pictures of the window and each of its dialogs in the language of the environment, for a
// reader who checks that every language fits: nothing cut, overlapped or wrapped badly.
//
//   LANGUAGE=ja LC_ALL=ja_JP.UTF-8 [QT_SCALE_FACTOR=2] dialog_shots FOLDER
//
// writes FOLDER/Window.png, CaptionQuestion.png, PhotoQuestion.png, PhotosQuestion.png,
// PhotosProgress.png, PhotosCancelled.png (the summary after Cancel during a run),
// PhotosSummary.png, CleanQuestion.png, ErrorReport.png and CameraCue.png.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <string>
#include <vector>

#include "caption_question.h"
#include "main.h"
#include "photo_drop.h"
#include "photo_test_support.h"
#include "photo_writing.h"
#include "translation.h"

using quorvane::PresetField;
using quorvane::PresetRecord;
using quorvane::uitest::FaultyWorker;
using quorvane::uitest::MarkedPhoto;

namespace {

QDir out;

void Save(QWidget* widget, const QString& name) {
    if (!widget->grab().save(out.filePath(name + ".png"))) {
        qFatal("cannot write %s", qPrintable(out.filePath(name + ".png")));
    }
}

struct Step {
    QString name;                          // the dialog's object name
    std::function<void(QWidget*)> answer;  // how it is closed once shot
};

void Reject(QWidget* dialog) {
    qobject_cast<QDialog*>(dialog)->reject();
}

// Runs `open`, which shows modal dialogs and waits for them; each of `steps` is shot once it
// has been on screen a moment, then answered.
void ShootModals(const std::function<void()>& open, std::vector<Step> steps) {
    QTimer poll;
    QElapsedTimer shown;
    std::size_t next = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (next == steps.size() || modal == nullptr || modal->objectName() != steps[next].name) {
            return;
        }
        if (!shown.isValid()) {
            shown.start();
        } else if (shown.elapsed() > 400) {
            Save(modal, steps[next].name);
            shown.invalidate();
            steps[next++].answer(modal);
        }
    });
    poll.start(20);
    open();
    if (next != steps.size()) {
        qWarning("%s was not seen", qPrintable(steps[next].name));
    }
}

std::string Key(PresetField field) {
    return std::string(quorvane::InfoOf(field).key);
}

// A caption with each kind of line that would not read back, and more than are listed.
PresetRecord HazardousCaption() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.SetCaptionLines({"The old harbour at \"dawn\"", Key(PresetField::City) + "Lyon",
                            Key(PresetField::ObjectName) + "Harbour", "#note",
                            Key(PresetField::Caption) + "again", Key(PresetField::Credit) + "AFP"});
    return record;
}

// A preset whose headline is longer than IIM takes, so that written photos get a warning.
PresetRecord LongHeadline() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.Set(PresetField::Headline, std::string(300, 'h'));
    return record;
}

void ShootPhotoWriting(TForm1& form) {
    const FaultyWorker faulty;
    QTemporaryDir folder;
    const QStringList hanging{MarkedPhoto(folder.path(), "DSC_0001.JPG", "QUORVANE-TEST-HANG"),
                              MarkedPhoto(folder.path(), "DSC_0002.JPG", "")};
    const auto cancel = [](QWidget* dialog) { qobject_cast<QProgressDialog*>(dialog)->cancel(); };
    ShootModals([&] { WritePhotos(&form, form.Photos().Bridge(), LongHeadline(), hanging, false, false); },
                {{"PhotosProgress", cancel}, {"PhotosSummary", Reject}});
    QFile::rename(out.filePath("PhotosSummary.png"), out.filePath("PhotosCancelled.png"));
    QStringList mixed;
    for (const char* marker : {"", "QUORVANE-TEST-CRASH", "", "QUORVANE-TEST-GREEDY"}) {
        mixed << MarkedPhoto(folder.path(), QString("DSC_%1.JPG").arg(mixed.size() + 10), marker);
    }
    ShootModals([&] { WritePhotos(&form, form.Photos().Bridge(), LongHeadline(), mixed, false, false); },
                {{"PhotosSummary", Reject}});
}

void ShootCameraCue(TForm1& form) {
    // Longer than the camera keeps, and with characters it cannot edit: both sentences.
    auto* name = qobject_cast<QLineEdit*>(form.FieldWidget(PresetField::Profile));
    name->setText(QString::fromUtf8("Zürich – Altstadt am See\u00a0"));
    QToolTip::showText(name->mapToGlobal(name->rect().center()), name->toolTip(), name);
    QTest::qWait(400);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            Save(widget, "CameraCue");
        }
    }
    QToolTip::hideText();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2 || !QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        qFatal("usage: dialog_shots FOLDER");
    }
    out = QDir(QString::fromLocal8Bit(argv[1]));
    InstallTranslations(application, QLocale::system(), QUORVANE_TRANSLATIONS_DIR);
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        qFatal("the window was not shown");
    }
    QTest::qWait(200);
    Save(&form, "Window");
    ShootModals([&] { CaptionMayBeSaved(&form, HazardousCaption()); },
                {{"CaptionQuestion", Reject}});
    ShootModals([&] { AskAboutPhoto(&form, "/home/ann/Pictures/2026-06-14 Lyon/DSC_0042.JPG"); },
                {{"PhotoQuestion", Reject}});
    QStringList several;
    for (int i = 1; i <= 7; ++i) {
        several
            << QString("/home/ann/Pictures/2026-06-14 Lyon/DSC_%1.JPG").arg(i, 4, 10, QChar('0'));
    }
    ShootModals([&] { AskToWritePhotos(&form, several); }, {{"PhotosQuestion", Reject}});
    ShootPhotoWriting(form);
    ShootModals([&] { form.btnCleanClick(); }, {{"CleanQuestion", Reject}});
    ShootModals(
        [&] {
            form.RunReportingErrors([&] { form.OpenPresetFile("/media/ann/NIKON/IPTC/TRIP.NMS"); });
        },
        {{"ErrorReport", Reject}});
    ShootCameraCue(form);
    return 0;
}
