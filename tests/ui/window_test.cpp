// The main window as start-up leaves it: fields, labels, toolbar, tab order, focus and
// selection, resizing, the caption memo and the category box.

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>

#include "application_icon.h"
#include "form_test_support.h"
#include "window_placement.h"

using namespace quorvane::uitest;
using quorvane::FieldInfo;
using quorvane::kFieldTable;

namespace {

// A field's design geometry in the window at its design width of 547.
struct Place {
    const char* name;
    int left;
    int top;
    int width;
    int height;
};

// The design geometry of the sixteen fields, top to bottom.
constexpr Place kFieldPlaces[] = {
    {"editProfile", 131, 31, 365, 22},      {"editProfileComment", 131, 64, 365, 22},
    {"MemoCaption", 131, 96, 365, 85},      {"editEventID", 131, 191, 365, 22},
    {"editHeadline", 132, 223, 365, 22},    {"editObjectName", 132, 255, 365, 22},
    {"editCity", 132, 287, 365, 22},        {"editState", 131, 319, 365, 22},
    {"editCountry", 131, 351, 365, 22},     {"editCategory", 131, 381, 100, 21},
    {"editSuppCat", 131, 415, 365, 22},     {"editByline", 131, 446, 365, 22},
    {"editBylineTitle", 131, 480, 365, 22}, {"editWriterEditor", 131, 512, 365, 22},
    {"editCredit", 131, 544, 365, 22},      {"editSource", 131, 576, 365, 22},
};

// Positions are x and width inside the toolbar; a null hint marks an item that must be disabled.
struct ToolbarItem {
    const char* name;
    int left;
    int width;
    const char* hint;  // nullptr for the separator and the divider
};

// Each left is the previous left plus its width: 1+23=24, 47, 70, 70+23=93, 93+8=101, 101+23=124,
// 124+4=128.
constexpr ToolbarItem kToolbarItems[] = {
    {"btnClear", 1, 23, "New file (clear all)"},
    {"btnSave", 24, 23, "Save file as..."},
    {"btnOpen", 47, 23, "Open file"},
    {"btnSaveToCard", 70, 23, "Quick save to memory card/NIKON/IPTC directory"},
    {"ToolButton1", 93, 8, nullptr},
    {"btnClean", 101, 23, "Remove special characters"},
    {"ToolButton2", 124, 4, nullptr},
    {"btnAbout", 128, 23, "About"},
};

// Formats a rectangle as "x,y wxh" for failure messages.
QString Show(const QRect& rect) {
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Empty when no widget has focus, so the comparisons fail instead of crashing.
QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startsWithNoNameSelected();
    void isPlacedOnTheAvailableArea();
    void placementKeepsTheWindowInReach_data();
    void placementKeepsTheWindowInReach();
    void keepsItsSizeLimits_data();
    void keepsItsSizeLimits();
    void fieldsGrowWithTheWindow_data();
    void fieldsGrowWithTheWindow();
    void labelsNameTheirFields();
    void labelsShowTheirWholeText_data();
    void labelsShowTheirWholeText();
    void hiddenLabelStaysHidden();
    void tabVisitsTheFieldsInOrderSelectingAll();
    void clickSelectsTheWholeText_data();
    void clickSelectsTheWholeText();
    void memoWrapsAndKeepsReturn();
    void categoryBoxUpperCasesTyping_data();
    void categoryBoxUpperCasesTyping();
    void categoryBoxOffersTheCodes();
    void categoryBoxKeepsProgramText();
    void toolbarItemsStandInOrder();
    void windowIconComesInSizes16To64();
    void onlyTheButtonsHaveHints();
    void hasNoShortcuts();
};

// The global Form1 must be this window. Only Profile holds "No name", and it starts selected and
// focused, so an unshifted T replaces it with "t".
void WindowTest::startsWithNoNameSelected() {
    auto form = ShowForm();
    QCOMPARE(Form1, form.get());
    QCOMPARE(form->windowTitle(), QString("Quorvane"));
    QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    const quorvane::PresetRecord shown = form->ReadAllFields();
    for (const FieldInfo& info : kFieldTable) {
        const std::string expected = info.field == quorvane::PresetField::Profile ? "No name" : "";
        QVERIFY2(shown.Get(info.field) == expected, info.widget.data());
    }
    auto* profile = Child<QLineEdit>(form.get(), "editProfile");
    QCOMPARE(profile->selectedText(), QString("No name"));
    QCOMPARE(FocusName(), QString("editProfile"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::NoModifier);
    QCOMPARE(profile->text(), QString("t"));
}

// The offscreen screen (800 x 600 unless told otherwise) is lower than the window.
void WindowTest::isPlacedOnTheAvailableArea() {
    auto form = ShowForm();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The position must be whatever PlaceWindow gives for the design size on this screen, and that
    // point must lie inside the free area.
    QCOMPARE(form->pos(), PlaceWindow(QSize(547, 638), available));
    QVERIFY(available.contains(form->pos()));
}

// The first row works out as (1920−547)/2 = 686.5 → 686, and 32 + (1048−638)/2 = 32 + 205 = 237.
void WindowTest::placementKeepsTheWindowInReach_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("corner");
    // A panel of 32 at the top of a 1920 x 1080 screen.
    QTest::newRow("fits: centred on the free area")
        << QSize(547, 638) << QRect(0, 32, 1920, 1048) << QPoint(686, 237);
    // (1001−548)/2 = 226.5 → 226, and (800−639)/2 = 80.5 → 80.
    QTest::newRow("fits: halves round toward zero")
        << QSize(548, 639) << QRect(0, 0, 1001, 800) << QPoint(226, 80);
    QTest::newRow("fits exactly") << QSize(547, 638) << QRect(10, 20, 547, 638) << QPoint(10, 20);
    // A scale factor of 2 on 1600 x 1200 with a 24 high panel: 800 x 588 to work with.
    QTest::newRow("taller: top at the area's top")
        << QSize(547, 638) << QRect(0, 12, 800, 588) << QPoint(126, 12);
    // 1400 > 1232, so left is the area's 48, while height is still centred: (1024−638)/2 = 193. In
    // the row above, 638 > 588 puts the top at 12, and left is (800−547)/2 → 126.
    QTest::newRow("wider: left at the area's left")
        << QSize(1400, 638) << QRect(48, 0, 1232, 1024) << QPoint(48, 193);
    // The area can start at a negative x, on a screen left of the origin, and the corner follows
    // it there.
    QTest::newRow("both: top-left corner of the area")
        << QSize(1400, 638) << QRect(-1280, 30, 1024, 570) << QPoint(-1280, 30);
}

void WindowTest::placementKeepsTheWindowInReach() {
    QFETCH(QSize, window);
    QFETCH(QRect, available);
    QFETCH(QPoint, corner);
    QCOMPARE(PlaceWindow(window, available), corner);
}

// Width may grow past 547 but not shrink below it; height stays 638 in every row, so 547×900 gives
// 547×638 and 700×500 gives 700×638.
void WindowTest::keepsItsSizeLimits_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    QTest::newRow("smaller") << QSize(300, 400) << QSize(547, 638);
    QTest::newRow("taller") << QSize(547, 900) << QSize(547, 638);
    QTest::newRow("wider") << QSize(1400, 638) << QSize(1400, 638);
    QTest::newRow("wider and shorter") << QSize(700, 500) << QSize(700, 638);
}

void WindowTest::keepsItsSizeLimits() {
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    auto form = ShowForm();
    // The window opens at its design size before any resize.
    QCOMPARE(form->size(), QSize(547, 638));
    form->resize(asked);
    QCOMPARE(form->size(), got);
}

void WindowTest::fieldsGrowWithTheWindow_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("design width") << 547;
    QTest::newRow("100 wider") << 647;
    QTest::newRow("much wider") << 1900;
}

void WindowTest::fieldsGrowWithTheWindow() {
    QFETCH(int, width);
    auto form = ShowForm();
    form->resize(width, 638);
    // At width 647, grown is 100, so a 365-wide field becomes 465 wide. editCategory keeps its
    // 100, and the toolbar spans from x 5 to the right edge.
    const int grown = width - 547;
    for (const Place& place : kFieldPlaces) {
        const bool anchored = QString(place.name) != "editCategory";
        const QRect expected(place.left, place.top, place.width + (anchored ? grown : 0),
                             place.height);
        const QRect actual = Child(form.get(), place.name)->geometry();
        QVERIFY2(actual == expected, qPrintable(QString("%1 at %2").arg(place.name, Show(actual))));
    }
    QCOMPARE(Child(form.get(), "ToolBar1")->geometry(), QRect(5, 0, width - 5, 26));
    // Label14 keeps its place while the window widens.
    QCOMPARE(Child(form.get(), "Label14")->geometry().topLeft(), QPoint(32, 517));
}

void WindowTest::labelsNameTheirFields() {
    auto form = ShowForm();
    // Label1 to Label16 follow kFieldTable's order. Each must name its table row's field as buddy,
    // stand at x 32 and take no focus.
    for (std::size_t i = 0; i < kFieldTable.size(); ++i) {
        auto* label = Child<QLabel>(form.get(), QString("Label%1").arg(i + 1));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), TableText(kFieldTable[i].label));
        QCOMPARE(label->buddy(), Child(form.get(), TableText(kFieldTable[i].widget)));
        QCOMPARE(label->x(), 32);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->isVisible());
    }
}

void WindowTest::labelsShowTheirWholeText_data() {
    QTest::addColumn<int>("pointSize");
    QTest::newRow("desktop font") << 0;
    QTest::newRow("large font") << 16;
}

void WindowTest::labelsShowTheirWholeText() {
    QFETCH(int, pointSize);
    const QFont desktopFont = QApplication::font();
    // A point size of 0 keeps the desktop font. A larger one is set before ShowForm, so the window
    // is built with it.
    if (pointSize > 0) {
        QFont large = desktopFont;
        large.setPointSize(pointSize);
        QApplication::setFont(large);
    }
    auto form = ShowForm();
    // The desktop font is restored right after the window is made, so later tests do not inherit
    // the large font.
    QApplication::setFont(desktopFont);
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= textWidth, qPrintable(label->objectName()));
    }
}

void WindowTest::hiddenLabelStaysHidden() {
    auto form = ShowForm();
    // Label17 must stay hidden after each resize and through a hide and show.
    auto* label = Child<QLabel>(form.get(), "Label17");
    QCOMPARE(label->text(), QString("BETA 21-JUN-2012"));
    for (int width : {547, 800, 3000}) {
        form->resize(width, 638);
        form->hide();
        form->show();
        QVERIFY(!label->isVisible());
    }
}

void WindowTest::tabVisitsTheFieldsInOrderSelectingAll() {
    auto form = ShowForm();
    quorvane::PresetRecord record;
    for (const FieldInfo& info : kFieldTable) {
        record.Set(info.field, "value of " + std::string(info.name));
    }
    form->FillAllFields(record);
    // Focus starts on editProfile, so the first Tab lands on table entry 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QStringList visited;
    for (std::size_t step = 0; step < kFieldTable.size(); ++step) {
        visited << FocusName();
        // Only line edits are checked for a full selection; the memo and the combo box fail the
        // cast.
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            QCOMPARE(edit->selectedText(), edit->text());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList order;
    for (std::size_t i = 1; i <= kFieldTable.size(); ++i) {
        // `i % size` wraps the last expected step to entry 0, editProfile. After the loop, focus
        // has moved on to entry 1 again.
        order << TableText(kFieldTable[i % kFieldTable.size()].widget);
    }
    QCOMPARE(visited, order);
    QCOMPARE(FocusName(), QString("editProfileComment"));

    // Two back-tabs go from editProfileComment to editProfile and then wrap to the last field,
    // editSource.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusName(), QString("editSource"));
}

void WindowTest::clickSelectsTheWholeText_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("comment") << "editProfileComment";
    QTest::newRow("city, at left 132") << "editCity";
    QTest::newRow("last field") << "editSource";
}

void WindowTest::clickSelectsTheWholeText() {
    QFETCH(QString, field);
    auto form = ShowForm();
    auto* edit = Child<QLineEdit>(form.get(), field);
    edit->setText("Some words here");
    // The click lands 20 pixels into the field; QTRY_COMPARE retries, so a selection made after
    // the click's own events still counts.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, edit->height() / 2));
    QCOMPARE(FocusName(), field);
    QTRY_COMPARE(edit->selectedText(), QString("Some words here"));
}

void WindowTest::memoWrapsAndKeepsReturn() {
    auto form = ShowForm();
    auto* memo = Child<QPlainTextEdit>(form.get(), "MemoCaption");
    // The vertical scroll bar shows even while the memo is empty.
    QCOMPARE(memo->verticalScrollBar()->isVisible(), true);
    memo->setFocus();
    QTest::keyClicks(memo, "first line");
    // Return stays in the memo as a new line, giving two caption lines, while the 40 words must
    // wrap, not scroll sideways.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QString("word ").repeated(40));
    QCOMPARE(FocusName(), QString("MemoCaption"));
    QVERIFY(!memo->horizontalScrollBar()->isVisible());
    QVERIFY(memo->document()->documentLayout()->documentSize().height() > 2);
    QCOMPARE(form->ReadAllFields().CaptionLines().size(), std::size_t{2});

    // Tab moves focus to editEventID without adding a character, so the caption still has two
    // lines.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("editEventID"));
    QCOMPARE(form->ReadAllFields().CaptionLines().size(), std::size_t{2});
}

void WindowTest::categoryBoxUpperCasesTyping_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a code") << "ace"
                            << "ACE";
    QTest::newRow("start of a code, not completed") << "ac"
                                                    << "AC";
    QTest::newRow("mixed case and digits") << "sPo 12"
                                           << "SPO 12";
    QTest::newRow("not a listed code") << "xyz"
                                       << "XYZ";
    // Upper-casing covers non-ASCII letters too: é becomes É. Digits and spaces pass unchanged,
    // and "ac" is not completed to ACE.
    QTest::newRow("accented letter")
        << QString::fromUtf8("\xc3\xa9") << QString::fromUtf8("\xc3\x89");
}

void WindowTest::categoryBoxUpperCasesTyping() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto form = ShowForm();
    auto* box = Child<QComboBox>(form.get(), "editCategory");
    box->setFocus();
    TypeText(box, typed);
    QCOMPARE(box->currentText(), shown);

    // The box is cleared, then the same text arrives as an input-method commit, which must be
    // upper-cased like typed keys.
    box->setEditText(QString());
    QInputMethodEvent composed;
    composed.setCommitString(typed);
    QCoreApplication::sendEvent(box, &composed);
    QCOMPARE(box->currentText(), shown);
}

void WindowTest::categoryBoxOffersTheCodes() {
    auto form = ShowForm();
    auto* box = Child<QComboBox>(form.get(), "editCategory");
    QCOMPARE(box->size(), QSize(100, 21));
    // An empty first item precedes the seventeen codes.
    const QStringList codes{"",    "ACE", "CLJ", "DIS", "FIN", "EDU", "EVN", "HTH", "HUM",
                            "LAB", "LIF", "POL", "REL", "SCI", "SOI", "SPO", "WAR", "WEA"};
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items << box->itemText(i);
    }
    QCOMPARE(items, codes);

    box->setFocus();
    QTest::keyClicks(box, "new");
    // Return upper-cases the text to "NEW" but does not add it as an item, so the count stays 18.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->count(), codes.size());
    QCOMPARE(box->currentText(), QString("NEW"));

    // Index 4 counts the empty item first: "", ACE, CLJ, DIS, FIN.
    box->setCurrentIndex(4);
    QCOMPARE(box->currentText(), QString("FIN"));
    box->setCurrentIndex(0);
    QCOMPARE(box->currentText(), QString());
}

void WindowTest::categoryBoxKeepsProgramText() {
    auto form = ShowForm();
    quorvane::PresetRecord record;
    record.Set(quorvane::PresetField::Category, "eco");
    form->FillAllFields(record);
    auto* box = Child<QComboBox>(form.get(), "editCategory");
    QCOMPARE(box->currentText(), QString("eco"));

    // Typing at the end upper-cases only what is typed.
    box->setFocus();
    // end(false) puts the cursor after "eco" without selecting, so the typed x is appended, not
    // replacing the text.
    box->lineEdit()->end(false);
    QTest::keyClicks(box, "x");
    QCOMPARE(box->currentText(), QString("ecoX"));
}

void WindowTest::toolbarItemsStandInOrder() {
    auto form = ShowForm();
    auto* toolbar = Child<QToolBar>(form.get(), "ToolBar1");
    QVERIFY(!toolbar->isMovable());
    QCOMPARE(toolbar->focusPolicy(), Qt::NoFocus);
    for (const ToolbarItem& item : kToolbarItems) {
        auto* button = Child<QToolButton>(toolbar, item.name);
        QVERIFY2(button != nullptr, item.name);
        QCOMPARE(button->parentWidget(), toolbar);
        // Name, x and width are joined into one string, so a failure shows which button is out of
        // place.
        QCOMPARE(QString(item.name) + QString(" %1+%2").arg(button->x()).arg(button->width()),
                 QString(item.name) + QString(" %1+%2").arg(item.left).arg(item.width));
        QCOMPARE(button->height(), 22);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // Only items with a hint are enabled; the two spacers are disabled.
        QCOMPARE(button->isEnabled(), item.hint != nullptr);
        if (item.hint != nullptr) {
            QVERIFY(button->autoRaise());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            QCOMPARE(button->iconSize(), QSize(16, 16));
            QVERIFY2(!button->icon().isNull(), item.name);
        }
    }
    // Six images, each with a 16×16 size. btnAbout's icon shares its cache key with entry 3, so it
    // is that image.
    QCOMPARE(form->ImageList1.size(), 6);
    for (const QIcon& image : form->ImageList1) {
        QVERIFY(image.availableSizes().contains(QSize(16, 16)));
    }
    QCOMPARE(Child<QToolButton>(toolbar, "btnAbout")->icon().cacheKey(),
             form->ImageList1.at(3).cacheKey());
}

void WindowTest::windowIconComesInSizes16To64() {
    QList<QSize> expected;
    for (int size : {16, 24, 32, 48, 64}) {
        expected << QSize(size, size);
    }
    QList<QSize> sizes = ApplicationIcon().availableSizes();
    // Sizes are sorted by width, so the order availableSizes returns does not matter.
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    QCOMPARE(sizes, expected);
}

void WindowTest::onlyTheButtonsHaveHints() {
    auto form = ShowForm();
    QCOMPARE(form->toolTip(), QString());
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Widgets inside the file dialogs belong to another window and may carry their own
        // tooltips.
        if (widget->window() != form.get()) {
            continue;  // the dialogs' own widgets
        }
        const auto* item = std::find_if(
            std::begin(kToolbarItems), std::end(kToolbarItems),
            [widget](const ToolbarItem& entry) { return widget->objectName() == entry.name; });
        // A widget outside the toolbar list, or a spacer, must have no tooltip; a button must have
        // exactly its hint.
        const QString hint = item != std::end(kToolbarItems) && item->hint != nullptr
                                 ? QString(item->hint)
                                 : QString();
        QCOMPARE(widget->objectName() + ": " + widget->toolTip(),
                 widget->objectName() + ": " + hint);
    }
}

void WindowTest::hasNoShortcuts() {
    auto form = ShowForm();
    for (QShortcut* shortcut : form->findChildren<QShortcut*>()) {
        // The file dialogs bring their own; the main window has none.
        QVERIFY(qobject_cast<QWidget*>(shortcut->parent())->window() != form.get());
    }
    for (QAction* action : form->findChildren<QAction*>()) {
        const auto* owner = qobject_cast<QWidget*>(action->parent());
        // Actions owned by the main window, or owned by no widget, must have no shortcut.
        if (owner == nullptr || owner->window() == form.get()) {
            QVERIFY(action->shortcut().isEmpty());
        }
    }
    for (QLabel* label : form->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        // No label on the window itself may contain '&', which would create a mnemonic.
        QVERIFY(!label->text().contains('&'));
    }
}

int main(int argc, char** argv) {
    return RunUiTest<WindowTest>(argc, argv);
}

#include "window_test.moc"
