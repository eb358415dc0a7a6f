// What a step that replaces the whole puzzle tells its owner.
#pragma once

// Told after every undo and redo of a puzzle step whether the board's size changed, for the
// window to lay it out.
class TPuzzleStepListener {
public:
    virtual void PuzzleReplaced(bool Resized) = 0;

protected:
    ~TPuzzleStepListener() = default;
};
