#pragma once

#include "engine/core/types.h"
#include "engine/world/events.h"
#include "engine/world/instance.h"

namespace vm {

// What the animated logo shows at an animation phase: the animation frame at
// its alpha, then the still cross-fading in over it (alphas before the
// logo's own).
struct LogoFade {
    int frame = 0;
    eng::Real frame_alpha = 0;
    eng::Real still_alpha = 0;
};
LogoFade logo_cross_fade(eng::Real phase);

// The animated logo of the logo room: 23 frames of animation cross-fading
// into a still, its jingle, then a fade-out that leaves for the title room
// directly (no fade, no loading room).
class o_ui_logo_2 final : public eng::Instance {
  public:
    int playing = 0;
    // The animation's phase, half a frame per HUD tick.
    eng::Real frame = 0;
    int showing = 1;

    // 0 the animation starts, 1 the fade-out starts, 2 the jingle.
    static void events(eng::EventTable<o_ui_logo_2>& e) {
        e.alarm(0, &o_ui_logo_2::start_animation);
        e.alarm(1, &o_ui_logo_2::start_fade);
        e.alarm(2, &o_ui_logo_2::play_jingle);
    }

  protected:
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;

  private:
    void start_animation();
    void start_fade();
    void play_jingle();

    bool warmed_ = false;
    bool left_ = false;
};

// A still logo that fades in, holds until 160 frames after its creation,
// fades out and hands over to the next logo of the chain.
class logo_still : public eng::Instance {
  public:
    int showing = 1;

    // 0 the hold is over.
    static void events(eng::EventTable<logo_still>& e) { e.alarm(0, &logo_still::end_hold); }

  protected:
    void end_hold();
    void on_create() override;
    void on_step() override;
    void on_draw(eng::Gfx& g) override;
    virtual int logo_sprite() const = 0;
    // The alpha below which it hands over, and to whom.
    virtual eng::Real hand_over_below() const = 0;
    virtual void hand_over() = 0;

  private:
    bool warmed_ = false;
};

// The store edition's logo (configuration "Pemmick"), before the animated one.
class o_ui_logo_pemmick final : public logo_still {
  protected:
    int logo_sprite() const override;
    eng::Real hand_over_below() const override { return -0.1; }
    void hand_over() override;
};

// A further still logo before the edition's; nothing makes one.
class o_ui_logo_ex final : public logo_still {
  protected:
    int logo_sprite() const override;
    eng::Real hand_over_below() const override { return -0.2; }
    void hand_over() override;
};

// The logo room's creation code.
void sys_x_logo_room_code();

}  // namespace vm
