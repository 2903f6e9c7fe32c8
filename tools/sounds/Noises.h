#pragma once

#include "sounds/Signal.h"

// The noises as heard outdoors, at no particular level.

/// An airliner overhead: the whine of its fans ahead of it, the roar of its jets behind.
Signal passingPlane();
/// A large dog in a street that echoes.
Signal barkingDog();
/// Cars, a lorry, a motorbike and a horn, over the hum of a town.
Signal roadTraffic();
