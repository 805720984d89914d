#pragma once
// Where a memory card shows up once the desktop has mounted it: a folder of its own below
// /media/$USER or /run/media/$USER.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// The mount points of `mountPoints` that lie below /media/USER or /run/media/USER, in order.
QStringList CardVolumesAmong(const QStringList& mountPoints, const QString& user);

// The card volumes mounted now, as sidebar places of a file dialog.
QList<QUrl> MountedCardVolumes();
