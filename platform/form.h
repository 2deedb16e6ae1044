#pragma once
// A form: one rectangle on the logical screen with its own backing surface, its components and
// its handlers. Each game screen derives from it, names its instance in the constructor and
// declares its components as members:
//
//     class TF2_MENI : public kit::Form {
//     public:
//         TF2_MENI() : kit::Form("F2_MENI") {
//             Width = 1014; Height = 690; Color = kit::colors::Gray;
//             btNEW.Setup(this, "btNEW", 10, 62, 185, 33, "NEW MISSION");
//             btNEW.OnClick = [this] { btNEWClick(); };
//             OnActivate = [this] { FormActivate(); };
//         }
//         kit::SpeedButton btNEW;
//         void btNEWClick();
//         void FormActivate();
//     };
//
// Forms are created through App::CreateForm; the first one created is the main form.
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/input.h"

namespace kit {

class Control;

enum class BorderStyle : std::uint8_t { None, Single, Sizeable, Dialog };
enum class FormPosition : std::uint8_t { Designed, ScreenCenter };
enum class WindowState : std::uint8_t { Normal, Maximized };

class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string Name;  // the instance name ("F2_MENI"); the driver also accepts "T" + Name
    std::string Caption;
    int Left = 0, Top = 0, Width = 640, Height = 480;  // the client area: forms draw no frame
    kit::Color Color = colors::BtnFace;
    kit::Font Font;  // copied into each control at its Setup
    int Tag = 0;
    bool KeyPreview = false;
    bool Enabled = true;  // a disabled form takes no input
    int ModalResult = mrNone;
    kit::BorderStyle BorderStyle = kit::BorderStyle::None;
    FormPosition Position = FormPosition::Designed;           // applied each time the form is shown
    kit::WindowState WindowState = kit::WindowState::Normal;  // maximized fills the screen
    std::string Hint;
    bool ShowHint = false;
    // Kept below every other form however it is shown or brought forward, and clicks on it pass
    // through (a full-screen backdrop behind modeless screens).
    bool StayAtBottom = false;

    NotifyHandler OnCreate, OnShow, OnHide, OnActivate, OnDeactivate, OnPaint, OnClick, OnDblClick;
    CloseHandler OnClose;
    CloseQueryHandler OnCloseQuery;
    MouseHandler OnMouseDown, OnMouseUp;
    MouseMoveHandler OnMouseMove;
    KeyHandler OnKeyDown, OnKeyUp;
    KeyPressHandler OnKeyPress;
    WheelHandler OnMouseWheel;

    // Shows the form on top of the stack (OnShow when it was hidden; OnActivate when it becomes
    // the active form). Showing a visible form brings it to the front.
    void Show();
    void Hide();
    // In a modal loop: sets ModalResult to mrCancel, and the loop closes the form after the
    // running handler. Otherwise: OnCloseQuery, OnClose, then hidden at once; closing the main
    // form terminates the application. Either way the code after Close still runs.
    void Close();
    // Shows the form and runs a nested loop until it closes; returns its ModalResult.
    int ShowModal();
    bool Visible() const { return visible_; }
    bool InModalLoop() const { return modal_; }
    bool Active() const;
    void BringToFront();

    // The backing surface, as large as the form. What is drawn on it stays until the form is
    // painted again (shown, Invalidate, Repaint).
    Bitmap& Surface();
    kit::Canvas& Canvas();

    void Invalidate() { needsPaint_ = true; }
    // Erases and paints the form now (OnPaint, then its paint boxes), then presents the screen.
    void Repaint();
    void Refresh() { Repaint(); }
    // Paints now if painting is pending.
    void Update();

    int ClientWidth() const { return Width; }
    int ClientHeight() const { return Height; }
    void SetClientSize(int w, int h) {
        Width = w;
        Height = h;
    }
    void SetBounds(int l, int t, int w, int h) {
        Left = l;
        Top = t;
        Width = w;
        Height = h;
    }
    Rect BoundsRect() const { return Rect{Left, Top, Left + Width, Top + Height}; }

    Control* ActiveControl() const { return focus_; }
    void SetActiveControl(Control* c);
    const std::vector<Control*>& Controls() const { return controls_; }
    // Any control of the form by Name, at any depth; nullptr when there is none.
    Control* FindControl(const std::string& name) const;
    // The topmost showing control at a point in form coordinates; nullptr for the form itself.
    Control* ControlAt(int x, int y) const;

    // ---- used by the kit ----
    // Throws std::logic_error naming the form and the name when two of its components, at any
    // depth, share a non-empty Name (the driver and the screens find components by name).
    // App::CreateForm checks every form so.
    void CheckComponentNames() const;
    bool Created() const { return created_; }
    bool NeedsPaint() const { return needsPaint_; }
    void PaintNow();        // erase, OnPaint, paint boxes; handlers guarded
    void ApplyPlacement();  // Position and WindowState against the screen size
    void SetDialog(bool on) { dialog_ = on; }
    bool IsDialog() const { return dialog_; }
    int blocked_ = 0;          // modal loops that keep this form from input and activation
    bool activating_ = false;  // its OnActivate is running

private:
    friend class Control;
    friend class App;
    friend struct AppAccess;
    void DoShow(bool fireActivation);
    void DoHide(bool fireActivation);
    void ForgetControl(Control* c);

    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
    Bitmap surface_;
    bool visible_ = false;
    bool modal_ = false;
    bool created_ = false;
    bool needsPaint_ = true;
    bool dialog_ = false;
    bool closing_ = false;
};

}  // namespace kit
