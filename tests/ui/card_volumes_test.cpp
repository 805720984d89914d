// The "Select Memory Card" dialog lists the mounted card volumes in its sidebar, besides the
// places it always shows, and still opens where it always did.

#include <QDir>

#include "card_volumes.h"
#include "form_test_support.h"

using namespace quorvane::uitest;

// Each slot calls ShowForm or the pure function itself. Each `_data` slot fills rows that the slot
// of the same name reads back through QFETCH.
class CardVolumesTest : public QObject {
    Q_OBJECT

  private slots:
    void volumesBelowTheUsersMediaFolders_data();
    void volumesBelowTheUsersMediaFolders();
    void cardDialogSidebarAddsTheVolumes();
};

void CardVolumesTest::volumesBelowTheUsersMediaFolders_data() {
    QTest::addColumn<QStringList>("mountPoints");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("volumes");
    // Only two of these seven are anne's volumes. "/media/anne" is the folder itself.
    // "/media/annette/CARD" would pass a bare prefix test on "/media/anne".
    // "/home/anne/media/anne/x" holds the pattern away from the start of the path.
    const QStringList mounted{"/",
                              "/media/anne/NIKON D800",
                              "/media/anne",
                              "/media/annette/CARD",
                              "/run/media/anne/EOS_DIGITAL",
                              "/mnt/card",
                              "/home/anne/media/anne/x"};
    QTest::newRow("anne's two cards")
        << mounted << "anne"
        << QStringList{"/media/anne/NIKON D800", "/run/media/anne/EOS_DIGITAL"};
    QTest::newRow("another user's card")
        << mounted << "annette" << QStringList{"/media/annette/CARD"};
    // An empty user must match nothing, not every folder under a media root.
    QTest::newRow("no user, no volumes") << mounted << "" << QStringList{};
}

void CardVolumesTest::volumesBelowTheUsersMediaFolders() {
    QFETCH(QStringList, mountPoints);
    QFETCH(QString, user);
    QFETCH(QStringList, volumes);
    // QCOMPARE on QStringList is order-sensitive, so the result must keep the mount list's order.
    QCOMPARE(CardVolumesAmong(mountPoints, user), volumes);
}

void CardVolumesTest::cardDialogSidebarAddsTheVolumes() {
    QFileDialog plain;
    plain.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog must show Qt's own non-native sidebar first, with the card volumes after it.
    const QList<QUrl> expected = plain.sidebarUrls() + MountedCardVolumes();

    auto form = ShowForm();
    // Without a profile name, Save to Card stops at MissingNameNotice and the directory dialog
    // never opens.
    Child<QLineEdit>(form.get(), "editProfile")->setText("Trip");
    QList<QUrl> sidebar;
    ModalScript script;
    // The sidebar can only be read while the dialog is up. Rejecting it afterwards ends the
    // command before anything is written.
    script.Then([&sidebar](QWidget* modal) {
        sidebar = qobject_cast<QFileDialog*>(modal)->sidebarUrls();
        qobject_cast<QDialog*>(modal)->reject();
    });
    ClickButton(form.get(), "btnSaveToCard");
    QCOMPARE(script.names(), QStringList{"SelectDirectoryDialog1"});
    QCOMPARE(sidebar, expected);
    QCOMPARE(script.seen()[0].folder, QDir::currentPath());
}

int main(int argc, char** argv) {
    return RunUiTest<CardVolumesTest>(argc, argv);
}

#include "card_volumes_test.moc"
