#pragma once
// For the window's photo tests: the fixture photos and copies of them, so that no test changes
// a fixture. The test defines QUORVANE_PHOTO_TEST_DATA as the fixtures' folder.

#include <QFile>
#include <QString>

namespace quorvane::uitest {

inline QString PhotoFixture(const QString& name) {
    return QStringLiteral(QUORVANE_PHOTO_TEST_DATA "/") + name;
}

// A copy of `fixture` named `name` in `folder`; empty when it cannot be made.
inline QString CopyOf(const QString& folder, const QString& fixture, const QString& name) {
    const QString path = folder + "/" + name;
    QFile::remove(path);
    return QFile::copy(fixture, path) ? path : QString();
}

#ifdef QUORVANE_FAULTY_WORKER
// The test build of the photo worker, which fails on photos marked for it, while it lives.
class FaultyWorker {
  public:
    FaultyWorker() { qputenv("QUORVANE_PHOTO_WORKER", QUORVANE_FAULTY_WORKER); }
    ~FaultyWorker() { qunsetenv("QUORVANE_PHOTO_WORKER"); }
    FaultyWorker(const FaultyWorker&) = delete;
    FaultyWorker& operator=(const FaultyWorker&) = delete;
};
#endif

// A copy of landscape.jpg named `name` in `folder` with `marker` after its end, where no JPEG
// reader looks; empty when it cannot be made.
inline QString MarkedPhoto(const QString& folder, const QString& name, const QByteArray& marker) {
    QFile fixture(PhotoFixture("landscape.jpg"));
    QFile photo(folder + "/" + name);
    if (!fixture.open(QIODevice::ReadOnly) || !photo.open(QIODevice::WriteOnly)) {
        return {};
    }
    const QByteArray bytes = fixture.readAll() + marker;
    return photo.write(bytes) == bytes.size() ? photo.fileName() : QString();
}

}  // namespace quorvane::uitest
