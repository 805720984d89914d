// The three file dialogs: what they propose, where they start, the default extension, the
// replace question, and which files the open dialog lists.

#include <QAbstractItemView>
#include <QCompleter>
#include <QDir>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include "form_test_support.h"

using namespace quorvane::uitest;

namespace {

// The names the file dialog lists, once its folder has been read.
QStringList ListedNames(QFileDialog* dialog) {
    // The dialog's own list view is found by its object name, and rows are read under the view's
    // root index, the folder it shows; a folder not yet read gives no rows, which is why callers
    // poll.
    auto* view = dialog->findChild<QListView*>("listView");
    QAbstractItemModel* model = view->model();
    const QModelIndex root = view->rootIndex();
    QStringList names;
    for (int row = 0; row < model->rowCount(root); ++row) {
        names << model->index(row, 0, root).data().toString();
    }
    // Sorted so that the comparisons do not depend on the order the model reports its rows in,
    // such as folders before files.
    names.sort();
    return names;
}

}  // namespace

// Each slot shows the form, queues answers to the modal boxes it expects in a ModalScript, clicks
// a button, then compares what was recorded for each box (name, title, proposed name, start
// folder, filter) and the files left in a temporary folder.
class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void saveDialogProposesTheLastName();
    void saveDialogAppendsTheExtension_data();
    void saveDialogAppendsTheExtension();
    void saveDialogFollowsOpenedAndSavedFiles();
    void openDialogListsPresetsInAnyCase();
    void openDialogStartsAtTheLastFile();
    void completionListClosesWithTheDialog();
    void cardDialogAlwaysStartsAtTheSamePlace();
};

// The first save proposes NCIPTC01 with no extension, and the file written gets .NMS; after New,
// answered Yes, the next save proposes the full name written, NCIPTC01.NMS, in the same folder.
void DialogsTest::saveDialogProposesTheLastName() {
    QTemporaryDir folder;
    auto form = ShowForm();
    form->SaveDialog1->SetInitialDir(folder.path());

    ModalScript script;
    // Confirm takes the dialog's own proposal, and Ok closes the notice that follows a successful
    // save.
    script.Then(Confirm()).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");
    QCOMPARE(script.names(), QStringList({"SaveDialog1", "SavedNotice"}));
    QCOMPARE(script.seen()[0].title, QString("Save file as"));
    QCOMPARE(script.seen()[0].proposed, QString("NCIPTC01"));
    QCOMPARE(script.seen()[0].folder, folder.path());
    // The notice names the full path with the appended extension, so the name written differs from
    // the one proposed.
    QCOMPARE(script.seen()[1].text, "File saved as " + folder.path() + "/NCIPTC01.NMS");
    QVERIFY(QFile::exists(folder.filePath("NCIPTC01.NMS")));

    // New forgets nothing of the dialog.
    script.Then(Press(QMessageBox::Yes)).Then(Cancel());
    ClickButton(form.get(), "btnClear");
    ClickButton(form.get(), "btnSave");
    // names() keeps the boxes of the earlier save, so mid(2) skips those two entries; for the same
    // reason the second save dialog sits at index 3 of seen().
    QCOMPARE(script.names().mid(2), QStringList({"NewQuestion", "SaveDialog1"}));
    QCOMPARE(script.seen()[3].proposed, QString("NCIPTC01.NMS"));
    QCOMPARE(script.seen()[3].folder, folder.path());
    QCOMPARE(script.seen()[3].filter, QString("Nikon IPTC Preset file (*.NMS)"));
}

// ".NMS" is added only to a name without any extension that does not exist as it is, and
// replacing a file is asked about for the name that is really written.
void DialogsTest::saveDialogAppendsTheExtension_data() {
    // Each row gives the name typed, a file already in the folder (empty for none), the button
    // pressed on a replace question (NoButton when none is expected), the boxes expected in order,
    // and the file written (empty when nothing is).
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QMessageBox::StandardButton>("replace");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("written");

    const QStringList plain{"SaveDialog1", "SavedNotice"};
    QTest::newRow("no extension") << "trip"
                                  << "" << QMessageBox::NoButton << plain << "trip.NMS";
    QTest::newRow("other extension") << "trip.txt"
                                     << "" << QMessageBox::NoButton << plain << "trip.txt";
    QTest::newRow("dot in the middle") << "my.trip"
                                       << "" << QMessageBox::NoButton << plain << "my.trip";
    QTest::newRow("trailing dot") << "trip."
                                  << "" << QMessageBox::NoButton << plain << "trip.";
    // An extension in lower case still counts as one, so nothing is appended and the case is kept.
    QTest::newRow("lower-case extension kept")
        << "trip.nms"
        << "" << QMessageBox::NoButton << plain << "trip.nms";
    // The name typed exists as it is, so nothing is appended; the box between the two here has no
    // object name, unlike the ReplaceQuestion of the next rows.
    QTest::newRow("exact name exists, replaced")
        << "trip"
        << "trip" << QMessageBox::Yes << QStringList({"SaveDialog1", "", "SavedNotice"}) << "trip";
    QTest::newRow("extended name exists, replaced")
        << "trip"
        << "trip.NMS" << QMessageBox::Yes
        << QStringList({"SaveDialog1", "ReplaceQuestion", "SavedNotice"}) << "trip.NMS";
    // After No the save dialog comes back, so nothing is written and the old file must keep its
    // contents.
    QTest::newRow("extended name exists, kept")
        << "trip"
        << "trip.NMS" << QMessageBox::No << QStringList({"SaveDialog1", "ReplaceQuestion"}) << "";
}

// Puts the existing file in place, scripts the answers, saves, then checks the sequence of boxes,
// the exact set of files in the folder and what the written file holds.
void DialogsTest::saveDialogAppendsTheExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(QMessageBox::StandardButton, replace);
    QFETCH(QStringList, boxes);
    QFETCH(QString, written);
    QTemporaryDir folder;
    const QByteArray old = "old contents\n";
    if (!existing.isEmpty()) {
        QVERIFY(WriteFile(folder.filePath(existing), old));
    }
    auto form = ShowForm();
    form->SaveDialog1->SetInitialDir(folder.path());

    ModalScript script;
    script.Then(Choose(typed));
    if (replace != QMessageBox::NoButton) {
        script.Then(Press(replace));
    }
    if (replace == QMessageBox::No) {
        // Still open after No; the user gives up.
        script.ThenAgain(Cancel());
    }
    script.Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");

    QStringList names = script.names();
    // In the kept row the save dialog opens a second time after No; that last entry is removed so
    // the rest matches the expected list.
    if (replace == QMessageBox::No) {
        QCOMPARE(names.takeLast(), QString("SaveDialog1"));
    }
    QCOMPARE(names, boxes);
    // The folder must hold exactly the existing and written files: empty names are dropped, and a
    // name that is both, e.g. "trip" replaced by "trip", is listed once.
    QStringList files{existing, written};
    files.removeAll(QString());
    files.removeDuplicates();
    files.sort();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name), files);
    // Nothing was written, so the existing file is compared byte for byte to show it was not
    // replaced.
    if (written.isEmpty()) {
        QCOMPARE(ReadFile(folder.filePath(existing)), old);
        return;
    }
    QCOMPARE(script.seen().last().text, "File saved as " + folder.filePath(written));
    // A form just shown writes the default profile line first, so this start shows the file holds
    // the form's fields and not the old contents.
    QVERIFY(ReadFile(folder.filePath(written)).startsWith("0,nikon,profile,No name\n"));
    // The dialog keeps the name really written, extension included, for its next run.
    QCOMPARE(form->SaveDialog1->FileName(), folder.filePath(written));
}

// After every run the start folder is that of the current file name; opening a file moves it
// to the opened file's folder for the next run only.
void DialogsTest::saveDialogFollowsOpenedAndSavedFiles() {
    QTemporaryDir saved;
    QTemporaryDir opened;
    QVERIFY(QFile::copy(DataFile("trip.nms"), opened.filePath("trip.NMS")));
    auto form = ShowForm();
    form->SaveDialog1->SetInitialDir(saved.path());

    ModalScript script;
    script.Then(Choose("first")).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSave");
    script.Then(Choose(opened.filePath("trip.NMS")));
    ClickButton(form.get(), "btnOpen");
    // Both following save dialogs are cancelled, so no save changes the current file name between
    // the two checks.
    script.Then(Cancel()).Then(Cancel());
    ClickButton(form.get(), "btnSave");
    ClickButton(form.get(), "btnSave");

    QCOMPARE(script.names(), QStringList({"SaveDialog1", "SavedNotice", "OpenDialog1",
                                          "SaveDialog1", "SaveDialog1"}));
    // Index 3, the first save after opening, starts in the opened folder but still proposes
    // first.NMS, the name last saved.
    QCOMPARE(script.seen()[3].folder, opened.path());
    QCOMPARE(script.seen()[3].proposed, QString("first.NMS"));
    // Index 4, the next save, is back in the saved folder, because opening moves the start for one
    // run only.
    QCOMPARE(script.seen()[4].folder, saved.path());
}

// Files ending in NMS in any case are listed, while other extensions and NMS followed by .bak are
// not; the subfolder still shows, and no name is proposed.
void DialogsTest::openDialogListsPresetsInAnyCase() {
    QTemporaryDir folder;
    for (const char* name : {"a.nms", "b.NMS", "c.Nms", "d.txt", "e.NMS.bak"}) {
        QVERIFY(WriteFile(folder.filePath(name), "0,nikon,profile,x\n"));
    }
    QVERIFY(QDir(folder.path()).mkdir("sub"));
    auto form = ShowForm();
    form->OpenDialog1->SetInitialDir(folder.path() + "/");

    QStringList listed;
    ModalScript script;
    script.Then([&listed](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // The folder is read in the background, so the test waits up to five seconds for at least
        // four entries, then a moment more so that any wrongly listed file has time to appear as
        // well.
        QTRY_COMPARE_WITH_TIMEOUT(ListedNames(dialog).size() >= 4, true, 5000);
        QTest::qWait(200);
        listed = ListedNames(dialog);
        dialog->reject();
    });
    ClickButton(form.get(), "btnOpen");
    // Shows the scripted step really ran, so listed was filled from the dialog and is not just
    // empty.
    QVERIFY(script.finished());
    QCOMPARE(listed, QStringList({"a.nms", "b.NMS", "c.Nms", "sub"}));
    QCOMPARE(script.seen()[0].title, QString("Open existing file"));
    QCOMPARE(script.seen()[0].filter, QString("Nikon IPTC Preset file (*.NMS)"));
    QCOMPARE(script.seen()[0].proposed, QString());
}

// After trip.NMS is opened, the second open dialog starts in that file's folder.
void DialogsTest::openDialogStartsAtTheLastFile() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(DataFile("trip.nms"), folder.filePath("trip.NMS")));
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(folder.filePath("trip.NMS"))).Then(Cancel());
    ClickButton(form.get(), "btnOpen");
    ClickButton(form.get(), "btnOpen");
    QCOMPARE(script.names(), QStringList({"OpenDialog1", "OpenDialog1"}));
    QCOMPARE(script.seen()[1].folder, folder.path());
}

// The completer popup of the file name field is made to show; a guarded pointer to it must stay
// set, so the popup still exists, and must be hidden once the dialog is rejected.
void DialogsTest::completionListClosesWithTheDialog() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(DataFile("trip.nms"), folder.filePath("trip.NMS")));
    auto form = ShowForm();
    QPointer<QWidget> list;
    ModalScript script;
    script.Then([&](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>("fileNameEdit");
        QTest::keyClicks(name, folder.filePath("tr"));
        // complete() is called again on each retry because the matching names may not be loaded at
        // the first call; the comma operator makes the popup's visibility the condition.
        QTRY_VERIFY_WITH_TIMEOUT(
            (name->completer()->complete(), name->completer()->popup()->isVisible()), 5000);
        list = name->completer()->popup();
        qobject_cast<QDialog*>(modal)->reject();
    });
    ClickButton(form.get(), "btnOpen");
    QVERIFY(list != nullptr);
    QVERIFY(!list->isVisible());
}

// The card dialog ignores the folder chosen before: the second run starts where the first did, and
// each chosen card gets NIKON/IPTC/NCIPTC01.NMS.
void DialogsTest::cardDialogAlwaysStartsAtTheSamePlace() {
    QTemporaryDir cards;
    QVERIFY(QDir(cards.path()).mkdir("first"));
    QVERIFY(QDir(cards.path()).mkdir("second"));
    auto form = ShowForm();
    ModalScript script;
    script.Then(Choose(cards.filePath("first"))).Then(Press(QMessageBox::Ok));
    script.Then(Choose(cards.filePath("second"))).Then(Press(QMessageBox::Ok));
    ClickButton(form.get(), "btnSaveToCard");
    ClickButton(form.get(), "btnSaveToCard");

    QCOMPARE(script.names(), QStringList({"SelectDirectoryDialog1", "SavedNotice",
                                          "SelectDirectoryDialog1", "SavedNotice"}));
    QCOMPARE(script.seen()[0].title, QString("Select Memory Card"));
    // The start is not the folder that holds both cards, so the sameness checked next cannot come
    // from following the last choice.
    QVERIFY(script.seen()[0].folder != cards.path());
    QCOMPARE(script.seen()[2].folder, script.seen()[0].folder);
    QVERIFY(QFile::exists(cards.filePath("first/NIKON/IPTC/NCIPTC01.NMS")));
    QVERIFY(QFile::exists(cards.filePath("second/NIKON/IPTC/NCIPTC01.NMS")));
}

int main(int argc, char** argv) {
    return RunUiTest<DialogsTest>(argc, argv);
}

#include "dialogs_test.moc"
