#pragma once

#include <QWidget>

class TImageCanvas;
class TMainForm;

// The main window's drawing area: shows the canvas image and hands mouse
// events, in its own coordinates, to the window's handlers.
class TBoardView : public QWidget {
    Q_OBJECT
public:
    TBoardView(TMainForm &form, const TImageCanvas &canvas);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TMainForm &Form;
    const TImageCanvas &Canvas;
};
