#include "translated_text.h"

#include <QCoreApplication>

#include "byte_text.h"
#include "field_labels.h"
#include "preset_record.h"

namespace {

std::string Pattern(const quorvane::UserText& text) {
    if (text.context() == quorvane::kFieldNameContext) {
        if (const auto field = quorvane::FindFieldByName(text.source())) {
            return ToBytes(FieldName(*field));
        }
    }
    return ToBytes(QCoreApplication::translate(text.context().c_str(), text.source().c_str()));
}

}  // namespace

QString WithFullStop(QString sentence) {
    //: The mark that ends a sentence, put after a sentence that comes without one.
    const QString stop = QCoreApplication::translate("Sentence", ".");
    if (!sentence.endsWith(u'.') && !sentence.endsWith(stop)) {
        sentence += stop;
    }
    return sentence;
}

QString Translated(const quorvane::UserText& text) {
    // Filled as bytes, so a path that is not UTF-8 is shown the way every other path is.
    return ToQString(text.Rendered(Pattern));
}
