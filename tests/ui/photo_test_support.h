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

}  // namespace quorvane::uitest
