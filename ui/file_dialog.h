#pragma once
// A non-native file dialog that keeps a current file name and a start folder between runs, the
// way the editor's save, open and card dialogs remember (or deliberately forget) them.

#include <QFileDialog>
#include <QString>

class PresetFileDialog : public QFileDialog {
    Q_OBJECT

  public:
    // Whether a run moves the start folder to the folder of the chosen file.
    enum class Memory { FollowsFile, KeepsStartFolder };

    PresetFileDialog(QWidget* parent, const QString& title, Memory memory);

    // Shows the dialog modally in its start folder, proposing the name part of the current
    // file name. True when the user confirmed; FileName() is then the chosen path.
    bool Execute();

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    const QString& InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& folder) { initialDir_ = folder; }
    // Appended to a confirmed name that has no extension when no file of that name exists.
    void SetDefaultExt(const QString& extension) { defaultExt_ = extension; }

    // `path` with the default extension applied by the rule above.
    QString WithDefaultExt(const QString& path) const;

  protected:
    // Asks before replacing a file that only the default extension makes the target; Qt's
    // own question covers the name exactly as typed.
    void accept() override;
    // Closes the name box's completion list with the dialog; typed fast, it can outlive it.
    void done(int result) override;

  private:
    bool ConfirmReplacingExtended();

    Memory memory_;
    QString fileName_;
    QString initialDir_;
    QString defaultExt_;
    QString platformDir_;
};

// The path up to and including its last "/"; empty when it holds none.
QString FolderPart(const QString& path);
// The path after its last "/".
QString NamePart(const QString& path);
