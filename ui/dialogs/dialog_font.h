// The font of the wizard, the help window and the about box.
#pragma once

#include <QFont>

// "MS Sans Serif" at 8 points (a character height of 11 pixels). Where the system has no such
// family, the bitmap version that Wine ships is registered with the application the first time
// this is called; without it Qt falls back to its default sans serif family.
QFont ZyDialogFont();
