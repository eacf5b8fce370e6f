#pragma once

#include <string>

// Settings of a file chooser, as the window's two file dialogs carry them.
struct TFileDialogSettings {
    std::string Title;
    std::string DefaultExt;     // added when the user types a name without one
    std::string Filter;         // "name|pattern|name|pattern..."
    std::string InitialDir;     // relative to the current folder
    std::string InitialFile;    // the name the dialog offers, or none
};

// Every question the window asks a person goes through here, so that tests
// can answer in place of one.
class TDialogSeam {
public:
    virtual ~TDialogSeam() = default;

    // True and the chosen full path when the user picked a file.
    virtual bool ExecuteOpen(const TFileDialogSettings &settings, std::string &fileName) = 0;
    virtual bool ExecuteSave(const TFileDialogSettings &settings, std::string &fileName) = 0;
    // True for OK.
    virtual bool AskOkCancel(const std::string &text, const std::string &title) = 0;
    virtual void ShowError(const std::string &text, const std::string &title) = 0;
    // An error about a place in a file: `text` as ShowError shows it, and
    // under it `place` ("In "p.kvz", line 7.").
    virtual void ShowFileError(const std::string &text, const std::string &place, const std::string &title)
    {
        ShowError(text + "\n\n" + place, title);
    }
    virtual void ShowMessage(const std::string &text) = 0;
};
