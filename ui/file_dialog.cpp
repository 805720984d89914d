/*
 * Wraps a non-native QFileDialog, built on first use, in PresetFileDialog, which remembers the
 * chosen file and start folder between runs as its FileDialogDesign says. Execute opens the dialog
 * in the remembered folder or the working folder, proposes the remembered name, and on
 * confirmation stores the selection with the default extension added to the first file.
 * ConfirmingFileDialog asks before replacing a file that only that extension names, and hides
 * completion popups when it closes.
 */
#include "file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

#include "card_volumes.h"

namespace {

// Asks before replacing a file that only the default extension makes the target (Qt's own
// question covers the name exactly as typed), and closes the name box's completion list with
// the dialog: typed fast, it can outlive it.
class ConfirmingFileDialog : public QFileDialog {
  public:
    ConfirmingFileDialog(QWidget* parent, const QString& title, const PresetFileDialog& owner)
        : QFileDialog(parent, title), owner_(owner) {}

  protected:
    void accept() override {
        if (acceptMode() == QFileDialog::AcceptSave && !ConfirmReplacingExtended()) {
            return;
        }
        QFileDialog::accept();
    }

    void done(int result) override {
        // Every completer under the dialog has its popup hidden before the dialog finishes.
        for (QCompleter* completer : findChildren<QCompleter*>()) {
            completer->popup()->hide();
        }
        QFileDialog::done(result);
    }

  private:
    // Asks only when the extension changed the name: with ".nms", a typed "shot" becomes
    // "shot.nms", and that file already exists.
    bool ConfirmReplacingExtended() {
        const QString typed = selectedFiles().value(0);
        const QString target = owner_.WithDefaultExt(typed);
        if (target == typed || !QFileInfo::exists(target)) {
            return true;
        }
        // QFileDialog's own words, so its translations apply.
        QMessageBox box(
            QMessageBox::Warning, windowTitle(),
            QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(NamePart(target)),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName("ReplaceQuestion");
        box.setDefaultButton(QMessageBox::No);
        // No is the default, and only Yes returns true, so Return or closing the box keeps the
        // existing file.
        return box.exec() == QMessageBox::Yes;
    }

    const PresetFileDialog& owner_;
};

}  // namespace

// "/a/b.nms" gives "/a/"; "b.nms" gives "", since lastIndexOf returns -1 and left(0) is empty.
QString FolderPart(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString NamePart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

PresetFileDialog::PresetFileDialog(QWidget* window, const FileDialogDesign& design)
    : QObject(window),
      design_(design),
      fileName_(design.fileName),
      platformDir_(QDir::currentPath()) {
    setObjectName(design.name);
}

QFileDialog* PresetFileDialog::Dialog() {
    if (dialog_ != nullptr) {
        return dialog_;
    }
    dialog_ = new ConfirmingFileDialog(
        qobject_cast<QWidget*>(parent()),
        QCoreApplication::translate("PresetFileDialog", design_.title), *this);
    dialog_->setObjectName(design_.name);
    dialog_->setOption(QFileDialog::DontUseNativeDialog);
    dialog_->setAcceptMode(design_.acceptMode);
    dialog_->setFileMode(design_.fileMode);
    if (design_.nameFilter != nullptr) {
        QStringList filters{QCoreApplication::translate("PresetFileDialog", design_.nameFilter)};
        if (design_.severalFilter != nullptr) {
            const QString several =
                QCoreApplication::translate("PresetFileDialog", design_.severalFilter) + " (" +
                design_.severalPatterns() + ")";
            filters << several;
            // The several-files filter switches to ExistingFiles, and any other filter restores
            // the design's mode; the lambda captures copies, not this object.
            connect(
                dialog_, &QFileDialog::filterSelected, dialog_,
                [dialog = dialog_, several, single = design_.fileMode](const QString& filter) {
                    dialog->setFileMode(filter == several ? QFileDialog::ExistingFiles : single);
                });
        }
        if (design_.otherFilter != nullptr) {
            filters << QCoreApplication::translate("PresetFileDialog", design_.otherFilter) +
                           " (" + design_.otherPatterns() + ")";
        }
        dialog_->setNameFilters(filters);
    } else {
        dialog_->setOption(QFileDialog::ShowDirsOnly);
    }
    // Taken once, so each run adds the card volumes to Qt's own places rather than to the last
    // run's list.
    usualPlaces_ = dialog_->sidebarUrls();
    return dialog_;
}

bool PresetFileDialog::Execute() {
    QFileDialog* dialog = Dialog();
    // A remembered folder that no longer exists falls back to the working folder taken at
    // construction.
    const bool startHere = !initialDir_.isEmpty() && QFileInfo(initialDir_).isDir();
    dialog->setDirectory(startHere ? initialDir_ : platformDir_);
    if (design_.listsCardVolumes) {
        // Cards come and go, so the list is made anew on every run.
        dialog->setSidebarUrls(usualPlaces_ + MountedCardVolumes());
    }
    const bool remembers = design_.memory == DialogMemory::FollowsFile;
    if (remembers && !fileName_.isEmpty()) {
        dialog->selectFile(NamePart(fileName_));
    }
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    if (confirmed) {
        fileNames_ = dialog->selectedFiles();
        // Keeps front() valid when an accepted dialog returns no selection.
        if (fileNames_.isEmpty()) {
            fileNames_ << QString();
        }
        fileNames_.front() = WithDefaultExt(fileNames_.front());
        fileName_ = fileNames_.front();
    }
    // This also runs after a cancel, so a name set through SetFileName moves the start folder; a
    // name with no "/" leaves it unchanged.
    if (remembers && !FolderPart(fileName_).isEmpty()) {
        initialDir_ = FolderPart(fileName_);
    }
    return confirmed;
}

QString PresetFileDialog::WithDefaultExt(const QString& path) const {
    const QString extension(design_.defaultExt);
    // With ".nms", "a/shot" gains the extension, while "shot.v2" and an existing "shot" stay; only
    // the name part is searched for a dot.
    if (extension.isEmpty() || NamePart(path).contains(u'.') || QFileInfo::exists(path)) {
        return path;
    }
    return path + extension;
}
