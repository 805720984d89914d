// The window in each language it speaks: started as a user would start it, under LANG and
// LC_ALL, every visible text is translated but names and codes, and under LANG=C every text is
// the English of the design, byte for byte.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <cstdio>

#include "form_test_support.h"
#include "main.h"
#include "translation.h"

namespace {

// Names and codes that read the same in every language.
const QStringList kSameInEveryLanguage{
    "Quorvane", "ACE", "CLJ", "DIS", "FIN", "EDU", "EVN", "HTH", "HUM",
    "LAB",      "LIF", "POL", "REL", "SCI", "SOI", "SPO", "WAR", "WEA",
};

QString Escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
}

// One line per shown text: object name, what the text is, the text.
QStringList ShownTexts(QWidget* window) {
    QStringList lines;
    const auto add = [&lines](const QObject* object, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            lines << object->objectName() + u'\t' + what + u'\t' + Escaped(text);
        }
    };
    add(window, "title", window->windowTitle());
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget != window && !widget->isVisibleTo(window)) {
            continue;
        }
        add(widget, "tooltip", widget->toolTip());
        add(widget, "status", widget->statusTip());
        add(widget, "whatsthis", widget->whatsThis());
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
            add(widget, "accessible", face->text(QAccessible::Name));
            add(widget, "description", face->text(QAccessible::Description));
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            add(widget, "label", label->text());
        }
        if (const auto* box = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                add(widget, "item", box->itemText(i));
            }
        }
    }
    return lines;
}

// Labels that reach into their field, or below the window's fixed height, fields that the
// window cuts off at its right edge, and last how many labels were looked at.
QStringList CutOrOverlapping(QWidget* window) {
    QStringList found;
    int checked = 0;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (!label->isVisibleTo(window) || field == nullptr) {
            continue;
        }
        ++checked;
        if (label->width() < label->sizeHint().width() || label->geometry().right() >= field->x() ||
            label->geometry().bottom() >= window->height()) {
            found << label->objectName() + u'\t' + label->text();
        }
        if (field->geometry().right() >= window->width()) {
            found << field->objectName() + u'\t' + QString::number(field->geometry().right());
        }
    }
    return found << QString("checked %1").arg(checked);
}

// The window's size and each of its widgets' place, one line each; where the window itself
// stands is the desktop's choice.
QStringList Geometry(QWidget* window) {
    QStringList lines{
        QString("%1\t%2x%3").arg(window->objectName()).arg(window->width()).arg(window->height())};
    const auto add = [&lines](const QWidget* widget) {
        const QRect r = widget->geometry();
        lines << QString("%1\t%2,%3 %4x%5")
                     .arg(widget->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    };
    for (const QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->isVisibleTo(window)) {
            add(widget);
        }
    }
    return lines;
}

// The child: the window as start-up makes it, its texts (or its misplaced labels, or its
// geometry) on standard output.
int DumpTexts(int argc, char** argv, const QString& mode) {
    QApplication application(argc, argv);
    InstallTranslations(application, QLocale::system(), QStringLiteral(QUORVANE_TRANSLATIONS_DIR));
    TForm1 window;
    window.show();
    QCoreApplication::processEvents();
    // Qt's own word for the standard Cancel button shows whether its translation came along.
    const QStringList lines =
        mode == "--layout" ? CutOrOverlapping(&window)
        : mode == "--geometry"
            ? Geometry(&window)
            : ShownTexts(&window) << "Qt\tCancel\t" +
                                         QCoreApplication::translate("QPlatformTheme", "Cancel");
    std::fputs(qPrintable(lines.join(u'\n') + u'\n'), stdout);
    return 0;
}

QStringList ChildLines(const QString& locale, const QString& mode, const QString& scale = "1") {
    QProcessEnvironment scaled;
    scaled.insert("QT_SCALE_FACTOR", scale);
    return quorvane::uitest::LinesOfChildUnder(locale, {mode}, scaled);
}

QStringList TextsUnder(const QString& locale) {
    return ChildLines(locale, "--dump");
}

QString TextOf(const QString& line) {
    return line.section(u'\t', 2);
}

class TranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void englishIsTheDesignsByteForByte();
    void englishKeepsTheDesignsGeometry();
    void everyLanguageTranslatesEveryText_data();
    void everyLanguageTranslatesEveryText();
    void labelsStayClearOfTheirFields_data() { everyLanguageTranslatesEveryText_data(); }
    void labelsStayClearOfTheirFields();
};

// english-texts.txt is this program's --dump under LANG=C, taken before the window's texts
// went through Qt's translation.
void TranslationTest::englishIsTheDesignsByteForByte() {
    QFile expected(QStringLiteral(QUORVANE_UI_TEST_DATA "/english-texts.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QStringList design =
        QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!design.isEmpty());
    for (const char* locale : {"C", "C.UTF-8", "en_GB.UTF-8"}) {
        QCOMPARE(TextsUnder(locale), design + QStringList{"Qt\tCancel\tCancel"});
    }
}

// english-geometry.txt is this program's --geometry under LANG=C, taken before the label column
// could widen: English stays where the design puts it, to the pixel.
void TranslationTest::englishKeepsTheDesignsGeometry() {
    QFile expected(QStringLiteral(QUORVANE_UI_TEST_DATA "/english-geometry.txt"));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    const QStringList design =
        QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!design.isEmpty());
    for (const char* locale : {"C", "en_US.UTF-8"}) {
        QCOMPARE(ChildLines(locale, "--geometry"), design);
    }
}

void TranslationTest::everyLanguageTranslatesEveryText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("cancel");
    // The city's label, and Qt's own Cancel, which shows that Qt's translation came along.
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "Stadt:"
                            << "Abbrechen";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "Ville\u00a0:"
                            << "Annuler";
    QTest::newRow("Spanish") << "es_ES.UTF-8"
                             << "Ciudad:"
                             << "Cancelar";
    QTest::newRow("Japanese") << "ja_JP.UTF-8"
                              << "市区町村："
                              << "キャンセル";
    QTest::newRow("Italian") << "it_IT.UTF-8"
                             << "Città:"
                             << "Annulla";
    QTest::newRow("Dutch") << "nl_NL.UTF-8"
                           << "Plaats:"
                           << "Annuleren";
    QTest::newRow("Polish") << "pl_PL.UTF-8"
                            << "Miasto:"
                            << "Anuluj";
    QTest::newRow("Portuguese (Brazil)") << "pt_BR.UTF-8"
                                         << "Cidade:"
                                         << "Cancelar";
    QTest::newRow("Korean") << "ko_KR.UTF-8"
                            << "도시:"
                            << "취소";
    QTest::newRow("Chinese (Simplified)") << "zh_CN.UTF-8"
                                          << "城市："
                                          << "取消";
}

// Every text the English window shows is there under the same name and changed, unless it is
// a name or a code.
void TranslationTest::everyLanguageTranslatesEveryText() {
    QFETCH(QString, locale);
    QFETCH(QString, sample);
    QFETCH(QString, cancel);
    const QStringList english = TextsUnder("C");
    const QStringList translated = TextsUnder(locale);
    QCOMPARE(translated.size(), english.size());
    QStringList untranslated;
    for (qsizetype i = 0; i < english.size(); ++i) {
        QCOMPARE(translated[i].section(u'\t', 0, 1), english[i].section(u'\t', 0, 1));
        const QString text = TextOf(translated[i]);
        if (text == TextOf(english[i]) && !kSameInEveryLanguage.contains(text)) {
            untranslated << translated[i];
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
    QVERIFY(translated.contains("Label7\tlabel\t" + sample));
    QCOMPARE(translated.back(), "Qt\tCancel\t" + cancel);
}

// Labels are fitted to their text; a longer translation must still end before its field.
void TranslationTest::labelsStayClearOfTheirFields() {
    QFETCH(QString, locale);
    for (const char* scale : {"1", "2"}) {
        const QStringList misplaced = ChildLines(locale, "--layout", scale);
        QVERIFY2(misplaced == QStringList{"checked 16"}, qPrintable(misplaced.join(u'\n')));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (qstrcmp(argv[1], "--dump") == 0 || qstrcmp(argv[1], "--layout") == 0 ||
                      qstrcmp(argv[1], "--geometry") == 0)) {
        return DumpTexts(argc, argv, QString::fromLatin1(argv[1]));
    }
    QApplication application(argc, argv);
    TranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translation_test.moc"
