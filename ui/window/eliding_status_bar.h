// The window's status bar: a message too long for it shows cut with "…", and whole in the
// bar's tool tip; the message itself (currentMessage) stays whole.
#pragma once

#include <QStatusBar>

class TElidingStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TElidingStatusBar(QWidget* Parent = nullptr);

    // The message as the bar shows it now: whole, or cut with an ellipsis.
    QString ShownMessage() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // The room of the message: the bar's width but for its margins.
    QRect MessageRect() const;
    void UpdateToolTip();
};
