#pragma once

#include <memory>

namespace vorpex {

class TfHighScore;
class TfMain;
class TfMsgBox;
class TfOptions;
class TfSplash;

// Every window of the program, made in the program's order and wired together. The program
// and its start-up benchmark both start through it. Destroying it writes the score files, as
// quitting does.
struct ProgramWindows
{
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    std::unique_ptr<TfMain> fMain;
    std::unique_ptr<TfSplash> fSplash;
    std::unique_ptr<TfMsgBox> fMsgBox;
    std::unique_ptr<TfOptions> fOptions;
    std::unique_ptr<TfHighScore> fHighScore;
};

} // namespace vorpex
