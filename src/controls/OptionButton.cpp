/*
 * Registers an accessible interface for OptionButton once, on the first construction. Screen
 * readers see a checkable radio button named by its caption, and its toggle or press action clicks
 * it through a queued call, as the mouse would. nextCheckState only ever checks, so a click never
 * clears an option.
 */
#include "controls/OptionButton.h"

#include <QAccessibleWidget>

namespace {
class AccessibleOption : public QAccessibleWidget {
public:
    explicit AccessibleOption(OptionButton* option)
        : QAccessibleWidget(option, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the widget wins; otherwise the caption is the name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return option()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        // Actions other than toggle and press go to the base widget; a disabled option ignores
        // both.
        if (action != toggleAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled()) {
            return;
        }
        // Queued, so that a message box the click raises does not hold up the caller.
        QMetaObject::invokeMethod(option(), &QAbstractButton::click, Qt::QueuedConnection);
    }

private:
    OptionButton* option() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* optionFactory(const QString& className, QObject* object)
{
    // Qt asks the factory for every object; it answers only for OptionButton widgets and returns
    // null to leave the rest to Qt's own interfaces.
    if (className == QLatin1String("OptionButton") && object->isWidgetType()) {
        return new AccessibleOption(static_cast<OptionButton*>(object));
    }
    return nullptr;
}
} // namespace

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    // The static initialiser runs once per program, so the factory is installed before the first
    // option's interface is asked for and is never installed twice.
    static const bool installed = [] {
        QAccessible::installFactory(optionFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The designed option widths leave the text a little less room than the style's usual gap
    // after the circle.
    setStyleSheet(QStringLiteral("QRadioButton { spacing: 4px; }"));
}

void OptionButton::nextCheckState()
{
    // Checks instead of toggling: clicking an option that is already checked leaves it checked.
    setChecked(true);
}
