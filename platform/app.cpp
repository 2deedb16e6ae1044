#include "platform/app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "platform/app_internal.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/driver.h"
#include "platform/fonts.h"
#include "platform/headless.h"
#include "platform/picture.h"

namespace kit {
namespace detail {

AppState& State() {
    // Never destroyed: forms held in static storage may still unregister during exit.
    static AppState* state = new AppState;
    return *state;
}

namespace {

int g_errorDepth = 0;

bool Contains(const std::vector<Form*>& v, const Form* f) { return std::find(v.begin(), v.end(), f) != v.end(); }

template <class F>
void ForEachControl(Control* c, F&& f) {
    f(c);
    const std::vector<Control*> kids = c->Children();
    for (Control* k : kids) ForEachControl(k, f);
}

template <class F>
void ForEachControl(Form* form, F&& f) {
    const std::vector<Control*> top = form->Controls();
    for (Control* c : top) ForEachControl(c, f);
}

// Visits c and the children it shows, parents first, as the screen draws them: visit(control,
// its rectangle on the screen, the part of it inside clip). What lies outside clip is skipped.
template <class Visit>
void WalkTree(Control* c, Point parentOrigin, const Rect& clip, Visit& visit) {
    c->UpdateLayout();
    const Rect r = c->BoundsRect().Offset(parentOrigin.x, parentOrigin.y);
    const Rect cl = r.Intersect(clip);
    if (cl.Empty()) return;
    visit(c, r, cl);
    if (c->Children().empty()) return;
    const Rect area = c->ChildArea().Offset(r.left, r.top).Intersect(cl);
    if (area.Empty()) return;
    const std::vector<Control*> kids = c->Children();
    for (Control* k : kids)
        if (c->ChildShown(k)) WalkTree(k, Point{r.left, r.top}, area, visit);
}

// Every control a shown form draws, inside clip (screen coordinates).
template <class Visit>
void WalkForm(Form* f, const Rect& clip, Visit&& visit) {
    const Rect area = f->BoundsRect().Intersect(clip);
    if (area.Empty()) return;
    const std::vector<Control*> top = f->Controls();
    for (Control* ctl : top)
        if (ctl->Visible) WalkTree(ctl, Point{f->Left, f->Top}, area, visit);
}

void DrawControl(Bitmap& screen, Control* c, const Rect& r, const Rect& cl) {
    Canvas cv(screen, Point{r.left, r.top}, cl);
    cv.font = c->Font;
    c->Draw(cv);
}

// The hint that the mouse asks for now, shown once it rested 700 ms; empty for none.
std::string HintText() {
    AppState& st = State();
    if ((Headless::Active() && !st.headlessHints) || st.captured) return {};
    if (st.hover) {
        // A hint belongs to the form under the mouse while that form is the top of the stack.
        const Form* of = st.hover->OwnerForm();
        if (!of || st.stack.empty() || st.stack.back() != of || !TakesInput(of)) return {};
        if (!st.hover->Hint.empty() &&
            (st.hover->ShowHint || (st.hover->OwnerForm() && st.hover->OwnerForm()->ShowHint)))
            return st.hover->Hint;
    } else if (Form* f = st.active; f && f->ShowHint && f->BoundsRect().Contains(st.mouse.x, st.mouse.y)) {
        return f->Hint;
    }
    return {};
}

constexpr std::int64_t kHintDelayMs = 700;

// When the hint of the present hover goes again; INT64_MAX when it stays.
std::int64_t HintHideAtMs() {
    const AppState& st = State();
    return st.hintHidePauseMs > 0 ? st.hoverSinceMs + kHintDelayMs + st.hintHidePauseMs : INT64_MAX;
}

// The hint on the screen now: its text and box.
struct ShownHint {
    bool shown = false;
    std::string text;
    Rect box;
    friend bool operator==(const ShownHint&, const ShownHint&) = default;
};

ShownHint HintNow() {
    AppState& st = State();
    std::string text = HintText();
    const std::int64_t now = Clock::NowMs();
    if (text.empty() || now - st.hoverSinceMs < kHintDelayMs || now >= HintHideAtMs()) return {};
    const Rect box = HintBoxOnScreen(text, st.mouse, st.screenW, st.screenH);
    return ShownHint{true, std::move(text), box};
}

void DrawHint(Bitmap& screen, const ShownHint& hint) {
    if (hint.shown) DrawHintBox(screen, hint.text, State().mouse);
}

void Mix(std::uint64_t& h, std::uint64_t v) { h = (h ^ v) * 0x100000001b3ULL; }

void MixText(std::uint64_t& h, const std::string& text) { Mix(h, std::hash<std::string>{}(text)); }

// The fields the kit's own kinds of control draw by beyond those every control has (a control of
// another kind draws by the common fields and the bitmaps it copies).
void MixOwnFields(std::uint64_t& h, const Control* c) {
    auto bits = [&h](std::initializer_list<int> values) {
        for (int v : values) Mix(h, static_cast<std::uint32_t>(v));
    };
    if (const auto* l = dynamic_cast<const Label*>(c)) {
        bits({l->Transparent, l->AutoSize, l->WordWrap, static_cast<int>(l->Alignment), static_cast<int>(l->Layout)});
    } else if (const auto* s = dynamic_cast<const SpeedButton*>(c)) {
        bits({s->Flat, s->Transparent, s->Down});
    } else if (const auto* e = dynamic_cast<const Edit*>(c)) {
        MixText(h, e->Text);
        bits({e->SelStart, e->PasswordChar, e->ReadOnly});
    } else if (const auto* m = dynamic_cast<const Memo*>(c)) {
        for (const std::string& line : m->Lines) MixText(h, line);
        bits({static_cast<int>(m->Lines.size()), m->TopLine, m->WordWrap, m->Border, static_cast<int>(m->Alignment),
              static_cast<int>(m->ScrollBars)});
    } else if (const auto* k = dynamic_cast<const CheckBox*>(c)) {
        bits({k->Checked});
    } else if (const auto* o = dynamic_cast<const RadioButton*>(c)) {
        bits({o->Checked});
    } else if (const auto* p = dynamic_cast<const Panel*>(c)) {
        bits({static_cast<int>(p->BevelOuter), static_cast<int>(p->BevelInner), p->BevelWidth, p->BorderWidth});
    } else if (const auto* sh = dynamic_cast<const Shape*>(c)) {
        bits({static_cast<int>(sh->Kind), static_cast<int>(sh->Pen.color.Pixel()), sh->Pen.width,
              static_cast<int>(sh->Pen.mode), static_cast<int>(sh->Brush.color.Pixel()),
              static_cast<int>(sh->Brush.style)});
    } else if (const auto* g = dynamic_cast<const ProgressBar*>(c)) {
        bits({g->Min, g->Max, g->Position, static_cast<int>(g->BarColor.Pixel())});
    } else if (const auto* i = dynamic_cast<const Image*>(c)) {
        bits({i->AutoSize, i->Stretch, i->Center, i->Proportional, i->Transparent});
    } else if (const auto* pc = dynamic_cast<const PageControl*>(c)) {
        bits({pc->ActivePageIndex(), pc->TabHeight});
        for (const TabSheet* t : pc->Sheets()) {
            MixText(h, t->Caption);
            bits({t->TabVisible});
        }
    }
}

// What a control's drawing depends on besides the bitmaps it copies: its place and the fields
// and states it draws by.
std::uint64_t LookOf(const Control* c, const Rect& r) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (int v : {r.left, r.top, r.right, r.bottom}) Mix(h, static_cast<std::uint32_t>(v));
    Mix(h, static_cast<std::uint64_t>(c->EffectiveEnabled()) | static_cast<std::uint64_t>(c->Pressed()) << 1 |
               static_cast<std::uint64_t>(c->Hovered()) << 2 | static_cast<std::uint64_t>(c->Focused()) << 3);
    Mix(h, c->Color.Pixel());
    Mix(h, c->Font.color.Pixel());
    Mix(h, static_cast<std::uint64_t>(c->Font.size) << 16 | c->Font.style << 1 | c->Font.antialiased);
    Mix(h, std::hash<std::string>{}(c->Font.name));
    Mix(h, std::hash<std::string>{}(c->Caption));
    MixOwnFields(h, c);
    return h;
}

// What the screen as last presented was composed of, so that the next present composes only
// what changed since: the forms in their places, the controls drawn with their looks (in drawing
// order), the bitmaps copied onto the screen, and the hint.
struct ComposedControl {
    const Control* control;
    Rect shown;
    std::uint64_t look;
};
struct ComposedForm {
    const Form* form;
    Rect bounds;
    std::vector<ComposedControl> controls;
};
struct ComposedScreen {
    bool valid = false;
    int width = 0, height = 0;
    std::vector<ComposedForm> forms;  // the stack, bottom to top
    std::vector<DrawnSource> sources;
    ShownHint hint;
};

// Bitmaps followed at most: past this many (copies of bitmaps no longer shown pile up as forms
// come and go) the next present composes the whole screen, which starts the list afresh.
constexpr std::size_t kMostSources = 256;

ComposedScreen& Composed() {
    static auto* c = new ComposedScreen;
    return *c;
}

// A few rectangles covering what must be composed again; near ones are merged, and too many
// become their bounding box.
class Region {
public:
    explicit Region(const Rect& screen) : screen_(screen) {}
    void Add(Rect r) {
        r = r.Intersect(screen_);
        if (r.Empty()) return;
        for (std::size_t i = 0; i < rects_.size();) {
            const Rect& e = rects_[i];
            if (r.left <= e.right + kNear && e.left <= r.right + kNear && r.top <= e.bottom + kNear &&
                e.top <= r.bottom + kNear) {
                r = Bound(r, e);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
                continue;
            }
            ++i;
        }
        rects_.push_back(r);
        if (rects_.size() > kMost) {
            Rect all = rects_.front();
            for (const Rect& e : rects_) all = Bound(all, e);
            rects_.assign(1, all);
        }
    }
    const std::vector<Rect>& Rects() const { return rects_; }

private:
    static constexpr int kNear = 8;
    static constexpr std::size_t kMost = 8;
    static Rect Bound(const Rect& a, const Rect& b) {
        return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom)};
    }
    Rect screen_;
    std::vector<Rect> rects_;
};

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Where the written area of a copied bitmap shows on the screen.
Rect WrittenOnScreen(const Rect& written, const DrawnSource& d) {
    const Rect w = written.Intersect(d.from);
    if (w.Empty()) return {};
    if (d.from.Width() == d.to.Width() && d.from.Height() == d.to.Height())
        return w.Offset(d.to.left - d.from.left, d.to.top - d.from.top).Intersect(d.shown);
    // Scaled: every screen pixel that the written source pixels reach, with a pixel to spare for
    // the rounding of the scaler.
    auto along = [](int v, int from0, int fromN, int to0, int toN) {
        return to0 + FloorDiv(static_cast<std::int64_t>(v - from0) * toN, fromN);
    };
    const Rect s{static_cast<int>(along(w.left, d.from.left, d.from.Width(), d.to.left, d.to.Width())) - 1,
                 static_cast<int>(along(w.top, d.from.top, d.from.Height(), d.to.top, d.to.Height())) - 1,
                 static_cast<int>(along(w.right, d.from.left, d.from.Width(), d.to.left, d.to.Width())) + 2,
                 static_cast<int>(along(w.bottom, d.from.top, d.from.Height(), d.to.top, d.to.Height())) + 2};
    return s.Intersect(d.shown);
}

void ForgetWritten(std::vector<DrawnSource>& sources) {
    std::erase_if(sources, [](const DrawnSource& d) { return d.account->gone; });
    for (DrawnSource& d : sources) d.account->area = {};
}

// Composes the whole screen; record keeps what it was composed of for the next present.
void ComposeWhole(bool record) {
    AppState& st = State();
    if (st.screen.Width() != st.screenW || st.screen.Height() != st.screenH)
        st.screen = Bitmap(st.screenW, st.screenH, colors::Black);
    st.screen.Fill(colors::Black);
    const Rect whole{0, 0, st.screenW, st.screenH};
    ComposedScreen next;
    if (record) g_sourceTrace = SourceTrace{&st.screen, &next.sources};
    struct Untrace {
        ~Untrace() { g_sourceTrace = {}; }
    } untrace;
    for (Form* f : st.stack) {
        next.forms.push_back(ComposedForm{f, f->BoundsRect(), {}});
        Canvas c(st.screen);
        c.Draw(f->Left, f->Top, f->Surface());
        WalkForm(f, whole, [&](Control* ctl, const Rect& r, const Rect& cl) {
            DrawControl(st.screen, ctl, r, cl);
            if (record) next.forms.back().controls.push_back(ComposedControl{ctl, cl, LookOf(ctl, r)});
        });
    }
    next.hint = HintNow();
    DrawHint(st.screen, next.hint);
    st.composedPixels += static_cast<std::int64_t>(st.screenW) * st.screenH;
    if (!record) return;
    next.valid = true;
    next.width = st.screenW;
    next.height = st.screenH;
    ForgetWritten(next.sources);
    Composed() = std::move(next);
}

// The rectangles of the screen that changed since it was last composed for a present, and the
// record brought up to now: forms shown, hidden, moved or restacked (where they lie and lay,
// from the lowest that changed up), a form whose controls were shown, hidden or laid out anew
// (the whole form), the controls whose look or place changed, what was written on the bitmaps
// the screen copies, and the hint. False when there is no record of this screen's size: the
// whole screen is composed then.
bool ChangedSinceComposed(std::vector<Rect>& out) {
    AppState& st = State();
    ComposedScreen& cs = Composed();
    if (!cs.valid || cs.width != st.screenW || cs.height != st.screenH || st.screen.Width() != st.screenW ||
        st.screen.Height() != st.screenH || cs.sources.size() > kMostSources)
        return false;
    const Rect whole{0, 0, st.screenW, st.screenH};
    Region region(whole);
    // Forms below the lowest one that changed keep their places and their order.
    const std::vector<Form*> stack = st.stack;
    std::size_t kept = 0;
    while (kept < stack.size() && kept < cs.forms.size() && cs.forms[kept].form == stack[kept] &&
           cs.forms[kept].bounds == stack[kept]->BoundsRect())
        ++kept;
    for (std::size_t i = kept; i < cs.forms.size(); ++i) region.Add(cs.forms[i].bounds);
    std::vector<ComposedForm> now;
    now.reserve(stack.size());
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Form* f = stack[i];
        ComposedForm shown{f, f->BoundsRect(), {}};
        WalkForm(f, whole, [&](Control* c, const Rect& r, const Rect& cl) {
            shown.controls.push_back(ComposedControl{c, cl, LookOf(c, r)});
        });
        if (i >= kept) {
            region.Add(shown.bounds);
        } else {
            const std::vector<ComposedControl>& was = cs.forms[i].controls;
            bool sameControls = was.size() == shown.controls.size();
            for (std::size_t k = 0; sameControls && k < was.size(); ++k)
                sameControls = was[k].control == shown.controls[k].control;
            if (!sameControls) {
                region.Add(shown.bounds);
            } else {
                for (std::size_t k = 0; k < was.size(); ++k) {
                    const ComposedControl& a = was[k];
                    const ComposedControl& b = shown.controls[k];
                    if (a.look == b.look && a.shown == b.shown) continue;
                    region.Add(a.shown);
                    region.Add(b.shown);
                }
            }
        }
        now.push_back(std::move(shown));
    }
    cs.forms = std::move(now);
    for (const DrawnSource& d : cs.sources) {
        if (d.account->gone)
            region.Add(d.shown);
        else if (!d.account->area.Empty())
            region.Add(WrittenOnScreen(d.account->area, d));
    }
    ShownHint hint = HintNow();
    if (!(hint == cs.hint)) {
        if (cs.hint.shown) region.Add(cs.hint.box);
        if (hint.shown) region.Add(hint.box);
        cs.hint = std::move(hint);
    }
    out = region.Rects();
    return true;
}

// Where composing part may start: at the topmost form surface or plain paint box that covers
// part whole. Both are copies of a bitmap of their own size, so whatever is drawn before them
// does not show there. form is the index in the stack (stack.size() when nothing covers part),
// control the paint box (nullptr: the form's own surface).
struct CoverStart {
    std::size_t form;
    const Control* control;
};

CoverStart TopCover(const std::vector<Form*>& stack, const Rect& part) {
    CoverStart start{stack.size(), nullptr};
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Form* f = stack[i];
        if (f->BoundsRect().Intersect(part) == part) start = CoverStart{i, nullptr};
        WalkForm(f, part, [&](Control* c, const Rect&, const Rect& cl) {
            // Only the kit's own paint box: a kind derived from it may draw otherwise.
            if (cl == part && typeid(*c) == typeid(PaintBox)) start = CoverStart{i, c};
        });
    }
    return start;
}

// Composes the rectangles again, as a whole compose would draw them.
void ComposeRegion(const std::vector<Rect>& rects) {
    AppState& st = State();
    ComposedScreen& cs = Composed();
    std::vector<DrawnSource> drawn;
    g_sourceTrace = SourceTrace{&st.screen, &drawn};
    struct Untrace {
        ~Untrace() { g_sourceTrace = {}; }
    } untrace;
    for (const Rect& part : rects) {
        const std::vector<Form*> stack = st.stack;
        const CoverStart start = TopCover(stack, part);
        if (start.form == stack.size()) {
            for (int y = part.top; y < part.bottom; ++y) {
                std::uint32_t* row = st.screen.WriteRow(y, part.left, part.right);
                std::fill(row + part.left, row + part.right, colors::Black.Pixel());
            }
        }
        for (std::size_t i = start.form == stack.size() ? 0 : start.form; i < stack.size(); ++i) {
            Form* f = stack[i];
            bool drawing = i != start.form || start.control == nullptr;
            if (drawing) {
                Canvas c(st.screen, Point{0, 0}, part);
                c.Draw(f->Left, f->Top, f->Surface());
            }
            WalkForm(f, part, [&](Control* k, const Rect& r, const Rect& cl) {
                if (!drawing && k != start.control) return;
                drawing = true;
                DrawControl(st.screen, k, r, cl);
            });
        }
        // The hint box is opaque: drawn whole, it leaves what lies outside part as it was.
        if (cs.hint.shown && !cs.hint.box.Intersect(part).Empty()) DrawHint(st.screen, cs.hint);
        st.composedPixels += static_cast<std::int64_t>(part.Width()) * part.Height();
    }
    // A bitmap copied for the first time (a picture loaded anew) is followed from now on, where
    // its copy may reach.
    const Rect whole{0, 0, st.screenW, st.screenH};
    for (DrawnSource& d : drawn) {
        const bool known = std::any_of(cs.sources.begin(), cs.sources.end(), [&](const DrawnSource& k) {
            return k.account == d.account && k.to == d.to && k.from == d.from;
        });
        if (known) continue;
        d.shown = d.to.Intersect(whole);
        cs.sources.push_back(std::move(d));
    }
    ForgetWritten(cs.sources);
}

// Something may have changed on the screen since the last present: anything (dirty), or only
// what a timer or a wait drew on bitmaps or changed on controls (drawn), which is composed again
// where it lies.
bool g_dirty = true;
bool g_drawn = false;
std::int64_t g_lastPresentMs = -1000;
// Presents come at most this often; one held back wakes the loop when the gap has passed.
constexpr std::int64_t kPresentGapMs = 15;
// Headless, with composed presents: what a window would show, written by presents only (the
// rectangles each one hands on), so a test sees what the partial presents add up to. The real
// backend keeps no such copy: the window holds what it was given.
Bitmap& HeadlessShown() {
    static Bitmap* b = new Bitmap;
    return *b;
}
// While above 0, handlers that run change nothing shown by themselves (a timer's: what it draws
// or shows marks the screen).
int g_quiet = 0;
// Bitmap writes as they stood when the screen was last composed: what a busy wait's handler
// drew since then shows, and nothing else is composed again.
std::uint64_t g_composedWrites = 0;
// The shown forms' places and their controls' common fields as last composed.
std::uint64_t g_composedLook = 0;
// The hover time of the hint last marked due, so a hint falls due once, and of the hint last
// taken away, so it goes once.
std::int64_t g_hintDueFor = -1;
std::int64_t g_hintGoneFor = -1;

struct Loud {
    int saved = g_quiet;
    Loud() { g_quiet = 0; }
    ~Loud() { g_quiet = saved; }
};

// Waits as the loop does: until the next event or the next thing that falls due (block), or
// not at all; then dispatches what came.
void WaitAndDispatch(bool block) {
    AppState& st = State();
    int timeout = 0;
    if (block && !st.terminated) {
        const std::int64_t next = NextWakeMs();
        const std::int64_t now = Clock::NowMs();
        timeout = next == INT64_MAX ? -1 : static_cast<int>(std::clamp<std::int64_t>(next - now, 0, 1 << 30));
        ++st.wakeups;
    }
    window::PumpAndDispatch(timeout);
}

}  // namespace

void Guard(const std::function<void()>& f) {
    AppState& st = State();
    std::string error;
    bool failed = false;
    ++st.handlerDepth;
    try {
        f();
    } catch (const DriverFailure&) {
        --st.handlerDepth;
        g_dirty = true;
        throw;
    } catch (const std::exception& e) {
        failed = true;
        error = e.what();
    } catch (...) {
        failed = true;
        error = "unknown error";
    }
    --st.handlerDepth;
    if (g_quiet == 0) g_dirty = true;
    if (failed) App::ShowError(error);
    RunPosted();
}

void RunPosted() {
    AppState& st = State();
    if (st.handlerDepth != 0 || st.runningPosted) return;
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(st.runningPosted);
    while (!st.posted.empty()) {
        auto call = std::move(st.posted.front());
        st.posted.pop_front();
        Guard(call);
    }
}

bool TakesInput(const Form* f) { return f && f->Visible() && f->Enabled && f->blocked_ == 0; }

void PushOnStack(Form* f) {
    AppState& st = State();
    RemoveFromStack(f);
    if (f->StayAtBottom) {
        // Above the other bottom forms only, below every other form.
        auto at = std::find_if(st.stack.begin(), st.stack.end(), [](const Form* g) { return !g->StayAtBottom; });
        st.stack.insert(at, f);
    } else {
        st.stack.push_back(f);
    }
    // A form shown above the one under the mouse takes its hint away for good: it comes back
    // only when the mouse rests on a control again.
    if (st.hover && st.hover->OwnerForm() != st.stack.back()) st.hover = nullptr;
    g_dirty = true;
}

void RemoveFromStack(Form* f) {
    AppState& st = State();
    st.stack.erase(std::remove(st.stack.begin(), st.stack.end(), f), st.stack.end());
    g_dirty = true;
}

void UpdateActive() {
    AppState& st = State();
    Form* next = nullptr;
    for (auto it = st.stack.rbegin(); it != st.stack.rend(); ++it)
        if ((*it)->blocked_ == 0) {
            next = *it;
            break;
        }
    if (next == st.active) return;
    Form* old = st.active;
    st.active = next;
    if (old && old->OnDeactivate && Contains(st.forms, old)) Guard(old->OnDeactivate);
    // A form whose OnActivate is still running (it showed a modal form that has now closed)
    // does not get a second, nested activation.
    if (next && next->OnActivate && !next->activating_) {
        next->activating_ = true;
        struct Reset {
            Form* f;
            ~Reset() {
                if (Contains(State().forms, f)) f->activating_ = false;
            }
        } reset{next};
        Guard(next->OnActivate);
    }
}

void RegisterTimer(Timer* t) { State().timers.push_back(t); }

void ForgetTimer(Timer* t) {
    auto& v = State().timers;
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
}

void FireDueTimers() {
    AppState& st = State();
    const std::vector<Timer*> timers = st.timers;
    for (Timer* t : timers) {
        if (std::find(st.timers.begin(), st.timers.end(), t) == st.timers.end()) continue;
        if (!t->Running() || t->Firing()) continue;
        const std::int64_t now = Clock::NowMs();
        if (t->DueAt() > now) continue;
        // A timer's handler changes the screen only by what it draws or shows: a form shown,
        // hidden or painted marks the screen itself, and a pixel written anywhere marks it here.
        // A tick that does neither (the game screen's 10 ms timer, mostly) composes nothing.
        const std::uint64_t writes = Bitmap::Writes();
        ++g_quiet;
        struct Restore {
            std::uint64_t writes;
            ~Restore() {
                --g_quiet;
                if (Bitmap::Writes() != writes) g_drawn = true;
            }
        } restore{writes};
        t->Fire(now);
    }
}

namespace {

// Whether a shown form above the form at index i covers it whole: nothing of it shows then.
bool CoveredFromAbove(const std::vector<Form*>& stack, std::size_t i) {
    const Rect r = stack[i]->BoundsRect();
    for (std::size_t k = i + 1; k < stack.size(); ++k)
        if (stack[k]->BoundsRect().Intersect(r) == r) return true;
    return false;
}

}  // namespace

void PaintPending() {
    AppState& st = State();
    const std::vector<Form*> stack = st.stack;
    for (std::size_t i = 0; i < stack.size(); ++i) {
        Form* f = stack[i];
        if (!Contains(st.stack, f)) continue;
        // A form under another that covers it whole paints once part of it shows again (the
        // menu is not drawn under the splash that hides it).
        if (i + 1 < stack.size() && stack == st.stack && CoveredFromAbove(stack, i)) continue;
        if (f->NeedsPaint()) {
            f->PaintNow();  // paints its controls' surfaces too
            continue;
        }
        ForEachControl(f, [](Control* c) {
            if (c->Showing()) c->PaintPending();
        });
    }
}

// A whole compose for a reader of the screen: what the next present composes is left as it was
// (it still composes what changed since the last present).
void Compose() { ComposeWhole(false); }

namespace {

void MixControl(std::uint64_t& h, const Control* c) {
    Mix(h, static_cast<std::uint64_t>(c->Visible) | static_cast<std::uint64_t>(c->Enabled) << 1);
    if (!c->Visible) return;
    for (int v : {c->Left, c->Top, c->Width, c->Height}) Mix(h, static_cast<std::uint32_t>(v));
    Mix(h, c->Color.Pixel());
    Mix(h, c->Font.color.Pixel());
    Mix(h, std::hash<std::string>{}(c->Caption));
    for (const Control* k : c->Children()) MixControl(h, k);
}

std::uint64_t ShownLook() {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const Form* f : State().stack) {
        for (int v : {f->Left, f->Top, f->Width, f->Height}) Mix(h, static_cast<std::uint32_t>(v));
        for (const Control* c : f->Controls()) MixControl(h, c);
    }
    return h;
}

void NoteComposed() {
    g_composedWrites = Bitmap::Writes();
    g_composedLook = ShownLook();
}

}  // namespace

bool DrawnSinceComposed() { return Bitmap::Writes() != g_composedWrites || ShownLook() != g_composedLook; }

namespace {

// Hands the composed screen on: the changed rectangles of it, or all of it when changed is
// empty.
void HandOn(const Bitmap& screen, const std::vector<Rect>& changed) {
    if (!Headless::Active()) {
        window::Present(screen, changed);
        return;
    }
    Bitmap& shown = HeadlessShown();
    if (changed.empty() || shown.Width() != screen.Width() || shown.Height() != screen.Height()) {
        shown = screen;
        return;
    }
    for (const Rect& r : changed)
        for (int y = r.top; y < r.bottom; ++y)
            std::memcpy(shown.WriteRow(y, r.left, r.right) + r.left, screen.Row(y) + r.left,
                        static_cast<std::size_t>(r.Width()) * 4);
}

}  // namespace

void PresentScreen(bool force) {
    AppState& st = State();
    const bool headless = Headless::Active();
    if (headless && !st.headlessComposes) {
        if (force || g_dirty || g_drawn) ++st.presents;
        g_dirty = g_drawn = false;
        return;
    }
    if (!headless && !window::IsOpen()) return;
    const std::int64_t now = Clock::NowMs();
    if (!force && !g_dirty && !g_drawn) return;
    if (!headless && !force && now - g_lastPresentMs < kPresentGapMs) return;  // NextWakeMs comes back for it
    // Only what changed since the last present is composed and handed on; the screen bitmap
    // keeps the rest as it was composed, so it always holds the whole frame.
    std::vector<Rect> changed;
    const bool inPart = ChangedSinceComposed(changed);
    g_dirty = g_drawn = false;
    NoteComposed();
    if (inPart) {
        if (changed.empty() && !force) return;
        ComposeRegion(changed);
    } else {
        ComposeWhole(true);
        NoteComposed();
        changed.clear();
    }
    // A forced present with nothing changed shows the whole screen again.
    HandOn(st.screen, changed);
    ++st.presents;
    g_lastPresentMs = now;
}

namespace {

void CheckHintDue() {
    AppState& st = State();
    if (HintText().empty()) return;
    if (g_hintDueFor != st.hoverSinceMs) {
        if (Clock::NowMs() - st.hoverSinceMs < kHintDelayMs) return;
        g_hintDueFor = st.hoverSinceMs;
        g_dirty = true;
    }
    if (g_hintGoneFor != st.hoverSinceMs && Clock::NowMs() >= HintHideAtMs()) {
        g_hintGoneFor = st.hoverSinceMs;
        g_dirty = true;
    }
}

}  // namespace

void LoopPass() {
    RunPosted();
    FireDueTimers();
    DeliverLaunchReports();
    CheckHintDue();
    PaintPending();
    PresentScreen(false);
    CheckScreenshot(true);
}

std::int64_t NextWakeMs() {
    AppState& st = State();
    std::int64_t next = INT64_MAX;
    for (Timer* t : st.timers)
        if (t->Running() && !t->Firing()) next = std::min(next, t->DueAt());
    if (LaunchReportsPending()) next = std::min(next, Clock::NowMs());
    if (Headless::Active()) return next;
    if ((g_dirty || g_drawn) && window::IsOpen()) next = std::min(next, g_lastPresentMs + kPresentGapMs);
    if (!HintText().empty() && g_hintDueFor != st.hoverSinceMs) next = std::min(next, st.hoverSinceMs + kHintDelayMs);
    if (!HintText().empty() && g_hintGoneFor != st.hoverSinceMs) next = std::min(next, HintHideAtMs());
    return std::min(next, HooksDueMs());
}

void AfterEvent() { LoopPass(); }

bool ModalDone(Form* f) {
    AppState& st = State();
    if (!Contains(st.forms, f)) return true;
    if (st.terminated) {
        if (f->ModalResult == mrNone) f->ModalResult = mrCancel;
        return true;
    }
    if (f->ModalResult != mrNone) {
        bool canClose = true;
        CloseAction action = CloseAction::Hide;
        Guard([&] {
            if (f->OnCloseQuery) f->OnCloseQuery(canClose);
            if (canClose && f->OnClose) f->OnClose(action);
        });
        if (!canClose || action == CloseAction::None) {
            f->ModalResult = mrNone;
            return false;
        }
        return true;
    }
    if (!f->Visible()) {
        // Hidden without a result: nothing could ever close it, so its loop ends here.
        f->ModalResult = mrCancel;
        return true;
    }
    return false;
}

namespace {

[[noreturn]] void FailModal(Form* f, const std::string& why) {
    throw DriverFailure("modal form " + f->Name + " " + why + ". Form stack (top first): " + App::FormStack() +
                        Driver::PendingAnswers());
}

std::function<void()> TakeAnswer(Form* f) {
    AppState& st = State();
    for (auto it = st.answers.begin(); it != st.answers.end(); ++it) {
        if (it->form == f->Name || it->form == "T" + f->Name) {
            auto answer = std::move(it->answer);
            st.answers.erase(it);
            return answer ? answer : [] {};
        }
    }
    return nullptr;
}

// Whether a timer could still close the modal form f: one of its own, of a form shown above it
// (not blocked by its loop), or one that belongs to no form.
bool HasRelevantTimer(Form* f, std::int64_t& nextDue) {
    AppState& st = State();
    bool relevant = false;
    nextDue = INT64_MAX;
    for (Timer* t : st.timers) {
        if (!t->Running() || t->Firing()) continue;
        nextDue = std::min(nextDue, t->DueAt());
        Form* o = t->Owner();
        if (!o || o == f || (o->Visible() && o->blocked_ == 0)) relevant = true;
    }
    return relevant;
}

void HeadlessModalLoop(Form* f) {
    AppState& st = State();
    if (auto answer = TakeAnswer(f)) {
        PaintPending();
        answer();
    }
    int ticks = 0;
    while (!ModalDone(f)) {
        if (!st.queued.empty()) {
            auto action = std::move(st.queued.front());
            st.queued.pop_front();
            action();
            continue;
        }
        FireDueTimers();
        DeliverLaunchReports();
        PaintPending();
        if (ModalDone(f)) break;
        std::int64_t next = 0;
        if (!HasRelevantTimer(f, next)) FailModal(f, "waits for input and nothing is scripted for it");
        if (++ticks > 100000) FailModal(f, "ran 100000 timer ticks without closing");
        Clock::SetNow(next);
    }
}

}  // namespace

void RunModalLoop(Form* f) {
    if (Headless::Active()) {
        Loud loud;
        HeadlessModalLoop(f);
        return;
    }
    Loud loud;  // a hidden form's timer may show a modal form: what happens in it shows
    PaintPending();
    PresentScreen(false);
    while (!ModalDone(f)) {
        WaitAndDispatch(true);
        if (ModalDone(f)) break;
        LoopPass();
    }
}

void ForgetForm(Form* f) {
    AppState& st = State();
    st.forms.erase(std::remove(st.forms.begin(), st.forms.end(), f), st.forms.end());
    RemoveFromStack(f);
    st.modal.erase(std::remove(st.modal.begin(), st.modal.end(), f), st.modal.end());
    if (st.mainForm == f) st.mainForm = nullptr;
    if (st.active == f) st.active = nullptr;
    if (st.captureForm == f) {
        st.captured = false;
        st.capture = nullptr;
        st.captureForm = nullptr;
    }
    if (st.hover && st.hover->OwnerForm() == f) st.hover = nullptr;
}

void ForgetControl(Control* c) {
    AppState& st = State();
    if (st.capture == c) {
        st.capture = nullptr;
        st.captured = false;
        st.captureForm = nullptr;
    }
    if (st.hover == c) st.hover = nullptr;
}

void SetScreenSize(int w, int h) {
    AppState& st = State();
    st.screenW = std::max(1, w);
    st.screenH = std::max(1, h);
    st.screen = Bitmap(st.screenW, st.screenH, colors::Black);
    for (Form* f : st.forms) {
        if (f->WindowState == WindowState::Maximized) {
            f->ApplyPlacement();
            f->Invalidate();
        }
    }
    if (window::IsOpen()) window::Resize(st.screenW, st.screenH);
    g_dirty = true;
}

namespace {

// The smoke tests' hooks, read from the environment the first time the loop looks at them.
struct Hooks {
    bool parsed = false;
    bool shotDone = true, quitDone = true;
    std::string shotPath;
    std::int64_t shotAtMs = 0, quitAtMs = 0;
};

Hooks& TheHooks() {
    static Hooks h;
    if (!h.parsed && !Headless::Active()) {
        h.parsed = true;
        const std::int64_t now = Clock::NowMs();
        if (const char* p = std::getenv("KIT_SCREENSHOT"); p && *p) {
            h.shotDone = false;
            h.shotPath = p;
            const char* a = std::getenv("KIT_SCREENSHOT_AFTER_MS");
            h.shotAtMs = now + (a ? std::atoll(a) : 3000);
        }
        // KIT_QUIT_AFTER_MS=<ms> posts the window system's quit event once the loop has run that
        // long, so the program leaves through the active form's close path.
        if (const char* a = std::getenv("KIT_QUIT_AFTER_MS"); a && *a) {
            h.quitDone = false;
            h.quitAtMs = now + std::atoll(a);
        }
    }
    return h;
}

}  // namespace

std::int64_t HooksDueMs() {
    if (Headless::Active()) return INT64_MAX;
    const Hooks& h = TheHooks();
    std::int64_t due = INT64_MAX;
    if (!h.shotDone) due = std::min(due, h.shotAtMs);
    if (!h.quitDone) due = std::min(due, h.quitAtMs);
    return due;
}

void CheckScreenshot(bool canPaint) {
    CheckQuitRequest();
    if (Headless::Active()) return;
    Hooks& h = TheHooks();
    if (h.shotDone || Clock::NowMs() < h.shotAtMs) return;
    h.shotDone = true;
    if (canPaint) PaintPending();
    Compose();
    try {
        SavePng(State().screen, h.shotPath);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshot not written: %s\n", e.what());
    }
    App::Terminate();
}

void CheckQuitRequest() {
    if (Headless::Active()) return;
    Hooks& h = TheHooks();
    if (h.quitDone || Clock::NowMs() < h.quitAtMs) return;
    h.quitDone = true;
    window::PostQuit();
}

void MarkDirty() { g_dirty = true; }

void MarkDrawn() { g_drawn = true; }

const Bitmap& LastPresented() { return HeadlessShown(); }

void WakeLoop() { window::Wake(); }

}  // namespace detail

using detail::State;

void App::CreateForm(Form& form) {
    detail::AppState& st = State();
    if (form.created_) return;
    form.CheckComponentNames();
    if (!Headless::Active()) detail::window::Open();
    if (st.screenW == 0) {
        int w = 1024, h = 768;
        detail::window::DesktopSize(w, h);
        detail::SetScreenSize(w, h);
    }
    form.created_ = true;
    st.forms.push_back(&form);
    if (!st.mainForm && !form.IsDialog()) st.mainForm = &form;
    // A failing create handler is shown like any handler's failure; the program goes on.
    if (form.OnCreate) detail::Guard(form.OnCreate);
}

void App::Adopt(std::unique_ptr<Form> form) {
    Form& f = *form;
    State().owned.push_back(std::move(form));
    CreateForm(f);
}

void App::Run() {
    detail::AppState& st = State();
    if (st.mainForm && !st.terminated) detail::Guard([&] { st.mainForm->Show(); });
    if (Headless::Active()) {
        detail::AfterEvent();
        return;
    }
    st.running = true;
    while (!st.terminated) {
        detail::WaitAndDispatch(true);
        detail::LoopPass();
    }
    st.running = false;
}

void App::ProcessMessages(WaitMode wait) {
    detail::AppState& st = State();
    detail::Loud loud;  // what the player does meanwhile shows, even inside a quiet timer
    if (Headless::Active()) {
        if (wait == WaitForEvent) {
            if (st.terminated) return;
            ++st.wakeups;
            if (!st.queued.empty()) {
                auto action = std::move(st.queued.front());
                st.queued.pop_front();
                action();
            } else {
                const std::int64_t next = detail::NextWakeMs();
                if (next == INT64_MAX)
                    throw DriverFailure(
                        "the program waits for an event and nothing is queued and no timer runs. "
                        "Form stack (top first): " +
                        FormStack());
                Clock::SetNow(next);
            }
            detail::LoopPass();
            return;
        }
        bool didSomething = !st.posted.empty();
        detail::RunPosted();
        if (!st.queued.empty()) {
            auto action = std::move(st.queued.front());
            st.queued.pop_front();
            action();
            didSomething = true;
        }
        const std::int64_t before = st.timerTicks;
        detail::FireDueTimers();
        detail::DeliverLaunchReports();
        detail::PaintPending();
        detail::PresentScreen(false);
        if (didSomething || st.timerTicks != before) {
            st.idlePasses = 0;
        } else if (++st.idlePasses > 100000) {
            st.idlePasses = 0;
            throw DriverFailure(
                "the program waits for input in a message pass and nothing is queued. "
                "Form stack (top first): " +
                FormStack());
        }
        return;
    }
    detail::WaitAndDispatch(wait == WaitForEvent);
    detail::LoopPass();
}

bool App::WaitMs(int ms) {
    detail::AppState& st = State();
    detail::Loud loud;
    const std::int64_t end = Clock::NowMs() + std::max(ms, 0);
    const Form* modal = st.modal.empty() ? nullptr : st.modal.back();
    auto cut = [&] { return st.terminated || (modal != nullptr && modal->ModalResult != mrNone); };
    while (!cut()) {
        const std::int64_t now = Clock::NowMs();
        if (now >= end) return true;
        if (Headless::Active()) {
            // One scripted action per pass, as input comes while time passes.
            ++st.wakeups;
            if (!st.queued.empty()) {
                auto action = std::move(st.queued.front());
                st.queued.pop_front();
                action();
                if (cut()) break;
            }
            Clock::SetNow(std::min(detail::NextWakeMs(), end));
        } else {
            const std::int64_t next = std::min(detail::NextWakeMs(), end);
            ++st.wakeups;
            detail::window::PumpAndDispatch(static_cast<int>(std::clamp<std::int64_t>(next - now, 0, 1 << 30)));
        }
        detail::LoopPass();
    }
    return false;
}

void App::Post(std::function<void()> call) { State().posted.push_back(std::move(call)); }

void App::Terminate() { State().terminated = true; }

bool App::Terminated() { return State().terminated; }

Form* App::MainForm() { return State().mainForm; }

Form* App::ActiveForm() { return State().active; }

std::vector<Form*> App::VisibleForms() { return State().stack; }

std::string App::FormStack() {
    detail::AppState& st = State();
    std::string s;
    for (auto it = st.stack.rbegin(); it != st.stack.rend(); ++it) {
        if (!s.empty()) s += ", ";
        s += (*it)->Name;
        if ((*it)->InModalLoop()) s += " (modal)";
    }
    for (Form* m : st.modal)
        if (!m->Visible()) s += (s.empty() ? "" : ", ") + m->Name + " (modal, hidden)";
    return s.empty() ? "(no form shown)" : s;
}

Bitmap& App::Screen() {
    detail::Compose();
    return State().screen;
}

int App::ScreenWidth() {
    if (State().screenW == 0) {
        int w = 1024, h = 768;
        detail::window::DesktopSize(w, h);
        detail::SetScreenSize(w, h);
    }
    return State().screenW;
}

int App::ScreenHeight() {
    ScreenWidth();
    return State().screenH;
}

void App::Present() {
    detail::PaintPending();
    detail::PresentScreen(true);
}

void App::ShowNow() {
    detail::AppState& st = State();
    const bool headless = Headless::Active();
    if (headless && !st.headlessComposes) {
        detail::Compose();
        ++st.presents;
        return;
    }
    // What changed since the last present, composed and shown at once.
    detail::PresentScreen(true);
}

bool App::IsKeyHeld(int key) {
    if (key < 0 || key > 255) return false;
    if (State().held[static_cast<std::size_t>(key)]) return true;
    return !Headless::Active() && detail::window::KeyHeldNow(key);
}

std::int64_t App::PresentCount() { return State().presents; }

void App::SetHintHidePause(int ms) { State().hintHidePauseMs = std::max(0, ms); }
int App::HintHidePause() { return static_cast<int>(State().hintHidePauseMs); }

void App::ShowError(const std::string& text) {
    if (detail::g_errorDepth >= 3) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    ++detail::g_errorDepth;
    struct Down {
        ~Down() { --detail::g_errorDepth; }
    } down;
    Dialogs::MessageBox(text, "Error");
}

void App::SetTitle(const std::string& title) { detail::window::SetTitle(title); }

void App::Shutdown() {
    detail::AppState& st = State();
    auto owned = std::move(st.owned);
    st.owned.clear();
    for (Form* f : st.forms) {
        f->created_ = false;
        f->visible_ = false;
        f->modal_ = false;
        f->blocked_ = 0;
        f->activating_ = false;
    }
    owned.clear();
    st.forms.clear();
    st.stack.clear();
    st.modal.clear();
    st.mainForm = nullptr;
    st.active = nullptr;
    st.terminated = false;
    st.running = false;
    st.capture = nullptr;
    st.captureForm = nullptr;
    st.captured = false;
    st.hover = nullptr;
    st.answers.clear();
    st.queued.clear();
    st.posted.clear();
    st.runningPosted = false;
    st.idlePasses = 0;
    st.timerTicks = 0;
    st.mouse = Point{-1, -1};
    st.lastDownMs = -1000000;
    st.presents = 0;
    st.wakeups = 0;
    st.held.fill(false);
    st.hintHidePauseMs = 2500;
    detail::HeadlessShown() = Bitmap();
    detail::Composed() = {};
    detail::g_dirty = true;
    detail::g_drawn = false;
    st.composedPixels = 0;
    st.headlessComposes = false;
    detail::window::Close();
    st.screenW = st.screenH = 0;
    st.screen = Bitmap();
}

}  // namespace kit
