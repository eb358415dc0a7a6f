// Keeps a dialog that stands at its designed place on the screen it is on.
#pragma once

class QWidget;

// Moves W, a window that is not shown yet, up and to the left as far as it needs to lie within
// the free area of its screen, and makes a resizable W smaller where it is larger than that
// area: at a large scale the designed place would put its lower part, and its buttons, off the
// screen.
void ZyKeepOnScreen(QWidget& W);
