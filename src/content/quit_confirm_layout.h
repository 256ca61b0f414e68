#pragma once

namespace engine {
class Node;
}
class QuitConfirmUI;

// The home scene's question before quitting, built on root (hidden until asked): a title in the
// display language and the buttons Yes ("YesButton") and No ("NoButton").
QuitConfirmUI& BuildQuitConfirm(engine::Node& root);
