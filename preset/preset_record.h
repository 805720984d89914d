#pragma once
// The preset as plain data: sixteen byte-string values and the table that names them.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "user_text.h"

namespace quorvane {

// In the window's order, top to bottom, which is also the tab order.
enum class PresetField {
    Profile,
    ProfileComment,
    Caption,
    EventID,
    Headline,
    ObjectName,
    City,
    State,
    Country,
    Category,
    SuppCat,
    Byline,
    BylineTitle,
    WriterEditor,
    Credit,
    Source,
};

inline constexpr std::size_t kFieldCount = 16;

struct FieldInfo {
    PresetField field;
    std::string_view name;    // "Profile", "ProfileComment", ... as used in JSON
    std::string_view label;   // on-screen label
    std::string_view widget;  // object name of the widget that shows it
    std::string_view key;     // line key in an NMS file; "#" for the comment line
    // Column (from 1) where the value starts: the key's length plus one.
    constexpr std::size_t valueColumn() const { return key.size() + 1; }
};

inline constexpr std::array<FieldInfo, kFieldCount> kFieldTable{{
    {PresetField::Profile, "Profile", "Profile name:", "editProfile", "0,nikon,profile,"},
    {PresetField::ProfileComment, "ProfileComment", "Description:", "editProfileComment", "#"},
    {PresetField::Caption, "Caption", "Caption:", "MemoCaption", "101,dc,description,"},
    {PresetField::EventID, "EventID", "Event ID:", "editEventID", "300,Iptc4xmpExt,Event,"},
    {PresetField::Headline, "Headline", "Headline:", "editHeadline", "206,photoshop,Headline,"},
    {PresetField::ObjectName, "ObjectName", "Object name:", "editObjectName", "102,dc,title,"},
    {PresetField::City, "City", "City:", "editCity", "203,photoshop,City,"},
    {PresetField::State, "State", "State:", "editState", "208,photoshop,State,"},
    {PresetField::Country, "Country", "Country:", "editCountry", "204,photoshop,Country,"},
    {PresetField::Category, "Category", "Category:", "editCategory", "202,photoshop,Category,"},
    {PresetField::SuppCat, "SuppCat", "Supp. Cat:", "editSuppCat",
     "209,photoshop,SupplementalCategories,"},
    {PresetField::Byline, "Byline", "Byline:", "editByline", "100,dc,creator,"},
    {PresetField::BylineTitle, "BylineTitle", "Byline title:", "editBylineTitle",
     "200,photoshop,AuthorsPosition,"},
    {PresetField::WriterEditor, "WriterEditor", "Writer/editor:", "editWriterEditor",
     "201,photoshop,CaptionWriter,"},
    {PresetField::Credit, "Credit", "Credit:", "editCredit", "205,photoshop,Credit,"},
    {PresetField::Source, "Source", "Source:", "editSource", "207,photoshop,Source,"},
}};

// The constant line every file carries; it belongs to no field.
inline constexpr std::string_view kVersionLine = "1,nikon,version,01.00";

constexpr const FieldInfo& InfoOf(PresetField field) {
    return kFieldTable[static_cast<std::size_t>(field)];
}

// The field whose JSON name is `name` (case-sensitive), if any.
std::optional<PresetField> FindFieldByName(std::string_view name);

// The context of a text that names a field by its JSON name ("Caption"), where the window puts
// the field's own label instead.
inline constexpr const char* kFieldNameContext = "FieldName";
// `field` named inside a sentence: its JSON name, in kFieldNameContext.
UserText FieldNameText(PresetField field);

// Splits a caption text into its logical lines: CR LF, a lone CR and a lone LF each end a line;
// a text ending in a break has an empty last line; an empty text has no lines.
std::vector<std::string> SplitCaptionText(std::string_view text);

// Hands `visit` each line that SplitCaptionText would give, in order, as a view into `text`:
// for a caption of millions of lines, no list of them is built.
template <typename Visit>
void ForEachCaptionLine(std::string_view text, Visit visit) {
    if (text.empty()) {
        return;
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            continue;
        }
        visit(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    visit(text.substr(start));
}

// Sixteen byte-string values, all empty when created. The caption is kept as one text whose
// lines are joined by CR LF; SetCaptionLines and CaptionLines are the two views of it.
class PresetRecord {
  public:
    const std::string& Get(PresetField field) const {
        return values_[static_cast<std::size_t>(field)];
    }
    void Set(PresetField field, std::string value) {
        values_[static_cast<std::size_t>(field)] = std::move(value);
    }

    std::vector<std::string> CaptionLines() const {
        return SplitCaptionText(Get(PresetField::Caption));
    }
    // Joins the lines with CR LF. Lines must not themselves hold CR or LF.
    void SetCaptionLines(const std::vector<std::string>& lines);

    friend bool operator==(const PresetRecord&, const PresetRecord&) = default;

  private:
    std::array<std::string, kFieldCount> values_;
};

}  // namespace quorvane
