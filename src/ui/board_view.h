#pragma once

#include <QScrollArea>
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

// The scroll area the board lies in. Room above or below the view can be
// kept free for a panel, so that the panel covers none of the board.
class TBoardScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit TBoardScroll(QWidget *parent);
    // The view with the room kept beside it, in this widget's coordinates.
    QRect ViewWithRoom() const;
    // Keeps `top` and `bottom` pixels of the view free; 0, 0 gives them back.
    void KeepRoom(int top, int bottom);
    // Scrolls `area` of the board into view when the view can hold it whole.
    void ShowArea(const QRect &area);
    // `area` of the board in this widget's coordinates.
    QRect OnScreen(const QRect &area) const;
};
