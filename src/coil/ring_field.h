// The electric field of coaxial rings of charge, and its normal component
// integrated over panels carrying charge spread evenly over their area.
#pragma once

#include "coil/panel.h"
#include "coil/room_images.h"

namespace vk::coil {

// The field (V/m) at (r, z), r > 0, of a ring of 1 C at (rr, zz) in free
// space: its radial and axial components, as `r` and `z`.
RzPoint RingField(RzPoint at, RzPoint ring);

// The component along `normal` (a unit vector) of the field at `at` of the
// panel's charge, 1 C/m^2 over its area. At the panel's own middle
// (own_middle) it is the principal value: the mean of the two sides' fields,
// without the jump of the charge itself.
double PanelNormalField(const Panel& panel, RzPoint at, RzPoint normal, bool own_middle);

// The same with the images of the grounded planes the room has: the near
// ones' fields as the panel's own at the points they are seen from, the far
// ones' as point charges.
double PanelNormalField(const Panel& panel, RzPoint at, RzPoint normal, bool own_middle,
                        const RoomImages::Pair& images);

}  // namespace vk::coil
