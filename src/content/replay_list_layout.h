#pragma once

namespace engine {
class Node;
}
class ReplayListUI;

// The pop-up of kept replays, built on root (hidden until opened): a title, a page of rows (date,
// stage, hero, score, the record mark and a Watch button each), the page's number between
// previous and next buttons, the text shown while nothing is kept, a line for what went wrong
// and a close button.
ReplayListUI& BuildReplayList(engine::Node& root);
