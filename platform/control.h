#pragma once
// The base of every visual component. A control lives as a member of its form, has a parent (the
// form or a container control: panel, group box, tab sheet) and a Name by which the test driver
// finds it. Properties are plain fields: the screen is composed from them after each handler, so
// changing Caption, Visible or Left needs no call to take effect.
//
// Declaring components in a form's constructor:
//     btNEW.Setup(this, "btNEW", 10, 62, 185, 33, "NEW MISSION");
//     btNEW.OnClick = [this] { btNEWClick(); };
//     LB1.Setup(&pnlPoruka, "LB1", 8, 8, 200, 20);   // a child of a panel
// Z-order is the order of Setup: later controls lie above earlier ones.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/input.h"

namespace kit {

class Form;

enum class Alignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Center, Bottom };

class Control {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Places the control on a form or inside a container control, names it and takes the
    // parent's font (as controls that follow their parent's font do at creation).
    void Setup(Form* form, std::string name, int left, int top, int width, int height, std::string caption = {});
    void Setup(Control* parent, std::string name, int left, int top, int width, int height, std::string caption = {});

    std::string Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;  // a disabled control takes its clicks and does nothing; it looks greyed
    std::string Caption;  // Windows-1252, as all game text
    kit::Font Font;
    kit::Color Color = colors::BtnFace;
    std::string Hint;
    bool ShowHint = false;
    bool KeepsHintsAway = false;  // a hint box is never drawn over it while it shows
    int Tag = 0;

    NotifyHandler OnClick, OnDblClick, OnEnter, OnExit;
    MouseHandler OnMouseDown, OnMouseUp;
    MouseMoveHandler OnMouseMove;
    KeyHandler OnKeyDown, OnKeyUp;
    KeyPressHandler OnKeyPress;
    WheelHandler OnMouseWheel;

    Form* OwnerForm() const;
    Control* ParentControl() const { return parent_; }
    const std::vector<Control*>& Children() const { return children_; }

    void SetBounds(int left, int top, int width, int height);
    Rect BoundsRect() const { return Rect{Left, Top, Left + Width, Top + Height}; }
    Rect ClientRect() const { return Rect{0, 0, Width, Height}; }
    // Top-left corner on the logical screen, and conversions of points.
    Point ScreenOrigin() const;
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;

    // Visible here and in every parent, on a visible form.
    bool Showing() const;
    // Enabled here and in every parent and on the form.
    bool EffectiveEnabled() const;
    // The colour behind this control: its parent's colour, or the form's.
    kit::Color ParentBackground() const;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void BringToFront();
    void SendToBack();

    // Invalidate marks the control to be painted again by the loop; Repaint paints it and
    // presents the screen at once.
    virtual void Invalidate();
    virtual void Repaint();
    void Refresh() { Repaint(); }
    void Update();

    void SetFocus();
    bool Focused() const;

    virtual bool AcceptsChildren() const { return false; }
    virtual bool CanFocus() const { return false; }

    // ---- used by the kit's loop and composer ----
    // Brings derived sizes and child places up to date (auto-sized labels, tab sheets).
    virtual void UpdateLayout() {}
    // Draws the control at (0, 0) of c, which is clipped to the control.
    virtual void Draw(Canvas& c);
    // The part of the control in which its children lie (client coordinates).
    virtual Rect ChildArea() const { return ClientRect(); }
    // Whether a child is shown (a page control shows only its active sheet).
    virtual bool ChildShown(const Control* child) const { return child->Visible; }
    // Input, in client coordinates; the defaults call the handlers.
    virtual void MouseDown(MouseButton b, ShiftState s, int x, int y);
    virtual void MouseMove(ShiftState s, int x, int y);
    // inside: the button went up over the control (a left click when it went down here too).
    virtual void MouseUp(MouseButton b, ShiftState s, int x, int y, bool inside);
    virtual void Click();
    // Built-in key handling after OnKeyDown; returns true when the key was used.
    virtual bool HandleKey(int key, ShiftState s);
    virtual void HandleChar(char ch);
    // Built-in wheel handling after OnMouseWheel.
    virtual bool HandleWheel(int delta, ShiftState s);
    // Paints what is pending on the control's own surface, from the loop only.
    virtual void PaintPending() {}
    // Called for every paint box and owner-drawn list when its form is painted: erase and paint.
    virtual void FormPainted() {}
    // True while the mouse is captured by this control and over it (pressed look).
    bool Pressed() const;
    bool Hovered() const;

protected:
    void Attach(Form* form, Control* parent);
    void Detach();

private:
    friend class Form;
    Form* form_ = nullptr;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
};

}  // namespace kit
