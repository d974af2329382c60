#pragma once

#include <span>
#include <string>

#include "engine/core/types.h"
#include "engine/gfx/gfx.h"
#include "game/widgets/zui_main.h"

namespace vm {

// Depths of the step widgets under the widget root: in front of every screen
// and window popup, or also in front of message popups (-50000000).
inline constexpr eng::Real kTutorialDepth = -99999;
inline constexpr eng::Real kTutorialDepthAbovePopups = -50000001;

// Depths inside a step widget: the copied control in front, then the
// spotlight's darkening, then the caption.
inline constexpr eng::Real kTutorialCopyDepth = 2;
inline constexpr eng::Real kTutorialSpotlightDepth = 1;
inline constexpr eng::Real kTutorialCaptionDepth = 0;

// A box's half-sizes times this are the semi-axes of the ellipse through its
// corners (the square root of two, as the spotlights have always rounded it).
inline constexpr eng::Real kTutorialCornerScale = 1.414;

// A step widget covers the GUI layer from its origin, unscaled. Step widgets
// and everything in them are persistent, so a tutorial that presses a lobby
// tab carries its step across the room change (the root keeps children that
// still exist).
class TutorialOverlay : public ZuiWidget {
  protected:
    TutorialOverlay() { persistent = true; }
    void cover_screen();
};

// Step: a tap anywhere. A release completes it only when the press began on
// this same widget.
class m_tutorial_action_full final : public TutorialOverlay {
  public:
    int pressed = 0;

    static void events(eng::EventTable<m_tutorial_action_full>& e) {
        e.user(14, &m_tutorial_action_full::init);
    }

  protected:
    void on_step() override;

  private:
    void init();
};

// Step: a press on one control. Five frames after it was made it copies its
// target over itself; only that copy can be pressed, and its click reaches
// the target's owner as a click of the target.
class m_tutorial_action_button final : public TutorialOverlay {
  public:
    eng::InstId target = eng::kNoone;
    // The target's owner, which gets the click.
    eng::InstId callback = eng::kNoone;

    static void events(eng::EventTable<m_tutorial_action_button>& e) {
        e.user(14, &m_tutorial_action_button::init);
        e.alarm(0, &m_tutorial_action_button::copy_target);
        e.user(0, &m_tutorial_action_button::clicked);
    }

  private:
    void init();
    void copy_target();
    void clicked();
    // Ends the runner of this step with the step: its control cannot be pressed.
    void abandon();
};

// Step: a wait of delay frames (at least 2).
class m_tutorial_action_delay final : public TutorialOverlay {
  public:
    int delay = 0;

    static void events(eng::EventTable<m_tutorial_action_delay>& e) {
        e.user(14, &m_tutorial_action_delay::init);
        e.alarm(0, &m_tutorial_action_delay::read_delay);
        e.alarm(1, &m_tutorial_action_delay::done);
    }

  private:
    void init();
    void read_delay();
    void done();
};

// Where a caption box draws: a black fill and the text's centre.
struct TutorialCaptionLayout {
    eng::Real x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool rounded = false;
    eng::Real alpha = 0;
    eng::Real text_x = 0, text_y = 0;
};
enum class TutorialCaption { none, full, bottom, top };
// The box of a caption of text height th on a w x h view.
TutorialCaptionLayout tutorial_caption_layout(TutorialCaption kind, eng::Real w, eng::Real h,
                                              eng::Real th);

// Caption box: a step's text on black, over the whole screen or at an edge.
class TutorialCaptionBox : public ZuiWidget {
  public:
    std::string caption;

  protected:
    explicit TutorialCaptionBox(TutorialCaption kind) : kind_(kind) { persistent = true; }
    void init();
    void draw();

  private:
    TutorialCaption kind_;
};
class m_tutorial_desc_full final : public TutorialCaptionBox {
  public:
    m_tutorial_desc_full() : TutorialCaptionBox(TutorialCaption::full) {}
    static void events(eng::EventTable<m_tutorial_desc_full>& e) {
        e.user(14, &m_tutorial_desc_full::init);
        e.user(15, &m_tutorial_desc_full::draw);
    }
};
class m_tutorial_desc_bottom final : public TutorialCaptionBox {
  public:
    m_tutorial_desc_bottom() : TutorialCaptionBox(TutorialCaption::bottom) {}
    static void events(eng::EventTable<m_tutorial_desc_bottom>& e) {
        e.user(14, &m_tutorial_desc_bottom::init);
        e.user(15, &m_tutorial_desc_bottom::draw);
    }
};
class m_tutorial_desc_top final : public TutorialCaptionBox {
  public:
    m_tutorial_desc_top() : TutorialCaptionBox(TutorialCaption::top) {}
    static void events(eng::EventTable<m_tutorial_desc_top>& e) {
        e.user(14, &m_tutorial_desc_top::init);
        e.user(15, &m_tutorial_desc_top::draw);
    }
};

// The spotlight's hole as a multiple of its resting size, and its darkening.
struct TutorialSpotlightShape {
    eng::Real hole = 2;
    eng::Real alpha = 0;
};
TutorialSpotlightShape tutorial_spotlight_shape(eng::Real animate);

// Darkens the ring between the ellipse of semi-axes rx, ry round (cx, cy)
// and the circle of radius outer: one triangle strip of count segments of
// dangle degrees, counter-clockwise with y down.
void tutorial_draw_ring(eng::Gfx& g, eng::Real cx, eng::Real cy, eng::Real rx, eng::Real ry,
                        eng::Real outer, int count, eng::Real dangle, eng::Real alpha);

// Spotlight: darkens the screen outside an ellipse of its own size round its
// centre, easing in from twice that size; an arrow bobs below the centre.
class m_tutorial_sub_highlight final : public ZuiWidget {
  public:
    m_tutorial_sub_highlight() { persistent = true; }
    int count = 24;
    eng::Real dangle = 15;
    eng::Real animate = 0;
    int handon = 1;
    // Frames since creation; the arrow's bob and pulse.
    int t = 0;

    static void events(eng::EventTable<m_tutorial_sub_highlight>& e) {
        e.user(14, &m_tutorial_sub_highlight::init);
        e.user(15, &m_tutorial_sub_highlight::draw);
    }

  protected:
    void on_step() override;

  private:
    void init();
    void draw();
};

// --- step tables -----------------------------------------------------------------

enum class TutorialStepKind { tap, press, wait, end };

// A spotlight a tap or wait step puts up itself (press steps get theirs).
struct TutorialSpot {
    eng::Real x = 0, y = 0, w = 0, h = 0;
    int handon = 1;
};

// One step of a tutorial script. The dynamic parts (the text, the control,
// the spotlight and the step's other work) are functions of the layer that
// owns the screen; a null function means the step has none.
struct TutorialStep {
    TutorialStepKind kind = TutorialStepKind::end;
    eng::Real depth = kTutorialDepth;
    TutorialCaption caption = TutorialCaption::none;
    std::string (*text)() = nullptr;
    // Press: the control to copy.
    eng::InstId (*target)() = nullptr;
    // Wait: frames.
    int delay = 0;
    TutorialSpot (*spot)() = nullptr;
    // Runs before the step's widget is made (set a flag and save, grant gold,
    // start another runner...).
    void (*also)() = nullptr;
    // Answers true when the tutorial ends here instead: the step then does
    // nothing else and makes no widget.
    bool (*ends)() = nullptr;
};

// Plays step (1, 2, ...) of the table under the widget root: runs its other
// work and answers its new step widget, or none at an end step, at a step
// whose ends() holds, or past the table's end.
eng::InstId tutorial_play(std::span<const TutorialStep> steps, int step);

}  // namespace vm
