// The toolbar images on scaled screens: drawn from their double-size renderings, not blown up
// from the 16 x 16 ones.

#include <QImage>

#include "form_test_support.h"

using namespace quorvane::uitest;

namespace {

// The pixels alone, whatever scale the image was made for.
QImage Pixels(const QImage& image) {
    QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    pixels.setDevicePixelRatio(1.0);
    return pixels;
}

// Sum of the channel differences of two images of one size.
qint64 Distance(const QImage& a, const QImage& b) {
    const QImage left = Pixels(a);
    const QImage right = Pixels(b);
    qint64 sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                   qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum;
}

}  // namespace

class HiDpiImagesTest : public QObject {
    Q_OBJECT

  private slots:
    void toolbarImagesHaveADoubleSize();
};

void HiDpiImagesTest::toolbarImagesHaveADoubleSize() {
    // ImageList1's index order.
    const QStringList names{"clear", "save", "open", "about", "savetocard", "clean"};
    auto form = ShowForm();
    QCOMPARE(form->ImageList1.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QIcon& image = form->ImageList1.at(i);
        const QImage small(":/toolbar/" + names[i] + ".png");
        const QImage doubled(":/toolbar/" + names[i] + "-32.png");
        QCOMPARE(doubled.size(), QSize(32, 32));
        const QImage atOne = image.pixmap(QSize(16, 16), 1.0).toImage();
        QCOMPARE(Pixels(atOne), Pixels(small));
        const QImage atTwo = image.pixmap(QSize(16, 16), 2.0).toImage();
        QCOMPARE(atTwo.size(), QSize(32, 32));
        QCOMPARE(Pixels(atTwo), Pixels(doubled));
        // At 1.5 the 24 pixels come from the large image scaled down, not the small one blown up.
        const QImage atOneAndAHalf = image.pixmap(QSize(16, 16), 1.5).toImage();
        QCOMPARE(atOneAndAHalf.size(), QSize(24, 24));
        const auto to24 = [](const QImage& from) {
            return from.scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        QVERIFY2(Distance(atOneAndAHalf, to24(doubled)) < Distance(atOneAndAHalf, to24(small)),
                 qPrintable(names[i]));
    }
}

int main(int argc, char** argv) {
    return RunUiTest<HiDpiImagesTest>(argc, argv);
}

#include "hidpi_images_test.moc"
