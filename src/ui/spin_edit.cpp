/*
 * Makes only the line edit read-only, so the arrows still work.
 */
#include "ui/spin_edit.h"

#include <QLineEdit>

TCSpinEdit::TCSpinEdit(QWidget *parent, int minimum, int maximum)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(minimum);
    lineEdit()->setReadOnly(true);
}
