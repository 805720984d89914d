#include "file_dialog.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

QString FolderPart(const QString& path) {
    return path.left(path.lastIndexOf(u'/') + 1);
}

QString NamePart(const QString& path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

PresetFileDialog::PresetFileDialog(QWidget* parent, const QString& title, Memory memory)
    : QFileDialog(parent, title), memory_(memory) {
    setOption(QFileDialog::DontUseNativeDialog);
    platformDir_ = directory().absolutePath();
}

bool PresetFileDialog::Execute() {
    const bool startHere = !initialDir_.isEmpty() && QFileInfo(initialDir_).isDir();
    setDirectory(startHere ? initialDir_ : platformDir_);
    if (memory_ == Memory::FollowsFile && !fileName_.isEmpty()) {
        selectFile(NamePart(fileName_));
    }
    const bool confirmed = exec() == QDialog::Accepted;
    if (confirmed) {
        fileName_ = WithDefaultExt(selectedFiles().value(0));
    }
    if (memory_ == Memory::FollowsFile && !FolderPart(fileName_).isEmpty()) {
        initialDir_ = FolderPart(fileName_);
    }
    return confirmed;
}

QString PresetFileDialog::WithDefaultExt(const QString& path) const {
    if (defaultExt_.isEmpty() || NamePart(path).contains(u'.') || QFileInfo::exists(path)) {
        return path;
    }
    return path + defaultExt_;
}

void PresetFileDialog::accept() {
    if (acceptMode() == QFileDialog::AcceptSave && !ConfirmReplacingExtended()) {
        return;
    }
    QFileDialog::accept();
}

void PresetFileDialog::done(int result) {
    for (QCompleter* completer : findChildren<QCompleter*>()) {
        completer->popup()->hide();
    }
    QFileDialog::done(result);
}

bool PresetFileDialog::ConfirmReplacingExtended() {
    const QString typed = selectedFiles().value(0);
    const QString target = WithDefaultExt(typed);
    if (target == typed || !QFileInfo::exists(target)) {
        return true;
    }
    // Worded like Qt's own question, which the user sees for names typed in full.
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("%1 already exists.\nDo you want to replace it?").arg(NamePart(target)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName("ReplaceQuestion");
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
