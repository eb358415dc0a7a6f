// The font of the wizard, the help window and the about box.
#pragma once

#include <QFont>

// The desktop's own font (the application's), so that the dialogs read at any screen scale
// and in the size the user chose. The dialogs lay their parts out for it (ZyDialogScale).
QFont ZyDialogFont();
