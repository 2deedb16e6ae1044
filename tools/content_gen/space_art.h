// Drawing pieces of the space program's pictures, shared by its screen generators and its
// sprite sheets: deep space with stars and nebulae, lit planets, and starships seen from above.
// Everything is drawn antialiased with cairo on the caller's context.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "tools/content_gen/image.h"

namespace gen {

// The two sides' hull and light colours: the player's ships are pale steel with blue lights,
// the computer's dark crimson with orange lights, so a glance tells them apart.
struct SideLook {
    Rgb hull, plate, trim, glow;
};
SideLook SpaceSide(int side);

// Fills the w x h rectangle at the origin with black space and count stars of varied brightness.
void StarField(cairo_t* cr, int w, int h, int count, std::uint32_t seed);

// Soft coloured gas over the w x h rectangle at the origin; strength 0..1 of its densest part.
void Nebula(cairo_t* cr, int w, int h, Rgb tint, double strength, std::uint32_t seed);

// A planet of radius r at (cx, cy), lit from the upper left: banded (a gas giant) or mottled
// (a rocky world), with an atmosphere rim in the glow colour.
void Planet(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb detail, Rgb glow, bool banded,
            std::uint32_t seed);

// Starship classes as the sprites and the screens draw them.
enum class Hull {
    Transport,
    Stealth,
    Explorer,
    Gunboat,
    Frigate,
    Destroyer,
    Cruiser,
    Battleship,
    Mothership,
    Fighter,
    Interceptor,
    Bomber,
    Auxiliary,
};

// A starship seen from above, bow toward +x, centred on the origin, length in pixels; grade 0..3
// adds armour and weapons for the stronger ships of a class.
void Starship(cairo_t* cr, Hull hull, double length, const SideLook& look, int grade);

// The flag of space side n (1..12), a made-up design of two or three colours, w x h, opaque.
Image SpaceFlag(int side, int w, int h);

// A warstar (a battle station seen from above) of radius r at the origin; variant 0..3.
void Warstar(cairo_t* cr, double r, const SideLook& look, int variant);

}  // namespace gen
