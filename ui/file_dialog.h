#pragma once
// The editor's file and folder dialogs: non-native Qt dialogs that keep a current file name and
// a start folder between runs, the way the save, open and card dialogs remember (or
// deliberately forget) them.

#include <QFileDialog>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Whether a run moves the start folder to the folder of the chosen file.
enum class DialogMemory { FollowsFile, KeepsStartFolder };

struct FileDialogDesign {
    const char* name;  // object name of the Qt dialog
    const char* title;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::FileMode fileMode;
    const char* nameFilter;  // nullptr: folders only
    const char* fileName;    // the first name proposed
    const char* defaultExt;  // appended by WithDefaultExt; "" for none
    DialogMemory memory;
    bool listsCardVolumes = false;  // the sidebar also lists the mounted card volumes
    // A second filter, offered after the first: its name and the function that gives its
    // patterns ("*.jpg *.tif"), which are not translated. Under it several existing files can
    // be chosen at once.
    const char* severalFilter = nullptr;
    QString (*severalPatterns)() = nullptr;
    // A third filter, of one file again, after the second.
    const char* otherFilter = nullptr;
    QString (*otherPatterns)() = nullptr;
};

class PresetFileDialog : public QObject {
  public:
    PresetFileDialog(QWidget* window, const FileDialogDesign& design);

    // Shows the dialog modally in its start folder, proposing the name part of the current
    // file name. True when the user confirmed; FileName() is then the chosen path. The Qt
    // dialog is built on the first run and kept: building all three with the window would
    // cost more than the window itself.
    bool Execute();

    const QString& FileName() const { return fileName_; }
    // Every file chosen in the last confirmed run, FileName() first.
    const QStringList& FileNames() const { return fileNames_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& folder) { initialDir_ = folder; }

    // `path` with the default extension appended when its name has no extension and no file
    // of exactly that name exists.
    QString WithDefaultExt(const QString& path) const;

  private:
    QFileDialog* Dialog();

    FileDialogDesign design_;
    QFileDialog* dialog_ = nullptr;
    QList<QUrl> usualPlaces_;  // the sidebar Qt gives the dialog
    QString fileName_;
    QStringList fileNames_;
    QString initialDir_;
    QString platformDir_;
};

// The path up to and including its last "/"; empty when it holds none.
QString FolderPart(const QString& path);
// The path after its last "/".
QString NamePart(const QString& path);
