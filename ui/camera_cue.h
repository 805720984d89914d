#pragma once
// The live camera cue: while the user types, a field whose value a camera cannot take whole is
// framed in amber, and its accessible description and its tooltip say why. It changes nothing
// else of the field: not its size, text, hint, focus or place in the tab order.

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "camera_check.h"
#include "preset_record.h"

class QWidget;

// One amber, at least 3:1 against white fields and dark ones alike.
inline constexpr QRgb kCameraCueColour = qRgb(0xC0, 0x70, 0x00);

// One short sentence on why the camera cannot take the value; empty when it can.
QString DescribeCameraCheck(const quorvane::CameraValueCheck& check);

// One field the cue watches: a line edit, the memo or the category box.
struct CuedField {
    quorvane::PresetField field;
    QWidget* widget;
};

// Sets `field` of the record as the window reads it from its widget, and nothing else.
using FieldReader = std::function<void(quorvane::PresetField field, quorvane::PresetRecord&)>;

class CameraCue : public QObject {
  public:
    // Watches `fields`, reading a changed one's value through `read`; `owner` owns the cue and
    // outlives the widgets' signals.
    CameraCue(QObject* owner, std::vector<CuedField> fields, FieldReader read);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Recheck(const CuedField& cued);

    std::vector<CuedField> fields_;
    FieldReader read_;
};
