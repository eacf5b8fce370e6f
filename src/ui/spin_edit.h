#pragma once

#include <QSpinBox>

// An integer box that holds minimum..maximum (a value outside is stored as
// the nearest limit) and cannot be typed into: only its arrows, the arrow
// keys and the wheel change it.
class TCSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    TCSpinEdit(QWidget *parent, int minimum, int maximum);
};
