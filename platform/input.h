#pragma once
// Input vocabulary shared by forms, controls and the test driver: mouse buttons, shift state,
// key numbers, modal results and the handler types every screen assigns.
#include <cstdint>
#include <functional>

namespace kit {

enum class MouseButton : std::uint8_t { Left, Right, Middle };

// Bits of the keyboard and mouse state that accompany an event.
using ShiftState = std::uint8_t;
enum : ShiftState {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// Key numbers of key-down events. Letters are their capital ASCII codes ('A'..'Z') and digits
// their ASCII codes ('0'..'9'), whatever the shift state.
namespace keys {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Alt = 18, Pause = 19, Escape = 27,
                     Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
                     Down = 40, Insert = 45, Delete = 46, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117,
                     F7 = 118, F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}  // namespace keys

// What ShowModal returns; a form's ModalResult other than mrNone ends its modal loop.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// What OnClose may choose. Free is taken as Hide: forms live for the whole run.
enum class CloseAction : std::uint8_t { None, Hide, Free, Minimize };

using NotifyHandler = std::function<void()>;
using MouseHandler = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;
using MouseMoveHandler = std::function<void(ShiftState shift, int x, int y)>;
// A handler may set key to 0 to swallow it.
using KeyHandler = std::function<void(int& key, ShiftState shift)>;
// Characters are Windows-1252; a handler may set ch to 0 to swallow it.
using KeyPressHandler = std::function<void(char& ch)>;
// delta: +1 per notch away from the user, -1 toward. Set handled to stop the default scrolling.
using WheelHandler = std::function<void(ShiftState shift, int delta, int x, int y, bool& handled)>;
using CloseHandler = std::function<void(CloseAction& action)>;
using CloseQueryHandler = std::function<void(bool& canClose)>;

}  // namespace kit
