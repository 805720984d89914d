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
    if (text.counted()) {
        return ToBytes(CountedText(text.context().c_str(), text.source().c_str(),
                                   text.one().c_str(), static_cast<qsizetype>(text.count())));
    }
    return ToBytes(QCoreApplication::translate(text.context().c_str(), text.source().c_str()));
}

}  // namespace

QString CountedText(const char* context, const char* source, const char* one, qsizetype count) {
    const int n = static_cast<int>(count);
    const QString translated = QCoreApplication::translate(context, source, one, n);
    // Without a translation the source comes back with the count filled in: English itself,
    // whose form for one is `one`.
    if (n == 1 && translated == QString::fromUtf8(source).replace(QStringLiteral("%n"),
                                                                  QStringLiteral("1"))) {
        return QString::fromUtf8(one).replace(QStringLiteral("%n"), QStringLiteral("1"));
    }
    return translated;
}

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
