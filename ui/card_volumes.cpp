/*
 * Finds the memory-card volumes to offer in a file dialog's sidebar. MountedCardVolumes collects
 * the root paths of the mounted volumes that are valid and ready. It hands them, with the user's
 * name, to CardVolumesAmong, which keeps those lying below /media/USER/ or /run/media/USER/, and
 * returns them as local-file URLs.
 */
#include "card_volumes.h"

#include <pwd.h>
#include <unistd.h>

#include <QStorageInfo>
#include <array>

namespace {

constexpr std::array<const char*, 2> kMountFolders{"/media/", "/run/media/"};

// USER from the environment comes first, then the password entry of the real user id; with
// neither, the name is empty and CardVolumesAmong then returns no volume.
QString UserName() {
    const QString user = qEnvironmentVariable("USER");
    if (!user.isEmpty()) {
        return user;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

}  // namespace

QStringList CardVolumesAmong(const QStringList& mountPoints, const QString& user) {
    QStringList volumes;
    if (user.isEmpty()) {
        return volumes;
    }
    for (const QString& mountPoint : mountPoints) {
        for (const char* folder : kMountFolders) {
            const QString below = QString(folder) + user + u'/';
            // The size check drops the user's folder itself: "/media/USER/" is only the prefix,
            // while "/media/USER/CARD" is kept.
            if (mountPoint.startsWith(below) && mountPoint.size() > below.size()) {
                volumes << mountPoint;
            }
        }
    }
    return volumes;
}

QList<QUrl> MountedCardVolumes() {
    QStringList mountPoints;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) {
            mountPoints << volume.rootPath();
        }
    }
    QList<QUrl> places;
    for (const QString& volume : CardVolumesAmong(mountPoints, UserName())) {
        places << QUrl::fromLocalFile(volume);
    }
    return places;
}
