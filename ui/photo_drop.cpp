/*
 * Sorts dropped URLs into a preset file, one photo, several photos or a refusal, and shows the
 * modal boxes that ask what to do with photos or say why a drop was refused. ClassifyDrop runs
 * first; its Kind picks which box follows: AskAboutPhoto for one photo, AskToWritePhotos for
 * several, or one of the Refuse notices. Every box is built on the window, takes its title, and
 * shows its text as plain text, so a file name is never read as markup. The two check boxes of
 * AskToWritePhotos share their remembered states with PhotosKeepTheirTime through the settings
 * keys below.
 */
#include "photo_drop.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "file_kind.h"
#include "remembered_choice.h"
#include "translated_text.h"

namespace {

// Names shown in the question about several photos; the rest are counted.
constexpr qsizetype kNamedPhotos = 5;

// Context under which kRefusal was marked for translation; it must match the context given to
// QT_TRANSLATE_NOOP, or RefuseDrop would find no translation.
constexpr const char* kContext = "PhotoDrop";
// Where the check box's state is remembered in the program's settings file.
constexpr const char* kKeepTimeSetting = "photos/keepModificationTime";
constexpr const char* kKeepExistingSetting = "photos/keepExistingValues";
//: An XMP sidecar is the .xmp file beside a raw photo that holds its metadata: use the term
//: your language's photo tools use for it.
constexpr const char* kRefusal = QT_TRANSLATE_NOOP(
    "PhotoDrop",
    "Only one preset file (.NMS) or photos and XMP sidecars can be dropped here. Nothing was "
    "changed.");

QString FileName(const QString& path) {
    return QFileInfo(path).fileName();
}

// Builds the informative text from at most kNamedPhotos file names, one per line. For example, 8
// paths give 5 names followed by "and 3 more"; 5 or fewer give just the names.
QString NamesOf(const QStringList& paths) {
    QStringList names;
    for (qsizetype i = 0; i < paths.size() && i < kNamedPhotos; ++i) {
        names << FileName(paths.at(i));
    }
    if (paths.size() > kNamedPhotos) {
        //: After a list of file names: how many more photos are not named.
        names << CountedText("PhotoDrop", "and %n more", "and %n more",
                             paths.size() - kNamedPhotos);
    }
    return names.join(u'\n');
}

// A question whose Cancel is the default and the escape button, so that a reflex writes
// nothing.
std::unique_ptr<QMessageBox> Question(QWidget* window, const char* name, const QString& text) {
    // The box is parented to the window and owned by the returned pointer, so it is deleted when
    // the caller's pointer goes out of scope. Cancel is its only standard button; callers add
    // their own accept buttons.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, window->windowTitle(), text,
                                             QMessageBox::Cancel, window);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Cancel);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

// A message box holds one check box of its own; a second goes under it, in the same place of
// its layout.
void AddCheckBoxes(QMessageBox& box, QCheckBox* first, QCheckBox* second) {
    // setCheckBox places the first check box in the message box's grid; its cell is looked up so
    // the pair can take over that cell with the same row and column span.
    box.setCheckBox(first);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int at = grid != nullptr ? grid->indexOf(first) : -1;
    // When the layout is not a grid or the first box is not in it, the second is still parented to
    // the message box so that it is deleted with it. It stays hidden, so its isChecked keeps the
    // state it was given before the call.
    if (at < 0) {
        second->setParent(&box);
        second->hide();  // never so with Qt's own layout
        return;
    }
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    auto* both = new QWidget(&box);
    auto* stack = new QVBoxLayout(both);
    stack->setContentsMargins(0, 0, 0, 0);
    // The first box is taken out of the grid before it is put into the stack, so it is never in
    // two layouts.
    grid->removeWidget(first);
    stack->addWidget(first);
    stack->addWidget(second);
    grid->addWidget(both, row, column, rows, columns);
}

void Notify(QWidget* window, const char* name, const QString& text) {
    QMessageBox box(QMessageBox::Information, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setObjectName(name);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

// A remote URL anywhere refuses the whole drop, and so does an empty list. In both cases paths is
// empty and kind is Refused.
DroppedFiles ClassifyDrop(const QList<QUrl>& urls) {
    DroppedFiles refused;
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            return refused;
        }
        paths << QFileInfo(url.toLocalFile()).absoluteFilePath();
    }
    if (paths.isEmpty()) {
        return refused;
    }
    // With any folder in the drop, folders are skipped by the check below and the drop counts as
    // several photos. A lone folder gives Photos, while a folder with a text file is refused.
    const bool folders = std::any_of(paths.begin(), paths.end(),
                                     [](const QString& path) { return QFileInfo(path).isDir(); });
    for (const QString& path : paths) {
        if (folders && QFileInfo(path).isDir()) {
            continue;
        }
        if (!IsPhotoFile(path)) {
            // A non-photo is accepted only when it is the sole path and a file named or recognised
            // as a preset. A photo plus a .NMS file is refused, because then the size is 2.
            const bool preset = paths.size() == 1 && !QFileInfo(path).isDir() &&
                                (HasPresetName(path) || IsForeignPresetFile(path));
            return preset ? DroppedFiles{DroppedFiles::Kind::Preset, paths} : refused;
        }
    }
    // One photo file gives Photo; two files, or any folder, gives Photos.
    const bool several = folders || paths.size() > 1;
    return {several ? DroppedFiles::Kind::Photos : DroppedFiles::Kind::Photo, paths};
}

PhotoAnswer AskAboutPhoto(QWidget* window, const QString& path) {
    const auto box = Question(
        window, "PhotoQuestion",
        QCoreApplication::translate("PhotoDrop", "What should be done with the photo \"%1\"?")
            .arg(FileName(path)));
    //: The preset is the Nikon IPTC preset the fields show, not a photo program's develop or
    //: metadata preset.
    box->setInformativeText(QCoreApplication::translate(
        "PhotoDrop",
        "Its values can fill the fields, or the preset in the fields can be written into it."));
    QPushButton* take = box->addButton(QCoreApplication::translate("PhotoDrop", "Take its values"),
                                       QMessageBox::AcceptRole);
    QPushButton* write =
        box->addButton(QCoreApplication::translate("PhotoDrop", "Write the preset into it"),
                       QMessageBox::AcceptRole);
    box->exec();
    // Escape, Cancel and closing the box each leave clickedButton as neither take nor write, so
    // the answer is Cancel.
    if (box->clickedButton() == take) {
        return PhotoAnswer::TakeValues;
    }
    return box->clickedButton() == write ? PhotoAnswer::WritePreset : PhotoAnswer::Cancel;
}

PhotosAnswer AskToWritePhotos(QWidget* window, const QStringList& paths, const QStringList& held) {
    const auto box = Question(window, "PhotosQuestion",
                              CountedText("PhotoDrop", "Write the preset into %n photos?",
                                          "Write the preset into %n photo?", paths.size()));
    box->setInformativeText(held.isEmpty() ? NamesOf(paths)
                                           : NamesOf(paths) + "\n\n" + held.join(u'\n'));
    QPushButton* write =  //: Button: writes the preset into the photos.
        box->addButton(QCoreApplication::translate("PhotoDrop", "Write"), QMessageBox::AcceptRole);
    auto* keepTime = new QCheckBox(
        QCoreApplication::translate("PhotoDrop", "Keep each photo's modification time"));
    keepTime->setObjectName("KeepTimeBox");
    keepTime->setChecked(PhotosKeepTheirTime());
    auto* keepExisting = new QCheckBox(QCoreApplication::translate(
        "PhotoDrop", "Keep the values each photo already holds; fill only its empty fields"));
    keepExisting->setObjectName("KeepExistingBox");
    keepExisting->setChecked(RememberedChoice(kKeepExistingSetting, false));
    AddCheckBoxes(*box, keepTime, keepExisting);
    box->exec();
    // Cancel returns the default PhotosAnswer, where write is false, and leaves both remembered
    // settings untouched. Only Write stores the check boxes' states.
    if (box->clickedButton() != write) {
        return {};
    }
    RememberChoice(kKeepTimeSetting, keepTime->isChecked());
    RememberChoice(kKeepExistingSetting, keepExisting->isChecked());
    return {true, keepTime->isChecked(), keepExisting->isChecked()};
}

bool PhotosKeepTheirTime() {
    // Defaults to false until AskToWritePhotos has stored a state after a Write.
    return RememberedChoice(kKeepTimeSetting, false);
}

void SayNoPhotosFound(QWidget* window) {
    Notify(window, "NoPhotosNotice",
           QCoreApplication::translate("PhotoDrop",
                                       "No photos were found in what was dropped. Nothing was "
                                       "changed."));
}

void RefuseDrop(QWidget* window) {
    Notify(window, "DropRefusedNotice", QCoreApplication::translate(kContext, kRefusal));
}

void RefuseFile(QWidget* window, const QString& path) {
    Notify(window, "FileRefusedNotice",
           QCoreApplication::translate(
               "PhotoDrop",
               "\"%1\" is neither a preset file (.NMS) nor a photo or XMP sidecar, so it was not "
               "opened. Your fields are as they were.")
               .arg(path));
}

void RefuseSeveralFiles(QWidget* window) {
    Notify(window, "FilesRefusedNotice",
           QCoreApplication::translate("PhotoDrop",
                                       "Only photos and XMP sidecars can be opened several at a "
                                       "time. Your fields are as they were."));
}
