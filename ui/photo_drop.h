#pragma once
// Photos and other files dropped onto the window or chosen in Open: what they are, and the
// boxes that ask what to do with photos or say why files were refused.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

struct DroppedFiles {
    enum class Kind { Preset, Photo, Photos, Refused };
    Kind kind = Kind::Refused;
    QStringList paths;  // local, absolute; one for Preset and Photo
};

// One preset file (by its name, and not a photo by its content), one photo or sidecar, several
// photos or folders of them (Photos: the photo layer finds the photos in a folder), or anything
// else (a text file, a mix, a remote URL) refused.
DroppedFiles ClassifyDrop(const QList<QUrl>& urls);

enum class PhotoAnswer { TakeValues, WritePreset, Cancel };

// "Take its values", "Write the preset into it" or "Cancel" (the default and Escape) for the
// photo at `path`.
PhotoAnswer AskAboutPhoto(QWidget* window, const QString& path);

struct PhotosAnswer {
    bool write = false;         // "Write" rather than "Cancel" (the default and Escape)
    bool keepTime = false;      // each photo keeps its modification time
    bool keepExisting = false;  // each photo keeps the values it holds; only empty fields fill
};

// "Write the preset into N photos?", naming the first few, with the check boxes "KeepTimeBox"
// (each photo keeps its modification time) and "KeepExistingBox" (each keeps the values it
// already holds). Each box starts as the user last left it when they chose Write, and is
// remembered from one run of the program to the next.
// `held` says, before anything is written, how many of them hold values of their own the
// preset would replace.
PhotosAnswer AskToWritePhotos(QWidget* window, const QStringList& paths,
                              const QStringList& held = {});

// Whether photos keep their modification time: the check box's remembered state, which also
// holds for a photo dropped alone.
bool PhotosKeepTheirTime();

// Says that the folders dropped hold no photo, so nothing was changed.
void SayNoPhotosFound(QWidget* window);

// Says that the drop was refused and nothing was changed.
void RefuseDrop(QWidget* window);

// Says that the file at `path`, neither a preset nor a photo nor text, was not opened.
void RefuseFile(QWidget* window, const QString& path);

// Says that several files chosen to be opened together must all be photos or sidecars.
void RefuseSeveralFiles(QWidget* window);
