#pragma once
// The live camera cue: while the user types, a field whose value a camera cannot take whole is
// framed in amber, and its accessible description says why. It changes nothing else of the
// field: not its size, text, hint, focus or place in the tab order.

#include <QColor>
#include <QObject>
#include <QString>

#include "camera_check.h"

class TForm1;
class QWidget;

// One amber, at least 3:1 against white fields and dark ones alike.
inline constexpr QRgb kCameraCueColour = qRgb(0xC0, 0x70, 0x00);

// One short sentence on why the camera cannot take the value; empty when it can.
QString DescribeCameraCheck(const quorvane::CameraValueCheck& check);

class CameraCue : public QObject {
  public:
    // Watches the sixteen fields of `window`, which owns the cue.
    explicit CameraCue(TForm1* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Recheck(quorvane::PresetField field);

    TForm1* window_;
};
