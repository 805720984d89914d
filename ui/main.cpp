/*
 * Builds the editor window from its designed layout, then adapts the labels, toolbar icons,
 * dialogs and field watching before it clears the fields. Every toolbar command and each drop runs
 * through RunOrQuit, which snapshots the fields, reports any std::exception and ends the process
 * when the user chooses Quit. Fields are read and written through the shared field table, which
 * maps each preset field to a widget by object name, so ReadAllFields, FillAllFields and
 * CleanAllFields walk the same list. Resizing keeps the right margins of anchored widgets by
 * adding the window's growth over its design width to their design widths.
 */
#include "main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <climits>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string_view>

#include "accessibility.h"
#include "byte_text.h"
#include "camera_cue.h"
#include "camera_filter.h"
#include "caption_question.h"
#include "card_path.h"
#include "error_report.h"
#include "file_kind.h"
#include "file_loading.h"
#include "file_opening.h"
#include "label_column.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "photo_drop.h"
#include "plain_letters.h"
#include "preset_error.h"
#include "toolbar_image.h"
#include "translated_text.h"
#include "ui_main.h"
#include "window_placement.h"

// Assigned first thing in the constructor, so code run during setupUi and FormCreate already sees
// the window; the destructor resets it only while it still names this window.
TForm1* Form1 = nullptr;

namespace {

using quorvane::PresetField;

// A message box of the commands. The first button is the default (Return), the second, if
// any, the cancel button (Escape). A box without a title of its own takes the window's.
struct BoxDesign {
    const char* name;
    QMessageBox::Icon icon;
    // A translation source in the "TForm1" context; nullptr makes MakeBox use the window's title
    // instead.
    const char* title;
    const char* text;
    QMessageBox::StandardButton first;
    // NoButton leaves the box with one button and no escape button set.
    QMessageBox::StandardButton second;
};

constexpr BoxDesign kNewQuestion{
    .name = "NewQuestion",
    .icon = QMessageBox::Question,
    .title = QT_TRANSLATE_NOOP("TForm1", "New file"),
    .text = QT_TRANSLATE_NOOP("TForm1",
                              "Are you sure you want to clear all fields and create new file?"),
    .first = QMessageBox::Yes,
    .second = QMessageBox::No,
};
constexpr BoxDesign kCleanQuestion{
    .name = "CleanQuestion",
    .icon = QMessageBox::Question,
    .title = QT_TRANSLATE_NOOP("TForm1", "Delete special characters"),
    .text = QT_TRANSLATE_NOOP(
        "TForm1",
        "Click OK to remove all characters that cannot be edited in camera. (See readme.txt "
        "for details)"),
    .first = QMessageBox::Ok,
    .second = QMessageBox::Cancel,
};
constexpr BoxDesign kMissingNameNotice{
    .name = "MissingNameNotice",
    .icon = QMessageBox::Information,
    .title = nullptr,
    .text = QT_TRANSLATE_NOOP("TForm1", "You must enter a profile name."),
    .first = QMessageBox::Ok,
    .second = QMessageBox::NoButton,
};
constexpr BoxDesign kFolderFailureNotice{
    .name = "FolderFailureNotice",
    .icon = QMessageBox::NoIcon,
    .title = nullptr,
    .text = QT_TRANSLATE_NOOP("TForm1", "Failed to create directory : "),
    .first = QMessageBox::Ok,
    .second = QMessageBox::NoButton,
};
constexpr BoxDesign kSavedNotice{
    .name = "SavedNotice",
    .icon = QMessageBox::NoIcon,
    .title = nullptr,
    .text = QT_TRANSLATE_NOOP("TForm1", "File saved as "),
    .first = QMessageBox::Ok,
    .second = QMessageBox::NoButton,
};
constexpr BoxDesign kAboutBox{
    .name = "AboutBox",
    .icon = QMessageBox::NoIcon,
    .title = QT_TRANSLATE_NOOP("TForm1", "Quorvane ver. 1.0 for Mac"),
    .text = QT_TRANSLATE_NOOP("TForm1",
                              "A free, portable Mac program for editing Nikon IPTC preset files "
                              "(.NMS).\n"
                              "\n"
                              "Version 1.0\n"
                              "\n"
                              "Copyright \u00a9 2026 The Quorvane developers."),
    .first = QMessageBox::Ok,
    .second = QMessageBox::NoButton,
};

// The box of `design`, its text followed by `detail`.
std::unique_ptr<QMessageBox> MakeBox(QWidget* window, const BoxDesign& design,
                                     const QString& detail = {}) {
    const QString title = design.title != nullptr
                              ? QCoreApplication::translate("TForm1", design.title)
                              : window->windowTitle();
    // The two buttons are OR-ed into one flag set; NoButton is zero, so a one-button design adds
    // nothing. The detail is appended untranslated after the translated text, as in "File saved as
    // " followed by the path.
    auto box = std::make_unique<QMessageBox>(
        design.icon, title, QCoreApplication::translate("TForm1", design.text) + detail,
        design.first | design.second, window);
    box->setObjectName(design.name);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(design.first);
    if (design.second != QMessageBox::NoButton) {
        box->setEscapeButton(design.second);
    }
    return box;
}

// Shows `design` modally, its text followed by `detail`; returns the button that closed it.
QMessageBox::StandardButton ShowBox(QWidget* window, const BoxDesign& design,
                                    const QString& detail = {}) {
    // For standard buttons exec() returns the StandardButton value, hence the cast; the box is
    // destroyed when the temporary unique_ptr goes at the end of the statement.
    return static_cast<QMessageBox::StandardButton>(MakeBox(window, design, detail)->exec());
}

// The order sets the indexes that kToolbarButtons refers to: clear 0, save 1, open 2, about 3,
// savetocard 4, clean 5.
constexpr std::array<const char*, 6> kImageFiles{
    ":/toolbar/clear.png", ":/toolbar/save.png",       ":/toolbar/open.png",
    ":/toolbar/about.png", ":/toolbar/savetocard.png", ":/toolbar/clean.png",
};

struct ToolbarButton {
    std::string_view name;
    int image;  // index into ImageList1
    void (TForm1::*click)();
};

// Buttons are listed in a different order from the images, each naming its own image index, so
// btnAbout, last here, uses image 3. Each name must match an object name in the layout, because
// ConnectToolbar looks it up.
constexpr std::array<ToolbarButton, 6> kToolbarButtons{{
    {"btnClear", 0, &TForm1::btnClearClick},
    {"btnSave", 1, &TForm1::btnSaveClick},
    {"btnOpen", 2, &TForm1::btnOpenClick},
    {"btnSaveToCard", 4, &TForm1::btnSaveToCardClick},
    {"btnClean", 5, &TForm1::btnCleanClick},
    {"btnAbout", 3, &TForm1::btnAboutClick},
}};

// Widgets that keep their distance to the right edge and so grow with the window.
constexpr std::array<std::string_view, 16> kAnchoredWidgets{
    "ToolBar1",        "editProfile",      "editProfileComment", "MemoCaption",
    "editEventID",     "editHeadline",     "editObjectName",     "editCity",
    "editState",       "editCountry",      "editSuppCat",        "editByline",
    "editBylineTitle", "editWriterEditor", "editCredit",         "editSource",
};

constexpr const char* kPresetFilter =
    QT_TRANSLATE_NOOP("PresetFileDialog", "Nikon IPTC Preset file (*.NMS)");

constexpr FileDialogDesign kSaveDialog{
    .name = "SaveDialog1",
    .title = QT_TRANSLATE_NOOP("PresetFileDialog", "Save file as"),
    .acceptMode = QFileDialog::AcceptSave,
    .fileMode = QFileDialog::AnyFile,
    .nameFilter = kPresetFilter,
    .fileName = "NCIPTC01",
    .defaultExt = ".NMS",
    .memory = DialogMemory::FollowsFile,
};
// Only existing files can be picked, so a default extension would never apply.
constexpr FileDialogDesign kOpenDialog{
    .name = "OpenDialog1",
    .title = QT_TRANSLATE_NOOP("PresetFileDialog", "Open existing file"),
    .acceptMode = QFileDialog::AcceptOpen,
    .fileMode = QFileDialog::ExistingFile,
    .nameFilter = kPresetFilter,
    .fileName = "",
    .defaultExt = "",
    .memory = DialogMemory::FollowsFile,
    //: A file dialog's filter; the name patterns follow it in parentheses.
    .severalFilter = QT_TRANSLATE_NOOP("PresetFileDialog", "Photos and XMP sidecars"),
    .severalPatterns = &PhotoNamePatterns,
};
constexpr FileDialogDesign kSelectDirectoryDialog{
    .name = "SelectDirectoryDialog1",
    .title = QT_TRANSLATE_NOOP("PresetFileDialog", "Select Memory Card"),
    .acceptMode = QFileDialog::AcceptOpen,
    .fileMode = QFileDialog::Directory,
    .nameFilter = nullptr,
    .fileName = "",
    .defaultExt = "",
    .memory = DialogMemory::KeepsStartFolder,
    .listsCardVolumes = true,
};

// The memo's text with its line breaks as LF. Unlike toPlainText() this keeps no-break
// spaces, which are part of the value as typed.
QString MemoText(const QPlainTextEdit* memo) {
    // Blocks come back joined by U+2029 and breaks inside a block as U+2028; both become LF, so a
    // memo holding "a", Return, "b" reads as "a\nb".
    QString text = memo->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

QString FieldText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        return MemoText(memo);
    }
    // A field that is neither a line edit nor the memo is taken to be a combo box, as the category
    // box is.
    return qobject_cast<const QComboBox*>(widget)->currentText();
}

void SetFieldText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setPlainText(text);
    } else {
        qobject_cast<QComboBox*>(widget)->setEditText(text);
    }
}

// Replaces the text of a single-line edit or the memo as typing would, so that the field's
// own undo brings back what it held.
void EditFieldText(QWidget* widget, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Selecting all and then inserting makes the replacement one undoable step; setText would
        // clear the edit's undo history.
        edit->selectAll();
        edit->insert(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // A cursor over the whole document edits through the memo's undo stack, which setPlainText
        // would reset. Widgets of any other kind, such as the combo box, are left as they are.
        QTextCursor cursor(memo->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }
}

QList<QLineEdit*> SingleLineEdits(const QWidget* window) {
    // Only direct children are listed: the category box's own line edit belongs to the combo box,
    // so it is not among them.
    return window->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    Form1 = this;
    ui_->setupUi(this);
    // Labels are named before they are fitted, so their widths follow the translated text, and
    // they are fitted before the column is widened, which measures the fitted labels.
    NameFieldLabels(*this);
    FitLabelsToText(*this);
    WidenLabelColumn(*this, *ui_->ToolBar1);
    // The images load before ConnectToolbar, which takes each button's icon from ImageList1 by
    // index.
    for (const char* file : kImageFiles) {
        ImageList1.append(ToolbarImage(file));
    }
    ConnectToolbar();
    MakeAccessible(this);
    CreateCameraCue();
    CreateDialogs();
    WatchFields();
    // Runs after WidenLabelColumn, so the widened window and toolbar widths are the base that
    // resizeEvent grows from.
    RememberAnchors();
    setAcceptDrops(true);
    // Runs last, so the minimum size it sets is the size after the labels have been widened.
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::FormCreate() {
    ClearAllFields();
    setCursor(Qt::ArrowCursor);
    setMinimumHeight(height());
    setMinimumWidth(width());
}

void TForm1::FormShow() {
    NameNewPreset();
}

void TForm1::NameNewPreset() {
    ui_->editProfile->setText("No name");
    ui_->editProfile->selectAll();
    ui_->editProfile->setFocus();
}

void TForm1::ConnectToolbar() {
    for (const ToolbarButton& entry : kToolbarButtons) {
        // The lambda keeps the member pointer by value, so each button runs its own command.
        auto* button = findChild<QToolButton*>(Latin1Name(entry.name));
        button->setIcon(ImageList1.at(entry.image));
        connect(button, &QToolButton::clicked, this,
                [this, click = entry.click] { RunCommand(click); });
    }
}

// An exception must not leave a slot into Qt's signal code, so every command ends here.
void TForm1::RunCommand(void (TForm1::*command)()) {
    RunOrQuit([this, command] { (this->*command)(); });
}

void TForm1::RunOrQuit(const std::function<void()>& command) {
    if (!RunReportingErrors(command)) {
        // Quit: no further handler may run, not even the event loop's exit.
        std::_Exit(EXIT_FAILURE);
    }
}

bool TForm1::RunReportingErrors(const std::function<void()>& command) {
    // A full copy of the fields taken before the command, so the report can say whether they came
    // through unchanged.
    const quorvane::PresetRecord before = ReadAllFields();
    try {
        command();
    } catch (const std::exception& error) {
        // Only std::exception is caught here. The report's answer becomes the result, and false
        // means the user chose Quit.
        return ShowErrorReport(this, DescribeError(error, ReadAllFields() == before));
    }
    return true;
}

void TForm1::CreateCameraCue() {
    std::vector<CuedField> fields;
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        fields.push_back({info.field, FieldWidget(info.field)});
    }
    // The window is passed as the cue's first argument and the pointer is not kept here; the
    // callback lets the cue read one field into a record as ReadAllFields would.
    new CameraCue(
        this, std::move(fields),
        [this](PresetField field, quorvane::PresetRecord& record) { ReadField(field, record); });
}

void TForm1::CreateDialogs() {
    SaveDialog1 = new PresetFileDialog(this, kSaveDialog);
    OpenDialog1 = new PresetFileDialog(this, kOpenDialog);
    SelectDirectoryDialog1 = new PresetFileDialog(this, kSelectDirectoryDialog);
}

void TForm1::WatchFields() {
    for (QLineEdit* edit : SingleLineEdits(this)) {
        // Each direct line edit reports its events to eventFilter, which selects its text when it
        // gets focus by mouse.
        edit->installEventFilter(this);
    }
    // Typed text stays as typed: no completion from the list, no length limit.
    ui_->editCategory->setCompleter(nullptr);
    ui_->editCategory->lineEdit()->setMaxLength(INT_MAX);
    // The category box is filtered itself, not its line edit, and eventFilter sends all of its
    // events to UpperCaseTyped.
    ui_->editCategory->installEventFilter(this);
}

void TForm1::RememberAnchors() {
    designWidth_ = width();
    for (std::string_view name : kAnchoredWidgets) {
        auto* widget = findChild<QWidget*>(Latin1Name(name));
        anchored_.push_back({widget, widget->width()});
    }
}

void TForm1::PlaceOnDesktop() {
    // PlaceWindow picks the position from the window size and the screen's area that is free of
    // docks and panels.
    move(PlaceWindow(size(), screen()->availableGeometry()));
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system's own show events (say, after un-minimising) are not a new show.
    if (event->spontaneous()) {
        return;
    }
    // The window is placed on the first non-spontaneous show only, while FormShow runs on each one
    // and so resets the profile name every time.
    if (!placed_) {
        PlaceOnDesktop();
        placed_ = true;
    }
    FormShow();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The growth over the design width is added to each anchored widget's design width: with a
    // design width of 600 and a window of 750, a field designed 300 wide becomes 450 and keeps its
    // right margin.
    const int grown = event->size().width() - designWidth_;
    for (const Anchored& anchored : anchored_) {
        anchored.widget->resize(anchored.designWidth + grown, anchored.widget->height());
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The category box's events go to UpperCaseTyped alone and never reach the focus handling
    // below.
    if (watched == ui_->editCategory) {
        return UpperCaseTyped(event);
    }
    if (event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        // After the click has placed the cursor, or the selection would be undone at once.
        QTimer::singleShot(0, qobject_cast<QLineEdit*>(watched), &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}

// Typed characters reach the category box in upper case; text set by the program does not
// pass here and stays as it is.
bool TForm1::UpperCaseTyped(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Text that is already upper case, including digits and keys with no text, passes
        // unchanged.
        const QString upper = key->text().toUpper();
        if (upper == key->text()) {
            return false;
        }
        // The copy carries the upper-case text with the original key, modifiers, repeat flag and
        // count. It comes back through this filter, finds its text already upper case and passes,
        // so typing "a" sends one "A" and swallows the original.
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), upper, key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(ui_->editCategory, &typed);
        return true;
    }
    if (event->type() == QEvent::InputMethod) {
        const auto* input = static_cast<QInputMethodEvent*>(event);
        const QString upper = input->commitString().toUpper();
        if (upper == input->commitString()) {
            return false;
        }
        // The preedit text and its attributes are kept; only the committed text is raised to upper
        // case, over the same replacement range.
        QInputMethodEvent typed(input->preeditString(), input->attributes());
        typed.setCommitString(upper, input->replacementStart(), input->replacementLength());
        QCoreApplication::sendEvent(ui_->editCategory, &typed);
        return true;
    }
    return false;
}

void TForm1::ClearAllFields() {
    FillAllFields(quorvane::PresetRecord{});
}

QWidget* TForm1::FieldWidget(PresetField field) const {
    return findChild<QWidget*>(Latin1Name(quorvane::InfoOf(field).widget));
}

void TForm1::ReadField(PresetField field, quorvane::PresetRecord& record) const {
    const std::string value = ToBytes(FieldText(FieldWidget(field)));
    if (field == PresetField::Caption) {
        // The caption is split into lines and stored as lines, not as a single value.
        record.SetCaptionLines(quorvane::SplitCaptionText(value));
    } else {
        record.Set(field, value);
    }
}

quorvane::PresetRecord TForm1::ReadAllFields() const {
    quorvane::PresetRecord record;
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        ReadField(info.field, record);
    }
    return record;
}

void TForm1::FillAllFields(const quorvane::PresetRecord& record) {
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        // Every widget is written with setText, setPlainText or setEditText, so this resets the
        // undo histories of the line edits and the memo, unlike EditFieldText.
        SetFieldText(FieldWidget(info.field), ToQString(record.Get(info.field)));
    }
}

void TForm1::SaveFieldsToFile(const QString& path) {
    const std::string target = ToBytes(path);
    // The record is saved first; the warnings for the target come from the outcome and follow the
    // path, each after a blank line, as in "File saved as " + path + "\n\n" + warning.
    const quorvane::ReplaceOutcome outcome = quorvane::SavePresetToFile(ReadAllFields(), target);
    QString warnings;
    for (const quorvane::UserText& warning : quorvane::ReplacementWarnings(target, outcome)) {
        warnings += "\n\n" + Translated(warning);
    }
    ShowBox(this, kSavedNotice, path + warnings);
}

void TForm1::CleanAllFields(bool plainLettersFirst) {
    quorvane::PresetRecord record = ReadAllFields();
    if (plainLettersFirst) {
        // The ASCII route goes through the photo layer and returns a new record; the other route
        // cleans the copy in place.
        record = photos_.CleanToAscii(record);
    } else {
        quorvane::CleanAllFields(record);
    }
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        // Only cleaned fields are rewritten, through EditFieldText, so undo in each field brings
        // back its text from before the clean.
        if (quorvane::IsCleanedField(info.field)) {
            EditFieldText(FieldWidget(info.field), ToQString(record.Get(info.field)));
        }
    }
}

QList<QWidget*> TForm1::InputWidgets() const {
    QList<QWidget*> inputs{ui_->ToolBar1};
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        inputs << FieldWidget(info.field);
    }
    return inputs;
}

bool TForm1::MayBeSaved(const quorvane::PresetRecord& record) {
    // Short-circuits: when the profile name is missing, the caption question is not asked.
    return !ProfileNameMissing() && CaptionMayBeSaved(this, record);
}

bool TForm1::ProfileNameMissing() {
    // Only an empty name counts as missing; a name made of spaces passes.
    if (!ui_->editProfile->text().isEmpty()) {
        return false;
    }
    ShowBox(this, kMissingNameNotice);
    return true;
}

void TForm1::btnClearClick() {
    if (ShowBox(this, kNewQuestion) != QMessageBox::Yes) {
        return;
    }
    ClearAllFields();
    NameNewPreset();
}

void TForm1::btnSaveClick() {
    // The checks run before the dialog opens, so a stopped save never shows it.
    if (!MayBeSaved(ReadAllFields()) || !SaveDialog1->Execute()) {
        return;
    }
    SaveFieldsToFile(SaveDialog1->FileName());
}

void TForm1::btnOpenClick() {
    if (!OpenDialog1->Execute()) {
        return;
    }
    // The Open dialog can return several names; OpenChosenFiles decides what each set of names
    // means.
    OpenChosenFiles(*this, OpenDialog1->FileNames());
}

void TForm1::OpenPresetFile(const QString& path) {
    // Read first: a file that cannot be read leaves the window as it was.
    const quorvane::LineList lines = quorvane::LoadPresetFromFile(ToBytes(path));
    // A refused file leaves the Save as folder as it was, because SetInitialDir comes after this
    // check.
    if (IsNeitherPresetNorText(lines)) {
        RefuseFile(this, path);
        return;
    }
    // Set before parsing, so a file that stops partway still moves the Save as folder to its own
    // folder.
    SaveDialog1->SetInitialDir(FolderPart(path));
    const quorvane::ParsedPreset parsed = quorvane::ParsePreset(lines);
    FillAllFields(parsed.record);
    if (parsed.stop) {
        // The fields show what was read before the error; the report follows.
        throw *parsed.stop;
    }
}

// A window that takes no drops while it is busy refuses one sent to it directly as well.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptDrops() && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
    }
}

// The drop is answered at once and handled from the event loop: its boxes must not hold up the
// program the files were dragged from.
void TForm1::dropEvent(QDropEvent* event) {
    if (!acceptDrops() || !event->mimeData()->hasUrls()) {
        return;
    }
    event->acceptProposedAction();
    // The URL list is copied into the lambda, which runs only after this event has been handled.
    QTimer::singleShot(0, this, [this, urls = event->mimeData()->urls()] {
        // Goes through RunOrQuit as a toolbar command does, since no slot catches what TakeDrop
        // throws.
        RunOrQuit([&] { TakeDrop(*this, urls); });
    });
}

void TForm1::btnSaveToCardClick() {
    if (!MayBeSaved(ReadAllFields()) || !SelectDirectoryDialog1->Execute()) {
        return;
    }
    const std::string card = ToBytes(SelectDirectoryDialog1->FileName());
    const std::string folder = quorvane::CardFolderPath(card);
    if (!quorvane::CreateFolderPath(folder)) {
        // Told, but not stopped: the write then reports what is really wrong.
        const std::string blocker = quorvane::FileInTheWay(folder);
        const QString inTheWay =
            blocker.empty() ? QString()
                            : "\n\n" + tr("\"%1\" is a file, so no folder can be made there. "
                                          "Rename or move it to save onto this card.")
                                           .arg(ToQString(blocker));
        ShowBox(this, kFolderFailureNotice, ToQString(folder) + inTheWay);
    }
    SaveFieldsToFile(ToQString(quorvane::CardFilePath(card)));
}

void TForm1::btnCleanClick() {
    const std::unique_ptr<QMessageBox> box = MakeBox(this, kCleanQuestion);
    const QCheckBox* plainLetters = AddPlainLettersChoice(*box);
    if (box->exec() != QMessageBox::Ok) {
        return;
    }
    // The choice is remembered only when the user presses OK.
    RememberPlainLettersChoice(*plainLetters);
    CleanAllFields(plainLetters->isChecked());
}

void TForm1::btnAboutClick() {
    ShowBox(this, kAboutBox);
}
