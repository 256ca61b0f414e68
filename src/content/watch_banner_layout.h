#pragma once

#include "engine/core/scene_template.h"

// The strip shown over a replay being watched: a canvas in front of every screen with a dark
// band at the top and its text on the child "Caption" (which the replay director fills in).
engine::Template WatchBannerLayout();
