/*
 * Checks the table that ties key names to game actions for the keyboard and the controller: its
 * defaults, rebinding one action and the round trip through text. ExpectWhole states the rule the
 * table must keep and is run on the defaults and after successful rebinds. Refused changes are
 * compared with a full table, so a change applied halfway would show.
 */
#include "engine/input/key_bindings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameAction;
using engine::KeyBindings;
using Device = KeyBindings::Device;

// The actions ExpectWhole walks through; one that is not listed here goes unchecked.
constexpr GameAction ACTIONS[] = {GameAction::LEFT, GameAction::RIGHT, GameAction::JUMP,
                                  GameAction::PAUSE};

// Every name bound, once each, and every action with at least one.
void ExpectWhole(const KeyBindings& bindings) {
  for (Device device : {Device::KEYBOARD, Device::CONTROLLER}) {
    // A multiset keeps duplicates so that they can be counted. It starts empty for each device,
    // since the rule holds per device.
    std::multiset<std::string> names;
    for (GameAction action : ACTIONS) {
      EXPECT_FALSE(bindings.Of(device, action).empty()) << engine::NameOf(action);
      for (const std::string& name : bindings.Of(device, action)) names.insert(name);
    }
    for (const std::string& name : names) EXPECT_EQ(names.count(name), 1u) << name;
  }
}

TEST(KeyBindingsTest, TheDefaultsClashWithNothing) {
  const KeyBindings bindings = KeyBindings::Defaults();
  ExpectWhole(bindings);
  EXPECT_EQ(bindings.ActionFor(Device::KEYBOARD, "Up"), GameAction::JUMP);
  EXPECT_EQ(bindings.ActionFor(Device::CONTROLLER, "b"), GameAction::PAUSE);
  // A name bound to nothing gives no action at all.
  EXPECT_FALSE(bindings.ActionFor(Device::KEYBOARD, "F11"));
  EXPECT_EQ(engine::KeyOf(GameAction::JUMP), engine::Key::SPACE);
}

TEST(KeyBindingsTest, AKeyAlreadyBoundIsSwappedNeverLost) {
  KeyBindings bindings = KeyBindings::Defaults();
  // JUMP holds Space, W, Up and LEFT holds A, Left. A takes the place of Space, and Space goes to
  // the place A had in LEFT. The lower-case name is stored as "A".
  ASSERT_TRUE(bindings.Rebind(Device::KEYBOARD, GameAction::JUMP, "a"));
  EXPECT_EQ(bindings.Of(Device::KEYBOARD, GameAction::JUMP),
            (std::vector<std::string>{"A", "W", "Up"}));
  EXPECT_EQ(bindings.Of(Device::KEYBOARD, GameAction::LEFT),
            (std::vector<std::string>{"Space", "Left"}));
  ExpectWhole(bindings);

  // A key the action holds moves to the front; a free key takes the first place.
  ASSERT_TRUE(bindings.Rebind(Device::KEYBOARD, GameAction::JUMP, "Up"));
  EXPECT_EQ(bindings.Of(Device::KEYBOARD, GameAction::JUMP),
            (std::vector<std::string>{"Up", "A", "W"}));
  // A free name replaces the first one and leaves the second, so "b" still pauses.
  ASSERT_TRUE(bindings.Rebind(Device::CONTROLLER, GameAction::PAUSE, "x"));
  EXPECT_EQ(bindings.Of(Device::CONTROLLER, GameAction::PAUSE),
            (std::vector<std::string>{"x", "b"}));
  ExpectWhole(bindings);

  // One copy serves all the refusals below: names that cannot be bound, names that are no key, and
  // a keyboard name given for the controller.
  const KeyBindings before = bindings;
  for (const char* name : {"F11", "F12", "Return", "no such key", ""}) {
    EXPECT_FALSE(bindings.Rebind(Device::KEYBOARD, GameAction::LEFT, name)) << name;
  }
  EXPECT_FALSE(bindings.Rebind(Device::CONTROLLER, GameAction::LEFT, "Space"));
  EXPECT_EQ(bindings, before);
}

TEST(KeyBindingsTest, TextReadsBackAndABadTableChangesNothing) {
  KeyBindings bindings = KeyBindings::Defaults();
  // A change from the defaults, so the round trip cannot pass just because read began with the
  // same table.
  bindings.Rebind(Device::KEYBOARD, GameAction::PAUSE, "P");
  KeyBindings read = KeyBindings::Defaults();
  std::string error;
  ASSERT_TRUE(read.ReadText(Device::KEYBOARD, bindings.ToText(Device::KEYBOARD), error)) << error;
  EXPECT_EQ(read, bindings);
  EXPECT_EQ(KeyBindings::Defaults().ToText(Device::KEYBOARD),
            "left=A,Left;right=D,Right;jump=Space,W,Up;pause=Escape");

  for (const char* text : {
           "",
           "left=A;right=D;jump=Space",                      // an action missing
           "left=A;right=D;jump=Space;pause=Escape;left=B",  // one given twice
           "left=A;right=A;jump=Space;pause=Escape",         // a key bound twice
           "left=A;right=D;jump=Space;pause=F11",            // the game's own key
           "left=A;right=D;jump=Nope;pause=Escape",          // no such key
           "left=;right=D;jump=Space;pause=Escape",          // an action without a key
           "left=A,B,C,E;right=D;jump=Space;pause=Escape",   // more than it holds
           "walk=A;right=D;jump=Space;pause=Escape",
       }) {
    // Several texts have good entries before the bad one. With
    // "left=A;right=D;jump=Space;pause=F11", applying entries as they are read would already have
    // cut LEFT from A,Left to A before F11 is refused.
    KeyBindings untouched = KeyBindings::Defaults();
    EXPECT_FALSE(untouched.ReadText(Device::KEYBOARD, text, error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(untouched, KeyBindings::Defaults()) << text;
  }
}

}  // namespace
