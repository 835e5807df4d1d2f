// Inductances of coaxial circular filaments: Maxwell's mutual inductance of
// two rings and the self-inductance of one ring of a given conductor.
#pragma once

namespace vk::coil {

// Two coaxial circles of radii a and b (m) whose planes lie z apart (H).
double RingMutual(double a, double b, double z);

// The conductor of a ring: its cross-section decides the self-term.
enum class RingConductor {
  kRoundWireDc,  // round wire, current spread evenly through it (DC)
  kRoundWireRf,  // round wire, current on its skin (no internal inductance)
  kAxialStrip,   // a thin band of the given width along the axis
};

// A ring of radius a (m) whose conductor has the given size: the wire's
// radius, or the strip's width (H). Valid for size well below a.
double RingSelf(double a, double size, RingConductor conductor);

// What the ground plane z = 0 is to the currents; to the charges it is a
// conductor either way. Earth: soil or a concrete floor, whose charges
// follow the field within nanoseconds, but whose induced currents spread
// over the skin depth (tens of metres at 100 kHz in soil of 0.01 S/m): no
// image current. Metal: a sheet, in which the field's normal component
// vanishes: a ring at height z carrying I has an image at -z carrying -I.
enum class Ground { kEarth, kMetal };

// What the ground's image currents add to the mutual inductance of two
// coaxial rings of radii a and b at heights za and zb above it (H): nothing
// over earth, -M(a, b, za + zb) over metal (za = zb for a ring's own).
double ImageMutual(double a, double b, double za, double zb, Ground ground);

}  // namespace vk::coil
