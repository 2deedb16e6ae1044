#pragma once
// Dialogs as the kit's own modal forms, so they look the same everywhere and the test driver can
// answer them like any form. Their form names: "MessageBox" (buttons btOK, or btYes and btNo),
// "OpenDialog" and "SaveDialog" (list lbFiles, edit edName, buttons btOK and btCancel).
//
// Headless: every message box is recorded as ("messagebox", text) and every confirmation as
// ("confirm", text). A message box that nothing is scripted to answer is dismissed with OK at
// once; a confirmation or file dialog with nothing scripted fails the test.
#include <string>
#include <vector>

namespace kit {

class Form;

class Dialogs {
public:
    static void MessageBox(const std::string& text, const std::string& caption = {});
    // Yes/No; true for Yes. Escape or closing counts as No.
    static bool Confirm(const std::string& text, const std::string& caption = "Confirm");
};

// One folder and one file pattern. Filter is "description|pattern" ("Saved games|*.sav"); the
// pattern holds * and ? and is matched without regard to letter case. A name with a path
// separator is refused.
class FileDialog {
public:
    std::string Title;
    std::string Filter;
    std::string InitialDir;  // empty: the current folder
    std::string FileName;    // after Execute: the chosen file's full path; before, the name a save proposes
    std::string DefaultExt;  // added to a typed name without extension (save dialogs only)
    std::string Name;        // the component name, for the form that holds it

    void Setup(Form* owner, std::string name, std::string filter = {}, std::string title = {});
    // Shows the dialog modally; true with FileName set when a file was chosen.
    bool Execute();

    // The pattern part of Filter ("*" when there is none), and the folder's matching files,
    // sorted, without folders.
    std::string Pattern() const;
    std::vector<std::string> ListFiles() const;
    static bool MatchPattern(const std::string& pattern, const std::string& name);

protected:
    explicit FileDialog(bool save) : save_(save) {}
    bool save_;
};

class OpenDialog : public FileDialog {
public:
    OpenDialog() : FileDialog(false) {}
};

// Does not ask before replacing a file: the callers write through a temporary file anyway.
class SaveDialog : public FileDialog {
public:
    SaveDialog() : FileDialog(true) {}
};

}  // namespace kit
