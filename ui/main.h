#pragma once
// The editor's one window: sixteen fields for the preset being edited, the toolbar with its six
// commands, and the dialogs those commands run. The layout lives in resources/main.ui.

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "file_dialog.h"
#include "photo_library.h"
#include "preset_record.h"

class QDragEnterEvent;
class QDropEvent;

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // Sets Form1 to the new window before building it from its description.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Empties all sixteen fields; nothing else changes.
    void ClearAllFields();
    // The preset as the fields show it, nothing trimmed or converted.
    quorvane::PresetRecord ReadAllFields() const;
    // Sets `field` of `record` as ReadAllFields would, reading only that field's widget.
    void ReadField(quorvane::PresetField field, quorvane::PresetRecord& record) const;
    // The widget that shows `field`, found by the object name the field table gives it.
    QWidget* FieldWidget(quorvane::PresetField field) const;
    // Puts every value of `record` into its field; the category box takes it unchanged.
    void FillAllFields(const quorvane::PresetRecord& record);
    // Writes the fields to `path`, then confirms; a file error propagates to the error report.
    void SaveFieldsToFile(const QString& path);
    // Removes from the memo and the single-line edits every character a camera cannot edit;
    // with `plainLettersFirst`, each character first becomes its plain Latin form as
    // `quorvane-cli clean --ascii` makes it, through the photo layer, which this loads.
    void CleanAllFields(bool plainLettersFirst = false);
    // Loads the preset file `path` into the fields; the start-up and a drop open one the same
    // way. A file that is neither a preset nor text is refused with the fields unchanged. File
    // and list errors propagate to the error report.
    void OpenPresetFile(const QString& path);
    // The toolbar and the sixteen fields: what takes the user's input.
    QList<QWidget*> InputWidgets() const;
    // The checks every save runs on `record`, the fields as read: a profile name, then the
    // caption question; false when a box stopped the save.
    bool MayBeSaved(const quorvane::PresetRecord& record);
    // The photo layer, mapped only once a photo is used.
    PhotoLibrary& Photos() { return photos_; }
    // Runs `command`; an error it throws is shown in the error report, with "Your fields are as
    // they were." when they are. False when the user chose Quit there.
    bool RunReportingErrors(const std::function<void()>& command);

    void btnClearClick();
    void btnSaveClick();
    void btnOpenClick();
    void btnSaveToCardClick();
    void btnCleanClick();
    void btnAboutClick();

    // The toolbar images in index order: clear, save, open, about, savetocard, clean.
    QList<QIcon> ImageList1;
    PresetFileDialog* SaveDialog1;
    PresetFileDialog* OpenDialog1;
    PresetFileDialog* SelectDirectoryDialog1;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    struct Anchored {
        QWidget* widget;
        int designWidth;
    };

    void FormCreate();
    void FormShow();
    void NameNewPreset();
    void ConnectToolbar();
    void RunCommand(void (TForm1::*command)());
    void RunOrQuit(const std::function<void()>& command);
    void CreateCameraCue();
    void CreateDialogs();
    void WatchFields();
    void RememberAnchors();
    void PlaceOnDesktop();
    bool UpperCaseTyped(QEvent* event);
    bool ProfileNameMissing();

    std::unique_ptr<Ui::TForm1> ui_;
    std::vector<Anchored> anchored_;
    PhotoLibrary photos_;
    int designWidth_ = 0;
    bool placed_ = false;
};

// The one main window, set as soon as its construction starts.
extern TForm1* Form1;
