// A layout that places widgets at designed positions within a container of a designed size and
// keeps each one's distance to the edges it is anchored to when the container is resized. The
// design is made for a font 13 pixels high; with a larger font every position and size grows
// by the same factor (ZyDialogScale), so that the texts fit.
#pragma once

#include <QFlags>
#include <QLayout>
#include <QRect>
#include <QSize>

#include <memory>
#include <vector>

enum TZyAnchor {
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8,
};
Q_DECLARE_FLAGS(TZyAnchors, TZyAnchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZyAnchors)

class QWidget;

// How much larger than designed the parts of a dialog in W's font are: the font's line height
// over the 13 pixels of the design's, never below 1.
double ZyDialogScale(const QWidget& W);
// A designed length or size at that scale, rounded.
int ZyScaled(int Length, double Scale);
QSize ZyScaled(QSize Size, double Scale);
QRect ZyScaled(const QRect& Rect, double Scale);

class TZyAnchorLayout : public QLayout {
public:
    // DesignSize is the container's size that the placed rectangles refer to.
    TZyAnchorLayout(QWidget* Parent, QSize DesignSize);
    ~TZyAnchorLayout() override;

    // Places W (which becomes a child of the container) at DesignRect. An edge anchored on both
    // sides stretches the widget; anchored right (bottom) only, it moves with that edge; else it
    // stays. A width or height of 0 or less takes the widget's size hint (labels that size
    // themselves to their text).
    void Place(QWidget* W, QRect DesignRect, TZyAnchors Anchors = akLeft | akTop);

    // QLayout
    void addItem(QLayoutItem* Item) override;
    QLayoutItem* itemAt(int Index) const override;
    QLayoutItem* takeAt(int Index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& Rect) override;

private:
    struct TEntry {
        std::unique_ptr<QLayoutItem> Item;
        QRect DesignRect;
        TZyAnchors Anchors;
    };
    QRect Place(const TEntry& Entry, const QRect& Area) const;
    double Scale() const;

    QSize FDesignSize;
    std::vector<TEntry> FEntries;
};
