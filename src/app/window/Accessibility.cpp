/*
 * Gives Qt's accessibility layer its own interfaces for four widget classes, chosen by class name
 * in a factory. Links report a linked state, their URL as description and value, and a press
 * action that activates them. Toggle labels report themselves as checkable check boxes, and both
 * their toggle and press actions call click(). InstallAccessibility registers the factory once per
 * process.
 */
#include "Accessibility.h"

#include <QAccessibleWidget>

#include "TForm1.h"
#include "widgets/LanguageRadioGroup.h"
#include "widgets/LinkLabel.h"
#include "widgets/ToggleLabel.h"

namespace {

// A label's own text when no name was given.
QString NameOrText(const QWidget *widget, const QString &text)
{
    const QString name = widget->accessibleName();
    // A name that was set wins; otherwise the label's text is used with its surrounding spaces
    // trimmed.
    return name.isEmpty() ? text.trimmed() : name;
}

class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *link = static_cast<const LinkLabel *>(widget());
        if (t == QAccessible::Name)
            return NameOrText(link, link->text());
        if (t == QAccessible::Description || t == QAccessible::Value)
            return link->url();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            static_cast<LinkLabel *>(widget())->activate();
    }
};

class AccessibleToggle final : public QAccessibleWidget {
public:
    explicit AccessibleToggle(ToggleLabel *toggle) : QAccessibleWidget(toggle, QAccessible::CheckBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *toggle = static_cast<const ToggleLabel *>(widget());
        if (t == QAccessible::Name)
            return NameOrText(toggle, toggle->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        // Read from the label on each query, so a reader that asks after setChecked sees the new
        // value.
        s.checked = static_cast<const ToggleLabel *>(widget())->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString &action) override
    {
        if (action == toggleAction() || action == pressAction())
            static_cast<ToggleLabel *>(widget())->click();
    }
};

// Each cast relies on the class name matching the object's real class. Any other class gets
// nullptr, and Qt falls back to its other factories and built-in interfaces.
QAccessibleInterface *PlannerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("LanguageRadioGroup"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel *>(object));
    if (className == QLatin1String("ToggleLabel"))
        return new AccessibleToggle(static_cast<ToggleLabel *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // The static flag makes every call after the first return at once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(PlannerAccessible);
}
