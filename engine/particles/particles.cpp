/*
 * Simulates and draws short-lived particles from shared type records. Callers set up types,
 * systems and emitters by handle; emit turns a burst or stream into Particle records, step ages
 * and moves them, and system_draw turns the living ones into quads for Gfx. Handles index three
 * vectors whose slots are emptied on destruction but not removed, so an old handle does not come
 * to mean something new. Type values are copied on write, which lets live particles keep the
 * record they were born with. Random draws share one generator, so their number and order affect
 * what later particles look like.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/gfx/gfx.h"

namespace eng {

// The values that the type setters write and that emit, step and system_draw read. Particles share
// a record through a const pointer, so one that is in use is replaced by edit rather than changed
// in place.
struct Particles::TypeValues {
    PartShape shape = PartShape::pixel;
    // A sprite of 0 or more wins over the shape; -1 makes system_draw use the shape.
    int sprite = -1;
    bool animate = false, stretch = false, random_frame = false;
    Real size_min = 1, size_max = 1, size_incr = 0, size_wiggle = 0;
    Real xscale = 1, yscale = 1;
    // How many entries of the array below over_life uses, from 1 to 3; alphas works the same way.
    int colours = 1;
    std::array<Colour, 3> colour{kWhite, kWhite, kWhite};
    int alphas = 1;
    std::array<Real, 3> alpha{1, 1, 1};
    Real speed_min = 0, speed_max = 0, speed_incr = 0, speed_wiggle = 0;
    Real dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
    Real incr_cos = 1, incr_sin = 0;  // of dir_incr: a turn is a rotation of the unit vector
    Real gravity = 0, gravity_dir = 270;
    Real gravity_x = 0, gravity_y = 0;  // the same as a vector added per step
    Real orient_min = 0, orient_max = 0, orient_incr = 0, orient_wiggle = 0;
    bool relative = false;
    bool additive = false;
    // type_life keeps 1 <= life_min <= life_max, so a new particle has at least one visible age.
    int life_min = 100, life_max = 100;
};

namespace {

// One particle's state between steps. It is alive while age < life. The shared pointer keeps its
// type values valid even after the type is edited or destroyed.
struct Particle {
    std::shared_ptr<const Particles::TypeValues> type;
    Real x = 0, y = 0;
    Real speed = 0, direction = 0;
    // The velocity the speed and direction make, kept so that a particle
    // that neither turns nor changes speed needs no trigonometry per step.
    Real vx = 0, vy = 0;
    // The cosine and sine of the direction, set at birth and then turned,
    // taken from the velocity after gravity, or shaken by a wiggle, so that
    // no step computes a sine, cosine or arc tangent (the direction in
    // degrees is tracked too for the orientation that follows it).
    Real ux = 1, uy = 0;
    Real size = 1, orientation = 0;
    // What the last step drew from the wiggles, so that drawing draws no numbers.
    Real drawn_size = 1, drawn_angle = 0;
    int frame = 0;
    int age = 0, life = 1;
};

// Sine and cosine of an angle in degrees from a table of quarter degrees,
// linearly between its entries (within 3e-6 of the library's), for the
// wiggles, whose angle is drawn afresh each step.
class SineTable {
  public:
    // Entry i holds the sine of i quarter degrees: the divisor is the 720 steps of half a turn, so
    // entry 360 is the sine of 90 degrees, 1.
    SineTable() {
        for (std::size_t i = 0; i < v_.size(); ++i)
            v_[i] = std::sin(static_cast<Real>(i) * kPi / (2 * kPerDegree * 90));
    }
    Real sin(Real deg) const { return at(deg * kPerDegree); }
    // The cosine is the sine a quarter turn ahead, which is 360 steps.
    Real cos(Real deg) const { return at(deg * kPerDegree + 90 * kPerDegree); }

  private:
    static constexpr int kPerDegree = 4;
    static constexpr int kTurn = 360 * kPerDegree;
    static constexpr Real kPi = 3.14159265358979323846;
    // Takes an angle in table steps, of either sign. For -1.5 the floor is -2 and frac is 0.5;
    // wrapping gives 1438, so the result lies halfway between entries 1438 and 1439.
    Real at(Real steps) const {
        Real whole = std::floor(steps);
        const Real frac = steps - whole;
        whole -= std::floor(whole / kTurn) * kTurn;
        const auto i = static_cast<std::size_t>(whole) % kTurn;
        return v_[i] + (v_[i + 1] - v_[i]) * frac;
    }
    // One entry more than a turn has steps, so that reading v_[i + 1] stays in bounds for the last
    // step, 1439.
    std::array<Real, kTurn + 1> v_{};
};

// The table is built on the first call and shared by every Particles object from then on.
const SineTable& sine_table() {
    static const SineTable table;
    return table;
}

// std::lround for the non-negative numbers a channel mix makes, without the
// library calls: the whole part, then up from an exact half (v minus its
// whole part is exact).
int round_channel(Real v) {
    // The negated form also sends NaN to the library, since NaN fails both comparisons and must
    // not reach the integer cast below.
    if (!(v >= 0 && v < 65536)) return static_cast<int>(std::lround(v));
    const int whole = static_cast<int>(v);
    return v - whole >= 0.5 ? whole + 1 : whole;
}

// Each channel is mixed on its own: halfway between 0 and 255 is 127.5, which rounds to 128.
Colour mix(Colour a, Colour b, Real t) {
    auto ch = [t](int x, int y) { return round_channel(x + (y - x) * t); };
    return make_colour(ch(colour_red(a), colour_red(b)), ch(colour_green(a), colour_green(b)),
                       ch(colour_blue(a), colour_blue(b)));
}

// The first stop at birth, the last at the particle's last visible step.
template <class T, class Mix>
T over_life(int stops, const std::array<T, 3>& v, Real t, Mix m) {
    if (stops <= 1) return v[0];
    if (stops == 2) return m(v[0], v[1], t);
    // Each half of the life covers one pair of stops: t = 0.75 is halfway from the second to the
    // third. At exactly 0.5 the second pair starts at 0 and gives the middle stop.
    return t < 0.5 ? m(v[0], v[1], t * 2) : m(v[1], v[2], t * 2 - 1);
}

}  // namespace

struct Particles::System {
    Real depth = 0;
    Real x = 0, y = 0;
    bool auto_update = true, auto_draw = true;
    // Oldest first. Those whose life is over stay in place, passed over,
    // until they are as many as the living: removing them at every step
    // would move every particle behind the oldest at every step.
    std::vector<Particle> particles;
    // The number of entries above with age >= life. The living are the size minus this, so it has
    // to return to 0 whenever those entries are removed.
    std::size_t dead = 0;
    // Handles of the emitters this system owns, in creation order, which is also the order they
    // stream in. A handle is listed only while its slot in emitters_ is filled, so step can use it
    // without a null test.
    std::vector<int> emitters;
};

// A source of particles in one system. A stream_count of 0 means no stream; a negative one is a
// chance per step, as for a burst.
struct Particles::Emitter {
    int system = -1;
    Real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    PartRegion region = PartRegion::rectangle;
    PartDistribution distribution = PartDistribution::linear;
    int stream_type = -1;
    int stream_count = 0;
};

// Only a reference to the assets is kept, so they must outlive this object.
Particles::Particles(const Assets& assets, std::uint64_t seed) : assets_(assets), rng_(seed) {}

// Defined here, where System and Emitter are complete, because unique_ptr needs the full type to
// delete it.
Particles::~Particles() = default;

namespace {
void refuse(const char* what, int handle) {
    log_debug(std::string(what) + ": no such particle handle " + std::to_string(handle));
}
// Gives null for a negative handle, one past the end, or an emptied slot. The pointer stays good
// when the vector grows, since the object itself does not move.
template <class T>
T* find(const std::vector<std::unique_ptr<T>>& v, int h) {
    if (h < 0 || static_cast<std::size_t>(h) >= v.size()) return nullptr;
    return v[static_cast<std::size_t>(h)].get();
}
}  // namespace

// For calls that act on a system: a bad handle is logged under the name in what, and the caller
// has only to test for null.
Particles::System* Particles::system(int ps, const char* what) {
    System* s = find(systems_, ps);
    if (s == nullptr) refuse(what, ps);
    return s;
}

// The silent form for queries, where a missing system is an ordinary answer.
const Particles::System* Particles::system(int ps) const {
    return find(systems_, ps);
}

Particles::Emitter* Particles::emitter(int em, const char* what) {
    Emitter* e = find(emitters_, em);
    if (e == nullptr) refuse(what, em);
    return e;
}

// Gives the setters a record they may write to, or null after logging. If particles still refer to
// the current record, the slot first gets a copy of its own; otherwise the record is written in
// place. Use the pointer at once and do not store it, because the next emit shares the record
// again.
Particles::TypeValues* Particles::edit(int pt, const char* what) {
    if (pt < 0 || static_cast<std::size_t>(pt) >= types_.size() ||
        !types_[static_cast<std::size_t>(pt)]) {
        refuse(what, pt);
        return nullptr;
    }
    auto& t = types_[static_cast<std::size_t>(pt)];
    // Live particles hold the values they were born with.
    if (t.use_count() > 1) t = std::make_shared<TypeValues>(*t);
    return t.get();
}

int Particles::system_create() {
    systems_.push_back(std::make_unique<System>());
    return static_cast<int>(systems_.size()) - 1;
}

void Particles::system_destroy(int ps) {
    System* s = system(ps, "part_system_destroy");
    if (s == nullptr) return;
    // The emitters go first, while the list that names them still exists. One left behind would
    // point at an empty system slot, which emitter_burst dereferences without a test.
    for (int em : s->emitters) emitters_[static_cast<std::size_t>(em)].reset();
    systems_[static_cast<std::size_t>(ps)].reset();
}

bool Particles::system_exists(int ps) const {
    return system(ps) != nullptr;
}

void Particles::system_depth(int ps, Real depth) {
    if (System* s = system(ps, "part_system_depth")) s->depth = depth;
}

Real Particles::system_get_depth(int ps) const {
    const System* s = system(ps);
    return s != nullptr ? s->depth : 0;
}

// Stored particle positions are untouched; the offset is added when drawing.
void Particles::system_position(int ps, Real x, Real y) {
    if (System* s = system(ps, "part_system_position")) {
        s->x = x;
        s->y = y;
    }
}

void Particles::system_automatic_update(int ps, bool on) {
    if (System* s = system(ps, "part_system_automatic_update")) s->auto_update = on;
}

void Particles::system_automatic_draw(int ps, bool on) {
    if (System* s = system(ps, "part_system_automatic_draw")) s->auto_draw = on;
}

// Runs whatever auto_update says, so a system left on automatic update takes these steps on top of
// its own.
void Particles::system_update(int ps, int steps) {
    System* s = system(ps, "part_system_update");
    if (s == nullptr) return;
    for (int i = 0; i < steps; ++i) step(*s);
}

void Particles::system_clear(int ps) {
    if (System* s = system(ps, "part_particles_clear")) {
        s->particles.clear();
        // The count must fall with the list, or particle_count would subtract expired particles
        // that are no longer there.
        s->dead = 0;
    }
}

int Particles::particle_count(int ps) const {
    const System* s = system(ps);
    return s != nullptr ? static_cast<int>(s->particles.size() - s->dead) : 0;
}

int Particles::emitter_create(int ps) {
    System* s = system(ps, "part_emitter_create");
    if (s == nullptr) return -1;
    auto e = std::make_unique<Emitter>();
    e->system = ps;
    emitters_.push_back(std::move(e));
    const int id = static_cast<int>(emitters_.size()) - 1;
    s->emitters.push_back(id);
    return id;
}

void Particles::emitter_destroy(int em) {
    Emitter* e = emitter(em, "part_emitter_destroy");
    if (e == nullptr) return;
    // The system slot needs no test: an emitter does not outlive its system.
    auto& list = systems_[static_cast<std::size_t>(e->system)]->emitters;
    list.erase(std::remove(list.begin(), list.end(), em), list.end());
    emitters_[static_cast<std::size_t>(em)].reset();
}

bool Particles::emitter_exists(int em) const {
    return find(emitters_, em) != nullptr;
}

void Particles::emitter_region(int em, Real xmin, Real xmax, Real ymin, Real ymax, PartRegion shape,
                               PartDistribution distribution) {
    Emitter* e = emitter(em, "part_emitter_region");
    if (e == nullptr) return;
    e->xmin = xmin;
    e->xmax = xmax;
    e->ymin = ymin;
    e->ymax = ymax;
    e->region = shape;
    e->distribution = distribution;
}

void Particles::emitter_burst(int em, int type, int count) {
    Emitter* e = emitter(em, "part_emitter_burst");
    if (e == nullptr) return;
    // Tested here because emit indexes types_ without a check.
    if (!type_exists(type)) {
        refuse("part_emitter_burst", type);
        return;
    }
    emit(*systems_[static_cast<std::size_t>(e->system)], *e, type, count);
}

void Particles::emitter_stream(int em, int type, int count) {
    Emitter* e = emitter(em, "part_emitter_stream");
    if (e == nullptr) return;
    // A count of 0 skips the type test, so a stream can be stopped even after its type was
    // destroyed. An emitter holds one stream, and a new call replaces it.
    if (count != 0 && !type_exists(type)) {
        refuse("part_emitter_stream", type);
        return;
    }
    e->stream_type = type;
    e->stream_count = count;
}

// Appends new particles of age 0 to the system. The caller must have made sure that the type
// exists.
void Particles::emit(System& s, const Emitter& e, int type, int count) {
    int n = count;
    // A count of -4 draws from 0 to 3 and makes one particle on a 0, a chance of one in four.
    // Converting to Real before negating avoids overflow for the smallest int.
    if (count < 0) n = rng_.irandom(-static_cast<Real>(count) - 1) == 0 ? 1 : 0;
    if (n <= 0) return;
    const auto& tv = types_[static_cast<std::size_t>(type)];
    const TypeValues& t = *tv;
    // Equal bounds draw no number, so a fixed value leaves the random sequence where it was.
    auto range = [this](Real a, Real b) { return a == b ? a : rng_.random_range(a, b); };
    // A spread in [-1, 1): even, bunched at the centre, or bunched at the ends.
    auto spread = [this, &e]() {
        if (e.distribution == PartDistribution::linear) return rng_.random_range(-1, 1);
        // Four units add up to between 0 and 4, which is scaled to between -1 and 1. Sums near 2
        // are the likeliest, so the results crowd around 0.
        const Real g =
            (rng_.next_unit() + rng_.next_unit() + rng_.next_unit() + rng_.next_unit()) / 2 - 1;
        if (e.distribution == PartDistribution::gaussian) return g;
        // Swaps centre and ends but keeps the side: 0.1 becomes 0.9 and -0.1 becomes -0.9.
        return g >= 0 ? 1 - g : -1 - g;
    };
    const Real cx = (e.xmin + e.xmax) / 2, cy = (e.ymin + e.ymax) / 2;
    // Half extents are negative when min exceeds max; the rectangle, ellipse and diamond still
    // cover the same area, as they reach to both sides of the centre.
    const Real hx = (e.xmax - e.xmin) / 2, hy = (e.ymax - e.ymin) / 2;
    // A point emitter draws no random numbers for the position.
    const bool point = hx == 0 && hy == 0;
    const int frames = t.sprite >= 0 ? assets_.sprite_frames(t.sprite) : 0;
    for (int k = 0; k < n; ++k) {
        Particle p;
        p.type = tv;
        p.x = cx, p.y = cy;
        if (!point) {
            switch (e.region) {
                case PartRegion::rectangle:
                    p.x = cx + spread() * hx;
                    p.y = cy + spread() * hy;
                    break;
                case PartRegion::ellipse: {
                    const Real a = rng_.random(360);
                    Real r = 0;
                    if (e.distribution == PartDistribution::linear) {
                        // Half the radius encloses a quarter of the area, so a draw of 0.25 has to
                        // give 0.5.
                        r = std::sqrt(rng_.next_unit());  // even over the area
                    } else {
                        // The angle already covers both sides, so only the distance from the
                        // centre is taken.
                        r = std::abs(spread());
                    }
                    p.x = cx + lengthdir_x(r, a) * hx;
                    p.y = cy + lengthdir_y(r, a) * hy;
                    break;
                }
                case PartRegion::diamond: {
                    Real u = spread(), v = spread();
                    // Fold the square's corners onto the diamond; even stays even.
                    if (std::abs(u) + std::abs(v) > 1) {
                        // Both are computed from the old pair before either is assigned: (0.8,
                        // 0.6) becomes (0.4, 0.2), which lies inside.
                        const Real fu = sign(u) * (1 - std::abs(v)),
                                   fv = sign(v) * (1 - std::abs(u));
                        u = fu;
                        v = fv;
                    }
                    p.x = cx + u * hx;
                    p.y = cy + v * hy;
                    break;
                }
                case PartRegion::line: {
                    // Maps the spread to a fraction of the way along. Both axes use the same u,
                    // which keeps the point on the line.
                    const Real u = (spread() + 1) / 2;
                    p.x = e.xmin + u * (e.xmax - e.xmin);
                    p.y = e.ymin + u * (e.ymax - e.ymin);
                    break;
                }
            }
        }
        // The drawn values are set here too, because a particle can be drawn before its first
        // step; wiggles begin with that step.
        p.size = p.drawn_size = range(t.size_min, t.size_max);
        p.speed = range(t.speed_min, t.speed_max);
        p.direction = range(t.dir_min, t.dir_max);
        p.orientation = range(t.orient_min, t.orient_max);
        p.drawn_angle = p.orientation + (t.relative ? p.direction : 0);
        p.ux = dcos(p.direction);
        p.uy = dsin(p.direction);
        // The same products as lengthdir_x and lengthdir_y.
        p.vx = p.speed * p.ux;
        // The minus is there because y grows downward while angles turn counter-clockwise:
        // direction 90 has uy = 1 and moves up.
        p.vy = -p.speed * p.uy;
        p.life = t.life_min == t.life_max
                     ? t.life_min
                     : static_cast<int>(rng_.irandom_range(t.life_min, t.life_max));
        // The bound is inclusive, so frames - 1 can pick the last frame. Without a sprite frames
        // is 0 and nothing is drawn from the generator.
        p.frame = t.random_frame && frames > 1 ? static_cast<int>(rng_.irandom(frames - 1)) : 0;
        s.particles.push_back(std::move(p));
    }
}

// Advances the system by one step. The order matters: speed and turn, then gravity, then the move,
// then size and angle, and only after the loop the removal of expired particles and the streams.
void Particles::step(System& s) {
    // Random numbers are drawn only for the wiggles a type has.
    auto jitter = [this](Real w) { return w == 0 ? 0 : rng_.random_range(-w, w); };
    for (Particle& p : s.particles) {
        if (p.age >= p.life) continue;  // gone before this step
        if (++p.age >= p.life) {
            // Reached once per particle, since the test above passes it over from the next step
            // on. A particle of life 1 ends here on its first step without having moved.
            ++s.dead;
            continue;
        }
        const TypeValues& t = *p.type;
        const bool turns = t.speed_incr != 0 || t.dir_incr != 0;
        const bool wiggles = t.speed_wiggle != 0 || t.dir_wiggle != 0;
        if (turns) {
            // Slowing stops at rest instead of reversing: 0.3 with a change of -0.5 gives 0.
            p.speed = std::max<Real>(0, p.speed + t.speed_incr);
            if (t.dir_incr != 0) {
                p.direction += t.dir_incr;
                // Held in a local because the next line still needs the old p.ux. A turn of 90
                // degrees takes (1, 0) to (0, 1).
                const Real ux = p.ux * t.incr_cos - p.uy * t.incr_sin;
                p.uy = p.uy * t.incr_cos + p.ux * t.incr_sin;
                p.ux = ux;
            }
            // The products are lengthdir_x's and lengthdir_y's.
            p.vx = p.speed * p.ux;
            p.vy = -p.speed * p.uy;
        }
        if (t.gravity != 0) {
            p.vx += t.gravity_x;
            p.vy += t.gravity_y;
            // Speed and direction are read again only by these; the degrees
            // only by an orientation that follows the direction.
            if (turns || wiggles || t.relative) {
                // The turning branch rebuilds the velocity from speed and unit vector, so without
                // writing gravity back here a turning particle would lose, at its next step, the
                // pull gathered so far.
                p.speed = std::sqrt(p.vx * p.vx + p.vy * p.vy);
                // At a standstill there is no direction to derive, so the last one is kept and the
                // division by zero avoided.
                if (p.speed > 0) {
                    p.ux = p.vx / p.speed;
                    p.uy = -p.vy / p.speed;
                    if (t.relative) p.direction = point_direction(0, 0, p.vx, p.vy);
                }
            }
        }
        // Wiggles shake this step's value around the steady one; they do not add up.
        Real dir = p.direction;
        if (wiggles) {
            const Real sp = std::max<Real>(0, p.speed + jitter(t.speed_wiggle));
            const Real shake = jitter(t.dir_wiggle);
            dir += shake;
            Real ux = p.ux, uy = p.uy;
            // With only a speed wiggle the steady unit vector serves as it is, and the table is
            // not touched.
            if (shake != 0) {
                const SineTable& table = sine_table();
                const Real c = table.cos(shake), sn = table.sin(shake);
                ux = p.ux * c - p.uy * sn;
                uy = p.uy * c + p.ux * sn;
            }
            p.x += sp * ux;
            p.y -= sp * uy;
        } else {
            p.x += p.vx;
            p.y += p.vy;
        }
        // The steady size is carried from step to step, while the wiggle goes only into drawn_size
        // and so does not feed back.
        p.size = std::max<Real>(0, p.size + t.size_incr);
        p.drawn_size = std::max<Real>(0, p.size + jitter(t.size_wiggle));
        p.orientation += t.orient_incr;
        p.drawn_angle = p.orientation + jitter(t.orient_wiggle) + (t.relative ? dir : 0);
    }
    // Of 10 entries, 5 expired ones stay and 6 are removed. Erasing keeps the order of the rest,
    // so the oldest remain first.
    if (s.dead * 2 > s.particles.size()) {
        std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.life; });
        s.dead = 0;
    }
    // Streams run after the loop because emit may reallocate the particle vector, which would
    // invalidate p. The new particles keep their birth position until the next step.
    for (int em : s.emitters) {
        const Emitter& e = *emitters_[static_cast<std::size_t>(em)];
        // A stream whose type was destroyed falls silent, without a log line at every step.
        if (e.stream_count != 0 && type_exists(e.stream_type))
            emit(s, e, e.stream_type, e.stream_count);
    }
}

void Particles::system_draw(int ps, Gfx& g) const {
    const System* s = system(ps);
    if (s == nullptr || s->particles.size() == s->dead) return;
    std::vector<ParticleQuad>& quads = g.particle_quads();
    // Particles of one burst share their type, life and age, and so their
    // colour and alpha: the last mix is kept for the next particle.
    const TypeValues* mixed_type = nullptr;
    int mixed_age = -1, mixed_life = -1;
    Colour mixed_colour = kWhite;
    Real mixed_alpha = 1;
    for (const Particle& p : s->particles) {
        if (p.age >= p.life) continue;
        const TypeValues& t = *p.type;
        ParticleQuad q;
        if (t.sprite >= 0) {
            const int frames = assets_.sprite_frames(t.sprite);
            Real frame = p.frame;
            // Stretched over a life of 100, four frames show frame 2 at age 50 and frame 3 at age
            // 99; as age stays below life, the result stays below frames. Otherwise the frame
            // advances by one per step from the one chosen at birth.
            if (t.animate)
                frame = t.stretch ? std::floor(static_cast<Real>(p.age) * frames / p.life)
                                  : p.frame + p.age;
            q.frame = resolve_sprite_frame(frames, frame);
            if (q.frame < 0) continue;  // an unknown sprite draws nothing
            q.sprite = t.sprite;
        } else {
            q.shape = static_cast<int>(t.shape);
        }
        // Comparing addresses is enough, because the particles keep their records alive and two
        // live records cannot share an address.
        if (&t != mixed_type || p.age != mixed_age || p.life != mixed_life) {
            // With a life of 100, age 0 gives 0 and the last drawn age, 99, gives 1. A life of 1
            // has only age 0, and the test avoids dividing by zero.
            const Real life_t = p.life > 1 ? static_cast<Real>(p.age) / (p.life - 1) : 0;
            mixed_colour = over_life(t.colours, t.colour, life_t, mix);
            mixed_alpha = over_life(t.alphas, t.alpha, life_t,
                                    [](Real x, Real y, Real f) { return lerp(x, y, f); });
            mixed_type = &t, mixed_age = p.age, mixed_life = p.life;
        }
        q.colour = mixed_colour;
        q.alpha = mixed_alpha;
        q.additive = t.additive;
        q.x = s->x + p.x, q.y = s->y + p.y;
        q.xscale = p.drawn_size * t.xscale, q.yscale = p.drawn_size * t.yscale;
        q.angle = p.drawn_angle;
        quads.push_back(q);
    }
    g.submit_particle_quads(ps);
}

int Particles::type_create() {
    types_.push_back(std::make_shared<TypeValues>());
    return static_cast<int>(types_.size()) - 1;
}

void Particles::type_destroy(int pt) {
    // edit serves as the existence check with its log line. Only the slot's reference is dropped,
    // so living particles of the type carry on.
    if (edit(pt, "part_type_destroy") != nullptr) types_[static_cast<std::size_t>(pt)].reset();
}

bool Particles::type_exists(int pt) const {
    return pt >= 0 && static_cast<std::size_t>(pt) < types_.size() &&
           types_[static_cast<std::size_t>(pt)];
}

void Particles::type_shape(int pt, PartShape shape) {
    if (TypeValues* t = edit(pt, "part_type_shape")) {
        t->shape = shape;
        // Without this a sprite set earlier would still win over the shape in system_draw.
        t->sprite = -1;
    }
}

// The sprite number is stored unchecked; its frames are looked up when particles are made and
// drawn.
void Particles::type_sprite(int pt, int sprite, bool animate, bool stretch, bool random_frame) {
    if (TypeValues* t = edit(pt, "part_type_sprite")) {
        t->sprite = sprite;
        t->animate = animate;
        t->stretch = stretch;
        t->random_frame = random_frame;
    }
}

void Particles::type_size(int pt, Real min, Real max, Real incr, Real wiggle) {
    if (TypeValues* t = edit(pt, "part_type_size")) {
        t->size_min = min;
        t->size_max = max;
        t->size_incr = incr;
        t->size_wiggle = wiggle;
    }
}

void Particles::type_scale(int pt, Real xscale, Real yscale) {
    if (TypeValues* t = edit(pt, "part_type_scale")) {
        t->xscale = xscale;
        t->yscale = yscale;
    }
}

void Particles::type_colour1(int pt, Colour c) {
    if (TypeValues* t = edit(pt, "part_type_colour1")) {
        t->colours = 1;
        t->colour = {c, c, c};
    }
}

void Particles::type_colour2(int pt, Colour c1, Colour c2) {
    if (TypeValues* t = edit(pt, "part_type_colour2")) {
        t->colours = 2;
        // The spare third entry repeats the last colour; over_life does not read it while colours
        // is 2.
        t->colour = {c1, c2, c2};
    }
}

void Particles::type_colour3(int pt, Colour c1, Colour c2, Colour c3) {
    if (TypeValues* t = edit(pt, "part_type_colour3")) {
        t->colours = 3;
        t->colour = {c1, c2, c3};
    }
}

void Particles::type_alpha1(int pt, Real a) {
    if (TypeValues* t = edit(pt, "part_type_alpha1")) {
        t->alphas = 1;
        t->alpha = {a, a, a};
    }
}

void Particles::type_alpha2(int pt, Real a1, Real a2) {
    if (TypeValues* t = edit(pt, "part_type_alpha2")) {
        t->alphas = 2;
        t->alpha = {a1, a2, a2};
    }
}

void Particles::type_alpha3(int pt, Real a1, Real a2, Real a3) {
    if (TypeValues* t = edit(pt, "part_type_alpha3")) {
        t->alphas = 3;
        t->alpha = {a1, a2, a3};
    }
}

void Particles::type_speed(int pt, Real min, Real max, Real incr, Real wiggle) {
    if (TypeValues* t = edit(pt, "part_type_speed")) {
        t->speed_min = min;
        t->speed_max = max;
        t->speed_incr = incr;
        t->speed_wiggle = wiggle;
    }
}

void Particles::type_direction(int pt, Real min, Real max, Real incr, Real wiggle) {
    if (TypeValues* t = edit(pt, "part_type_direction")) {
        t->dir_min = min;
        t->dir_max = max;
        t->dir_incr = incr;
        // This pair must change together with dir_incr: step adds dir_incr to the degrees but
        // turns the unit vector by these.
        t->incr_cos = dcos(incr);
        t->incr_sin = dsin(incr);
        t->dir_wiggle = wiggle;
    }
}

void Particles::type_gravity(int pt, Real amount, Real direction) {
    if (TypeValues* t = edit(pt, "part_type_gravity")) {
        t->gravity = amount;
        t->gravity_dir = direction;
        // Worked out once here so that step only adds. An amount of 0.5 toward 270 is about (0,
        // 0.5), downward.
        t->gravity_x = lengthdir_x(amount, direction);
        t->gravity_y = lengthdir_y(amount, direction);
    }
}

void Particles::type_orientation(int pt, Real min, Real max, Real incr, Real wiggle,
                                 bool relative) {
    if (TypeValues* t = edit(pt, "part_type_orientation")) {
        t->orient_min = min;
        t->orient_max = max;
        t->orient_incr = incr;
        t->orient_wiggle = wiggle;
        t->relative = relative;
    }
}

void Particles::type_blend(int pt, bool additive) {
    if (TypeValues* t = edit(pt, "part_type_blend")) t->additive = additive;
}

void Particles::type_life(int pt, int min, int max) {
    if (TypeValues* t = edit(pt, "part_type_life")) {
        // Swapping comes before the clamp: (5, 0) becomes 0 to 5 and then 1 to 5.
        if (min > max) std::swap(min, max);
        t->life_min = std::max(1, min);
        t->life_max = std::max(1, max);
    }
}

// Empties the slots but keeps the vectors' sizes, since those sizes decide the next handles.
void Particles::forget_all() {
    for (auto& s : systems_) s.reset();
    for (auto& e : emitters_) e.reset();
    for (auto& t : types_) t.reset();
}

void Particles::auto_update() {
    for (auto& s : systems_)
        if (s && s->auto_update) step(*s);
}

std::vector<Particles::DrawSlot> Particles::auto_drawn() const {
    std::vector<DrawSlot> out;
    auto_drawn(out);
    return out;
}

// The index is the handle. The list is not sorted by depth, only labelled with it, and a caller
// that passes the same vector again can reuse its storage.
void Particles::auto_drawn(std::vector<DrawSlot>& out) const {
    out.clear();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i] && systems_[i]->auto_draw)
            out.push_back({static_cast<int>(i), systems_[i]->depth});
}

}  // namespace eng
