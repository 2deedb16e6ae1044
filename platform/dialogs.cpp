#include "platform/dialogs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/app.h"
#include "platform/app_internal.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/headless.h"

namespace kit {
namespace {

constexpr int kTitleHeight = 22;

Font DialogFont() {
    Font f;
    f.name = "Arial";
    f.size = 9;
    return f;
}

// The title strip and frame every kit dialog draws on its own surface.
void PaintDialogFrame(Form& f) {
    Canvas& c = f.Canvas();
    c.brush.style = BrushStyle::Solid;
    c.brush.color = colors::Navy;
    c.FillRect(Rect{0, 0, f.Width, kTitleHeight});
    c.font = DialogFont();
    c.font.style = fsBold;
    c.font.color = colors::White;
    c.brush.style = BrushStyle::Clear;
    c.TextOut(8, (kTitleHeight - c.TextHeight("Ag")) / 2, f.Caption);
    detail::Frame3D(c, Rect{0, 0, f.Width, f.Height}, true, 1);
}

class MessageForm : public Form {
public:
    MessageForm(const std::string& text, const std::string& caption, bool yesNo) : Form("MessageBox") {
        SetDialog(true);
        Font = DialogFont();
        Caption = caption.empty() ? std::string("Message") : caption;
        Position = FormPosition::ScreenCenter;
        BorderStyle = kit::BorderStyle::Dialog;
        const int maxText = std::max(200, std::min(600, App::ScreenWidth() - 80));
        const auto lines = detail::WrapText(Font, text, maxText);
        int textW = 0;
        for (const auto& l : lines) textW = std::max(textW, fonts::TextWidth(Font, l));
        const int lh = fonts::TextHeight(Font);
        const int textH = lh * static_cast<int>(lines.size());
        Width = std::max(260, textW + 48);
        Height = kTitleHeight + 18 + textH + 18 + 28 + 14;
        lbText.Setup(this, "lbText", 24, kTitleHeight + 18, textW + 1, textH, text);
        lbText.AutoSize = false;
        lbText.WordWrap = true;
        const int by = Height - 14 - 28;
        if (yesNo) {
            btYes.Setup(this, "btYes", Width / 2 - 88, by, 80, 28, "Yes");
            btYes.ModalResult = mrYes;
            btYes.Default = true;
            btNo.Setup(this, "btNo", Width / 2 + 8, by, 80, 28, "No");
            btNo.ModalResult = mrNo;
            btNo.Cancel = true;
        } else {
            btOK.Setup(this, "btOK", (Width - 80) / 2, by, 80, 28, "OK");
            btOK.ModalResult = mrOk;
            btOK.Default = true;
            btOK.Cancel = true;
        }
        OnPaint = [this] { PaintDialogFrame(*this); };
    }

    Label lbText;
    Button btOK, btYes, btNo;
};

bool HasAnswerFor(const std::string& name) {
    for (const auto& a : detail::State().answers)
        if (a.form == name || a.form == "T" + name) return true;
    return false;
}

std::string Lower(std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool Glob(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            while (p[1] == '*') ++p;
            if (!p[1]) return true;
            for (const char* t = s; *t; ++t)
                if (Glob(p + 1, t)) return true;
            return Glob(p + 1, s + std::char_traits<char>::length(s));
        }
        if (!*s) return false;
        if (*p != '?' && *p != *s) return false;
    }
    return !*s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

class FileForm : public Form {
public:
    FileForm(FileDialog& dialog, bool save) : Form(save ? "SaveDialog" : "OpenDialog"), dialog_(dialog), save_(save) {
        SetDialog(true);
        Font = DialogFont();
        Caption = dialog.Title.empty() ? (save ? "Save" : "Open") : dialog.Title;
        Position = FormPosition::ScreenCenter;
        BorderStyle = kit::BorderStyle::Dialog;
        Width = 420;
        Height = 340;
        folder_ = dialog.InitialDir.empty() ? std::filesystem::current_path().string() : dialog.InitialDir;
        lbFolder.Setup(this, "lbFolder", 12, kTitleHeight + 8, 396, 16, folder_ + "   (" + dialog.Pattern() + ")");
        lbFolder.AutoSize = false;
        lbFiles.Setup(this, "lbFiles", 12, kTitleHeight + 28, 396, 200);
        lbFiles.Items = dialog.ListFiles();
        lbFiles.OnClick = [this] {
            if (lbFiles.ItemIndex >= 0) edName.Text = lbFiles.Items[static_cast<std::size_t>(lbFiles.ItemIndex)];
            edName.SelStart = -1;
        };
        lbFiles.OnDblClick = [this] { Accept(); };
        lbName.Setup(this, "lbName", 12, kTitleHeight + 242, 70, 16, "File name:");
        edName.Setup(this, "edName", 90, kTitleHeight + 238, 318, 22);
        // A save dialog proposes the name part of the file name it was given.
        if (save) edName.Text = std::filesystem::path(dialog.FileName).filename().string();
        btOK.Setup(this, "btOK", 238, Height - 40, 80, 26, save ? "Save" : "Open");
        btOK.Default = true;
        btOK.OnClick = [this] { Accept(); };
        btCancel.Setup(this, "btCancel", 328, Height - 40, 80, 26, "Cancel");
        btCancel.Cancel = true;
        btCancel.ModalResult = mrCancel;
        OnPaint = [this] { PaintDialogFrame(*this); };
        OnShow = [this] { edName.SetFocus(); };
    }

    std::string chosen;
    Label lbFolder, lbName;
    ListBox lbFiles;
    Edit edName;
    Button btOK, btCancel;

private:
    void Accept() {
        std::string name = Trim(edName.Text);
        if (name.empty()) return;
        if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
            name == "..") {
            Dialogs::MessageBox("Invalid file name: " + name + "\rThe name cannot contain a folder.", Caption);
            return;
        }
        const std::string pattern = dialog_.Pattern();
        if (save_) {
            if (name.find('.') == std::string::npos) {
                std::string ext = dialog_.DefaultExt;
                if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
                if (ext.empty()) {
                    const std::string first = pattern.substr(0, pattern.find(';'));
                    if (first.rfind("*.", 0) == 0 && first.find_first_of("*?", 2) == std::string::npos)
                        ext = first.substr(2);
                }
                if (!ext.empty()) name += "." + ext;
            }
            if (!FileDialog::MatchPattern(pattern, name)) {
                Dialogs::MessageBox("The file name must match " + pattern + ": " + name, Caption);
                return;
            }
        } else {
            const auto files = dialog_.ListFiles();
            auto it = std::find(files.begin(), files.end(), name);
            if (it == files.end())
                it = std::find_if(files.begin(), files.end(),
                                  [&](const std::string& f) { return Lower(f) == Lower(name); });
            if (it == files.end()) {
                Dialogs::MessageBox("File not found: " + name, Caption);
                return;
            }
            name = *it;
        }
        chosen = (std::filesystem::path(folder_) / name).string();
        ModalResult = mrOk;
    }

    FileDialog& dialog_;
    bool save_;
    std::string folder_;
};

// A box closed by the window's close request hands the request on to the screen below it.
void PassOnCloseRequest() {
    detail::AppState& st = detail::State();
    if (!st.closeRequestThroughBox) return;
    st.closeRequestThroughBox = false;
    detail::DispatchCloseRequest();
}

}  // namespace

void Dialogs::MessageBox(const std::string& text, const std::string& caption) {
    MessageForm form(text, caption, false);
    if (Headless::Active()) {
        Headless::Record("messagebox", text);
        if (!HasAnswerFor(form.Name))
            detail::State().answers.push_front(detail::ModalAnswer{form.Name, [&form] { form.ModalResult = mrOk; }});
    }
    form.ShowModal();
    PassOnCloseRequest();
}

bool Dialogs::Confirm(const std::string& text, const std::string& caption) {
    MessageForm form(text, caption, true);
    if (Headless::Active()) Headless::Record("confirm", text);
    const bool yes = form.ShowModal() == mrYes;
    PassOnCloseRequest();
    return yes;
}

void FileDialog::Setup(Form*, std::string name, std::string filter, std::string title) {
    Name = std::move(name);
    if (!filter.empty()) Filter = std::move(filter);
    if (!title.empty()) Title = std::move(title);
}

std::string FileDialog::Pattern() const {
    const auto bar = Filter.find('|');
    std::string p = bar == std::string::npos ? Filter : Filter.substr(bar + 1);
    const auto next = p.find('|');
    if (next != std::string::npos) p = p.substr(0, next);  // only the first pair counts
    p = Trim(p);
    return p.empty() ? "*" : p;
}

bool FileDialog::MatchPattern(const std::string& pattern, const std::string& name) {
    const std::string n = Lower(name);
    std::size_t start = 0;
    while (start <= pattern.size()) {
        auto end = pattern.find(';', start);
        if (end == std::string::npos) end = pattern.size();
        const std::string one = Lower(Trim(pattern.substr(start, end - start)));
        if (!one.empty() && Glob(one.c_str(), n.c_str())) return true;
        start = end + 1;
    }
    return false;
}

std::vector<std::string> FileDialog::ListFiles() const {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path folder = InitialDir.empty() ? fs::current_path(ec) : fs::path(InitialDir);
    const std::string pattern = Pattern();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fe;
        if (!it->is_regular_file(fe)) continue;
        const std::string name = it->path().filename().string();
        if (MatchPattern(pattern, name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool FileDialog::Execute() {
    FileForm form(*this, save_);
    if (form.ShowModal() != mrOk || form.chosen.empty()) return false;
    FileName = form.chosen;
    return true;
}

}  // namespace kit
