/*
 * Attaches the meanings of the IPTC subject codes to a Category combo box. A fixed table pairs
 * each three-letter code with an English name marked for translation. DescribeCategoryCodes
 * matches every item's text against that table and translates the name at call time, so it follows
 * the current language.
 */
#include "category_codes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <array>

namespace {

// One table row: the code exactly as an item's text shows it, and its untranslated English
// meaning.
struct CategoryCode {
    const char* code;
    const char* meaning;
};

// The subject codes of the IPTC category, with their names.
constexpr std::array<CategoryCode, 17> kCategoryCodes{{
    {"ACE", QT_TRANSLATE_NOOP("CategoryCode", "Arts, culture and entertainment")},
    {"CLJ", QT_TRANSLATE_NOOP("CategoryCode", "Crime, law and justice")},
    {"DIS", QT_TRANSLATE_NOOP("CategoryCode", "Disasters and accidents")},
    {"FIN", QT_TRANSLATE_NOOP("CategoryCode", "Economy, business and finance")},
    {"EDU", QT_TRANSLATE_NOOP("CategoryCode", "Education")},
    {"EVN", QT_TRANSLATE_NOOP("CategoryCode", "Environmental issues")},
    {"HTH", QT_TRANSLATE_NOOP("CategoryCode", "Health")},
    {"HUM", QT_TRANSLATE_NOOP("CategoryCode", "Human interest")},
    {"LAB", QT_TRANSLATE_NOOP("CategoryCode", "Labour")},
    {"LIF", QT_TRANSLATE_NOOP("CategoryCode", "Lifestyle and leisure")},
    {"POL", QT_TRANSLATE_NOOP("CategoryCode", "Politics")},
    {"REL", QT_TRANSLATE_NOOP("CategoryCode", "Religion and belief")},
    {"SCI", QT_TRANSLATE_NOOP("CategoryCode", "Science and technology")},
    {"SOI", QT_TRANSLATE_NOOP("CategoryCode", "Social issues")},
    {"SPO", QT_TRANSLATE_NOOP("CategoryCode", "Sport")},
    {"WAR", QT_TRANSLATE_NOOP("CategoryCode", "Unrest, conflicts and war")},
    {"WEA", QT_TRANSLATE_NOOP("CategoryCode", "Weather")},
}};

}  // namespace

// Matching is exact and case-sensitive, so an item "ace" gets no meaning; unmatched items are left
// as they are, and no item's text or order changes.
void DescribeCategoryCodes(QComboBox& box) {
    for (int i = 0; i < box.count(); ++i) {
        for (const CategoryCode& entry : kCategoryCodes) {
            if (box.itemText(i) == QLatin1String(entry.code)) {
                // One translated text serves as both tooltip and accessible description, so a
                // screen reader hears what a mouse user sees on hover.
                const QString meaning = QCoreApplication::translate("CategoryCode", entry.meaning);
                box.setItemData(i, meaning, Qt::ToolTipRole);
                box.setItemData(i, meaning, Qt::AccessibleDescriptionRole);
            }
        }
    }
}
