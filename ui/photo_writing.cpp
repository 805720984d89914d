#include "photo_writing.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaObject>
#include <QProgressDialog>
#include <QPushButton>
#include <atomic>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include "byte_text.h"
#include "preset_error.h"
#include "signal_watch.h"
#include "translated_text.h"
#include "window_bridge.h"

namespace {

using quorvane::photo::ApplyOutcome;
using quorvane::photo::UndoOutcome;

// Photos whose lines the summary shows; the rest are counted, and all are in its details.
constexpr qsizetype kListedPhotos = 10;

constexpr const char* kContext = "PhotoWriting";
constexpr const char* kStoppingText = QT_TRANSLATE_NOOP(
    "PhotoWriting", "Stopping. The photos not yet written are left as they were.");

// What the window learns of one photo, gathered on the window's thread.
struct PhotoResult {
    std::vector<quorvane::UserText> lines;
    bool done = false;
    bool written = false;
};

// The progress of a run. Cancel, Escape and the close button all ask the run to stop and leave
// the dialog up until it has, so the window stays blocked while photos are still being written.
class PhotosProgress final : public QProgressDialog {
  public:
    PhotosProgress(QWidget* window, qsizetype total, std::atomic<bool>& stopping)
        : QProgressDialog(window), stopping_(stopping) {
        setObjectName("PhotosProgress");
        setWindowTitle(window->windowTitle());
        setLabelText(CountedText("PhotoWriting", "Writing the preset into %n photos.",
                                 "Writing the preset into %n photo.", total));
        setCancelButtonText(QCoreApplication::translate("PhotoWriting", "Cancel"));
        setRange(0, static_cast<int>(total));
        setAutoClose(false);
        setAutoReset(false);
        setWindowModality(Qt::WindowModal);
        // The dialog's own Cancel would hide it at once.
        disconnect(this, &QProgressDialog::canceled, this, nullptr);
        connect(this, &QProgressDialog::canceled, this, &PhotosProgress::Stop);
    }

    void reject() override { Stop(); }

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        Stop();
    }

  private:
    void Stop() {
        if (stopping_.exchange(true)) {
            return;
        }
        setLabelText(QCoreApplication::translate(kContext, kStoppingText));
        if (auto* cancel = findChild<QPushButton*>()) {
            cancel->setEnabled(false);
        }
    }

    std::atomic<bool>& stopping_;
};

// The run's report as the worker thread gives it: each call is handed over to the window's
// thread as a queued call, and Stopping() reads the flag the progress dialog sets.
class QueuedListener final : public quorvane::photo::ApplyListener {
  public:
    QueuedListener(QProgressDialog& progress, std::vector<PhotoResult>& results,
                   const std::atomic<bool>& stopping, const quorvane::SignalWatch& interruption)
        : progress_(progress),
          results_(results),
          stopping_(stopping),
          interruption_(interruption) {}

    void Message(std::size_t index, const quorvane::UserText& line) noexcept override {
        QMetaObject::invokeMethod(
            &progress_, [this, index, line] { results_[index].lines.push_back(line); },
            Qt::QueuedConnection);
    }

    void Done(std::size_t index, bool written) noexcept override {
        QMetaObject::invokeMethod(
            &progress_,
            [this, index, written] {
                results_[index].done = true;
                results_[index].written = written;
                progress_.setValue(++done_);
            },
            Qt::QueuedConnection);
    }

    bool Stopping() noexcept override { return stopping_.load() || interruption_.Caught() != 0; }

  private:
    QProgressDialog& progress_;
    std::vector<PhotoResult>& results_;
    const std::atomic<bool>& stopping_;
    const quorvane::SignalWatch& interruption_;
    int done_ = 0;  // touched on the window's thread only
};

QString CountText(const QStringList& paths, qsizetype written, bool stopped) {
    if (stopped) {
        //: %n is how many photos were to be written, %1 how many of them were.
        return CountedText(
                   "PhotoWriting",
                   "Writing was cancelled. The preset was written into %1 of %n photos; the "
                   "others are as they were.",
                   "Writing was cancelled. The preset was written into %1 of %n photo; the "
                   "others are as they were.",
                   paths.size())
            .arg(written);
    }
    if (paths.size() == 1 && written == 1) {
        return QCoreApplication::translate("PhotoWriting", "The preset was written into \"%1\".")
            .arg(QFileInfo(paths[0]).fileName());
    }
    if (written == paths.size()) {
        return CountedText("PhotoWriting", "The preset was written into %n photos.",
                           "The preset was written into %n photo.", written);
    }
    //: %n is how many photos were to be written, %1 how many of them were.
    return CountedText("PhotoWriting", "The preset was written into %1 of %n photos.",
                       "The preset was written into %1 of %n photo.", paths.size())
        .arg(written);
}

// Each photo finished but not written, with the lines the companion would print about it; a
// photo written with a warning follows under a heading of its own.
QStringList ResultLines(const QStringList& paths, const std::vector<PhotoResult>& results,
                        bool written, qsizetype limit) {
    QStringList lines;
    qsizetype listed = 0;
    qsizetype unlisted = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const PhotoResult& result = results[i];
        if (!result.done || result.written != written || (written && result.lines.empty())) {
            continue;
        }
        if (listed == limit) {
            ++unlisted;
            continue;
        }
        ++listed;
        if (result.lines.empty()) {
            lines << QCoreApplication::translate("PhotoWriting", "\"%1\" was not written.")
                         .arg(paths[static_cast<qsizetype>(i)]);
        }
        for (const quorvane::UserText& line : result.lines) {
            lines << Translated(line);
        }
    }
    if (unlisted > 0) {
        //: %n photos not written (or written with a warning) beyond those listed here.
        lines << CountedText("PhotoWriting", "and %n photos more, listed in the details",
                             "and %n photo more, listed in the details", unlisted);
    }
    return lines;
}

QString ResultText(const QStringList& paths, const std::vector<PhotoResult>& results,
                   qsizetype limit) {
    QStringList parts;
    const QStringList failed = ResultLines(paths, results, false, limit);
    if (!failed.isEmpty()) {
        parts << QCoreApplication::translate("PhotoWriting", "Not written:") + u'\n' +
                     failed.join(u'\n');
    }
    const QStringList noted = ResultLines(paths, results, true, limit);
    if (!noted.isEmpty()) {
        parts << QCoreApplication::translate("PhotoWriting", "Written, with a warning:") + u'\n' +
                     noted.join(u'\n');
    }
    return parts.join("\n\n");
}

// The undo's report as the worker thread gives it, handed over to the window's thread.
class QueuedUndoListener final : public quorvane::photo::UndoListener {
  public:
    QueuedUndoListener(QProgressDialog& progress, QStringList& lines,
                       const std::atomic<bool>& stopping)
        : progress_(progress), lines_(lines), stopping_(stopping) {}

    void Message(const quorvane::UserText& line) noexcept override {
        QMetaObject::invokeMethod(
            &progress_, [this, line] { lines_ << Translated(line); }, Qt::QueuedConnection);
    }
    void Done(std::size_t done, std::size_t) noexcept override {
        QMetaObject::invokeMethod(
            &progress_, [this, done] { progress_.setValue(static_cast<int>(done)); },
            Qt::QueuedConnection);
    }
    bool Stopping() noexcept override { return stopping_.load(); }

  private:
    QProgressDialog& progress_;
    QStringList& lines_;
    const std::atomic<bool>& stopping_;
};

// Takes the run back behind the same progress box, then says how many photos are as they were
// and why any other is not.
void UndoPhotos(QWidget* window, const quorvane::photo::WindowBridge& bridge,
                const std::string& undoId, qsizetype total) {
    std::atomic<bool> stopping{false};
    PhotosProgress progress(window, total, stopping);
    progress.setLabelText(CountedText("PhotoWriting", "Taking the preset back out of %n photos.",
                                      "Taking the preset back out of %n photo.", total));
    QStringList lines;
    QueuedUndoListener listener(progress, lines, stopping);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.open();
    QEventLoop loop;
    UndoOutcome outcome;
    std::jthread worker([&] {
        outcome = bridge.Undo(undoId, listener);
        QMetaObject::invokeMethod(
            &progress, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    progress.hide();
    QStringList text;
    for (const quorvane::UserText& line : outcome.summary) {
        text << Translated(line);
    }
    if (outcome.stopped) {
        text << QCoreApplication::translate(
            "PhotoWriting",
            "Taking back was cancelled; the photos not yet done keep the preset, and "
            "quorvane-cli undo takes them back.");
    }
    if (outcome.error) {
        text << Translated(quorvane::TextWithReason(outcome.error->text, outcome.error->reason));
    }
    const bool fine = outcome.left == 0 && !outcome.stopped && !outcome.error;
    QMessageBox box(fine ? QMessageBox::Information : QMessageBox::Warning, window->windowTitle(),
                    text.join(u'\n'), QMessageBox::Ok, window);
    box.setObjectName("UndoSummary");
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(lines.join(u'\n'));
    box.exec();
}

void ShowSummary(QWidget* window, const quorvane::photo::WindowBridge& bridge,
                 const QStringList& paths, const std::vector<PhotoResult>& results,
                 const ApplyOutcome& outcome) {
    qsizetype finished = 0;
    bool allWritten = true;
    for (const PhotoResult& result : results) {
        finished += result.written ? 1 : 0;
        allWritten = allWritten && result.written && result.lines.empty();
    }
    // A photo that already held what was asked is finished, but not written into.
    const qsizetype written = outcome.error ? finished : static_cast<qsizetype>(outcome.written);
    QString text = CountText(paths, written, outcome.stopped);
    if (!outcome.summaryLine.empty()) {
        text += "\n\n" + Translated(outcome.summaryLine);
    }
    if (outcome.error) {
        //: %1 is the error, as the companion reports it.
        text += "\n\n" +
                QCoreApplication::translate("PhotoWriting", "The writing ended with an error: %1")
                    .arg(Translated(
                        quorvane::TextWithReason(outcome.error->text, outcome.error->reason)));
    }
    const bool fine = allWritten && !outcome.error;
    QMessageBox box(fine ? QMessageBox::Information : QMessageBox::Warning, window->windowTitle(),
                    text, QMessageBox::Ok, window);
    box.setObjectName("PhotosSummary");
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(ResultText(paths, results, kListedPhotos));
    const QString everything = ResultText(paths, results, -1);
    if (everything != box.informativeText()) {
        box.setDetailedText(everything);
    }
    QPushButton* undo = nullptr;
    if (written > 0 && !outcome.undoId.empty()) {
        //: Takes the photos just written back to what they were.
        undo = box.addButton(QCoreApplication::translate("PhotoWriting", "Undo"),
                             QMessageBox::ActionRole);
        undo->setObjectName("UndoButton");
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    if (undo != nullptr && box.clickedButton() == undo) {
        UndoPhotos(window, bridge, outcome.undoId, written);
    }
}

}  // namespace

void WritePhotos(QWidget* window, const quorvane::photo::WindowBridge& bridge,
                 const quorvane::PresetRecord& record, const QStringList& paths, bool keepTime,
                 bool keepExisting) {
    std::vector<std::string> photos;
    for (const QString& path : paths) {
        photos.push_back(ToBytes(path));
    }
    std::vector<PhotoResult> results(photos.size());
    std::atomic<bool> stopping{false};
    PhotosProgress progress(window, paths.size(), stopping);
    // SIGTERM, SIGINT or SIGHUP (a logout, Ctrl+C in the terminal the window was started from)
    // stops the run at a batch's edge, as the companion's is, instead of the window dying with
    // new files half staged.
    std::optional<quorvane::SignalWatch> interruption(std::in_place,
                                                      quorvane::SignalWatch::Again::Noted);
    QueuedListener listener(progress, results, stopping, *interruption);
    // Shown at once: the window takes no command or drop while photos are being written.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    progress.open();

    QEventLoop loop;
    ApplyOutcome outcome;
    // The bridge returns errors as data, so nothing is thrown on the worker; its end is told
    // after its last report, so every result has arrived when the loop stops.
    std::jthread worker([&] {
        quorvane::photo::ApplyOptions options;
        options.keepTime = keepTime;
        options.keepExisting = keepExisting;
        outcome = bridge.Apply(record, photos, options, listener);
        QMetaObject::invokeMethod(
            &progress, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    progress.hide();
    // The signal asked the program to end: now that every photo is whole, it is given again to
    // the handling it had before, as if it came now.
    if (const int signal = interruption->Caught(); signal != 0) {
        interruption.reset();
        ::raise(signal);
        return;
    }
    interruption.reset();
    ShowSummary(window, bridge, paths, results, outcome);
}
