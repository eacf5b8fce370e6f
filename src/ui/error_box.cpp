/*
 * Shows an exception's message through the dialog seam, adding the file and line when the error is
 * a platform error that carries both, the line being above 0.
 */
#include "ui/error_box.h"

#include "platform/errors.h"
#include "ui/dialog_seam.h"
#include "ui/window_rules.h"

void ShowErrorBox(TDialogSeam &dialogs, const std::exception &error)
{
    const std::string text = ErrorBoxText(error.what());
    const auto *fromFile = dynamic_cast<const EPlatformError *>(&error);
    if (fromFile && fromFile->Line() > 0 && !fromFile->FileName().empty())
        dialogs.ShowFileError(text, FieldPlaceText(fromFile->FileName(), fromFile->Line()), "Kelvo");
    else
        dialogs.ShowError(text, "Kelvo");
}
