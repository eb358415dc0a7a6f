// The puzzle generator run from the window: on a worker thread, behind a progress box with a
// Cancel button (Escape cancels too) while the window keeps painting.
#pragma once

#include "solver/generator.h"

#include <QString>

class QWidget;

// Generates with Options (their Cancel and Progress are the run's own) on a worker thread. A
// short run shows nothing and takes no user input meanwhile; a longer one shows a modal
// progress box titled Caption over Parent. Cancel ends the run with the verdict Stopped. An
// error of the generator comes back as the exception it was.
TGenerateResult RunGenerate(QWidget* Parent, const QString& Caption, TGenerateOptions Options);
