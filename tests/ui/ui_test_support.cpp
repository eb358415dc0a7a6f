#include "tests/ui/ui_test_support.h"
#include "ui/board/board_view.h"
#include "ui/window/board_layout.h"
#include "ui/window/game_host.h"

#include "model/zy_definition.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

TEscapeProgress::TEscapeProgress(QWidget& Window, const char* BoxName) {
    QObject::connect(&FPoll, &QTimer::timeout, [this, &Window, BoxName] {
        auto* Box = Window.findChild<QProgressDialog*>(QString::fromLatin1(BoxName));
        if (!Box || !Box->isVisible())
            return;
        FSeen = true;
        FPoll.stop();
        QTest::keyClick(Box, Qt::Key_Escape);
    });
    FPoll.start(20);
}

std::shared_ptr<TBoxSeen> AnswerNextBox(std::function<void(QMessageBox&)> Answer) {
    auto Seen = std::make_shared<TBoxSeen>();
    auto* Poll = new QTimer(qApp);
    auto Tries = std::make_shared<int>(0);
    QObject::connect(Poll, &QTimer::timeout, Poll, [Poll, Seen, Tries, Answer] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box || Seen->Cancelled) {
            if (Seen->Cancelled || ++*Tries > 500) {
                Poll->stop();
                Poll->deleteLater();
            }
            return;
        }
        Poll->stop();
        Poll->deleteLater();
        Seen->Shown = true;
        Seen->Title = Box->windowTitle();
        Seen->Text = Box->text();
        Seen->Icon = Box->icon();
        Seen->Buttons = Box->standardButtons();
        if (Box->defaultButton())
            Seen->DefaultButton =
                Box->standardButton(static_cast<QAbstractButton*>(Box->defaultButton()));
        Answer(*Box);
    });
    Poll->start(10);
    return Seen;
}

std::function<void(QMessageBox&)> Press(QMessageBox::StandardButton Button) {
    return [Button](QMessageBox& Box) {
        QAbstractButton* Target = Box.button(Button);
        if (!Target)
            throw std::logic_error("the box has no such button");
        Target->click();
    };
}

std::function<void(QMessageBox&)> PressEscape() {
    return [](QMessageBox& Box) { QTest::keyClick(&Box, Qt::Key_Escape); };
}

std::unique_ptr<TfrmDuRovaza> ShowMainWindow() {
    auto Window = std::make_unique<TfrmDuRovaza>();
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get()))
        throw std::runtime_error("the main window was not exposed");
    return Window;
}

void MakePuzzle(TZyDefinition& Definition, const std::string& Title,
                const std::vector<std::string>& Rows, const std::vector<std::string>& Columns) {
    Definition.SetTitle(Title);
    Definition.SetStripeCount(skRow, static_cast<int>(Rows.size()));
    Definition.SetStripeCount(skColumn, static_cast<int>(Columns.size()));
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Definition.Stripes(static_cast<int>(i), skRow).SetText(Rows[i]);
    for (std::size_t i = 0; i < Columns.size(); ++i)
        Definition.Stripes(static_cast<int>(i), skColumn).SetText(Columns[i]);
}

void LoadPuzzle(TfrmDuRovaza& Window, const TZyDefinition& Definition) {
    Window.Parts().Host->Assign(&Definition);
    Window.Parts().Layout->UpdateLayout(true);
}

QRect CellInWidget(const TBoardGrid& Grid, int ACol, int ARow) {
    return Grid.CellRect(ACol, ARow).translated(Grid.contentsRect().topLeft());
}

QPoint CellCentre(const TBoardGrid& Grid, int ACol, int ARow) {
    const QRect Cell = CellInWidget(Grid, ACol, ARow);
    return QPoint(Cell.left() + Cell.width() / 2, Cell.top() + Cell.height() / 2);
}

namespace {

void SendMouse(TBoardGrid& Grid, QEvent::Type Type, QPoint Point, Qt::MouseButton Button) {
    const QPointF Local(Point);
    const QPointF Global(Grid.mapToGlobal(Point));
    const Qt::MouseButtons Held = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Button;
    QMouseEvent Event(Type, Local, Global, Button, Held, Qt::NoModifier);
    QApplication::sendEvent(&Grid, &Event);
}

} // namespace

void Click(TBoardGrid& Grid, QPoint Point, Qt::MouseButton Button) {
    SendMouse(Grid, QEvent::MouseButtonPress, Point, Button);
    SendMouse(Grid, QEvent::MouseButtonRelease, Point, Button);
}

void DoubleClick(TBoardGrid& Grid, QPoint Point, Qt::MouseButton Button) {
    Click(Grid, Point, Button);
    SendMouse(Grid, QEvent::MouseButtonDblClick, Point, Button);
    SendMouse(Grid, QEvent::MouseButtonRelease, Point, Button);
}

QImage GrabGrid(TBoardGrid& Grid) {
    return Grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor PixelAt(const QImage& Image, QPoint Point) {
    return QColor(Image.pixel(Point));
}
