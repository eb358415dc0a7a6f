#include "ui/dialogs/anchor_layout.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The line height of the font the positions were designed for.
constexpr double DesignLineHeight = 13.0;

} // namespace

double ZyDialogScale(const QWidget& W) {
    return std::max(1.0, W.fontMetrics().height() / DesignLineHeight);
}

int ZyScaled(int Length, double Scale) {
    return static_cast<int>(std::lround(Length * Scale));
}

QSize ZyScaled(QSize Size, double Scale) {
    return QSize(ZyScaled(Size.width(), Scale), ZyScaled(Size.height(), Scale));
}

QRect ZyScaled(const QRect& Rect, double Scale) {
    // Edges scaled, so that rectangles that touch keep touching.
    const int Left = ZyScaled(Rect.left(), Scale);
    const int Top = ZyScaled(Rect.top(), Scale);
    return QRect(Left, Top, ZyScaled(Rect.left() + Rect.width(), Scale) - Left,
                 ZyScaled(Rect.top() + Rect.height(), Scale) - Top);
}

TZyAnchorLayout::TZyAnchorLayout(QWidget* Parent, QSize DesignSize)
    : QLayout(Parent), FDesignSize(DesignSize) {
    setContentsMargins(0, 0, 0, 0);
}

TZyAnchorLayout::~TZyAnchorLayout() = default;

void TZyAnchorLayout::Place(QWidget* W, QRect DesignRect, TZyAnchors Anchors) {
    addChildWidget(W);
    FEntries.push_back({std::make_unique<QWidgetItem>(W), DesignRect, Anchors});
    invalidate();
}

void TZyAnchorLayout::addItem(QLayoutItem* Item) {
    // Items added without a place (QLayout::addWidget) stay where they are.
    QRect Where = Item->widget() ? Item->widget()->geometry() : Item->geometry();
    FEntries.push_back({std::unique_ptr<QLayoutItem>(Item), Where, akLeft | akTop});
}

QLayoutItem* TZyAnchorLayout::itemAt(int Index) const {
    if (Index < 0 || Index >= count())
        return nullptr;
    return FEntries[static_cast<std::size_t>(Index)].Item.get();
}

QLayoutItem* TZyAnchorLayout::takeAt(int Index) {
    if (Index < 0 || Index >= count())
        return nullptr;
    auto It = FEntries.begin() + Index;
    QLayoutItem* Item = It->Item.release();
    FEntries.erase(It);
    return Item;
}

int TZyAnchorLayout::count() const {
    return static_cast<int>(FEntries.size());
}

double TZyAnchorLayout::Scale() const {
    const QWidget* Container = parentWidget();
    return Container ? ZyDialogScale(*Container) : 1.0;
}

QSize TZyAnchorLayout::sizeHint() const {
    return ZyScaled(FDesignSize, Scale());
}

QSize TZyAnchorLayout::minimumSize() const {
    return QSize(0, 0);
}

QRect TZyAnchorLayout::Place(const TEntry& Entry, const QRect& Area) const {
    const double S = Scale();
    const QRect D = ZyScaled(Entry.DesignRect, S);
    const QSize Design = ZyScaled(FDesignSize, S);
    QSize Hint = Entry.Item->sizeHint();
    int W = Entry.DesignRect.width() > 0 ? D.width() : Hint.width();
    int H = Entry.DesignRect.height() > 0 ? D.height() : Hint.height();
    int X = D.left();
    int Y = D.top();
    const int DX = Area.width() - Design.width();
    const int DY = Area.height() - Design.height();
    if (Entry.Anchors & akRight) {
        if (Entry.Anchors & akLeft)
            W += DX;
        else
            X += DX;
    }
    if (Entry.Anchors & akBottom) {
        if (Entry.Anchors & akTop)
            H += DY;
        else
            Y += DY;
    }
    return QRect(Area.left() + X, Area.top() + Y, qMax(W, 0), qMax(H, 0));
}

void TZyAnchorLayout::setGeometry(const QRect& Rect) {
    QLayout::setGeometry(Rect);
    const QRect Area = contentsRect();
    for (const TEntry& Entry : FEntries) {
        // The widget itself, not QWidgetItem::setGeometry: that one would fit the rectangle to
        // the widget's size policy, and a designed size is meant as given.
        if (QWidget* W = Entry.Item->widget())
            W->setGeometry(Place(Entry, Area));
        else
            Entry.Item->setGeometry(Place(Entry, Area));
    }
}
