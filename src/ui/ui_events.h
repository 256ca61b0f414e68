#pragma once

// The names of the events screens fire (UIEvents) are part of the bus's catalogue, so that
// every name on the bus is spelled once; screens and their handlers include them from here.
#include "bus/event_names.h"
