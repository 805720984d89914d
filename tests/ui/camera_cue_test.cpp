// The live camera cue: typing a value the camera cannot take whole frames its field in amber and
// says why in the field's accessible description and its tooltip; a fine value takes all of them
// away again. Nothing else of the field changes.

#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QToolTip>

#include "camera_cue.h"
#include "form_test_support.h"

using namespace quorvane::uitest;

namespace {

// The middle of the field's left edge, where the frame runs.
bool Framed(QWidget* field) {
    // Samples one pixel of the field's rendering, at x 0 and half the height. For a field 24
    // pixels high that is (0, 12), which is compared with the cue colour's RGB value.
    const QImage image = field->grab().toImage();
    return image.pixel(0, image.height() / 2) == QColor(kCameraCueColour).rgb();
}

// What the cue must leave alone: position and size, focus policy, and size hint. This way the
// frame never shifts the layout or the tab order.
struct Look {
    QRect geometry;
    Qt::FocusPolicy focusPolicy;
    QSize sizeHint;
    friend bool operator==(const Look&, const Look&) = default;
};

Look LookOf(QWidget* field) {
    return {field->geometry(), field->focusPolicy(), field->sizeHint()};
}

// Rests the pointer on the middle of `field` as the toolkit tells it: a tooltip request to the
// widget under the pointer (the category box's edit part), which passes it on when it has none.
void RestPointerOn(QWidget* field) {
    // Inside a combo box, childAt finds the edit part, so the request goes to it first. For a
    // plain edit there is no child, and the field itself receives it.
    const QPoint middle = field->rect().center();
    QWidget* under = field->childAt(middle) != nullptr ? field->childAt(middle) : field;
    const QPoint local = under->mapFrom(field, middle);
    // The event carries both the local and the global position, as the toolkit's own tooltip
    // request would. sendEvent delivers it before returning, so the tooltip can be checked right
    // after.
    QHelpEvent event(QEvent::ToolTip, local, under->mapToGlobal(local));
    QApplication::sendEvent(under, &event);
}

}  // namespace

class CameraCueTest : public QObject {
    Q_OBJECT

  private slots:
    void typingShowsAndClearsTheCue_data();
    void typingShowsAndClearsTheCue();
    void valuesPutInByTheProgramAreCuedToo();
    void pointerOnACuedFieldShowsWhy_data();
    void pointerOnACuedFieldShowsWhy();
};

// Each row names the field, the text typed into it, and the exact description the cue must give.
void CameraCueTest::typingShowsAndClearsTheCue_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    // 22 characters against a limit of 18. The count is given first, then the limit.
    QTest::newRow("profile over 18")
        << "editProfile" << QString(22, 'a') << "22 characters; the camera keeps 18.";
    // The text has three letters the camera cannot edit but only two distinct ones. All three are
    // counted, while each letter is named once.
    QTest::newRow("letters the camera cannot edit")
        << "editCity" << QString::fromUtf8("\xc3\xa9t\xc3\xa9 \xc3\xbc")
        << QString::fromUtf8("3 characters the camera cannot edit: \xc3\xa9 \xc3\xbc");
    // An invisible character is named by its code point instead of shown as itself.
    QTest::newRow("invisible ones by code point")
        << "editHeadline" << QString::fromUtf8("a\xc2\xa0")
        << "1 character the camera cannot edit: U+00A0";
    QTest::newRow("category over 3, typed in upper case") << "editCategory"
                                                          << "spor"
                                                          << "4 characters; the camera keeps 3.";
    QTest::newRow("caption line that would not read back")
        << "MemoCaption"
        << "say \"hi\"\nnext"
        << "Caption line 1 ends with a quotation mark, which would be lost on reading.";
    // 64 letters plus one accented letter make 65 characters. Both reasons appear in one
    // description, length first.
    QTest::newRow("both reasons at once") << "editEventID" << QString(64, 'e') + QChar(0xE9)
                                          << QString::fromUtf8(
                                                 "65 characters; the camera keeps 64. 1 "
                                                 "character the camera cannot edit: \xc3\xa9");
}

void CameraCueTest::typingShowsAndClearsTheCue() {
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    auto form = ShowForm();
    QWidget* field = Child(form.get(), widget);
    auto* box = qobject_cast<QComboBox*>(field);
    // Focus is set first, so the test can later check that the cue did not move it.
    field->setFocus();
    QVERIFY(!Framed(field));
    const Look before = LookOf(field);

    // An empty script: any dialog opened while typing would show up in names(), which must stay
    // empty.
    ModalScript script;
    TypeText(field, typed);
    QCOMPARE(field->accessibleDescription(), why);
    // A combo box's edit part must carry the same description, because that is where a reader sits
    // while typing.
    if (box != nullptr) {
        QCOMPARE(box->lineEdit()->accessibleDescription(), why);
    }
    QVERIFY(Framed(field));
    QVERIFY(LookOf(field) == before);
    QCOMPARE(form->focusWidget(), field);
    QCOMPARE(script.names(), QStringList());

    // Back to a value the camera takes: the cue goes at once.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, "ok");
    QCOMPARE(field->accessibleDescription(), QString());
    QVERIFY(!Framed(field));
    QVERIFY(LookOf(field) == before);
}

void CameraCueTest::valuesPutInByTheProgramAreCuedToo() {
    auto form = ShowForm();
    quorvane::PresetRecord record;
    // 257 characters against a limit of 256. A value set by the program is cued just as typed text
    // is.
    record.Set(quorvane::PresetField::Source, std::string(257, 's'));
    // Three characters, so the length is fine. Only the accented capital is named.
    record.Set(quorvane::PresetField::Category,
               "\xc3\x89"
               "CO");
    form->FillAllFields(record);
    QCOMPARE(Child(form.get(), "editSource")->accessibleDescription(),
             QString("257 characters; the camera keeps 256."));
    QCOMPARE(Child(form.get(), "editCategory")->accessibleDescription(),
             QString::fromUtf8("1 character the camera cannot edit: \xc3\x89"));
    // Fields the record left unset must show neither a description nor a frame.
    for (const char* fine : {"editProfile", "MemoCaption", "editCity"}) {
        QCOMPARE(Child(form.get(), fine)->accessibleDescription(), QString());
        QVERIFY(!Framed(Child(form.get(), fine)));
    }
    // Clearing the form must take away frames left by the earlier fill.
    form->ClearAllFields();
    QVERIFY(!Framed(Child(form.get(), "editSource")));
}

void CameraCueTest::pointerOnACuedFieldShowsWhy_data() {
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");
    QTest::newRow("cued edit") << "editProfile" << QString(22, 'a')
                               << "22 characters; the camera keeps 18.";
    QTest::newRow("cued category box") << "editCategory"
                                       << "spor"
                                       << "4 characters; the camera keeps 3.";
    QTest::newRow("cued memo") << "MemoCaption"
                               << "say \"hi\"\nnext"
                               << "Caption line 1 ends with a quotation mark, which would be lost "
                                  "on reading.";
    // An uncued field must raise no tooltip at all, so the expected tip is empty.
    QTest::newRow("no cue, no tip") << "editCity"
                                    << "Lyon"
                                    << "";
}

void CameraCueTest::pointerOnACuedFieldShowsWhy() {
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QString, tip);
    auto form = ShowForm();
    QWidget* field = Child(form.get(), widget);
    // Hides any tooltip left from before and waits until it is gone. The visibility check below
    // then sees only the one this field raises.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    field->setFocus();
    TypeText(field, typed);
    QCOMPARE(field->accessibleDescription(), tip);

    RestPointerOn(field);
    // The tooltip shows only for a cued field, and its text must match the description word for
    // word.
    QCOMPARE(QToolTip::isVisible(), !tip.isEmpty());
    if (!tip.isEmpty()) {
        QCOMPARE(QToolTip::text(), tip);
    }

    // A value the camera takes: the tip goes with the frame.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // Two capitals fit every field, including the three-character category.
    QTest::keyClicks(field, "OK");
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    RestPointerOn(field);
    QVERIFY(!QToolTip::isVisible());
    // The field's own tooltip must be emptied, not merely hidden.
    QCOMPARE(field->toolTip(), QString());
}

int main(int argc, char** argv) {
    return RunUiTest<CameraCueTest>(argc, argv);
}

#include "camera_cue_test.moc"
