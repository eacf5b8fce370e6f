#include "ui/accessible_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <utility>

QString Counted(const QString &translated, int count, const char *englishOne, const char *englishMany)
{
    // Untranslated, Qt leaves the "(s)" of the source text.
    if (!translated.contains(QLatin1String("(s)")))
        return translated;
    return count == 1 ? QString::fromLatin1(englishOne) : QString::fromLatin1(englishMany).arg(count);
}

QString BoardDescription(int rows, int cols, TPuzzleMode mode, bool hasSolution, int lines)
{
    const QString size = QCoreApplication::translate("TBoardView", "%1 by %2 board").arg(rows).arg(cols);
    const QString modeText = mode == pmEdit ? QCoreApplication::translate("TBoardView", "edit mode")
                                            : QCoreApplication::translate("TBoardView", "play mode");
    const QString solution = hasSolution ? QCoreApplication::translate("TBoardView", "solution known")
                                         : QCoreApplication::translate("TBoardView", "no solution known");
    const QString drawn = Counted(QCoreApplication::translate("TBoardView", "%n line(s) drawn", nullptr, lines),
                                  lines, "1 line drawn", "%1 lines drawn");
    return size + ", " + modeText + ", " + solution + ", " + drawn;
}

QString CursorCellDescription(int row, int col, TCircleKind circle, const TLineState (&sides)[4])
{
    auto tr = [](const char *text) { return QCoreApplication::translate("TBoardView", text); };
    QString text = tr("cursor at row %1, column %2").arg(row).arg(col);
    if (circle != ckNone)
        text += ", " + (circle == ckBlack ? tr("black circle") : tr("white circle"));
    // In reading order: up, left, right, down.
    const char *const directions[4] = {QT_TRANSLATE_NOOP("TBoardView", "up"), QT_TRANSLATE_NOOP("TBoardView", "left"),
                                       QT_TRANSLATE_NOOP("TBoardView", "right"), QT_TRANSLATE_NOOP("TBoardView", "down")};
    for (const auto &[state, label] : {std::pair{lsLine, QT_TRANSLATE_NOOP("TBoardView", "lines %1")},
                                       std::pair{lsNone, QT_TRANSLATE_NOOP("TBoardView", "no line %1")}}) {
        QStringList toward;
        for (int side = 0; side < 4; ++side)
            if (sides[side] == state)
                toward << tr(directions[side]);
        if (!toward.isEmpty())
            text += ", " + tr(label).arg(toward.join(' '));
    }
    return text;
}

void DescriptionChanged(QWidget &widget)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

namespace {

const char *describedClass = nullptr;
QString (*describeWidget)(QObject &) = nullptr;

class TDescribedWidget : public QAccessibleWidget {
public:
    explicit TDescribedWidget(QWidget *widget) : QAccessibleWidget(widget) {}
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description && describeWidget)
            return describeWidget(*object());
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *DescribedWidgets(const QString &className, QObject *object)
{
    if (describedClass && className == QLatin1String(describedClass) && object && object->isWidgetType())
        return new TDescribedWidget(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void DescribeWidgetsOf(const char *className, QString (*describe)(QObject &widget))
{
    if (!describedClass)
        QAccessible::installFactory(DescribedWidgets);
    describedClass = className;
    describeWidget = describe;
}

void Announce(QWidget &widget, const QString &text)
{
    widget.setAccessibleName(text);
    if (!QAccessible::isActive() || text.isEmpty())
        return;
    QAccessibleEvent changed(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent alert(&widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
