#pragma once

namespace engine {
class Node;
}
class LeaderboardUI;

// The local leaderboard's pop-up, built on root (hidden until opened): the stage's name between
// previous and next buttons (through the stages the stage select offers, in its order), ten
// places (place, score, hero, date and a Watch button each), the text shown while a stage has no
// runs, a line for what went wrong and a close button.
LeaderboardUI& BuildLeaderboard(engine::Node& root);
