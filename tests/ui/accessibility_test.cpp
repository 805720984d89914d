// What a screen reader finds in the window, read through Qt's accessibility interfaces: the
// roles and names of every toolbar item and field, and no hidden widget.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include "form_test_support.h"

using namespace quorvane::uitest;

namespace {

// One accessible node reduced to what a reader announces: its role and its name. The defaulted ==
// lets QCOMPARE check whole lists of them, order included.
struct Item {
    QAccessible::Role role;
    QString name;
    friend bool operator==(const Item&, const Item&) = default;
};

// QTest picks up this overload to print an Item when a comparison fails. It returns a qstrdup copy
// because QTest frees the result with delete[]. The role is printed as its enum number, not its
// name.
char* toString(const Item& item) {
    return qstrdup(QString("role %1 \"%2\"").arg(item.role).arg(item.name).toUtf8().constData());
}

QAccessibleInterface* InterfaceOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Reads the direct children in the order the parent's child(i) gives them. A comparison of the
// result therefore also catches items that are reordered, missing or extra.
QList<Item> Children(QAccessibleInterface* parent) {
    QList<Item> items;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        items.append({child->role(), child->text(QAccessible::Name)});
    }
    return items;
}

// Reads the objects behind the direct children. Tests use these to check membership in the tree
// rather than roles or names.
QList<QObject*> ChildObjects(QAccessibleInterface* parent) {
    QList<QObject*> objects;
    for (int i = 0; i < parent->childCount(); ++i) {
        objects.append(parent->child(i)->object());
    }
    return objects;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void toolbarItemsAreNamedButtonsAndSeparators();
    void fieldsAreNamedByTheirLabels();
    void hiddenWidgetsAreNotInTheTree();
    void categoryCodesTellTheirMeaning();
};

void AccessibilityTest::toolbarItemsAreNamedButtonsAndSeparators() {
    auto form = ShowForm();
    // Fails here if the toolbar's own role is wrong, before its items are compared.
    QAccessibleInterface* toolbar = InterfaceOf(Child(form.get(), "ToolBar1"));
    QCOMPARE(toolbar->role(), QAccessible::ToolBar);
    // Left to right as the toolbar shows them. A separator carries an empty name.
    const QList<Item> expected{
        {QAccessible::PushButton, "New file (clear all)"},
        {QAccessible::PushButton, "Save file as..."},
        {QAccessible::PushButton, "Open file"},
        {QAccessible::PushButton, "Quick save to memory card/NIKON/IPTC directory"},
        {QAccessible::Separator, ""},
        {QAccessible::PushButton, "Remove special characters"},
        {QAccessible::Separator, ""},
        {QAccessible::PushButton, "About"},
    };
    // The whole list is compared, so an extra item fails the test as surely as a wrong name does.
    QCOMPARE(Children(toolbar), expected);
    // The names are the hints, which stay as they were.
    QCOMPARE(Child<QToolButton>(form.get(), "btnAbout")->toolTip(), QString("About"));
}

void AccessibilityTest::fieldsAreNamedByTheirLabels() {
    auto form = ShowForm();
    QAccessibleInterface* window = InterfaceOf(form.get());
    const QList<QObject*> inWindow = ChildObjects(window);
    // Every row of the table must have its widget as a direct child of the window, not nested
    // deeper. Its accessible name must be the table's label text.
    for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
        const QString widgetName = TableText(info.widget);
        const QString label = TableText(info.label);
        QWidget* widget = Child(form.get(), widgetName);
        QVERIFY2(inWindow.contains(widget), qPrintable(widgetName));
        QAccessibleInterface* field = InterfaceOf(widget);
        // Category is the one field expected to be a combo box. Every other field is editable
        // text.
        const QAccessible::Role role = info.field == quorvane::PresetField::Category
                                           ? QAccessible::ComboBox
                                           : QAccessible::EditableText;
        QCOMPARE(Item({field->role(), field->text(QAccessible::Name)}), Item({role, label}));
    }
    // The box's edit part, which a reader lands in when typing, carries the label too.
    auto* box = Child<QComboBox>(form.get(), "editCategory");
    QAccessibleInterface* boxInterface = InterfaceOf(box);
    // The edit part must be listed under the box itself, so a reader can walk from the box into
    // it.
    QVERIFY(ChildObjects(boxInterface).contains(box->lineEdit()));
    QAccessibleInterface* edit = InterfaceOf(box->lineEdit());
    QCOMPARE(Item({edit->role(), edit->text(QAccessible::Name)}),
             Item({QAccessible::EditableText, "Category:"}));
}

void AccessibilityTest::hiddenWidgetsAreNotInTheTree() {
    auto form = ShowForm();
    QAccessibleInterface* window = InterfaceOf(form.get());
    // Label17 is hidden, so it must be left out.
    QVERIFY(!ChildObjects(window).contains(Child(form.get(), "Label17")));
    // Still the window Qt would describe, apart from what it lists.
    QWidget bare;
    // A bare QWidget gives the role Qt assigns any plain window. The form must keep that role and
    // carry the name Quorvane.
    QCOMPARE(Item({window->role(), window->text(QAccessible::Name)}),
             Item({InterfaceOf(&bare)->role(), "Quorvane"}));
    // Sixteen fields, sixteen shown labels and the toolbar.
    QCOMPARE(window->childCount(), 33);
    // Every listed child must be a shown widget. A failure names the offending object.
    for (QObject* object : ChildObjects(window)) {
        QVERIFY2(!qobject_cast<QWidget*>(object)->isHidden(), qPrintable(object->objectName()));
    }
    QAccessibleInterface* toolbar = InterfaceOf(Child(form.get(), "ToolBar1"));
    for (QObject* object : ChildObjects(toolbar)) {
        // The toolbar's overflow button must never appear among its items.
        QVERIFY2(object->objectName() != "qt_toolbar_ext_button", "extension button listed");
    }
}

// The list shows the codes a camera stores; each tells its meaning as a hint and to a reader,
// from the list a reader walks.
void AccessibilityTest::categoryCodesTellTheirMeaning() {
    auto form = ShowForm();
    auto* box = Child<QComboBox>(form.get(), "editCategory");
    // The popup list must offer a table interface so each row's cell can be read separately.
    QAccessibleInterface* list = InterfaceOf(box->view());
    QVERIFY(list != nullptr && list->tableInterface() != nullptr);
    // One row per box item, the blank first item included.
    QCOMPARE(list->tableInterface()->rowCount(), box->count());
    QStringList codes;
    QStringList meanings;
    for (int i = 0; i < box->count(); ++i) {
        const QString meaning = box->itemData(i, Qt::ToolTipRole).toString();
        QAccessibleInterface* cell = list->tableInterface()->cellAt(i, 0);
        QVERIFY(cell != nullptr);
        // A cell's name is the code shown, and its description is the tooltip meaning. Both come
        // from the same index i.
        QCOMPARE(cell->text(QAccessible::Name), box->itemText(i));
        QCOMPARE(cell->text(QAccessible::Description), meaning);
        if (!box->itemText(i).isEmpty()) {  // the first item, blank, clears the field
            codes << box->itemText(i);
            meanings << meaning;
        }
    }
    QCOMPARE(codes.first(), QString("ACE"));
    QCOMPARE(meanings.first(), QString("Arts, culture and entertainment"));
    QCOMPARE(meanings.at(codes.indexOf("FIN")), QString("Economy, business and finance"));
    QCOMPARE(meanings.at(codes.indexOf("WEA")), QString("Weather"));
    // Seventeen codes once the blank item is left out. The first is ACE.
    QCOMPARE(meanings.size(), 17);
    // No code may lack a meaning. On failure every meaning is printed, joined by commas.
    QVERIFY2(!meanings.contains(QString()), qPrintable(meanings.join(", ")));
}

// Hands the test class and the command line to RunUiTest.
int main(int argc, char** argv) {
    return RunUiTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
