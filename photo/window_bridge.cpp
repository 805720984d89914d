/*
 * Implements WindowBridge as one static Bridge, handed out by the exported C entry point. Each
 * method wraps one photo-layer call in try/catch, so nothing escapes the noexcept boundary. A
 * PresetError keeps its text and reason, any other std::exception gives its what(), and anything
 * else gives a fixed translatable message. ImportPhoto, Apply and HeldValueLines each hold a
 * MetadataSession for the call. ListenerReport and ListenerUndoReport forward the engine's
 * progress calls to the window's listeners.
 */
#include "window_bridge.h"

#include <exception>

#include "foreign_import.h"
#include "held_values.h"
#include "photo_apply.h"
#include "photo_folders.h"
#include "photo_import.h"
#include "photo_metadata.h"
#include "photo_undo.h"
#include "transliteration.h"

namespace quorvane::photo {
namespace {

// dynamic_cast keeps a PresetError's reason; any other exception becomes its raw what() as
// verbatim text with an empty reason.
BridgeError ErrorOf(const std::exception& error) {
    if (const auto* preset = dynamic_cast<const PresetError*>(&error)) {
        return {preset->text(), preset->reasonText()};
    }
    return {UserText::Verbatim(error.what()), {}};
}

BridgeError UnknownError() {
    //: The photo library is the program library that reads and writes photos' metadata, not
    //: a collection of the user's photos.
    return {Translatable("PhotoError", "Unknown error in the photo library"), {}};
}

// The engine's report as the window hears it; a dry run's description is never asked for.
class ListenerReport final : public ApplyReport {
  public:
    explicit ListenerReport(ApplyListener& listener) : listener_(listener) {}

    void Message(std::size_t index, const UserText& line) override {
        listener_.Message(index, line);
    }
    void Description(std::size_t, const std::vector<FileChanges>&) override {}
    void Done(std::size_t index, bool written) override { listener_.Done(index, written); }
    bool Stopping() override { return listener_.Stopping(); }

  private:
    ApplyListener& listener_;
};

class ListenerUndoReport final : public UndoReport {
  public:
    explicit ListenerUndoReport(UndoListener& listener) : listener_(listener) {}

    void Message(const UserText& line) override { listener_.Message(line); }
    void Done(std::size_t done, std::size_t total) override { listener_.Done(done, total); }
    bool Stopping() override { return listener_.Stopping(); }

  private:
    UndoListener& listener_;
};

class Bridge final : public WindowBridge {
  public:
    ImportOutcome ImportPhoto(const std::string& path, const std::string& profile,
                              const std::function<bool()>& stopping) const noexcept override {
        ImportOutcome outcome;
        try {
            const MetadataSession session;
            std::optional<PresetRecord> record =
                photo::ImportPhoto(path, profile, nullptr, stopping);
            // An import that returns no record without throwing was ended by `stopping`: the
            // outcome says stopped, with a default record and no error.
            outcome.stopped = !record;
            if (record) {
                outcome.record = std::move(*record);
            }
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    ForeignOutcome ReadForeignPresets(const std::string& path) const noexcept override {
        ForeignOutcome outcome;
        try {
            const exchange::ForeignFile file = exchange::ReadForeignFile(path);
            // A file with no presets becomes a NoForeignValuesError, so the window shows an error
            // instead of an empty list.
            if (file.presets.empty()) {
                throw exchange::NoForeignValuesError(path);
            }
            for (const exchange::ForeignPreset& preset : file.presets) {
                ForeignChoice choice;
                choice.title = preset.title;
                choice.note = exchange::UnmappedNote(preset);
                // One preset that cannot become a record gets its own error, and the loop goes on
                // to the rest. A non-standard exception here reaches the outer catch (...) and
                // ends the whole call with an error.
                try {
                    choice.record = exchange::RecordOfForeignPreset(preset, {}, path);
                } catch (const std::exception& error) {
                    choice.error = ErrorOf(error);
                }
                outcome.presets.push_back(std::move(choice));
            }
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    CleanOutcome CleanToAscii(const PresetRecord& record) const noexcept override {
        CleanOutcome outcome;
        try {
            // Cleans a copy, so the caller's record is never touched. If cleaning throws,
            // outcome.record may be half cleaned, and the error marks it as not valid.
            outcome.record = record;
            CleanAllFieldsToAscii(outcome.record);
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    ApplyOutcome Apply(const PresetRecord& record, const std::vector<std::string>& photos,
                       const ApplyOptions& options,
                       ApplyListener& listener) const noexcept override {
        ApplyOutcome outcome;
        try {
            const MetadataSession session;
            ListenerReport report(listener);
            const ApplySummary summary = ApplyPresetToPhotos(record, photos, options, report);
            outcome.written = summary.written;
            outcome.failed = summary.failed;
            outcome.stopped = summary.stopped;
            outcome.undoId = summary.undoId;
            // The summary line is worded from the engine's counts, the number of photos given and
            // whether this was a dry run.
            outcome.summaryLine = SummaryLine(summary, photos.size(), options.dryRun);
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    UndoOutcome Undo(const std::string& undoId, UndoListener& listener) const noexcept override {
        UndoOutcome outcome;
        try {
            ListenerUndoReport report(listener);
            // The summary's counts are copied into the outcome, and UndoSummaryLines words the
            // closing lines.
            const UndoSummary summary = UndoApply(undoId, {}, report);
            outcome.restored = summary.restored;
            outcome.left = summary.left;
            outcome.stopped = summary.stopped;
            outcome.summary = UndoSummaryLines(summary, false);
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    HeldOutcome HeldValueLines(const PresetRecord& record, const std::vector<std::string>& photos,
                               const std::function<bool()>& stopping) const noexcept override {
        HeldOutcome outcome;
        try {
            const MetadataSession session;
            const HeldValues held = CountHeldValues(record, photos, stopping);
            outcome.stopped = held.stopped;
            // Lines are worded only for a finished count; a stopped count leaves `lines` empty.
            if (!held.stopped) {
                outcome.lines = photo::HeldValueLines(held, photos.size());
            }
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }

    PhotosOutcome PhotosIn(const std::vector<std::string>& given) const noexcept override {
        PhotosOutcome outcome;
        try {
            outcome.photos = photo::PhotosIn(given);
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = UnknownError();
        }
        return outcome;
    }
};

}  // namespace
}  // namespace quorvane::photo

// The library's one exported symbol; everything else in it stays hidden.
extern "C" __attribute__((visibility("default"))) quorvane::photo::WindowBridge*
quorvane_photo_window_bridge_v5() {
    // A function-local static, built on the first call and the same object on every later call.
    // The exported name must match kWindowBridgeEntry.
    static quorvane::photo::Bridge bridge;
    return &bridge;
}
