// An up-down control: two arrow buttons that step a position between a minimum and a maximum.
#pragma once

#include <QWidget>

class QToolButton;

class TZyUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TZyUpDown(QWidget* Parent = nullptr);

    int Min() const { return FMin; }
    // Raises the maximum to Value when needed, and clamps the position.
    void SetMin(int Value);
    int Max() const { return FMax; }
    // Lowers the minimum to Value when needed, and clamps the position, so that the position
    // always lies in [Min, Max]. Clamping emits no signal.
    void SetMax(int Value);
    int Position() const { return FPosition; }
    // Sets the position, clamped to [Min, Max], without emitting a signal.
    void SetPosition(int Value);
    // What the up arrow adds to the position; the down arrow subtracts it. With -1 the up
    // arrow goes back and the down arrow forward.
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value) { FIncrement = Value; }

    // Presses an arrow as the user does: the position moves by the increment, stopped at the
    // limits (it never wraps). When it moves, Changing comes before the change and Changed
    // after; at a limit nothing is emitted.
    void StepUp() { Step(FIncrement); }
    void StepDown() { Step(-FIncrement); }

    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

    QSize sizeHint() const override { return QSize(16, 41); }

signals:
    // The position is about to become NewPosition; Position() still gives the old one.
    void Changing(int NewPosition);
    // The position has changed to Position.
    void Changed(int Position);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void Step(int Delta);

    QToolButton* FUp;
    QToolButton* FDown;
    int FMin = 0;
    int FMax = 0;
    int FPosition = 0;
    int FIncrement = 1;
};
