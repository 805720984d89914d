/*
 * Reads another program's presets from a file through PhotoLibrary, lets the user pick one in a
 * list when the file holds several, and fills the window's fields with it. TakeForeignPreset does
 * the reading and the choosing, and raises the chosen entry's error. TakeForeignValues applies the
 * result to the window and points Save as at the file's folder.
 */
#include "foreign_preset_choice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "main.h"
#include "photo_library.h"
#include "preset_error.h"
#include "translated_text.h"
#include "window_bridge.h"

std::optional<int> AskWhichPreset(QWidget* window, const QString& path, const QStringList& titles) {
    QInputDialog dialog(window);
    dialog.setObjectName("ForeignPresetChoice");
    dialog.setWindowTitle(window->windowTitle());
    dialog.setLabelText(
        QCoreApplication::translate("ForeignPreset", "\"%1\" holds several presets. Which one?")
            .arg(QFileInfo(path).fileName()));
    dialog.setComboBoxItems(titles);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The answer is mapped back by its text, so with duplicate titles the first matching index
    // wins; a text not in the list gives nothing.
    const qsizetype chosen = titles.indexOf(dialog.textValue());
    return chosen < 0 ? std::nullopt : std::optional<int>(static_cast<int>(chosen));
}

std::optional<quorvane::PresetRecord> TakeForeignPreset(QWidget* window, PhotoLibrary& photos,
                                                        const QString& path) {
    std::vector<quorvane::photo::ForeignChoice> presets = photos.ReadForeignPresets(path);
    std::size_t chosen = 0;
    // With a single preset no list is shown and entry 0 is taken; with none, at() below throws
    // std::out_of_range to the caller.
    if (presets.size() > 1) {
        QStringList titles;
        for (const quorvane::photo::ForeignChoice& preset : presets) {
            titles << QString::fromStdString(preset.title);
        }
        const std::optional<int> answer = AskWhichPreset(window, path, titles);
        if (!answer) {
            return std::nullopt;
        }
        chosen = static_cast<std::size_t>(*answer);
    }
    quorvane::photo::ForeignChoice& preset = presets.at(chosen);
    // An entry that failed to read is raised only once it is chosen, so a broken preset does not
    // stop the user picking another one.
    if (preset.error) {
        throw quorvane::PresetError(preset.error->text, preset.error->reason);
    }
    if (preset.note) {
        QMessageBox box(QMessageBox::Information, window->windowTitle(),
                        WithFullStop(Translated(*preset.note)), QMessageBox::Ok, window);
        box.setObjectName("ForeignPresetNote");
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return std::move(preset.record);
}

void TakeForeignValues(TForm1& window, const QString& path) {
    if (const std::optional<quorvane::PresetRecord> record =
            TakeForeignPreset(&window, window.Photos(), path)) {
        window.SaveDialog1->SetInitialDir(FolderPart(path));
        window.FillAllFields(*record);
    }
}
