// The real backend: one SDL window showing the logical screen, scaled with its aspect kept and
// centred. With a graphics device, through one streaming texture that the renderer scales (and
// maps mouse positions back to logical ones); where drawing would happen on the processor anyway
// (a virtual X server, no graphics driver), straight on the window's own surface, scaled here,
// with the graphics library never loaded, so that start-up stays light and a present costs only
// the rectangles that changed (platform/renderer_choice.h says how the path is chosen).
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/renderer_choice.h"
#include "platform/text_encoding.h"

namespace kit::detail::window {
namespace {

struct Window {
    bool videoUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texW = 0, texH = 0;
    // Drawing on the window surface: the logical size, where it lies in the window, and for
    // each window column and row the logical one it shows.
    bool direct = false;
    int logW = 0, logH = 0;
    int surfW = 0, surfH = 0;
    Rect place;
    std::vector<int> srcCol, srcRow;
    bool wholeDue = true;  // the next present draws the whole window (bars too)
    std::string title = program_invocation_short_name;
};

Window& W() {
    static Window w;
    return w;
}

// Events may be pushed from other threads while the video system is up.
std::atomic<bool> g_eventsUp{false};

// Wakes a wait without a window (no SDL event queue to wait on).
struct Waker {
    std::mutex mutex;
    std::condition_variable cv;
    bool woken = false;
};

Waker& TheWaker() {
    static Waker* w = new Waker;  // other threads may wake it during exit
    return *w;
}

// SDL's invisible drivers: only a test chooses them, by naming them in SDL_VIDEODRIVER.
bool ChosenExplicitly(const char* driver) {
    const char* wanted = std::getenv("SDL_VIDEODRIVER");
    if (!wanted || !driver) return false;
    std::string list = wanted;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver) == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string g_videoError;

// KIT_VERBOSE (set, and not "0") has the kit say on stderr how it shows the screen.
bool Verbose() {
    const char* v = std::getenv("KIT_VERBOSE");
    return v && *v && std::strcmp(v, "0") != 0;
}

// Said once, when the first frame has reached the window: start-up timings wait for it.
void NoteFirstFrame() {
    static bool said = false;
    if (said || !Verbose()) return;
    said = true;
    std::fprintf(stderr, "kit: first frame presented\n");
    std::fflush(stderr);
}

bool VideoUp() {
    Window& w = W();
    if (w.videoUp) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        g_videoError = SDL_GetError();
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) g_videoError += " (DISPLAY is not set)";
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0);
    if (invisible && !ChosenExplicitly(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        const char* display = std::getenv("DISPLAY");
        g_videoError = display && *display ? std::string("cannot open the X display ") + display
                                           : std::string("DISPLAY is not set");
        return false;
    }
    w.videoUp = true;
    g_eventsUp = true;
    return true;
}

// The GL driver's name behind an OpenGL renderer; empty for another kind of renderer.
std::string GlDriverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned RendererName = 0x1F01;  // GL_RENDERER
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(RendererName)) : nullptr;
    return name ? std::string(name) : std::string();
}

// Whether the X server offers direct rendering (DRI2 or DRI3), through the X library that SDL
// has loaded already; a server without it (a virtual one, a remote one) leaves a GL driver only
// the processor. True when the question cannot be asked: the driver is checked once made.
bool XServerRendersDirectly() {
    void* x11 = SDL_LoadObject("libX11.so.6");
    if (!x11) return true;
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(x11, "XOpenDisplay"));
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11, "XQueryExtension"));
    const auto close = reinterpret_cast<CloseDisplay>(SDL_LoadFunction(x11, "XCloseDisplay"));
    bool direct = true;
    if (open && query && close) {
        if (void* display = open(nullptr)) {
            int opcode = 0, event = 0, error = 0;
            direct = query(display, "DRI3", &opcode, &event, &error) != 0 ||
                     query(display, "DRI2", &opcode, &event, &error) != 0;
            close(display);
        }
    }
    SDL_UnloadObject(x11);
    return direct;
}

bool PathExists(const char* path) { return access(path, F_OK) == 0; }

// Whether a graphics device that a GL driver could draw with is there, found without loading
// the graphics library: the NVIDIA driver's device, or on X a server that renders directly, or
// elsewhere a render node of the kernel's graphics drivers.
bool HardwareGlLikely() {
    if (PathExists("/dev/nvidiactl")) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcasecmp(driver, "x11") == 0) return XServerRendersDirectly();
    if (driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0)) return false;
    for (int n = 128; n < 136; ++n)
        if (PathExists(("/dev/dri/renderD" + std::to_string(n)).c_str())) return true;
    return false;
}

// Says once, with KIT_VERBOSE, which path the window shows the screen by, and why.
void SayPath(const std::string& path, const std::string& why) {
    if (!Verbose()) return;
    std::fprintf(stderr, "kit: renderer %s (%s)\n", path.c_str(), why.c_str());
    std::fflush(stderr);
}

void MakeTexture(int width, int height) {
    Window& w = W();
    if (w.direct) {
        if (w.logW != width || w.logH != height) w.wholeDue = true;
        w.logW = width;
        w.logH = height;
        return;
    }
    if (w.texture && w.texW == width && w.texH == height) return;
    if (w.texture) SDL_DestroyTexture(w.texture);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!w.texture) throw std::runtime_error(std::string("cannot make the screen texture: ") + SDL_GetError());
    w.texW = width;
    w.texH = height;
    SDL_RenderSetLogicalSize(w.renderer, width, height);
}

ShiftState ModState() {
    const SDL_Keymod m = SDL_GetModState();
    ShiftState s = 0;
    if (m & KMOD_SHIFT) s |= ssShift;
    if (m & KMOD_ALT) s |= ssAlt;
    if (m & KMOD_CTRL) s |= ssCtrl;
    const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
    if (buttons & SDL_BUTTON(SDL_BUTTON_LEFT)) s |= ssLeft;
    if (buttons & SDL_BUTTON(SDL_BUTTON_RIGHT)) s |= ssRight;
    if (buttons & SDL_BUTTON(SDL_BUTTON_MIDDLE)) s |= ssMiddle;
    return s;
}

bool ToButton(Uint8 b, MouseButton& out) {
    switch (b) {
        case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
        case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
        case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
        default: return false;
    }
}

int ToKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return keys::F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return 96;
        case SDLK_BACKSPACE: return keys::Back;
        case SDLK_TAB: return keys::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return keys::Return;
        case SDLK_ESCAPE: return keys::Escape;
        case SDLK_SPACE: return keys::Space;
        case SDLK_PAGEUP: return keys::PageUp;
        case SDLK_PAGEDOWN: return keys::PageDown;
        case SDLK_END: return keys::End;
        case SDLK_HOME: return keys::Home;
        case SDLK_LEFT: return keys::Left;
        case SDLK_UP: return keys::Up;
        case SDLK_RIGHT: return keys::Right;
        case SDLK_DOWN: return keys::Down;
        case SDLK_INSERT: return keys::Insert;
        case SDLK_DELETE: return keys::Delete;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return keys::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return keys::Control;
        case SDLK_LALT:
        case SDLK_RALT: return keys::Alt;
        case SDLK_PAUSE: return keys::Pause;
        default: return 0;
    }
}

// The window surface's placement of the logical screen, as the renderer's logical size places
// it: the largest scale that fits, centred. Returns the surface, or nullptr when there is none.
SDL_Surface* PlaceOnSurface() {
    Window& w = W();
    SDL_Surface* s = SDL_GetWindowSurface(w.window);
    if (!s || s->w <= 0 || s->h <= 0 || w.logW <= 0 || w.logH <= 0) return nullptr;
    if (s->w == w.surfW && s->h == w.surfH && static_cast<int>(w.srcCol.size()) == s->w &&
        static_cast<int>(w.srcRow.size()) == s->h && !w.wholeDue)
        return s;
    w.surfW = s->w;
    w.surfH = s->h;
    const double scale = std::min(double(s->w) / w.logW, double(s->h) / w.logH);
    const int pw = std::max(1, std::min(s->w, static_cast<int>(w.logW * scale + 0.5)));
    const int ph = std::max(1, std::min(s->h, static_cast<int>(w.logH * scale + 0.5)));
    w.place = Rect{(s->w - pw) / 2, (s->h - ph) / 2, (s->w - pw) / 2 + pw, (s->h - ph) / 2 + ph};
    // -1 marks the bars beside or above the picture.
    w.srcCol.assign(static_cast<std::size_t>(s->w), -1);
    w.srcRow.assign(static_cast<std::size_t>(s->h), -1);
    for (int x = w.place.left; x < w.place.right; ++x)
        w.srcCol[static_cast<std::size_t>(x)] =
            static_cast<int>((static_cast<long long>(x - w.place.left) * w.logW) / pw);
    for (int y = w.place.top; y < w.place.bottom; ++y)
        w.srcRow[static_cast<std::size_t>(y)] =
            static_cast<int>((static_cast<long long>(y - w.place.top) * w.logH) / ph);
    w.wholeDue = true;
    return s;
}

// The first window column (or row) at or after place.left showing a logical one >= v.
int FirstShowing(const std::vector<int>& map, int from, int to, int v) {
    const auto b = map.begin() + from, e = map.begin() + to;
    return static_cast<int>(std::lower_bound(b, e, v) - map.begin());
}

// Copies the logical rectangle r of the screen onto the window surface, scaled; returns the
// window rectangle it covered.
SDL_Rect DrawOnSurface(SDL_Surface* s, const Bitmap& screen, const Rect& r) {
    Window& w = W();
    const int x0 = FirstShowing(w.srcCol, w.place.left, w.place.right, r.left);
    const int x1 = FirstShowing(w.srcCol, w.place.left, w.place.right, r.right);
    const int y0 = FirstShowing(w.srcRow, w.place.top, w.place.bottom, r.top);
    const int y1 = FirstShowing(w.srcRow, w.place.top, w.place.bottom, r.bottom);
    if (x0 >= x1 || y0 >= y1) return SDL_Rect{0, 0, 0, 0};
    const bool same = w.place.Width() == w.logW;
    auto* base = static_cast<std::uint8_t*>(s->pixels);
    const std::uint32_t* last = nullptr;
    std::uint32_t* lastOut = nullptr;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* in = screen.Row(w.srcRow[static_cast<std::size_t>(y)]);
        auto* out = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * s->pitch);
        if (in == last) {  // a row shown twice: the same pixels again
            std::memcpy(out + x0, lastOut + x0, static_cast<std::size_t>(x1 - x0) * 4);
            continue;
        }
        if (same) {
            std::memcpy(out + x0, in + (x0 - w.place.left), static_cast<std::size_t>(x1 - x0) * 4);
        } else {
            for (int x = x0; x < x1; ++x) out[x] = in[w.srcCol[static_cast<std::size_t>(x)]];
        }
        last = in;
        lastOut = out;
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

Point Logical(int x, int y) {
    const AppState& st = State();
    if (const Window& w = W(); w.direct && w.place.Width() > 0 && w.place.Height() > 0) {
        x = static_cast<int>(std::floor(double(x - w.place.left) * w.logW / w.place.Width()));
        y = static_cast<int>(std::floor(double(y - w.place.top) * w.logH / w.place.Height()));
    }
    return Point{std::clamp(x, 0, std::max(0, st.screenW - 1)), std::clamp(y, 0, std::max(0, st.screenH - 1))};
}

void Dispatch(const SDL_Event& e) {
    MouseButton b;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (ToButton(e.button.button, b)) {
                const Point p = Logical(e.button.x, e.button.y);
                DispatchMouseDown(p.x, p.y, b, ModState());
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ToButton(e.button.button, b)) {
                const Point p = Logical(e.button.x, e.button.y);
                DispatchMouseUp(p.x, p.y, b, ModState());
            }
            break;
        case SDL_MOUSEMOTION: {
            const Point p = Logical(e.motion.x, e.motion.y);
            DispatchMouseMove(p.x, p.y, ModState());
            break;
        }
        case SDL_MOUSEWHEEL: {
            int d = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) d = -d;
            if (d != 0) DispatchWheel(State().mouse.x, State().mouse.y, d > 0 ? 1 : -1, ModState());
            break;
        }
        case SDL_KEYDOWN: {
            const int key = ToKey(e.key.keysym.sym);
            const ShiftState shift = ModState();
            // Alt+F4 that reaches us as keys (no window manager took it) is a close request
            // unless a handler takes the key.
            if (key == keys::F4 && (shift & (ssShift | ssAlt | ssCtrl)) == ssAlt) {
                DispatchAltF4Key(shift);
                break;
            }
            if (key != 0) DispatchKeyDown(key, shift);
            // Characters that come as keys rather than text.
            if (key == keys::Return || key == keys::Escape || key == keys::Back || key == keys::Tab)
                DispatchChar(static_cast<char>(key));
            break;
        }
        case SDL_KEYUP: {
            const int key = ToKey(e.key.keysym.sym);
            if (key != 0) DispatchKeyUp(key, ModState());
            break;
        }
        case SDL_TEXTINPUT: {
            const std::string text = Utf8ToCp1252(e.text.text);
            for (char ch : text) DispatchChar(ch);
            break;
        }
        case SDL_QUIT: DispatchCloseRequest(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The window shows the forms as painted: one shown just now paints first.
                W().wholeDue = true;
                PaintPending();
                PresentScreen(true);
            }
            break;
        default: break;
    }
}

}  // namespace

bool VideoReady(std::string* why) {
    if (Headless::Active()) return false;
    const bool up = VideoUp();
    if (!up && why) *why = g_videoError;
    return up;
}

void Wake() {
    {
        Waker& k = TheWaker();
        std::lock_guard lock(k.mutex);
        k.woken = true;
        k.cv.notify_all();
    }
    if (g_eventsUp) {
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

std::string Title() {
    Window& w = W();
    return w.window ? Utf8ToCp1252(SDL_GetWindowTitle(w.window)) : w.title;
}

bool KeyHeldNow(int key) {
    if (!W().videoUp) return false;
    int n = 0;
    const Uint8* state = SDL_GetKeyboardState(&n);
    auto down = [&](SDL_Scancode sc) { return sc > 0 && sc < n && state[sc] != 0; };
    switch (key) {
        case keys::Shift: return down(SDL_SCANCODE_LSHIFT) || down(SDL_SCANCODE_RSHIFT);
        case keys::Control: return down(SDL_SCANCODE_LCTRL) || down(SDL_SCANCODE_RCTRL);
        case keys::Alt: return down(SDL_SCANCODE_LALT) || down(SDL_SCANCODE_RALT);
        default: break;
    }
    for (SDL_Scancode sc = SDL_SCANCODE_A; sc < std::min(n, static_cast<int>(SDL_NUM_SCANCODES));
         sc = static_cast<SDL_Scancode>(sc + 1))
        if (state[sc] && ToKey(SDL_GetKeyFromScancode(sc)) == key) return true;
    return false;
}

Bitmap CaptureWindow() {
    Window& w = W();
    if (w.window && w.direct) {
        SDL_Surface* s = SDL_GetWindowSurface(w.window);
        if (!s) return Bitmap();
        Bitmap out(s->w, s->h, colors::Black);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(out.Row(y),
                        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        return out;
    }
    if (!w.window || !w.texture) return Bitmap();
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(w.renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return Bitmap();
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    // Read at the output's own size: the logical scaling is what is looked at.
    SDL_RenderSetLogicalSize(w.renderer, 0, 0);
    Bitmap out(ow, oh, colors::Black);
    const int rc = SDL_RenderReadPixels(w.renderer, nullptr, SDL_PIXELFORMAT_RGB888, out.Data(), out.PitchBytes());
    SDL_RenderSetLogicalSize(w.renderer, w.texW, w.texH);
    if (rc != 0) return Bitmap();
    return out;
}

void PostQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

bool Open() {
    Window& w = W();
    if (Headless::Active()) return false;
    if (w.window) return true;
    if (!VideoUp()) throw NoDisplay("no display: " + g_videoError);
    AppState& st = State();
    if (st.screenW == 0) {
        int dw = 1024, dh = 768;
        DesktopSize(dw, dh);
        st.screenW = dw;
        st.screenH = dh;
        st.screen = Bitmap(dw, dh, colors::Black);
    }
    const RendererChoice choice = ChooseRenderer(std::getenv("KIT_RENDERER"), HardwareGlLikely);
    if (!choice.warning.empty()) std::fprintf(stderr, "kit: %s\n", choice.warning.c_str());
    // The software path keeps the graphics library out of the window from its start.
    if (choice.path == RendererPath::Software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    const char* windowed = std::getenv("KIT_WINDOWED");
    Uint32 flags = SDL_WINDOW_SHOWN;
    int ww = st.screenW, wh = st.screenH;
    if (windowed && *windowed && *windowed != '0') {
        flags |= SDL_WINDOW_RESIZABLE;
    } else {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    w.window =
        SDL_CreateWindow(Cp1252ToUtf8(w.title).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!w.window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    std::string why = choice.fromEnvironment ? "chosen by KIT_RENDERER" : "no graphics device for a GL driver";
    if (choice.path == RendererPath::Accelerated) {
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED);
        if (!w.renderer) {
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        } else if (const std::string gl = GlDriverName(w.renderer); choice.checkDriver && IsSoftwareGlRenderer(gl)) {
            SDL_DestroyRenderer(w.renderer);
            w.renderer = nullptr;
            why = "the GL driver " + gl + " draws on the processor";
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(w.renderer, &info);
            SayPath("accelerated", std::string(info.name ? info.name : "?") + (gl.empty() ? "" : ", " + gl) +
                                       (choice.fromEnvironment ? ", chosen by KIT_RENDERER" : ""));
        }
    }
    if (!w.renderer) {
        // On the processor: the window's own surface, drawn here, when it holds pixels as the
        // screen does, and never one drawn through the graphics library again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Surface* s = SDL_GetWindowSurface(w.window);
        if (s && (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888)) {
            w.direct = true;
            w.wholeDue = true;
            MakeTexture(st.screenW, st.screenH);
            SDL_StartTextInput();
            Clock::SetIdleHook(&IdleHook);
            SayPath("software", "the window's own surface; " + why);
            return true;
        }
        w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
        if (w.renderer) SayPath("software", "SDL's software renderer; " + why);
    }
    if (!w.renderer) {
        SDL_DestroyWindow(w.window);
        w.window = nullptr;
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    MakeTexture(st.screenW, st.screenH);
    SDL_StartTextInput();
    Clock::SetIdleHook(&IdleHook);
    return true;
}

bool IsOpen() { return W().window != nullptr; }

void Close() {
    Window& w = W();
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) {
        SDL_StopTextInput();
        SDL_DestroyWindow(w.window);
        Clock::SetIdleHook(nullptr);
    }
    w.texture = nullptr;
    w.renderer = nullptr;
    w.window = nullptr;
    w.texW = w.texH = 0;
    w.direct = false;
    w.logW = w.logH = w.surfW = w.surfH = 0;
    w.srcCol.clear();
    w.srcRow.clear();
    w.wholeDue = true;
    if (w.videoUp) {
        g_eventsUp = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        w.videoUp = false;
    }
}

void Present(const Bitmap& screen, const std::vector<Rect>& changed) {
    Window& w = W();
    if (!w.window || screen.Empty()) return;
    MakeTexture(screen.Width(), screen.Height());
    const Rect whole{0, 0, screen.Width(), screen.Height()};
    if (w.direct) {
        SDL_Surface* s = PlaceOnSurface();
        if (!s) return;
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        std::vector<SDL_Rect> rects;
        if (w.wholeDue || changed.empty()) {
            // Everything, the bars too (a new window surface holds nothing yet).
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
            DrawOnSurface(s, screen, whole);
            rects.push_back(SDL_Rect{0, 0, s->w, s->h});
            w.wholeDue = false;
        } else {
            for (const Rect& r : changed) {
                const SDL_Rect done = DrawOnSurface(s, screen, r.Intersect(whole));
                if (done.w > 0 && done.h > 0) rects.push_back(done);
            }
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(w.window, rects.data(), static_cast<int>(rects.size()));
        NoteFirstFrame();
        return;
    }
    if (changed.empty()) {
        SDL_UpdateTexture(w.texture, nullptr, screen.Data(), screen.PitchBytes());
    } else {
        for (const Rect& c : changed) {
            const Rect r = c.Intersect(whole);
            if (r.Empty()) continue;
            const SDL_Rect to{r.left, r.top, r.Width(), r.Height()};
            SDL_UpdateTexture(w.texture, &to, screen.Row(r.top) + r.left, screen.PitchBytes());
        }
    }
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
    SDL_RenderClear(w.renderer);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
    NoteFirstFrame();
}

void Resize(int width, int height) {
    Window& w = W();
    if (!w.window) return;
    MakeTexture(width, height);
    if (!(SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP)) SDL_SetWindowSize(w.window, width, height);
}

void SetTitle(const std::string& title) {
    Window& w = W();
    w.title = title;
    if (w.window) SDL_SetWindowTitle(w.window, Cp1252ToUtf8(title).c_str());
}

void PumpAndDispatch(int timeoutMs) {
    if (!W().window) {
        // No window (a program between its forms, or a test of the launcher): only a wake or
        // the time can end the wait.
        if (timeoutMs == 0) return;
        Waker& k = TheWaker();
        std::unique_lock lock(k.mutex);
        if (timeoutMs < 0)
            k.cv.wait(lock, [&] { return k.woken; });
        else
            k.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return k.woken; });
        k.woken = false;
        return;
    }
    SDL_Event e;
    if (timeoutMs != 0) {
        // SDL sleeps in the X connection here; a timer, a hint or a held-back present that
        // falls due gives the timeout, and nothing else wakes an idle program.
        const int got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
        if (!got) return;
        Dispatch(e);
    }
    // Everything queued now, one event at a time.
    int budget = 1000;
    while (budget-- > 0 && SDL_PollEvent(&e)) Dispatch(e);
}

void IdleHook() {
    Window& w = W();
    if (!w.window || Headless::Active()) return;
    SDL_PumpEvents();
    // Only the window's own events are taken; input stays queued for the loop.
    SDL_Event events[16];
    bool expose = false;
    int n;
    while ((n = SDL_PeepEvents(events, 16, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT)) > 0)
        for (int i = 0; i < n; ++i)
            if (events[i].window.event == SDL_WINDOWEVENT_EXPOSED ||
                events[i].window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                expose = true;
    if (expose) w.wholeDue = true;
    // What the waiting handler drew or showed shows, at most every frame and only when it
    // changed; a wait that changes nothing composes nothing.
    if (DrawnSinceComposed()) MarkDrawn();
    PresentScreen(expose);
    CheckScreenshot(false);
}

bool DesktopSize(int& width, int& height) {
    if (Headless::Active() || !VideoUp()) return false;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(0, &m) != 0) return false;
    width = m.w;
    height = m.h;
    return true;
}

}  // namespace kit::detail::window
