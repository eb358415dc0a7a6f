// The program's icon: a small painted board.
#pragma once

#include <QIcon>

QIcon DuRovazaIcon();
