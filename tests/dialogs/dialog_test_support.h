// Helpers for driving the dialogs in tests: answering modal message boxes, running a modal
// window from a timer, and reaching a window's parts by their object names.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

// Presses OK on every message box that becomes the active modal window while it lives, and
// records the boxes' texts in order.
class TBoxAnswerer {
public:
    TBoxAnswerer();
    const QStringList& Texts() const { return FTexts; }
    // The only text shown since the last Clear, or a note that there was not exactly one.
    QString Single() const;
    void Clear() { FTexts.clear(); }

private:
    void Poll();
    QTimer FTimer;
    QStringList FTexts;
};

// Runs Driver on the modal window once one is shown and active (from a timer that waits for
// it). Use it before a call that shows a window modally.
void WhenModal(std::function<void(QWidget*)> Driver);

// Shows Window and waits until it is the active window, so that it takes the focus.
void ShowActive(QWidget& Window);

// The child of Parent named Name, failing the test when there is none.
template <typename T> T* Part(const QWidget& Parent, const char* Name) {
    T* Child = Parent.findChild<T*>(QString::fromLatin1(Name));
    if (!Child)
        ADD_FAILURE() << "no " << Name;
    return Child;
}
