#pragma once
// The kinds of controls the screens use. All share kit::Control's fields (position, size,
// Visible, Enabled, Caption, Font, Color, Hint, Tag) and handlers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/files.h"
#include "platform/picture.h"

namespace kit {

// Text on its parent. Transparent by default; AutoSize labels take the size of their text
// when the screen is composed (AdjustSize does it at once).
class Label : public Control {
public:
    Label();
    bool Transparent = true;
    bool AutoSize = true;
    bool WordWrap = false;
    kit::Alignment Alignment = kit::Alignment::Left;
    VerticalAlignment Layout = VerticalAlignment::Top;
    void AdjustSize();
    void UpdateLayout() override { AdjustSize(); }
    void Draw(Canvas& c) override;
};

class Button : public Control {
public:
    Button();
    int ModalResult = mrNone;  // clicking sets the form's ModalResult
    bool Default = false;      // Enter clicks it
    bool Cancel = false;       // Escape clicks it
    bool CanFocus() const override { return true; }
    void Click() override;
    bool HandleKey(int key, ShiftState s) override;
    void Draw(Canvas& c) override;
};

// A speed button: no focus; flat ones show a frame only under the mouse.
class SpeedButton : public Control {
public:
    SpeedButton();
    bool Flat = true;
    bool Transparent = true;  // a flat button shows its parent where nothing is drawn
    Bitmap Glyph;             // drawn left of the caption when not empty; white is transparent
    int GroupIndex = 0;       // buttons of one group > 0 stay down one at a time
    bool Down = false;
    bool AllowAllUp = false;
    int ModalResult = mrNone;
    void Click() override;
    void Draw(Canvas& c) override;
};

class Edit : public Control {
public:
    Edit();
    std::string Text;
    int MaxLength = 0;  // 0: no limit; characters past it are refused
    bool ReadOnly = false;
    char PasswordChar = 0;
    int SelStart = -1;  // caret position; -1 means the end of the text
    NotifyHandler OnChange;
    bool CanFocus() const override { return true; }
    bool HandleKey(int key, ShiftState s) override;
    void HandleChar(char ch) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void Draw(Canvas& c) override;
};

enum class ScrollBars : std::uint8_t { None, Vertical, Horizontal, Both };

// Lines of text, wrapped to the width unless WordWrap is off, each aligned on its own (a credits
// memo centres them). Without Border the text uses the whole control and no frame is drawn.
class Memo : public Control {
public:
    Memo();
    std::vector<std::string> Lines;
    bool ReadOnly = false;
    bool WordWrap = true;
    kit::Alignment Alignment = kit::Alignment::Left;
    bool Border = true;
    kit::ScrollBars ScrollBars = kit::ScrollBars::None;
    int TopLine = 0;  // first shown line (after wrapping)
    // Lines from a text file (kit::FileError naming it when it cannot be read or is larger than
    // maxBytes).
    void LoadFromFile(const std::string& path, std::uint64_t maxBytes = DefaultReadLimit);
    std::string Text() const;  // lines joined with CR LF
    void SetText(const std::string& text);
    bool CanFocus() const override { return true; }
    bool HandleKey(int key, ShiftState s) override;
    void HandleChar(char ch) override;
    bool HandleWheel(int delta, ShiftState s) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void Draw(Canvas& c) override;
    int VisibleLineCount();
    int WrappedLineCount();

private:
    std::vector<std::string> Wrapped(Canvas* measure);
    int Inset() const { return Border ? 2 : 0; }
};

class CheckBox : public Control {
public:
    CheckBox();
    bool Checked = false;
    bool CanFocus() const override { return true; }
    void Click() override;  // toggles, then OnClick
    bool HandleKey(int key, ShiftState s) override;
    void Draw(Canvas& c) override;
};

class RadioButton : public Control {
public:
    RadioButton();
    bool Checked = false;
    // Checks this button and unchecks the other radio buttons of the same parent.
    void SetChecked();
    bool CanFocus() const override { return true; }
    void Click() override;
    void Draw(Canvas& c) override;
};

class GroupBox : public Control {
public:
    GroupBox();
    bool AcceptsChildren() const override { return true; }
    void Draw(Canvas& c) override;
};

enum class Bevel : std::uint8_t { None, Lowered, Raised };

class Panel : public Control {
public:
    Panel();
    Bevel BevelOuter = Bevel::Raised;
    Bevel BevelInner = Bevel::None;
    int BevelWidth = 1;
    int BorderWidth = 0;
    bool AcceptsChildren() const override { return true; }
    void Draw(Canvas& c) override;
};

// A picture. Drawing on its canvas draws into the picture (one the control's size is made when
// there is none), so it persists.
class Image : public Control {
public:
    Image();
    kit::Picture Picture;
    bool AutoSize = false;
    bool Stretch = false;
    bool Center = false;
    bool Proportional = false;
    bool Transparent = false;                    // the bottom-left pixel's colour is not drawn
    void LoadFromFile(const std::string& path);  // BMP or JPEG; AutoSize takes its size
    kit::Canvas& Canvas();
    void UpdateLayout() override;
    void Draw(kit::Canvas& c) override;
};

// A surface of its own on the form: what handlers draw on its canvas stays. OnPaint runs when the
// form is painted and on Invalidate/Repaint (without OnPaint those repaint the form).
class PaintBox : public Control {
public:
    PaintBox();
    NotifyHandler OnPaint;
    Bitmap& Surface();
    kit::Canvas& Canvas();
    void Invalidate() override;
    void Repaint() override;
    void Draw(kit::Canvas& c) override;
    void PaintPending() override;
    void FormPainted() override;

private:
    void Erase();
    void CallOnPaint();
    Bitmap surface_;
    bool pending_ = false;
};

enum class ShapeKind : std::uint8_t { Rectangle, Square, RoundRect, RoundSquare, Ellipse, Circle };

class Shape : public Control {
public:
    Shape();
    ShapeKind Kind = ShapeKind::Rectangle;
    kit::Pen Pen;
    kit::Brush Brush;
    void Draw(Canvas& c) override;
};

class ProgressBar : public Control {
public:
    ProgressBar();
    int Min = 0, Max = 100, Position = 0, Step = 10;
    kit::Color BarColor{0, 120, 215};
    void StepIt();  // Position += Step, wrapping to Min past Max
    void StepBy(int n);
    void Draw(Canvas& c) override;
};

class PageControl;

class TabSheet : public Control {
public:
    TabSheet();
    bool TabVisible = true;
    PageControl* Pages() const;
    bool AcceptsChildren() const override { return true; }
    void Draw(Canvas& c) override;
};

// Pages are the TabSheets set up with the page control as parent, in order.
class PageControl : public Control {
public:
    PageControl();
    NotifyHandler OnChange;
    std::vector<TabSheet*> Sheets() const;
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    int TabHeight = 20;
    bool AcceptsChildren() const override { return true; }
    Rect ChildArea() const override;
    void UpdateLayout() override;
    bool ChildShown(const Control* child) const override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void Draw(Canvas& c) override;

private:
    std::vector<Rect> TabRects(Canvas* measure) const;
    TabSheet* active_ = nullptr;
};

enum GridDrawStateBits : std::uint8_t { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using GridDrawState = std::uint8_t;

// A grid whose cells the screen draws (OnDrawCell on the grid's canvas, in grid coordinates).
// With DefaultDrawing the kit fills each cell first (selected cells in the highlight colour).
// Fixed rows and columns stay in place; the others scroll: TopRow and LeftCol are the first
// scrolling row and column shown. A scroll bar appears on each side ScrollBars names when what
// scrolls there does not fit; its thumb can be dragged.
//
// The cells are painted again when the grid is invalidated, when its form is painted, and when
// one of its own fields changes (counts, sizes, selection, scrolling, colours, font). A screen
// whose cell data changes while the grid stays as it is calls Invalidate. A cell painter that
// throws is reported once; the grid is then drawn empty until the next change.
class DrawGrid : public Control {
public:
    DrawGrid();
    int ColCount = 5, RowCount = 5, FixedCols = 1, FixedRows = 1;
    int DefaultColWidth = 64, DefaultRowHeight = 24;
    int GridLineWidth = 1;
    bool DefaultDrawing = true;
    bool RowSelect = false;  // the whole row is selected; Left and Right scroll the columns
    bool GridLines = true;
    kit::ScrollBars ScrollBars = kit::ScrollBars::Vertical;
    kit::Color FixedColor = colors::BtnFace;
    kit::Color HighlightColor{0, 120, 215};
    int Col = 1, Row = 1;  // the selected cell
    int TopRow = 1;        // the first scrolling row shown; follows FixedRows while unscrolled
    int LeftCol = 1;       // the first scrolling column shown; follows FixedCols likewise
    std::function<void(int col, int row, Rect rect, GridDrawState state)> OnDrawCell;
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    // The cell under a point in grid coordinates; false (and -1, -1) when there is none.
    bool MouseToCell(int x, int y, int& col, int& row) const;
    Rect CellRect(int col, int row) const;  // empty when not shown
    int VisibleRowCount() const;            // scrolling rows that fit
    int VisibleColCount() const;            // scrolling columns that fit
    // Selects a cell (OnSelectCell may refuse it) and scrolls it into view.
    bool Select(int col, int row);
    kit::Canvas& Canvas();

    bool CanFocus() const override { return true; }
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y, bool inside) override;
    bool HandleKey(int key, ShiftState s) override;
    bool HandleWheel(int delta, ShiftState s) override;
    void Draw(kit::Canvas& c) override;
    void PaintPending() override;
    void FormPainted() override { pending_ = true; }
    void Invalidate() override;
    void Repaint() override;

private:
    // Everything the painted cells depend on besides the screen's own data.
    struct Look {
        int colCount, rowCount, fixedCols, fixedRows, defaultColWidth, defaultRowHeight, gridLineWidth;
        bool defaultDrawing, rowSelect, gridLines, enabled, focused, painter;
        kit::ScrollBars scrollBars;
        kit::Color fixedColor, highlightColor, color, fontColor;
        int col, row, topRow, leftCol, width, height;
        std::string fontName;
        int fontSize;
        std::uint8_t fontStyle;
        std::vector<int> colWidths, rowHeights;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    void Bars(bool& vertical, bool& horizontal) const;
    int ClientW() const;  // the width left of the vertical bar
    int ClientH() const;  // the height above the horizontal bar
    int FixedWidth() const;
    int FixedHeight() const;
    void FollowFixed();
    void ClampTopRow();
    void ClampLeftCol();
    void PaintCells(kit::Canvas& c);
    std::vector<int> colWidths_, rowHeights_;
    int seenFixedRows_ = 1, seenFixedCols_ = 1;  // the fixed counts TopRow and LeftCol started from
    Bitmap surface_;
    Look painted_{};
    bool pending_ = true, painting_ = false;
    int drag_ = 0;      // 1: the vertical thumb is dragged, 2: the horizontal one
    int dragGrab_ = 0;  // where in the thumb it was taken
};

enum class ListBoxStyle : std::uint8_t { Standard, OwnerDrawFixed };
enum OwnerDrawStateBits : std::uint8_t { odSelected = 1, odFocused = 2 };
using OwnerDrawState = std::uint8_t;

// What an item carries beside its text: a colour of its own (the standard style draws the text
// in it; an item painter reads it) and a number for the screen's use.
struct ListItem {
    std::optional<kit::Color> color;
    int data = 0;
    bool operator==(const ListItem&) const = default;
};

// A list of text items. Objects runs beside Items; an item without an entry there carries the
// default. Items changed through AddItem, InsertItem, DeleteItem and Clear keep the two together.
//
// Painting follows the draw grid's rule: again when invalidated, when the form is painted or when
// the items, the selection, the scrolling or the look change; an item painter that throws is
// reported once and the list is drawn empty until the next change.
class ListBox : public Control {
public:
    ListBox();
    std::vector<std::string> Items;
    std::vector<ListItem> Objects;
    int ItemIndex = -1;
    int TopIndex = 0;
    int ItemHeight = 16;
    ListBoxStyle Style = ListBoxStyle::Standard;
    kit::Color HighlightColor{0, 120, 215};
    std::function<void(int index, Rect rect, OwnerDrawState state)> OnDrawItem;
    void Clear() {
        Items.clear();
        Objects.clear();
        ItemIndex = -1;
        TopIndex = 0;
    }
    int Count() const { return static_cast<int>(Items.size()); }
    void AddItem(std::string text, ListItem item = {});
    // Inserts before index (0: at the top; Count(): at the end). The selected item stays selected.
    void InsertItem(int index, std::string text, ListItem item = {});
    void DeleteItem(int index);
    ListItem ItemObject(int index) const;  // the default when there is none
    int ItemAtPos(int x, int y) const;     // -1 when none
    int VisibleItemCount() const;
    kit::Canvas& Canvas();

    bool CanFocus() const override { return true; }
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    bool HandleKey(int key, ShiftState s) override;
    bool HandleWheel(int delta, ShiftState s) override;
    void Draw(kit::Canvas& c) override;
    void PaintPending() override;
    void FormPainted() override { pending_ = true; }
    void Invalidate() override;
    void Repaint() override;

private:
    struct Look {
        std::vector<std::string> items;
        std::vector<ListItem> objects;
        int itemIndex, topIndex, itemHeight, width, height;
        ListBoxStyle style;
        kit::Color highlightColor, color, fontColor;
        std::string fontName;
        int fontSize;
        std::uint8_t fontStyle;
        bool enabled, focused, painter;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    void ClampTop();
    void DrawItems(kit::Canvas& c, bool ownerDraw);
    void DrawEmpty(kit::Canvas& c);
    Bitmap surface_;
    Look painted_{};
    bool pending_ = true, painting_ = false;
};

}  // namespace kit
