#pragma once

#include <exception>

class TDialogSeam;

// The box for an error that ended a command: its message with a full stop,
// and for a bad field of a file that the window was reading, the file and
// the line under it.
void ShowErrorBox(TDialogSeam &dialogs, const std::exception &error);
