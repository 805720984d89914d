// Counts in the window's texts under each language's plural rules: the counts 1, 2, 5 and 22
// tell apart every rule the languages have (Polish takes a third form for 5 but not for 22), in
// a window text and in a text of the photo layer; without a translation the English is the
// companion's.

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <array>

#include "translated_text.h"
#include "user_text.h"

namespace {

// The order of these counts is the order of every row's expected lists, which are compared element
// by element, so adding or moving a count means editing both lists in each row. Under Polish, 2
// and 22 give "bajty" while 5 gives "bajtów", so without 22 a rule that handled every count above
// 4 alike would still pass.
constexpr std::array<int, 4> kCounts{1, 2, 5, 22};

// The photo layer's limit warning, as the window renders it.
QString Limit(int count) {
    // TranslatableCount takes the context, then the plural source, then the singular one, as the
    // English test shows: Limit(1) gives "X (1 byte at most)" and Limit(22) gives "X (22 bytes at
    // most)". The count fills %n and the Verbatim "X" fills %1, and the "X" is kept unchanged in
    // every language's row.
    return Translated(quorvane::UserText::Counted(
        quorvane::TranslatableCount("PhotoWarning", "%1 (%n bytes at most)",
                                    "%1 (%n byte at most)"),
        count, {quorvane::UserText::Verbatim("X")}));
}

// Takes the same context, plural then singular order as Limit but has no %1 argument, so only %n
// is filled: More(5) gives "and 5 photos more, listed in the details".
QString More(int count) {
    return CountedText("PhotoWriting", "and %n photos more, listed in the details",
                       "and %n photo more, listed in the details", count);
}

class PluralFormsTest : public QObject {
    Q_OBJECT

  private slots:
    void englishWithoutTranslation();
    void eachLanguageTakesItsForms_data();
    void eachLanguageTakesItsForms();
};

// Runs with no translator installed, because eachLanguageTakesItsForms removes its translator
// after each row; the English here therefore comes from the source strings themselves.
void PluralFormsTest::englishWithoutTranslation() {
    QCOMPARE(Limit(1), "X (1 byte at most)");
    QCOMPARE(Limit(22), "X (22 bytes at most)");
    QCOMPARE(More(1), "and 1 photo more, listed in the details");
    QCOMPARE(More(5), "and 5 photos more, listed in the details");
    // The companion prints the same English.
    const quorvane::UserText limit = quorvane::UserText::Counted(
        quorvane::TranslatableCount("PhotoWarning", "%1 (%n bytes at most)",
                                    "%1 (%n byte at most)"),
        1, {quorvane::UserText::Verbatim("X")});
    // English() returns a std::string, which is converted so it can be compared with the rendered
    // window text for the same count and filler.
    QCOMPARE(QString::fromStdString(limit.English()), Limit(1));
}

void PluralFormsTest::eachLanguageTakesItsForms_data() {
    // The language is the suffix of the translation file that is loaded, "quorvane_" + language.
    QTest::addColumn<QString>("language");
    // For 1, 2, 5 and 22 in turn.
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QStringList>("more");
    // German keeps "Byte" for every count, so for this text only the number changes; its "more"
    // text changes form between 1 and the other counts.
    QTest::newRow("de") << "de"
                        << QStringList{"X (höchstens 1 Byte)", "X (höchstens 2 Byte)",
                                       "X (höchstens 5 Byte)", "X (höchstens 22 Byte)"}
                        << QStringList{"und 1 weiteres Foto, in den Details aufgeführt",
                                       "und 2 weitere Fotos, in den Details aufgeführt",
                                       "und 5 weitere Fotos, in den Details aufgeführt",
                                       "und 22 weitere Fotos, in den Details aufgeführt"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"X (1 octet au plus)", "X (2 octets au plus)",
                                       "X (5 octets au plus)", "X (22 octets au plus)"}
                        << QStringList{"et 1 autre photo, listée dans les détails",
                                       "et 2 autres photos, listées dans les détails",
                                       "et 5 autres photos, listées dans les détails",
                                       "et 22 autres photos, listées dans les détails"};
    QTest::newRow("es") << "es"
                        << QStringList{"X (1 byte como máximo)", "X (2 bytes como máximo)",
                                       "X (5 bytes como máximo)", "X (22 bytes como máximo)"}
                        << QStringList{"y 1 foto más, indicada en los detalles",
                                       "y 2 fotos más, indicadas en los detalles",
                                       "y 5 fotos más, indicadas en los detalles",
                                       "y 22 fotos más, indicadas en los detalles"};
    // Japanese, like Korean and Chinese below, has a single form, so these rows check only that
    // the number is put in, not that a form is chosen.
    QTest::newRow("ja") << "ja"
                        << QStringList{"X（最大 1 バイト）", "X（最大 2 バイト）",
                                       "X（最大 5 バイト）", "X（最大 22 バイト）"}
                        << QStringList{"ほか 1 枚（詳細に一覧があります）",
                                       "ほか 2 枚（詳細に一覧があります）",
                                       "ほか 5 枚（詳細に一覧があります）",
                                       "ほか 22 枚（詳細に一覧があります）"};
    // In Italian the plural also moves the number: "e 1 altra foto" but "e altre 2 foto".
    QTest::newRow("it") << "it"
                        << QStringList{"X (al massimo 1 byte)", "X (al massimo 2 byte)",
                                       "X (al massimo 5 byte)", "X (al massimo 22 byte)"}
                        << QStringList{"e 1 altra foto, elencata nei dettagli",
                                       "e altre 2 foto, elencate nei dettagli",
                                       "e altre 5 foto, elencate nei dettagli",
                                       "e altre 22 foto, elencate nei dettagli"};
    QTest::newRow("nl") << "nl"
                        << QStringList{"X (hoogstens 1 byte)", "X (hoogstens 2 bytes)",
                                       "X (hoogstens 5 bytes)", "X (hoogstens 22 bytes)"}
                        << QStringList{"en nog 1 foto, vermeld in de details",
                                       "en nog 2 foto’s, vermeld in de details",
                                       "en nog 5 foto’s, vermeld in de details",
                                       "en nog 22 foto’s, vermeld in de details"};
    // Only the Polish row separates 5 from 2 and 22, with "bajtów" and "zdjęć" for 5.
    QTest::newRow("pl") << "pl"
                        << QStringList{"X (najwyżej 1 bajt)", "X (najwyżej 2 bajty)",
                                       "X (najwyżej 5 bajtów)", "X (najwyżej 22 bajty)"}
                        << QStringList{"i jeszcze 1 zdjęcie, wymienione w szczegółach",
                                       "i jeszcze 2 zdjęcia, wymienione w szczegółach",
                                       "i jeszcze 5 zdjęć, wymienionych w szczegółach",
                                       "i jeszcze 22 zdjęcia, wymienione w szczegółach"};
    QTest::newRow("pt_BR") << "pt_BR"
                           << QStringList{"X (no máximo 1 byte)", "X (no máximo 2 bytes)",
                                          "X (no máximo 5 bytes)", "X (no máximo 22 bytes)"}
                           << QStringList{"e mais 1 foto, listada nos detalhes",
                                          "e mais 2 fotos, listadas nos detalhes",
                                          "e mais 5 fotos, listadas nos detalhes",
                                          "e mais 22 fotos, listadas nos detalhes"};
    QTest::newRow("ko") << "ko"
                        << QStringList{"X(최대 1바이트)", "X(최대 2바이트)", "X(최대 5바이트)",
                                       "X(최대 22바이트)"}
                        << QStringList{"외 사진 1장(자세한 정보에 나열됨)",
                                       "외 사진 2장(자세한 정보에 나열됨)",
                                       "외 사진 5장(자세한 정보에 나열됨)",
                                       "외 사진 22장(자세한 정보에 나열됨)"};
    QTest::newRow("zh_CN") << "zh_CN"
                           << QStringList{"X（最多 1 字节）", "X（最多 2 字节）",
                                          "X（最多 5 字节）", "X（最多 22 字节）"}
                           << QStringList{
                                  "另有 1 张照片（列于详情中）", "另有 2 张照片（列于详情中）",
                                  "另有 5 张照片（列于详情中）", "另有 22 张照片（列于详情中）"};
}

void PluralFormsTest::eachLanguageTakesItsForms() {
    QFETCH(QString, language);
    QFETCH(QStringList, limits);
    QFETCH(QStringList, more);
    QTranslator translator;
    // The folder comes from the build; if the file is missing the load fails and QVERIFY ends the
    // row before anything is installed.
    QVERIFY(translator.load("quorvane_" + language, QStringLiteral(QUORVANE_TRANSLATIONS_DIR)));
    // While this translator is installed, the texts rendered below come out in the row's language,
    // as the comparisons expect.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QStringList limitsSeen;
    QStringList moreSeen;
    // Both texts are rendered for each count in kCounts order, so the seen lists line up with the
    // expected ones.
    for (const int count : kCounts) {
        limitsSeen << Limit(count);
        moreSeen << More(count);
    }
    // Removal comes before the comparisons because a failing QCOMPARE returns at once; doing it
    // first means no failed row can leave its language in place for later rows or tests.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(limitsSeen, limits);
    QCOMPARE(moreSeen, more);
}

}  // namespace

// Creates a QCoreApplication without a GUI before running the slots, which is enough to install
// translators.
QTEST_GUILESS_MAIN(PluralFormsTest)
#include "plural_forms_test.moc"
