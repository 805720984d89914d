#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <array>

#include "byte_text.h"
#include "category_codes.h"
#include "field_labels.h"
#include "preset_record.h"

namespace {

// The separator and the divider are drawn by tool buttons that do nothing.
constexpr std::array<const char*, 2> kSpacers{"ToolButton1", "ToolButton2"};

// A container whose hidden children (the hidden label, the toolbar's extension button) are left
// out of the tree a screen reader walks.
class ShownChildrenOnly : public QAccessibleWidget {
  public:
    ShownChildrenOnly(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override { return Shown().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Shown().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

  private:
    QList<QAccessibleInterface*> Shown() const {
        QList<QAccessibleInterface*> shown;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            const auto* widget =
                child != nullptr ? qobject_cast<QWidget*>(child->object()) : nullptr;
            if (widget == nullptr || !widget->isHidden()) {
                shown.append(child);
            }
        }
        return shown;
    }
};

// Qt hands out a registered interface for its object instead of making its own, so these take
// the place of the ones Qt would make for a tool button and a toolbar.
void Register(QAccessibleInterface* interface) {
    QAccessible::registerAccessibleInterface(interface);
}

void NameToolbarButtons(QToolBar* toolbar) {
    for (QToolButton* button : toolbar->findChildren<QToolButton*>()) {
        if (!button->toolTip().isEmpty()) {
            button->setAccessibleName(button->toolTip());
        }
    }
    for (const char* name : kSpacers) {
        Register(
            new QAccessibleWidget(toolbar->findChild<QToolButton*>(name), QAccessible::Separator));
    }
}

}  // namespace

void MakeAccessible(QWidget* window) {
    auto* toolbar = window->findChild<QToolBar*>("ToolBar1");
    Register(new ShownChildrenOnly(window, QAccessible::Client));
    Register(new ShownChildrenOnly(toolbar, QAccessible::ToolBar));
    NameToolbarButtons(toolbar);
    const quorvane::FieldInfo& category = quorvane::InfoOf(quorvane::PresetField::Category);
    auto* box = window->findChild<QComboBox*>(Latin1Name(category.widget));
    box->lineEdit()->setAccessibleName(FieldLabel(category.field));
    DescribeCategoryCodes(*box);
}
