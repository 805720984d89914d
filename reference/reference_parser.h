/*
 * Runs a reference reader over a LineList in one pass, top to bottom, setting a field of the
 * record for each line that starts with a known prefix. The checks are not exclusive, and lines
 * already taken into a caption are still checked again as lines of their own. A description line
 * pulls the lines after it into the caption up to the next title line. Running past the end of the
 * list stores a ListIndexError, and the function returns whatever record it had built by then.
 */
#pragma once
// The reader's procedure followed step by step, as plainly as possible: every caption is built
// line by line as it is met. Quadratic on some inputs, so only for small test inputs; the real
// reader must give exactly the same result: record and error.

#include <string>

#include "nms_reader.h"

namespace quorvane::test {

inline ParsedPreset ParseStepByStep(const LineList& lines) {
    ParsedPreset result;
    PresetRecord& r = result.record;
    const std::size_t count = lines.size();
    // Takes the text from a 1-based column to the end, or an empty string when the column lies
    // past the end; for example, rest("#abc", 2) is "abc".
    const auto rest = [](const std::string& s, std::size_t column) {
        return column - 1 < s.size() ? s.substr(column - 1) : std::string();
    };
    const auto endsQuote = [](const std::string& s) { return !s.empty() && s.back() == '"'; };
    const auto isTitle = [](const std::string& s) { return s.rfind("102,dc,title,", 0) == 0; };
    for (std::size_t i = 0; i < count; ++i) {
        const std::string s(lines[i]);
        if (s.rfind('#', 0) == 0) {
            r.Set(PresetField::ProfileComment, rest(s, 2));
        }
        // The prefix is 16 characters long, so the value starts at column 17.
        if (s.rfind("0,nikon,profile,", 0) == 0) {
            r.Set(PresetField::Profile, rest(s, 17));
        }
        if (s.rfind("101,dc,description,", 0) == 0) {
            // A description on the last line has no next line to look at, so the error names index
            // i + 1, the line that is missing.
            if (i + 1 >= count) {
                result.stop = ListIndexError(i + 1);
                return result;
            }
            const std::string next(lines[i + 1]);
            // The caption is on one line when this line closes its own quotation mark or the next
            // line is a title. A closed line drops the character at column 20 and the final mark,
            // so `101,dc,description,"Boats"` gives Boats.
            if (endsQuote(s) || isTitle(next)) {
                r.Set(PresetField::Caption,
                      endsQuote(s) ? rest(s.substr(0, s.size() - 1), 21) : rest(s, 20));
            } else {
                std::string caption = rest(s, 21);
                r.Set(PresetField::Caption, caption);
                // Each following line, without a trailing mark, is joined on with CR LF, and the
                // caption is set again after each one. That way, a list that ends before any title
                // line leaves the partial caption in the record, with ListIndexError(j + 1).
                for (std::size_t j = i + 1;; ++j) {
                    std::string l(lines[j]);
                    if (endsQuote(l)) {
                        l.pop_back();
                    }
                    caption += "\r\n" + l;
                    r.Set(PresetField::Caption, caption);
                    if (j + 1 >= count) {
                        result.stop = ListIndexError(j + 1);
                        return result;
                    }
                    if (isTitle(std::string(lines[j + 1]))) {
                        break;
                    }
                }
            }
        }
        for (const char* key :
             {"300,Iptc4xmpExt,Event,", "206,photoshop,Headline,", "102,dc,title,",
              "203,photoshop,City,", "208,photoshop,State,", "204,photoshop,Country,",
              "202,photoshop,Category,", "209,photoshop,SupplementalCategories,", "100,dc,creator,",
              "200,photoshop,AuthorsPosition,", "201,photoshop,CaptionWriter,",
              "205,photoshop,Credit,", "207,photoshop,Source,"}) {
            const std::string k = key;
            if (s.rfind(k, 0) == 0) {
                // Every table entry whose key equals this prefix gets the value found after the
                // key.
                for (const FieldInfo& info : kFieldTable) {
                    if (info.key == k) {
                        r.Set(info.field, rest(s, k.size() + 1));
                    }
                }
            }
        }
    }
    return result;
}

}  // namespace quorvane::test
