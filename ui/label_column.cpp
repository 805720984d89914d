#include "label_column.h"

#include <QLabel>
#include <QList>
#include <QWidget>
#include <algorithm>

#include "byte_text.h"
#include "field_labels.h"
#include "preset_record.h"

namespace {

// The least room between a label and its field before the field column moves right.
constexpr int kLabelGap = 12;

QList<QLabel*> Labels(const QWidget& window) {
    return window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void NameFieldLabels(QWidget& window) {
    for (QLabel* label : Labels(window)) {
        const QWidget* buddy = label->buddy();
        if (buddy == nullptr) {
            continue;
        }
        for (const quorvane::FieldInfo& info : quorvane::kFieldTable) {
            if (buddy->objectName() == Latin1Name(info.widget)) {
                label->setText(FieldLabel(info.field));
            }
        }
    }
}

// The window's description gives the widths of the design font; the desktop's may differ.
void FitLabelsToText(QWidget& window) {
    for (QLabel* label : Labels(window)) {
        label->resize(label->sizeHint().width(), label->height());
    }
}

// The design's labels fit, so English keeps the design's geometry.
void WidenLabelColumn(QWidget& window, QWidget& toolbar) {
    int shift = 0;
    int fieldColumn = window.width();
    for (const QLabel* label : Labels(window)) {
        if (const QWidget* field = label->buddy()) {
            shift = std::max(shift, label->x() + label->width() + kLabelGap - field->x());
            fieldColumn = std::min(fieldColumn, field->x());
        }
    }
    if (shift <= 0) {
        return;
    }
    for (QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget == &toolbar) {
            widget->resize(widget->width() + shift, widget->height());
        } else if (widget->x() >= fieldColumn) {
            widget->move(widget->x() + shift, widget->y());
        }
    }
    window.resize(window.width() + shift, window.height());
}
